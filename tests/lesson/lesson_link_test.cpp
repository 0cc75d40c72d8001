// The link form of a lesson: base64url as RFC 4648 defines it, a fragment
// that reads back as the document, and the fragments a page may be handed
// that hold no lesson, a damaged one or too much.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson/base64url.h"
#include "lesson/lesson_document.h"

namespace {

TEST(Base64UrlTest, EncodesTheRfcVectorsInTheUrlAlphabetWithoutPadding) {
  const std::vector<std::pair<std::string, std::string>> vectors = {
      {"", ""},
      {"f", "Zg"},
      {"fo", "Zm8"},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg"},
      {"fooba", "Zm9vYmE"},
      {"foobar", "Zm9vYmFy"},
      // '+' and '/' of the standard alphabet are '-' and '_'.
      {"\xfb\xff", "-_8"},
      {"\xff\xff\xfe", "___-"},
  };
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(EncodeBase64Url(bytes), text);
    EXPECT_EQ(Base64UrlLength(bytes.size()), text.size());
    EXPECT_EQ(DecodeBase64Url(text), bytes);
  }
}

TEST(Base64UrlTest, EveryByteValueRoundTripsAtEveryLengthModuloThree) {
  std::string bytes;
  for (int v = 0; v < 256; ++v) bytes += static_cast<char>(v);
  for (std::size_t cut = 253; cut <= 256; ++cut) {
    const std::string part = bytes.substr(0, cut);
    EXPECT_EQ(DecodeBase64Url(EncodeBase64Url(part)), part);
  }
}

TEST(Base64UrlTest, RefusesAnythingItWouldNotWrite) {
  for (const char* text : {"Zg==", "Zm9v=", "Zm 9v", "Zm9v\n", "Zm+v", "Zm/v", "Zm9%", "Z",
                           "Zm9vY",   // A lone character after whole groups.
                           "Zh",      // The unused low bits of 'h' are not zero.
                           "Zm9"}) {  // '9' leaves the low 2 bits set.
    EXPECT_EQ(DecodeBase64Url(text), std::nullopt) << text;
  }
}

LessonDocument Sample() {
  LessonDocument document;
  document.message = "たけやぶやけた 🎋";
  document.step = 5;
  document.tie = TieRule::kLeavesFirst;
  document.lang = "ja";
  return document;
}

TEST(LessonLinkTest, TheFragmentIsTheWrittenDocumentInBase64UrlAndReadsBack) {
  const std::string fragment = LessonLinkFragment(Sample());
  ASSERT_EQ(fragment.rfind("lesson=", 0), 0u);
  EXPECT_EQ(DecodeBase64Url(fragment.substr(7)), WriteLesson(Sample()));
  for (const std::string& given : {fragment, "#" + fragment}) {
    const LessonResult read = ReadLessonFragment(given);
    ASSERT_TRUE(read.ok()) << LessonErrorPattern(read.error.kind);
    EXPECT_TRUE(read.document == Sample());
  }
}

TEST(LessonLinkTest, TheLargestDocumentFitsItsLink) {
  // Control characters take six bytes each when written: a message within
  // its limit that makes a document of exactly kMaxLessonBytes.
  LessonDocument document;
  document.message = "a";
  const std::size_t overhead = WriteLesson(document).size() - 1;
  constexpr std::size_t kControls = 43000;
  document.message = std::string(kControls, '\x01');
  document.message += std::string(kMaxLessonBytes - overhead - 6 * kControls, 'a');
  ASSERT_EQ(WriteLesson(document).size(), kMaxLessonBytes);
  EXPECT_EQ(CheckLesson(document).kind, LessonErrorKind::kNone);
  const std::string fragment = LessonLinkFragment(document);
  EXPECT_EQ(fragment.size() - 7, kMaxLessonLinkPayload);
  const LessonResult read = ReadLessonFragment(fragment);
  ASSERT_TRUE(read.ok()) << LessonErrorPattern(read.error.kind);
  EXPECT_TRUE(read.document == document);
  document.message += 'a';
  EXPECT_EQ(CheckLesson(document).kind, LessonErrorKind::kTooLarge);
}

TEST(LessonLinkTest, EachBadFragmentIsRefusedWithItsKind) {
  using K = LessonErrorKind;
  const std::string good = LessonLinkFragment(Sample());
  const std::string payload = good.substr(7);
  struct Case {
    const char* what;
    std::string fragment;
    LessonErrorKind kind;
  };
  std::string changed = good;
  changed[20] = '+';
  const std::vector<Case> cases = {
      {"empty", "", K::kNoLesson},
      {"only the hash", "#", K::kNoLesson},
      {"an anchor of the page", "#usage", K::kNoLesson},
      {"another key", "#lessons=" + payload, K::kNoLesson},
      {"a character outside the alphabet", changed, K::kBadLink},
      {"padding", good + "==", K::kBadLink},
      {"percent-encoded", "lesson=%7B" + payload, K::kBadLink},
      // Cut to leave one character of a group: no encoding ends so.
      {"cut to a lone character", good.substr(0, 7 + (payload.size() / 4 - 1) * 4 + 1),
       K::kBadLink},
      // Cut at a group's end: valid base64url of a JSON text cut short.
      {"cut at a group", good.substr(0, 7 + (payload.size() / 4 - 1) * 4), K::kNotJson},
      {"no payload", "lesson=", K::kNotJson},
      {"too long", "lesson=" + std::string(kMaxLessonLinkPayload + 1, 'A'), K::kTooLarge},
      // At the limit the payload is decoded: NUL bytes, which are no JSON.
      {"at the limit", "lesson=" + std::string(kMaxLessonLinkPayload, 'A'), K::kNotJson},
      {"a JSON that is no lesson", "lesson=" + EncodeBase64Url("[]"), K::kNotALesson},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LessonResult read = ReadLessonFragment(c.fragment);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.error.kind, c.kind);
  }
}

}  // namespace
