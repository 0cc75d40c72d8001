// The link form of a lesson: "lesson=" and the document in base64url, in a
// URL's fragment.
#include <optional>

#include "lesson/base64url.h"
#include "lesson/lesson_document.h"

namespace {

constexpr std::string_view kLessonKey = "lesson=";

}  // namespace

std::string LessonLinkFragment(const LessonDocument& document) {
  return std::string(kLessonKey) + EncodeBase64Url(WriteLesson(document));
}

LessonResult ReadLessonFragment(std::string_view fragment) {
  LessonResult result;
  // The '#' may be there or not, so both a fragment taken with its mark and the output of
  // LessonLinkFragment are read.
  if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
  if (fragment.substr(0, kLessonKey.size()) != kLessonKey) {
    result.error.kind = LessonErrorKind::kNoLesson;
    return result;
  }
  fragment.remove_prefix(kLessonKey.size());
  // The limit applies to the encoded text and comes before decoding, so an oversized payload is
  // never decoded.
  if (fragment.size() > kMaxLessonLinkPayload) {
    result.error.kind = LessonErrorKind::kTooLarge;
    return result;
  }
  const std::optional<std::string> json = DecodeBase64Url(fragment);
  if (!json) {
    result.error.kind = LessonErrorKind::kBadLink;
    return result;
  }
  // Faults in the document itself are reported by ReadLesson.
  return ReadLesson(*json);
}
