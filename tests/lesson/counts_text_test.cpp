// A table of counts as a teacher types it: every form read to the same
// counts, every fault named by its line and words, the table written back,
// and the forest of counts the same as that of a text with those counts.
#include "lesson/counts_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "lesson/count_leaves.h"
#include "model/census.h"
#include "model/character_census.h"
#include "model/history.h"
#include "model/listing.h"
#include "model/model_state.h"
#include "model/text_sink.h"
#include "model/tie_rules.h"
#include "model/utf8.h"
#include "tests/lesson/english_patterns.h"

namespace {

// One table as typed, with the counts and the unit it must be read to. The counts are compared in
// order, so they stand as the text has them.
struct GoodCase {
  const char* name;
  std::string text;
  std::vector<LessonCount> counts;
  SymbolUnit unit;
};

// GoogleTest calls this to print a parameter, so a failure shows the case's name instead of the
// whole table.
void PrintTo(const GoodCase& c, std::ostream* out) { *out << c.name; }

// The expected result shared by every spelling of the same table below, which is what shows that
// the forms are equivalent.
const std::vector<LessonCount> kTextbook = {{'a', 45}, {'b', 13}, {'c', 12},
                                            {'d', 16}, {'e', 9},  {'f', 5}};
constexpr SymbolUnit kChars = SymbolUnit::kCharacters;

// The forms differ in separator and line end: \n, \r\n and a lone \r all end a line. The byte
// order mark stands in a literal of its own because the "a" after it is a hex digit and would be
// taken into the \xBF escape. The largest count, 9223372036854775807, is 2^63-1. Digits can be
// symbols too: in "0 5" the first is the symbol and the second its count.
const GoodCase kGoodCases[] = {
    {"PairsOnOneLine", "a:45 b:13 c:12 d:16 e:9 f:5", kTextbook, kChars},
    {"PairsOverLinesAndSpaces", "a:45  b:13\nc:12 d:16\n\ne:9\n   f:5  \n", kTextbook, kChars},
    {"SpaceBeforeTheCount", "a: 45 b: 13 c:12 d:16 e:9 f: 5", kTextbook, kChars},
    {"SymbolSpaceCount", "a 45\nb 13\nc  12\nd 16\ne 9\nf 5", kTextbook, kChars},
    {"Csv", "a,45\r\nb,13\r\nc, 12\r\nd ,16\r\ne,9\r\nf,5\r\n", kTextbook, kChars},
    {"Tsv", "a\t45\nb\t13\nc\t12\nd\t16\ne\t9\nf\t5", kTextbook, kChars},
    {"FormsMixedLineByLine", "a:45 b:13\nc 12\nd,16\ne\t9\rf:5", kTextbook, kChars},
    {"ByteOrderMarkOfASpreadsheet",
     "\xEF\xBB\xBF"
     "a,45\nb,13\nc,12\nd,16\ne,9\nf,5",
     kTextbook, kChars},
    {"CodePointsOfFourToSixDigits",
     "U+0041:1 u+3082:2 U+1F600:3 U+10FFFF:4",
     {{0x41, 1}, {0x3082, 2}, {0x1F600, 3}, {0x10FFFF, 4}},
     kChars},
    {"NonAsciiCharactersAsTheyAre",
     "も:3 す:2 😀:1",
     {{0x3082, 3}, {0x3059, 2}, {0x1F600, 1}},
     kChars},
    {"Bytes", "0x41:3 0x0a:2 0XFF:1", {{0x41, 3}, {0x0A, 2}, {0xFF, 1}}, SymbolUnit::kBytes},
    {"LeadingZerosAndTheLargestCount",
     "a:007 b:9223372036854775807",
     {{'a', 7}, {'b', 9223372036854775807ULL}},
     kChars},
    {"DigitsAsSymbols", "0 5\n1:6", {{'0', 5}, {'1', 6}}, kChars},
};

class CountsTextGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(CountsTextGood, ReadsTheCountsInTheirOrder) {
  const GoodCase& c = GetParam();
  const CountsTextResult result = ReadCountsText(c.text);
  // Stops here on a fault and prints its sentence, since comparing the counts of a failed reading
  // would say nothing useful.
  ASSERT_TRUE(result.ok()) << CountsTextSentence(result.error, Untranslated);
  EXPECT_EQ(result.counts, c.counts);
  EXPECT_EQ(result.unit, c.unit);
}

// The function names each test after its case. GoogleTest needs these names unique and made of
// letters, digits and underscores, so a new case's name must keep to that.
INSTANTIATE_TEST_SUITE_P(Forms, CountsTextGood, ::testing::ValuesIn(kGoodCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A space is both a separator and a possible symbol, so it counts as a symbol only where its place
// leaves no other reading. In " ,3" it stands before the comma; in "x:1  :3" the first space ends
// the pair and the second is the symbol.
TEST(CountsTextTest, SpaceSymbolInEveryFormThatAllowsIt) {
  const CountsTextResult csv = ReadCountsText(" ,3\nx:1");
  ASSERT_TRUE(csv.ok());
  EXPECT_EQ(csv.counts, (std::vector<LessonCount>{{' ', 3}, {'x', 1}}));
  for (const char* text : {" \t3", " :3 x:1", "x:1  :3", "U+0020:3"}) {
    const CountsTextResult result = ReadCountsText(text);
    ASSERT_TRUE(result.ok()) << text;
    // The space is the first symbol in some of these texts and the last in "x:1  :3", so its count
    // is taken from whichever end holds it. With a single pair both ends are the same entry.
    EXPECT_EQ(result.counts.front().symbol == ' ' ? result.counts.front().count
                                                  : result.counts.back().count,
              3u)
        << text;
  }
}

TEST(CountsTextTest, PunctuationAsSymbols) {
  // In "::1" the first colon is the symbol and the second the separator. The quoted forms follow
  // CSV: "," in quotes is a plain comma, and four quotes are a quoted field holding one doubled
  // quote, read as a single one.
  const CountsTextResult result = ReadCountsText("::1 -:5\n\",\",3\n\"\"\"\",4\n;\t6");
  ASSERT_TRUE(result.ok()) << CountsTextSentence(result.error, Untranslated);
  EXPECT_EQ(result.counts,
            (std::vector<LessonCount>{{':', 1}, {'-', 5}, {',', 3}, {'"', 4}, {';', 6}}));
}

// One faulty table, with both the error's fields and the sentence made from them, so a failure
// shows whether the reading or the wording went wrong.
struct BadCase {
  const char* name;
  std::string text;
  CountsTextErrorKind kind;
  std::size_t line;
  // The offending piece as it was typed, such as "000" for a zero count. It is empty when there is
  // nothing to quote.
  const char* words;
  const char* sentence;  // In Japanese, as the window says it.
};

void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

const BadCase kBadCases[] = {
    {"Empty", "", CountsTextErrorKind::kEmpty, 0, "",
     "回数表が空です。記号と回数を 1 組以上書いてください。"},
    {"OnlyBlankLines", "\n  \r\n\n", CountsTextErrorKind::kEmpty, 0, "",
     "回数表が空です。記号と回数を 1 組以上書いてください。"},
    {"TwoCharacters", "a:1\nab:2", CountsTextErrorKind::kBadSymbol, 2, "ab",
     "2 行目: 記号「ab」が読めません。記号は 1 文字、U+XXXX、0xNN のどれかです。"},
    {"HeaderRow", "symbol,count\na,1", CountsTextErrorKind::kBadSymbol, 1, "symbol",
     "1 行目: 記号「symbol」が読めません。記号は 1 文字、U+XXXX、0xNN のどれかです。"},
    {"NoSymbol", ":4", CountsTextErrorKind::kBadSymbol, 1, "",
     "1 行目: 記号「」が読めません。記号は 1 文字、U+XXXX、0xNN のどれかです。"},
    {"CodePointOfThreeDigits", "U+041:1", CountsTextErrorKind::kBadSymbol, 1, "U+041",
     "1 行目: 記号「U+041」が読めません。記号は 1 文字、U+XXXX、0xNN のどれかです。"},
    {"CodePointBeyondUnicode", "U+110000:1", CountsTextErrorKind::kBadSymbol, 1, "U+110000",
     "1 行目: 記号「U+110000」が読めません。記号は 1 文字、U+XXXX、0xNN のどれかです。"},
    {"Surrogate", "U+D800:1", CountsTextErrorKind::kBadSymbol, 1, "U+D800",
     "1 行目: 記号「U+D800」が読めません。記号は 1 文字、U+XXXX、0xNN のどれかです。"},
    {"ByteOfOneDigit", "0x4:1", CountsTextErrorKind::kBadSymbol, 1, "0x4",
     "1 行目: 記号「0x4」が読めません。記号は 1 文字、U+XXXX、0xNN のどれかです。"},
    {"NotUtf8", "\xFF:1", CountsTextErrorKind::kBadSymbol, 1, "\xEF\xBF\xBD",
     "1 行目: 記号「\xEF\xBF\xBD」が読めません。記号は 1 文字、U+XXXX、0xNN のどれかです。"},
    {"LongWordsCut", "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ:1", CountsTextErrorKind::kBadSymbol, 1,
     "abcdefghijklmnopqrstuvwxyzABCDEF…",
     "1 行目: 記号「abcdefghijklmnopqrstuvwxyzABCDEF…」が読めません。記号は 1 文字、U+XXXX、0xNN "
     "のどれかです。"},
    {"SymbolAlone", "a:1\n\nb", CountsTextErrorKind::kMissingCount, 3, "b",
     "3 行目: 記号「b」に回数がありません。"},
    {"ColonWithoutCount", "a:1 b:", CountsTextErrorKind::kMissingCount, 1, "b",
     "1 行目: 記号「b」に回数がありません。"},
    {"CsvWithoutCount", "a,", CountsTextErrorKind::kMissingCount, 1, "a",
     "1 行目: 記号「a」に回数がありません。"},
    {"Fraction", "a:4.5", CountsTextErrorKind::kNotWholeNumber, 1, "4.5",
     "1 行目: 回数「4.5」が整数ではありません。"},
    {"Word", "a\tmany", CountsTextErrorKind::kNotWholeNumber, 1, "many",
     "1 行目: 回数「many」が整数ではありません。"},
    {"PlusSign", "a,+4", CountsTextErrorKind::kNotWholeNumber, 1, "+4",
     "1 行目: 回数「+4」が整数ではありません。"},
    {"Exponent", "a 1e3", CountsTextErrorKind::kNotWholeNumber, 1, "1e3",
     "1 行目: 回数「1e3」が整数ではありません。"},
    {"Zero", "a:1\nb:000", CountsTextErrorKind::kZeroCount, 2, "000",
     "2 行目: 回数が 0 です。回数は 1 以上です。"},
    {"Negative", "a:-3", CountsTextErrorKind::kNegativeCount, 1, "-3",
     "1 行目: 回数「-3」が負の数です。"},
    {"OneTooLarge", "a:9223372036854775808", CountsTextErrorKind::kCountTooLarge, 1,
     "9223372036854775808",
     "1 行目: 回数「9223372036854775808」が大きすぎます。回数は 2^63-1 までです。"},
    {"FarTooLarge", "a:123456789012345678901234567890", CountsTextErrorKind::kCountTooLarge, 1,
     "123456789012345678901234567890",
     "1 行目: 回数「123456789012345678901234567890」が大きすぎます。回数は 2^63-1 までです。"},
    {"TotalTooLarge", "a:9223372036854775807\nb:9223372036854775807\nc:2",
     CountsTextErrorKind::kTotalTooLarge, 3, "2", "3 行目: 回数の合計が 2^64-1 を超えます。"},
    {"SameSymbolTwice", "a:1 b:2\nc:3 a:4", CountsTextErrorKind::kDuplicateSymbol, 2, "a",
     "2 行目: 記号「a」は前にもあります。"},
    {"SameSymbolWrittenTwoWays", "A:1\nU+0041:2", CountsTextErrorKind::kDuplicateSymbol, 2,
     "U+0041", "2 行目: 記号「U+0041」は前にもあります。"},
    {"SameByteInTwoCases", "0x0a:1 0x0A:2", CountsTextErrorKind::kDuplicateSymbol, 1, "0x0A",
     "1 行目: 記号「0x0A」は前にもあります。"},
    {"ByteAmongCharacters", "a:1\nb:2\n0x41:3", CountsTextErrorKind::kBytesAndCharacters, 3, "0x41",
     "3 行目: 「0x41」でバイト (0xNN) と文字が混ざっています。どちらか一方にしてください。"},
    {"CharacterAmongBytes", "0x41:1 b:2", CountsTextErrorKind::kBytesAndCharacters, 1, "b",
     "1 行目: 「b」でバイト (0xNN) と文字が混ざっています。どちらか一方にしてください。"},
};

class CountsTextBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(CountsTextBad, NamesTheLineAndWhatIsWrong) {
  const BadCase& c = GetParam();
  const CountsTextResult result = ReadCountsText(c.text);
  EXPECT_FALSE(result.ok());
  // Nothing read before the fault is kept: "a:1\nab:2" gives no counts at all, although its first
  // line is good.
  EXPECT_TRUE(result.counts.empty());
  EXPECT_EQ(result.error, (CountsTextError{c.kind, c.line, c.words}));
  EXPECT_EQ(CountsTextSentence(result.error, Untranslated), c.sentence);
}

INSTANTIATE_TEST_SUITE_P(Faults, CountsTextBad, ::testing::ValuesIn(kBadCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The pattern comes from the CountsText entry in EnglishPattern; without that entry the sentence
// would stay Japanese and the comparison would fail.
TEST(CountsTextTest, EnglishSentenceFillsTheTranslatedPattern) {
  const CountsTextResult result = ReadCountsText("a:1\nb:-2");
  EXPECT_EQ(CountsTextSentence(result.error, EnglishPattern),
            "Line 2: the count “-2” is negative.");
}

TEST(CountsTextTest, EveryFaultHasAPatternAndNoneForNoFault) {
  EXPECT_EQ(CountsTextPattern(CountsTextErrorKind::kNone), "");
  EXPECT_EQ(CountsTextSentence({}, Untranslated), "");
  // Only the kinds that occur in kBadCases are reached here, so a new kind of fault needs a row
  // there to be checked.
  for (const BadCase& c : kBadCases) EXPECT_NE(CountsTextPattern(c.kind), "") << c.name;
}

TEST(CountsTextTest, WritesTheFirstFormThatReadsBack) {
  EXPECT_EQ(WriteCountsText(kTextbook, kChars), "a:45 b:13 c:12 d:16 e:9 f:5");
  // Symbols that would be mistaken for a separator, a quote or white space are written as U+XXXX,
  // among them the wide space U+3000 and NUL. The colon can stay as it is, because "::4" reads
  // back as a colon counted 4 times.
  const std::vector<LessonCount> awkward = {{' ', 1},    {',', 2},     {'"', 3},
                                            {':', 4},    {'\t', 5},    {0x3000, 6},
                                            {0x3082, 7}, {0x1F600, 8}, {0, 9}};
  const std::string text = WriteCountsText(awkward, kChars);
  EXPECT_EQ(text, "U+0020:1 U+002C:2 U+0022:3 ::4 U+0009:5 U+3000:6 も:7 😀:8 U+0000:9");
  const CountsTextResult back = ReadCountsText(text);
  ASSERT_TRUE(back.ok()) << CountsTextSentence(back.error, Untranslated);
  EXPECT_EQ(back.counts, awkward);
  EXPECT_EQ(back.unit, kChars);

  // Bytes are written as 0xNN even when they are printable, here 0x61 for 'a'. A bare "a" among
  // them would be read as a character and refused as a mix of the two units.
  const std::vector<LessonCount> bytes = {{0x20, 1}, {0x0A, 2}, {0xFF, 3}, {'a', 4}};
  EXPECT_EQ(WriteCountsText(bytes, SymbolUnit::kBytes), "0x20:1 0x0A:2 0xFF:3 0x61:4");
  const CountsTextResult bytesBack = ReadCountsText(WriteCountsText(bytes, SymbolUnit::kBytes));
  EXPECT_EQ(bytesBack.counts, bytes);
  EXPECT_EQ(bytesBack.unit, SymbolUnit::kBytes);
}

// The listing of the forest after `merges` merges by `rule` (all of them,
// complete, when `merges` is beyond the last).
std::string ListingAfter(Forest& forest, TieRule rule, std::size_t merges) {
  const std::size_t last = MergesToComplete(forest);
  // Moves the caller's forest, so a forest handed in is no longer at its start afterwards. With
  // six symbols the last merge is the fifth: merges = 2 goes to step 2, unfinished, and merges =
  // 100 is cut to 5 and marked complete. Where there is no merge to make, last is 0 and the flag
  // stays false.
  GoToStepBy(forest, ForestStep{std::min(merges, last), merges >= last && last > 0}, rule);
  std::ostringstream out;
  TextSink sink(out);
  ListRoots(forest, sink);
  return out.str();
}

// A text in which each symbol occurs as often as its count says, the
// symbols interleaved so that the text's order is none of the table's.
std::string TextWith(const std::vector<LessonCount>& counts) {
  // A working copy of what is still to be written of each symbol; the text is finished when all of
  // them are 0.
  std::vector<Count> left;
  for (const LessonCount& c : counts) left.push_back(c.count);
  std::string text;
  // Each round writes one of every symbol that has some left, from the table's end to its start.
  // For a:2 b:1 the rounds give "ba", then "a", then nothing, which ends the loop with "baa". An
  // empty table ends after one round with an empty text.
  for (bool any = true; any;) {
    any = false;
    // The test comes before the decrement, so the body sees size - 1 down to 0 and the unsigned
    // index is never used after wrapping.
    for (std::size_t i = counts.size(); i-- > 0;) {
      if (left[i] == 0) continue;
      text += EncodeUtf8(counts[i].symbol);
      --left[i];
      any = true;
    }
  }
  return text;
}

// Two roads to the same forest are compared: the counts straight from the table, and a text
// written from those counts and then counted again. They have to agree under every rule listed,
// above all where equal counts leave the choice to the order of the leaves.
TEST(CountLeavesTest, CountsGiveTheTreeOfATextWithTheSameCounts) {
  const std::vector<std::string> tables = {
      "a:45 b:13 c:12 d:16 e:9 f:5",
      // Ties everywhere, characters above U+00FF among those below.
      "も:3 a:3 U+0020:3 す:3 z:1 😀:1 ü:2 Z:2 U+0100:2",
      "x:7",
  };
  for (const std::string& table : tables) {
    const CountsTextResult counts = ReadCountsText(table);
    ASSERT_TRUE(counts.ok()) << table;
    for (const TieRule rule : {TieRule::kSort, TieRule::kLeavesFirst, TieRule::kParentsFirst}) {
      // The start, a step on the way and a number beyond the last merge, so a difference in the
      // order of the roots shows up before the tree is complete as well as after.
      for (const std::size_t merges : {std::size_t{0}, std::size_t{2}, std::size_t{100}}) {
        // Both forests are built anew for each combination, because ListingAfter moves the one it
        // is given.
        Forest fromCounts;
        ResetModel(fromCounts);
        BuildCountLeaves(fromCounts, counts.counts, counts.unit);
        Forest fromText;
        ResetModel(fromText);
        BuildCharacterLeaves(fromText, CountCharacters(TextWith(counts.counts)));
        const std::string listing = ListingAfter(fromCounts, rule, merges);
        // Without this, two empty listings would pass as equal.
        EXPECT_FALSE(listing.empty());
        EXPECT_EQ(listing, ListingAfter(fromText, rule, merges)) << table << " " << merges;
        EXPECT_EQ(fromCounts.Symbols, SymbolUnit::kCharacters);
      }
    }
  }
}

// Bytes cannot go through TextWith, which writes each symbol as UTF-8 and would turn 0xFF into two
// bytes. The counts of a file are therefore set directly.
TEST(CountLeavesTest, ByteCountsGiveTheTreeOfAFileWithThoseBytes) {
  const CountsTextResult counts = ReadCountsText("0x00:4 0xFF:4 0x41:4 0x0A:1 0x80:2");
  ASSERT_TRUE(counts.ok());
  // The braces set every byte's count to 0, so only the five set below become leaves. Three of
  // them share the count 4 and are listed out of byte order in the table, so the result must not
  // depend on that order.
  ByteCounts bytes{};
  bytes[0x00] = 4;
  bytes[0xFF] = 4;
  bytes[0x41] = 4;
  bytes[0x0A] = 1;
  bytes[0x80] = 2;
  for (const std::size_t merges : {std::size_t{0}, std::size_t{1}, std::size_t{100}}) {
    Forest fromCounts;
    ResetModel(fromCounts);
    BuildCountLeaves(fromCounts, counts.counts, counts.unit);
    Forest fromFile;
    ResetModel(fromFile);
    BuildLeaves(fromFile, bytes);
    EXPECT_EQ(ListingAfter(fromCounts, TieRule::kSort, merges),
              ListingAfter(fromFile, TieRule::kSort, merges));
    EXPECT_EQ(fromCounts.Symbols, SymbolUnit::kBytes);
  }
}

}  // namespace
