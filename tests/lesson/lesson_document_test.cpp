// The lesson document: what is written reads back equal, what is left out
// reads as its default, and each kind of bad document is refused with the
// kind and member that let a page say what is wrong.
#include "lesson/lesson_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// A lesson document with `members` after the two that every one needs.
std::string Doc(const std::string& members) {
  // The fixed part ends in a comma, so `members` must hold at least one member and must not end in
  // a comma itself; otherwise the result is not valid JSON. One case of BadDocuments breaks this
  // on purpose.
  return R"({"format":"huffview-lesson","version":1,)" + members + "}";
}

// Leaves the counts empty, since a lesson holds either a message or counts and the check refuses
// both together.
LessonDocument MessageLesson(const std::string& message) {
  LessonDocument document;
  document.message = message;
  return document;
}

LessonDocument CountsLesson(SymbolUnit unit, std::vector<LessonCount> counts) {
  LessonDocument document;
  document.unit = unit;
  document.counts = std::move(counts);
  return document;
}

// Valid documents that press on the limits: the largest step, the largest total and the longest
// message. A document added here must pass CheckLesson as well as read back equal.
std::vector<LessonDocument> RoundTripDocuments() {
  std::vector<LessonDocument> documents;
  documents.push_back(MessageLesson("hello world"));
  // Every field away from its default, and a message that needs every kind
  // of escape and holds characters of 1 to 4 bytes, NUL, DEL and U+2028.
  LessonDocument every =
      MessageLesson("ハフマン木 😀🍣 \"q\" \\ /\x01\x1f\t\n\r\b\f\0\x7f\u2028\u00e9"s);
  every.unit = SymbolUnit::kCharacters;
  every.tie = TieRule::kLeavesFirst;
  every.step = 3;
  every.complete = true;
  every.predict = true;
  every.lang = "ja";
  documents.push_back(every);
  LessonDocument bytes = MessageLesson("abracadabra");
  bytes.unit = SymbolUnit::kBytes;
  bytes.tie = TieRule::kParentsFirst;
  bytes.lang = "en";
  bytes.step = kMaxLessonStep;
  documents.push_back(bytes);
  // 0xD7FF and 0xE000 are the neighbours of the surrogate range on either side and 0x10FFFF is the
  // last code point, so a range check that is off by one fails here. Symbol 0 is valid too, and
  // the order of the pairs must be kept.
  documents.push_back(
      CountsLesson(SymbolUnit::kCharacters,
                   {{0x1F600, 3}, {0x10FFFF, 1}, {0, 7}, {0xD7FF, 1}, {0xE000, 2}, {0x3042, 5}}));
  // The total at its limit.
  documents.push_back(CountsLesson(SymbolUnit::kBytes, {{255, kMaxLessonTotalCount - 1}, {0, 1}}));
  // Has neither message nor counts, yet it is valid: it is written with an empty "counts", so
  // exactly one of the two is present when it is read.
  documents.push_back(LessonDocument{});
  documents.push_back(MessageLesson(std::string(kMaxLessonMessageBytes, 'a')));
  return documents;
}

TEST(LessonDocumentTest, EveryDocumentReadsBackEqualFromWhatIsWritten) {
  for (const LessonDocument& document : RoundTripDocuments()) {
    // Cut to 200 bytes because the longest message would otherwise fill the failure output.
    SCOPED_TRACE(WriteLesson(document).substr(0, 200));
    EXPECT_EQ(CheckLesson(document).kind, LessonErrorKind::kNone);
    const LessonResult read = ReadLesson(WriteLesson(document));
    ASSERT_TRUE(read.ok()) << LessonErrorPattern(read.error.kind) << " " << read.error.member;
    EXPECT_TRUE(read.document == document);
    // The link's text is made without the leading '#', and the reader must accept it with one, as
    // an address carries it.
    const LessonResult linked = ReadLessonFragment("#" + LessonLinkFragment(document));
    ASSERT_TRUE(linked.ok()) << LessonErrorPattern(linked.error.kind);
    EXPECT_TRUE(linked.document == document);
  }
}

TEST(LessonDocumentTest, WritesCompactJsonInTheFixedOrderWithOnlyTheNeededEscapes) {
  LessonDocument document = MessageLesson("a\"\\\n\x01\x7f/é😀");
  document.unit = SymbolUnit::kBytes;
  document.tie = TieRule::kLeavesFirst;
  document.step = 2;
  document.complete = true;
  document.predict = true;
  document.lang = "en";
  // The order is format, version, message or counts, unit, tie, step, complete, predict, lang. The
  // quote, the backslash and control characters are escaped, while DEL, the slash and characters
  // beyond ASCII go out as they are. DEL is in an ordinary literal because a raw one would keep
  // \x7f as four characters.
  EXPECT_EQ(WriteLesson(document),
            R"({"format":"huffview-lesson","version":1,"message":"a\"\\\n\u0001)"
            "\x7f/é😀"
            R"(","unit":"bytes","tie":"leaves-first","step":2,"complete":true,"predict":true,)"
            R"("lang":"en"})");
  // Symbols are written as numbers, 12354 being U+3042, and members at their default are left out,
  // here the unit and all that would follow it.
  EXPECT_EQ(WriteLesson(CountsLesson(SymbolUnit::kCharacters, {{12354, 2}, {97, 1}})),
            R"({"format":"huffview-lesson","version":1,"counts":[[12354,2],[97,1]]})");
  EXPECT_EQ(WriteLesson(LessonDocument{}),
            R"({"format":"huffview-lesson","version":1,"counts":[]})");
}

// The writer relies on these defaults, because it leaves out a member that has its default value.
// Changing one in the reader alone would change the meaning of documents already written.
TEST(LessonDocumentTest, MembersLeftOutReadAsTheirDefaults) {
  const LessonResult read = ReadLesson(Doc(R"("message":"abc")"));
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.document.message, "abc");
  EXPECT_TRUE(read.document.counts.empty());
  EXPECT_EQ(read.document.unit, SymbolUnit::kCharacters);
  EXPECT_EQ(read.document.tie, TieRule::kSort);
  EXPECT_EQ(read.document.step, 0u);
  EXPECT_FALSE(read.document.complete);
  EXPECT_FALSE(read.document.predict);
  EXPECT_EQ(read.document.lang, "");
}

TEST(LessonDocumentTest, ReadsAnyValidSpellingAndIgnoresUnknownMembers) {
  // White space, another order, escapes of every kind, a byte order mark,
  // and unknown members of any type nested up to the depth limit ("deep"
  // lies at depth 8).
  const std::string text =
      "\xEF\xBB\xBF \r\n\t{ \"step\" : 4 , \"tie\":\"parents\\u002dfirst\", "
      R"("future":{"a":[1,2.5e-3,-0,true,null,{"b":[[[["deep"]]]]}]},)"
      R"("message":"\u00e9\ud83d\ude00\/\"\\\b\f\n\r\t\u0000\u3042", "version":1,)"
      R"("unit":"characters","format":"huffview-lesson", "predict":false } )";
  const LessonResult read = ReadLesson(text);
  ASSERT_TRUE(read.ok()) << LessonErrorPattern(read.error.kind) << " " << read.error.member;
  // The s suffix makes a std::string of the literal's full length; as a plain literal it would end
  // at the \0 and lose the あ.
  EXPECT_EQ(read.document.message, "é😀/\"\\\b\f\n\r\t\0あ"s);
  EXPECT_EQ(read.document.step, 4u);
  EXPECT_EQ(read.document.tie, TieRule::kParentsFirst);
  // What is written of it is never longer than what was read.
  EXPECT_LE(WriteLesson(read.document).size(), text.size());
}

// A refused text with the error it must give. The member is the one the fault was found in, or
// empty when the fault belongs to no single member.
struct BadDocument {
  const char* what;
  std::string text;
  LessonErrorKind kind;
  std::string member;
};

// Nested(2) is "[[1]]". Placed as a member's value it lies inside the document's own object, so
// Nested(7) reaches depth 8 and Nested(8) depth 9.
std::string Nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + "1" +
         std::string(static_cast<std::size_t>(depth), ']');
}

// ManyCounts(2) is "counts":[[0,1],[1,1]]. The symbols are the numbers from 0 up, so none repeats
// and, at the sizes used here, none reaches the surrogates; the number of pairs is then the only
// thing that can be refused.
std::string ManyCounts(std::size_t pairs) {
  std::string counts = "\"counts\":[";
  for (std::size_t i = 0; i < pairs; ++i) counts += (i ? ",[" : "[") + std::to_string(i) + ",1]";
  return counts + "]";
}

std::vector<BadDocument> BadDocuments() {
  using K = LessonErrorKind;
  // Ends in a comma so that the member under test can follow directly.
  const std::string message = R"("message":"m",)";
  // Numbers must be plain integers: 1e2 is refused for a step although it is 100, and so is 1.0
  // for the version. The huge step is 2^64, which would become 0 if it wrapped. 1114112 is
  // 0x110000, one past the last code point, and 55296 is 0xD800, the first surrogate. Unknown
  // members are ignored but still parsed, so a repeated name or too much depth inside them is
  // refused. A message and counts together are refused even when both are empty.
  return {
      {"not JSON", "hello", K::kNotJson, ""},
      {"empty text", "", K::kNotJson, ""},
      {"unclosed object", R"({"format":"huffview-lesson","version":1,"message":"m")", K::kNotJson,
       "message"},
      {"trailing comma", Doc(R"("message":"m",)"), K::kNotJson, ""},
      {"leading zero", Doc(message + R"("step":01)"), K::kNotJson, "step"},
      {"number with a plus", Doc(message + R"("step":+1)"), K::kNotJson, "step"},
      {"number cut after its point", Doc(message + R"("step":1.)"), K::kNotJson, "step"},
      {"number cut after its exponent", Doc(message + R"("step":1e)"), K::kNotJson, "step"},
      {"literal cut short", Doc(message + R"("complete":tru)"), K::kNotJson, "complete"},
      {"unknown escape", Doc(R"("message":"\x41")"), K::kNotJson, "message"},
      {"escape cut short", Doc(R"("message":"\u00e")"), K::kNotJson, "message"},
      {"raw control character in a string", Doc("\"message\":\"a\tb\""), K::kNotJson, "message"},
      {"trailing garbage", Doc(R"("message":"m")") + "x", K::kNotJson, ""},
      {"two documents", Doc(R"("message":"m")") + Doc(R"("message":"m")"), K::kNotJson, ""},
      {"not an object", "[1,2]", K::kNotALesson, "format"},
      {"no format", R"({"version":1,"message":"m"})", K::kNotALesson, "format"},
      {"wrong format tag", R"({"format":"huffview-lessons","version":1,"message":"m"})",
       K::kNotALesson, "format"},
      {"format not a string", R"({"format":1,"version":1,"message":"m"})", K::kNotALesson,
       "format"},
      {"no version", R"({"format":"huffview-lesson","message":"m"})", K::kNotALesson, "version"},
      {"version 2", R"({"format":"huffview-lesson","version":2,"message":"m"})", K::kUnknownVersion,
       "version"},
      {"version 1.0", R"({"format":"huffview-lesson","version":1.0,"message":"m"})",
       K::kUnknownVersion, "version"},
      {"version a string", R"({"format":"huffview-lesson","version":"1","message":"m"})",
       K::kBadField, "version"},
      {"message a number", Doc(R"("message":5)"), K::kBadField, "message"},
      {"counts not an array", Doc(R"("counts":{"97":1})"), K::kBadField, "counts"},
      {"counts pair of three", Doc(R"("counts":[[97,1,2]])"), K::kBadField, "counts"},
      {"counts symbol a string", Doc(R"("counts":[["a",1]])"), K::kBadField, "counts"},
      {"count zero", Doc(R"("counts":[[97,0]])"), K::kBadField, "counts"},
      {"count fractional", Doc(R"("counts":[[97,1.5]])"), K::kBadField, "counts"},
      {"counts' total beyond 2^53-1", Doc(R"("counts":[[97,9007199254740991],[98,1]])"),
       K::kBadField, "counts"},
      {"byte symbol 256", Doc(R"("unit":"bytes","counts":[[256,1]])"), K::kBadField, "counts"},
      {"character symbol beyond U+10FFFF", Doc(R"("counts":[[1114112,1]])"), K::kBadField,
       "counts"},
      {"surrogate symbol", Doc(R"("counts":[[55296,1]])"), K::kBadField, "counts"},
      {"negative symbol", Doc(R"("counts":[[-1,1]])"), K::kBadField, "counts"},
      {"duplicate symbol", Doc(R"("counts":[[97,1],[98,1],[97,2]])"), K::kBadField, "counts"},
      {"negative step", Doc(message + R"("step":-1)"), K::kBadField, "step"},
      {"fractional step", Doc(message + R"("step":1.5)"), K::kBadField, "step"},
      {"step with exponent", Doc(message + R"("step":1e2)"), K::kBadField, "step"},
      {"step beyond the limit", Doc(message + R"("step":65536)"), K::kBadField, "step"},
      {"huge step", Doc(message + R"("step":18446744073709551616)"), K::kBadField, "step"},
      {"step a string", Doc(message + R"("step":"3")"), K::kBadField, "step"},
      {"unit unknown", Doc(message + R"("unit":"words")"), K::kBadField, "unit"},
      {"tie unknown", Doc(message + R"("tie":"random")"), K::kBadField, "tie"},
      {"complete a string", Doc(message + R"("complete":"yes")"), K::kBadField, "complete"},
      {"predict a number", Doc(message + R"("predict":1)"), K::kBadField, "predict"},
      {"lang unknown", Doc(message + R"("lang":"fr")"), K::kBadField, "lang"},
      {"lang null", Doc(message + R"("lang":null)"), K::kBadField, "lang"},
      {"message and counts", Doc(R"("message":"","counts":[])"), K::kMessageOrCounts, ""},
      {"neither message nor counts", Doc(R"("step":1)"), K::kMessageOrCounts, ""},
      {"message beyond 64 KiB",
       Doc("\"message\":\"" + std::string(kMaxLessonMessageBytes + 1, 'a') + "\""), K::kTooLarge,
       "message"},
      {"more than 4096 counts", Doc(ManyCounts(kMaxLessonCounts + 1)), K::kTooLarge, "counts"},
      {"document beyond 256 KiB",
       Doc(message + "\"pad\":\"" + std::string(kMaxLessonBytes, ' ') + "\""), K::kTooLarge, ""},
      {"depth 9", Doc(message + "\"x\":" + Nested(8)), K::kTooDeep, "x"},
      {"depth 100000", std::string(100000, '['), K::kTooDeep, ""},
      {"member twice", Doc(R"("step":1,"message":"m","step":1)"), K::kDuplicateMember, "step"},
      {"member twice deep inside", Doc(message + R"("x":[{"a":1,"a":1}])"), K::kDuplicateMember,
       "a"},
      {"invalid UTF-8", Doc("\"message\":\"a\xff\""), K::kBadText, "message"},
      {"overlong UTF-8", Doc("\"message\":\"\xc0\xaf\""), K::kBadText, "message"},
      {"truncated UTF-8", Doc("\"message\":\"\xe3\x81\""), K::kBadText, "message"},
      {"surrogate in UTF-8", Doc("\"message\":\"\xed\xa0\x80\""), K::kBadText, "message"},
      {"invalid UTF-8 in a name", Doc("\"\xff\":1," + message), K::kBadText, ""},
      {"lone high surrogate escape", Doc(R"("message":"\ud800")"), K::kBadText, "message"},
      {"lone low surrogate escape", Doc(R"("message":"\udc00a")"), K::kBadText, "message"},
      {"high surrogate before a letter", Doc(R"("message":"\ud83d\u0041")"), K::kBadText,
       "message"},
      {"two high surrogates", Doc(R"("message":"\ud83d\ud83d")"), K::kBadText, "message"},
  };
}

TEST(LessonDocumentTest, EachBadDocumentIsRefusedWithItsKindAndMember) {
  for (const BadDocument& bad : BadDocuments()) {
    SCOPED_TRACE(bad.what);
    const LessonResult read = ReadLesson(bad.text);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.error.kind, bad.kind);
    EXPECT_EQ(read.error.member, bad.member);
    // A refusal hands back a default document, so a caller can't pick up settings that were read
    // before the fault.
    EXPECT_TRUE(read.document == LessonDocument{});
  }
}

// The accepting side of limits whose other side is in BadDocuments: depth 8 against 9,
// kMaxLessonCounts pairs against one more, and step 65535 against 65536.
TEST(LessonDocumentTest, LimitsHoldExactlyAtTheirValues) {
  EXPECT_TRUE(ReadLesson(Doc(R"("message":"m","x":)" + Nested(7))).ok());
  EXPECT_TRUE(ReadLesson(Doc(ManyCounts(kMaxLessonCounts))).ok());
  EXPECT_TRUE(ReadLesson(Doc(R"("message":"m","step":65535)")).ok());
  const std::string head = Doc(R"("message":"m","pad":")");
  // Doc closes the object right after the opening quote of "pad", so its last character is dropped
  // and the quote and brace are put back after the spaces. The length is (head - 1) + (limit -
  // head - 1) + 2, which is the limit exactly.
  const std::string padded =
      head.substr(0, head.size() - 1) + std::string(kMaxLessonBytes - head.size() - 1, ' ') + "\"}";
  // Guards the arithmetic above: a shorter document would pass without testing the limit.
  ASSERT_EQ(padded.size(), kMaxLessonBytes);
  EXPECT_TRUE(ReadLesson(padded).ok());
}

TEST(LessonDocumentTest, ErrorsCarryWhatTheirPatternNeeds) {
  // This document has neither message nor counts, but the version is what gets reported: the
  // members of an unknown version are not judged by the rules of version 1.
  const LessonResult version = ReadLesson(R"({"format":"huffview-lesson","version":12})");
  EXPECT_EQ(version.error.argument, "12");
  const LessonResult step = ReadLesson(Doc(R"("message":"m","step":-1)"));
  EXPECT_EQ(step.error.argument, "step");
  // A name from the input is cut on a character boundary: "a" and 15 "é"
  // fill 31 of the 32 bytes, and a 16th would not fit.
  std::string name = "a";
  // The name comes to 1 + 20 × 2 = 41 bytes, above the 32 that an argument may take from it.
  for (int i = 0; i < 20; ++i) name += "é";
  const LessonResult twice = ReadLesson(Doc("\"" + name + "\":1,\"" + name + "\":2"));
  // The member keeps the whole name and only the argument, which is shown to the reader, is
  // shortened and given the "…".
  EXPECT_EQ(twice.error.member, name);
  EXPECT_EQ(twice.error.argument, name.substr(0, 31) + "…");
  const LessonResult kinds = ReadLesson(Doc(R"("message":"m","x":1,"x":1)"));
  EXPECT_EQ(kinds.error.argument, "x");
}

TEST(LessonDocumentTest, EveryErrorHasOneLineAndAPlaceholderExactlyWhenItHasAnArgument) {
  using K = LessonErrorKind;
  EXPECT_EQ(LessonErrorPattern(K::kNone), "");
  std::vector<std::string> seen;
  // The list is written out by hand, so a new kind must be added here to be checked, and to the
  // condition below if its pattern takes an argument.
  for (const K kind : {K::kNotJson, K::kBadText, K::kTooDeep, K::kDuplicateMember, K::kNotALesson,
                       K::kUnknownVersion, K::kBadField, K::kMessageOrCounts, K::kTooLarge,
                       K::kBadLink, K::kNoLesson}) {
    const std::string pattern = LessonErrorPattern(kind);
    SCOPED_TRACE(pattern);
    EXPECT_FALSE(pattern.empty());
    EXPECT_EQ(pattern.find('\n'), std::string::npos);
    const bool argument =
        kind == K::kDuplicateMember || kind == K::kUnknownVersion || kind == K::kBadField;
    // Checked in both directions: a %1 without an argument would stay visible in the message, and
    // an argument without a %1 would be lost.
    EXPECT_EQ(pattern.find("%1") != std::string::npos, argument);
    for (const std::string& other : seen) EXPECT_NE(pattern, other);
    seen.push_back(pattern);
  }
}

// Builds the bad documents in memory, where they can hold what no text gives the reader, and
// expects the same kinds and members that reading reports.
TEST(LessonDocumentTest, CheckRefusesWhatTheReaderWouldRefuse) {
  struct Case {
    const char* what;
    LessonDocument document;
    LessonErrorKind kind;
    std::string member;
  };
  using K = LessonErrorKind;
  LessonDocument both = CountsLesson(SymbolUnit::kBytes, {{97, 1}});
  both.message = "a";
  LessonDocument step = MessageLesson("a");
  step.step = kMaxLessonStep + 1;
  LessonDocument lang = MessageLesson("a");
  lang.lang = "de";
  LessonDocument tie = MessageLesson("a");
  // An enum can hold a number that none of its names has, so the check must look at the value and
  // not count on the type.
  tie.tie = static_cast<TieRule>(7);
  // Each \x01 takes six bytes when written: the message is within its limit,
  // the document it makes is not.
  const LessonDocument escaped = MessageLesson(std::string(50000, '\x01'));
  const std::vector<Case> cases = {
      {"message not UTF-8", MessageLesson("\xc3"), K::kBadText, "message"},
      {"message too long", MessageLesson(std::string(kMaxLessonMessageBytes + 1, 'a')),
       K::kTooLarge, "message"},
      {"message and counts", both, K::kMessageOrCounts, ""},
      {"negative symbol", CountsLesson(SymbolUnit::kBytes, {{-1, 1}}), K::kBadField, "counts"},
      {"byte symbol 256", CountsLesson(SymbolUnit::kBytes, {{256, 1}}), K::kBadField, "counts"},
      {"surrogate", CountsLesson(SymbolUnit::kCharacters, {{0xDFFF, 1}}), K::kBadField, "counts"},
      {"count zero", CountsLesson(SymbolUnit::kBytes, {{1, 0}}), K::kBadField, "counts"},
      {"total that would wrap", CountsLesson(SymbolUnit::kBytes, {{1, ~Count{0}}, {2, ~Count{0}}}),
       K::kBadField, "counts"},
      {"step", step, K::kBadField, "step"},
      {"lang", lang, K::kBadField, "lang"},
      {"tie", tie, K::kBadField, "tie"},
      {"written beyond 256 KiB", escaped, K::kTooLarge, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LessonError error = CheckLesson(c.document);
    EXPECT_EQ(error.kind, c.kind);
    EXPECT_EQ(error.member, c.member);
    const LessonResult back = ReadLesson(WriteLesson(c.document));
    // Shows that each refusal is needed: what is written of such a document either can't be read
    // or reads as a different one. If it came back equal, the check would be stricter than the
    // reader.
    EXPECT_TRUE(!back.ok() || back.document != c.document);
  }
}

}  // namespace
