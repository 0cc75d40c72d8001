// Pupils' answers checked against a forest's counts: the report of each kind
// of answer (a right one, a symbol missing and one extra, a prefix pair,
// codes given twice, an incomplete and an over-full code, a prefix-free code
// of more than the least total, each tie rule's own tree, an optimal code
// no tie rule gives), the tool's own listing read back, and the one line
// that an unreadable answer gets.
#include "lesson/answer_check.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "lesson/answer_check_wording.h"
#include "model/census.h"
#include "model/character_census.h"
#include "model/listing.h"
#include "model/text_sink.h"
#include "tests/lesson/english_patterns.h"
#include "tests/lesson/lesson_fixtures.h"

namespace {

// The textbook's counts (every tie rule builds the same tree of them).
void Textbook(Forest& forest) { BuildLeaves(forest, TextbookCounts()); }

// a 1, b 1, c 2, d 2: after a+b the leaves c and d tie with the new
// parent, and each rule breaks the tie its own way: leaves first gives every
// symbol 2 bits, parents first a 3, b 3, c 2, d 1, and the sort a 3, b 3,
// c 1, d 2.
void Ties(Forest& forest) {
  ByteCounts counts{};
  counts['a'] = 1;
  counts['b'] = 1;
  counts['c'] = 2;
  counts['d'] = 2;
  BuildLeaves(forest, counts);
}

// The same with e 4: a 3, b 3, c 3, d 3, e 1 is as short (22 bits) as every
// rule's tree, and no rule gives it.
void MoreTies(Forest& forest) {
  ByteCounts counts{};
  counts['a'] = 1;
  counts['b'] = 1;
  counts['c'] = 2;
  counts['d'] = 2;
  counts['e'] = 4;
  BuildLeaves(forest, counts);
}

std::string Report(const AnswerReport& report, const Translator& translator = Untranslated) {
  std::string text;
  for (const std::string& line : AnswerReportLines(report, translator)) text += line + "\n";
  return text;
}

AnswerReport Check(void (*counts)(Forest&), const std::string& answer) {
  Forest forest;
  counts(forest);
  const auto read = ReadAnswer(answer);
  const auto* entries = std::get_if<std::vector<AnswerEntry>>(&read);
  if (entries == nullptr) {
    ADD_FAILURE() << "not read: " << answer;
    return {};
  }
  return CheckAnswer(forest, *entries);
}

struct AnswerCase {
  const char* name;
  void (*counts)(Forest&);
  std::string answer;
  std::string report;
};

class AnswerCheckReport : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerCheckReport, SaysEachPointInOrder) {
  EXPECT_EQ(Report(Check(GetParam().counts, GetParam().answer)), GetParam().report);
}

const char kEverySymbol[] = "記号: どの記号にも符号があり、回数にない記号はありません。\n";
const char kPrefixFree[] = "語頭符号: はい。どの符号もほかの符号の先頭になっていません。\n";
const char kComplete[] = "クラフト和: 1/1。ちょうど 1 なので、符号は完全です。\n";
const char kNoRule[] = "タイ規則: どのタイ規則の木とも符号の長さが違います。\n";
const char kRight[] = "判定: 正解です。最小の合計の語頭符号です。\n";
const char kWrong[] = "判定: 正解ではありません。\n";
const char kNotCounted[] =
    "合計: 数えられません（符号のない記号があるか、語頭符号ではありません）。最小の合計は 224 "
    "ビットです。\n";

INSTANTIATE_TEST_SUITE_P(
    AnswerCheckTest, AnswerCheckReport,
    ::testing::Values(
        AnswerCase{"TheTreesOwnCodeIsRightAndEveryRuleGivesIt", Textbook,
                   "a 0\nb 101\nc 100\nd 111\ne 1101\nf 1100\n",
                   std::string(kEverySymbol) + kPrefixFree + kComplete +
                       "合計: 224 ビット。最小の合計 224 ビットと同じです。\n"
                       "タイ規則: 符号の長さは整列 (sort)、葉を先に (leaves-first)、親を先に "
                       "(parents-first)の木と同じです。\n" +
                       kRight},
        AnswerCase{"AMissingAndAnExtraSymbolAreNamedAndLeaveNoTotal", Textbook,
                   "a 0\nb 101\nc 100\nd 111\ne 1101\ng 1100\n",
                   std::string("記号: 符号のない記号があります: 「f」。\n"
                               "記号: 回数にない記号があります: 「g」。\n") +
                       kPrefixFree + kComplete + kNotCounted + kNoRule + kWrong},
        AnswerCase{"APrefixPairIsNamedWithItsLinesAndTheSumIsOverOne", Textbook,
                   "a 0\nb 10\nc 100\nd 111\ne 1101\nf 1100\n",
                   std::string(kEverySymbol) +
                       "語頭符号: いいえ。「b」の符号 10 は「c」の符号 100 の先頭です（2 行目と "
                       "3 行目）。\n"
                       "クラフト和: 9/8。1 より大きいので、この長さの語頭符号はありえません。\n" +
                       kNotCounted + kNoRule + kWrong},
        // The longer code comes first in the answer: still named second.
        AnswerCase{"APrefixPairIsNamedShorterFirstWhateverTheOrder", Textbook,
                   "a 0\nc 100\nd 111\ne 1101\nf 1100\nb 10\n",
                   std::string(kEverySymbol) +
                       "語頭符号: いいえ。「b」の符号 10 は「c」の符号 100 の先頭です（6 行目と "
                       "2 行目）。\n"
                       "クラフト和: 9/8。1 より大きいので、この長さの語頭符号はありえません。\n" +
                       kNotCounted + kNoRule + kWrong},
        AnswerCase{"TheSameCodeTwiceIsAPrefixPair", Textbook,
                   "a 0\nb 101\nc 100\nd 111\ne 1101\nf 0\n",
                   std::string(kEverySymbol) +
                       "語頭符号: いいえ。「a」と「f」の符号はどちらも 0 です（1 行目と 6 "
                       "行目）。\n"
                       "クラフト和: 23/16。1 より大きいので、この長さの語頭符号はありえません。\n" +
                       kNotCounted + kNoRule + kWrong},
        // d 1110 leaves 1111 unused: 16 bits more than the tree's d 111.
        AnswerCase{"AnIncompleteCodeCostsMoreThanTheLeast", Textbook,
                   "a 0\nb 101\nc 100\nd 1110\ne 1101\nf 1100\n",
                   std::string(kEverySymbol) + kPrefixFree +
                       "クラフト和: 15/16。1 より小さいので、符号は完全ではありません（使われない"
                       "符号語があります）。\n"
                       "合計: 240 ビット。最小の合計 224 ビットより 16 ビット多いです。\n" +
                       kNoRule + kWrong},
        AnswerCase{"ACompletePrefixCodeCanStillCostMoreThanTheLeast", Textbook,
                   "a 00\nb 01\nc 100\nd 101\ne 110\nf 111\n",
                   std::string(kEverySymbol) + kPrefixFree + kComplete +
                       "合計: 242 ビット。最小の合計 224 ビットより 18 ビット多いです。\n" +
                       kNoRule + kWrong},
        AnswerCase{"LeavesFirstHasItsOwnTree", Ties, "a 00\nb 01\nc 10\nd 11\n",
                   std::string(kEverySymbol) + kPrefixFree + kComplete +
                       "合計: 12 ビット。最小の合計 12 ビットと同じです。\n"
                       "タイ規則: 符号の長さは葉を先に (leaves-first)の木と同じです。\n" +
                       kRight},
        AnswerCase{"ParentsFirstHasItsOwnTree", Ties, "d 0\nc 10\na 110\nb 111\n",
                   std::string(kEverySymbol) + kPrefixFree + kComplete +
                       "合計: 12 ビット。最小の合計 12 ビットと同じです。\n"
                       "タイ規則: 符号の長さは親を先に (parents-first)の木と同じです。\n" +
                       kRight},
        AnswerCase{"TheSortHasItsOwnTree", Ties, "c 0\nd 10\na 110\nb 111\n",
                   std::string(kEverySymbol) + kPrefixFree + kComplete +
                       "合計: 12 ビット。最小の合計 12 ビットと同じです。\n"
                       "タイ規則: 符号の長さは整列 (sort)の木と同じです。\n" +
                       kRight},
        AnswerCase{"AnOptimalCodeNoRuleGivesIsStillRight", MoreTies,
                   "e 0\na 100\nb 101\nc 110\nd 111\n",
                   std::string(kEverySymbol) + kPrefixFree + kComplete +
                       "合計: 22 ビット。最小の合計 22 ビットと同じです。\n" + kNoRule + kRight}),
    [](const ::testing::TestParamInfo<AnswerCase>& param) { return param.param.name; });

TEST(AnswerCheckTest, ReportsInEnglishThroughTheTranslator) {
  const AnswerReport report = Check(Textbook, "a 0\nb 10\nc 100\nd 111\ne 1101\ng 1100\n");
  EXPECT_EQ(Report(report, EnglishPattern),
            "Symbols: these symbols have no code: “f”.\n"
            "Symbols: these symbols have no count: “g”.\n"
            "Prefix-free: no. The code 10 of “b” is the beginning of the code 100 of “c” (lines 2 "
            "and 3).\n"
            "Kraft sum: 9/8. It is more than 1, so no prefix code has these lengths.\n"
            "Total: not counted (a symbol has no code, or the code is not prefix-free). The least "
            "total is 224 bits.\n"
            "Tie rules: no tie rule’s tree gives these code lengths.\n"
            "Verdict: not right.\n");
}

// The listing of `forest`'s complete tree as the tree view and huffdump
// write it.
std::string CompleteListing(Forest& forest) {
  CompleteTree(forest, TieRule::kSort);
  std::ostringstream listing;
  TextSink sink(listing);
  ListRoots(forest, sink);
  return listing.str();
}

TEST(AnswerCheckTest, TheToolsOwnListingIsARightAnswer) {
  Forest forest;
  Textbook(forest);
  Forest listed;
  Textbook(listed);
  const auto read = ReadAnswer(CompleteListing(listed));
  ASSERT_TRUE(std::holds_alternative<std::vector<AnswerEntry>>(read));
  const auto& entries = std::get<std::vector<AnswerEntry>>(read);
  ASSERT_EQ(entries.size(), 6u);
  // Pre-order: a on the 0 side first; f 1100 before e 1101.
  EXPECT_EQ(entries[0].symbol, 'a');
  EXPECT_EQ(entries[0].code, "0");
  EXPECT_EQ(entries[3].symbol, 'f');
  EXPECT_EQ(entries[3].code, "1100");
  EXPECT_EQ(entries[3].line, 9u);
  const AnswerReport report = CheckAnswer(forest, entries);
  EXPECT_TRUE(report.optimal);
  EXPECT_EQ(report.leastBits, 224u);
}

TEST(AnswerCheckTest, CharactersAreNamedAsPupilsWriteThem) {
  CharacterCounts counts;
  counts.high[0x3082] = 3;  // も
  counts.low[' '] = 1;
  counts.low['\n'] = 1;
  Forest forest;
  BuildCharacterLeaves(forest, counts);
  Forest listed;
  BuildCharacterLeaves(listed, counts);
  const std::string listing = CompleteListing(listed);
  ASSERT_NE(listing.find("[U+3082]3"), std::string::npos) << listing;
  const auto read = ReadAnswer(listing);
  ASSERT_TRUE(std::holds_alternative<std::vector<AnswerEntry>>(read));
  EXPECT_TRUE(CheckAnswer(forest, std::get<std::vector<AnswerEntry>>(read)).optimal);

  // The space written as itself, a symbol of no count, and the line feed
  // left out: both named by their code, the visible one as itself.
  const AnswerReport report = Check(
      [](Forest& f) {
        CharacterCounts c;
        c.high[0x3082] = 3;
        c.low[' '] = 1;
        c.low['\n'] = 1;
        BuildCharacterLeaves(f, c);
      },
      "も 0\n  10\nあ 11\n");
  EXPECT_EQ(AnswerReportLines(report, Untranslated).at(0),
            "記号: 符号のない記号があります: 「U+000A」。");
  EXPECT_EQ(AnswerReportLines(report, Untranslated).at(1),
            "記号: 回数にない記号があります: 「あ」。");
}

TEST(AnswerCheckTest, BytesThatCannotBeSeenAreNamedInHex) {
  const AnswerReport report =
      Check(Textbook, "a 0\nb 101\nc 100\nd 111\ne 1101\nf 1100\n0x0A 1111\n");
  const std::vector<std::string> lines = AnswerReportLines(report, Untranslated);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "記号: 回数にない記号があります: 「0x0A」。");
  EXPECT_EQ(
      lines[1],
      "語頭符号: いいえ。「d」の符号 111 は「0x0A」の符号 1111 の先頭です（4 行目と 7 行目）。");
}

struct BadAnswerCase {
  const char* name;
  std::string answer;
  std::string message;
};

class BadAnswer : public ::testing::TestWithParam<BadAnswerCase> {};

TEST_P(BadAnswer, GetsOneMessageNamingTheLine) {
  const auto read = ReadAnswer(GetParam().answer);
  const auto* error = std::get_if<AnswerError>(&read);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(AnswerErrorText(*error, Untranslated), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    AnswerCheckTest, BadAnswer,
    ::testing::Values(
        BadAnswerCase{"NothingButBlankLines", "\n  \n\t\n",
                      "答えに符号がありません。「a 0」のように、1 行に記号と符号を 1 組ずつ書いて"
                      "ください。"},
        BadAnswerCase{"ALineWithoutACode", "a 0\n\nb\n",
                      "3 行目が読めません。「a 0」のように記号と符号を書くか、木の一覧の形で書い"
                      "てください。"},
        BadAnswerCase{"ASymbolOfTwoCharacters", "a 0\nbc 1\n",
                      "2 行目が読めません。「a 0」のように記号と符号を書くか、木の一覧の形で書い"
                      "てください。"},
        BadAnswerCase{"ACodeOfOtherDigits", "a 0\r\nb 102\r\n",
                      "2 行目: 符号「102」に 0 と 1 以外の文字があります。"},
        BadAnswerCase{"ASymbolWrittenTwoWays", "A 0\nb 10\nU+0041 11\n",
                      "3 行目: 記号「U+0041」は 1 行目にもあります。"},
        BadAnswerCase{"ACodeTooLong", "a 0\nb " + std::string(4096, '1') + "\n",
                      "2 行目: 符号が長すぎます（4095 ビットまで）。"},
        // A listing goes on as a listing: a code table's line in it is not
        // read.
        BadAnswerCase{"ALineOfAnotherFormInAListing", "[ROOT]3\n  0[61]1\n  b 1\n",
                      "3 行目が読めません。「a 0」のように記号と符号を書くか、木の一覧の形で書い"
                      "てください。"},
        BadAnswerCase{"ALeafOfAnUnknownTag", "[ROOT]3\n  0[xyz]1\n  1[62]2\n",
                      "2 行目が読めません。「a 0」のように記号と符号を書くか、木の一覧の形で書い"
                      "てください。"}),
    [](const ::testing::TestParamInfo<BadAnswerCase>& param) { return param.param.name; });

TEST(AnswerCheckTest, ReadsSpacesTabsAndSymbolCodes) {
  const auto read = ReadAnswer("  a\t0 \n  10\nU+3042 110\n0x7f 111\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<AnswerEntry>>(read));
  const auto& entries = std::get<std::vector<AnswerEntry>>(read);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].symbol, 'a');
  EXPECT_EQ(entries[0].code, "0");
  EXPECT_EQ(entries[1].symbol, ' ');
  EXPECT_EQ(entries[1].code, "10");
  EXPECT_EQ(entries[2].symbol, 0x3042);
  EXPECT_EQ(entries[3].symbol, 0x7F);
  EXPECT_EQ(entries[3].line, 4u);
}

}  // namespace
