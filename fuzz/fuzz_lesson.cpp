// Fuzz target for the lesson document: any bytes, read as a document and as
// a link's fragment, never crash the reader; a document that is read passes
// CheckLesson, is written no longer than it was given, and reads back equal
// from what is written, both as JSON and as a link; a refusal leaves the
// document empty and has a message. The same bytes in a link read as they
// read directly.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "lesson/base64url.h"
#include "lesson/lesson_document.h"

namespace {

void CheckRead(const LessonResult& result, std::string_view given) {
  if (!result.ok()) {
    FUZZ_REQUIRE(result.document == LessonDocument{}, "a refusal leaves the document empty");
    FUZZ_REQUIRE(!LessonErrorPattern(result.error.kind).empty(), "a refusal has a message");
    return;
  }
  const LessonDocument& document = result.document;
  FUZZ_REQUIRE(CheckLesson(document).kind == LessonErrorKind::kNone,
               "a document read passes the check");
  const std::string written = WriteLesson(document);
  FUZZ_REQUIRE(written.size() <= given.size(), "what is written is no longer than what was read");
  const LessonResult again = ReadLesson(written);
  FUZZ_REQUIRE(again.ok() && again.document == document, "the written document reads back equal");
  FUZZ_REQUIRE(WriteLesson(again.document) == written, "writing again gives the same text");
  const LessonResult linked = ReadLessonFragment(LessonLinkFragment(document));
  FUZZ_REQUIRE(linked.ok() && linked.document == document, "the link reads back equal");
}

bool SameResult(const LessonResult& a, const LessonResult& b) {
  return a.error == b.error && a.document == b.document;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const LessonResult direct = ReadLesson(bytes);
  CheckRead(direct, bytes);
  const LessonResult fragment = ReadLessonFragment(bytes);
  if (fragment.ok()) {
    const std::size_t start = bytes.find('=') + 1;
    const auto json = DecodeBase64Url(bytes.substr(start));
    FUZZ_REQUIRE(json.has_value(), "a fragment read is base64url");
    CheckRead(fragment, *json);
  } else {
    CheckRead(fragment, bytes);
  }
  FUZZ_REQUIRE(SameResult(ReadLessonFragment("#lesson=" + EncodeBase64Url(bytes)), direct),
               "the bytes in a link read as they read directly");
  return 0;
}
