// The encode/decode window's sentences from the coding's records: why
// nothing is coded, the status line, each symbol's tooltip (bytes of a
// multi-byte character, a character the font lacks), the size line with
// its rounding, and the decoding walk's position; some in English.
#include "lesson/coding_wording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lesson/english_patterns.h"
#include "tests/lesson/lesson_fixtures.h"

namespace {

// Nodes refer to one another by index into tree.nodes, so the order of this list matters: the root
// is 0 and the leaves p and q are 1 and 2. The leaves' counts add up to the root's, 1 + 2 = 3.
ForestSnapshot TwoLeaves() {
  ForestSnapshot tree;
  tree.nodes = {Node("[ROOT]3", "", 3, -1, -1), Node("0[70]1", "0", 1, 'p', 0),
                Node("1[71]2", "1", 2, 'q', 0)};
  tree.nodes[0].left = 1;
  tree.nodes[0].right = 2;
  tree.roots = {0};
  // One merge joined the two leaves, and the flag marks the tree complete. A test that needs a
  // growing tree overwrites this pair.
  tree.step = {1, true};
  return tree;
}

// The root is itself a leaf, so the tree is complete after 0 merges and its symbol's code has no
// bits.
ForestSnapshot OneLeaf() {
  ForestSnapshot tree;
  tree.nodes = {Node("[70]3", "", 3, 'p', -1)};
  tree.roots = {0};
  tree.step = {0, true};
  return tree;
}

MessageCode Code(std::vector<int> symbols, std::vector<std::string> codes) {
  MessageCode code;
  code.symbols = std::move(symbols);
  code.codes = std::move(codes);
  // The bits are the codes joined in message order: "0", "10", "110" and "111" give 010110111. The
  // codes run parallel to the symbols, so a repeated symbol needs its code repeated too.
  for (const std::string& bits : code.codes) code.bits += bits;
  return code;
}

TEST(CodingWordingTest, SaysWhyNothingIsCoded) {
  // Keeps the nodes and changes the step alone, so the third expectation turns on unfinished
  // merges and not on an empty forest.
  ForestSnapshot growing = TwoLeaves();
  growing.step = {0, false};
  EXPECT_EQ(NothingCodedText({}, false, Untranslated),
            "メッセージがありません。メッセージを入力するか、ファイルを開いてください。");
  EXPECT_EQ(NothingCodedText({}, true, Untranslated),
            "メッセージが空です。符号化するバイトがありません。");
  EXPECT_EQ(NothingCodedText(growing, true, Untranslated),
            "木がまだ完成していません。生成で木を完成させると、ここに符号化と復号が表示されます。");
  // An empty text is the answer when nothing stands in the way of coding.
  EXPECT_EQ(NothingCodedText(TwoLeaves(), true, Untranslated), "");
}

TEST(CodingWordingTest, StatusSaysHowMuchOfTheSourceIsCoded) {
  EXPECT_EQ(CodingStatus(11, 11, Untranslated),
            "メッセージ 11 バイトを、完成した木の符号で符号化しています。");
  EXPECT_EQ(CodingStatus(4096, 10000, Untranslated),
            "全 10,000 バイトのうち、先頭の 4,096 バイトを符号化しています。");
  // English puts the coded part before the whole and Japanese the other way round, so the numbers
  // must go in by placeholder number, not by position.
  EXPECT_EQ(CodingStatus(4096, 1234567, EnglishPattern),
            "Encoding the first 4,096 of 1,234,567 bytes.");
}

// é is the two bytes C3 A9, so bytes 2 and 3 each name it with their place in it. The one-byte
// characters, the newline among them, get no such addition.
TEST(CodingWordingTest, ByteTipsNameTheCharacterAByteIsPartOf) {
  const std::string coded = "a\xc3\xa9\n";  // "aé\n"
  const MessageCode code = Code({0x61, 0xc3, 0xa9, 0x0a}, {"0", "10", "110", "111"});
  const std::vector<std::string> expected = {
      "1 バイト目: 0x61、符号 0",
      "2 バイト目: 0xC3、符号 10（文字「é」の UTF-8 の 1 / 2 バイト）",
      "3 バイト目: 0xA9、符号 110（文字「é」の UTF-8 の 2 / 2 バイト）",
      "4 バイト目: 0x0A、符号 111",
  };
  EXPECT_EQ(SymbolTips(code, coded, SymbolUnit::kBytes, {}, Untranslated), expected);
  EXPECT_EQ(SymbolTips(code, coded, SymbolUnit::kBytes, {}, EnglishPattern).at(1),
            "Byte 2: 0xC3, code 10 (byte 1 of 2 of the UTF-8 of the character “é”)");
}

TEST(CodingWordingTest, CharacterTipsNameACharacterTheFontLacksByItsCode) {
  const std::string coded = "a\xe3\x82\x82 ";  // "aも "
  const MessageCode code = Code({0x61, 0x3082, 0x20}, {"0", "10", "11"});
  EXPECT_EQ(
      SymbolTips(code, coded, SymbolUnit::kCharacters, {}, Untranslated),
      (std::vector<std::string>{"1 文字目: 'a'(61)、符号 0", "2 文字目: 'も'(U+3082)、符号 10",
                                "3 文字目: (20)、符号 11"}));
  // True for a character the font can draw. も is 0x3082, which is not below 0x3000, so its tip
  // keeps U+3082 and drops the character itself; the empty function above lets it be shown.
  const auto noKana = [](int symbol) { return symbol < 0x3000; };
  EXPECT_EQ(SymbolTips(code, coded, SymbolUnit::kCharacters, noKana, Untranslated).at(1),
            "2 文字目: (U+3082)、符号 10");
}

struct SizeCase {
  const char* name;
  std::size_t bits;
  std::size_t codedBytes;
  double entropyBits;
  const char* says;
};

void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

// 13 bits of 10 bytes is 16.25 % exactly, which Qt rounded up.
const SizeCase kSizeCases[] = {
    {"HalfWayRoundsUp", 13, 10, 11.25,
     "符号化後 13 ビット ／ 元 80 ビット（10 バイト × 8） ／ 比率 16.3 % ／ "
     "エントロピーによる下限 11.3 ビット"},
    {"GroupedSizes", 20000, 4096, 19876.54,
     "符号化後 20,000 ビット ／ 元 32,768 ビット（4,096 バイト × 8） ／ 比率 61.0 % ／ "
     "エントロピーによる下限 19876.5 ビット"},
    {"OneLeafCodesNoBits", 0, 3, 0,
     "符号化後 0 ビット ／ 元 24 ビット（3 バイト × 8） ／ 比率 0.0 % ／ "
     "エントロピーによる下限 0.0 ビット"},
};

class CodedSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(CodedSizeTest, SaysTheBitsAgainstTheOriginal) {
  MessageCode code;
  // The line needs the number of bits and not their values, so a run of one digit will do. For
  // GroupedSizes, 20000 of 4096 × 8 = 32768 bits is about 61.04 %, shown as 61.0.
  code.bits.assign(GetParam().bits, '1');
  code.entropyBits = GetParam().entropyBits;
  EXPECT_EQ(CodedSizeText(code, GetParam().codedBytes, Untranslated), GetParam().says);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CodedSizeTest, testing::ValuesIn(kSizeCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The pattern holds a bare % right after the placeholder %4, and filling in the numbers must leave
// it alone.
TEST(CodingWordingTest, SizeLineInEnglishKeepsTheLonePercent) {
  MessageCode code;
  code.bits.assign(13, '0');
  code.entropyBits = 11.25;
  EXPECT_EQ(CodedSizeText(code, 10, EnglishPattern),
            "Encoded 13 bits / original 80 bits (10 bytes × 8) / ratio 16.3 % / entropy bound 11.3 "
            "bits");
}

TEST(CodingWordingTest, WalkPositionCountsBitsOrForOneLeafSymbols) {
  DecodingWalk walk;
  // The walk's total is taken from the number of its nodes, so 12 entries make the "/ 12" below.
  walk.nodes.assign(12, 0);
  EXPECT_EQ(WalkPositionText(TwoLeaves(), walk, 0, Untranslated), "ビット 0 / 12");
  EXPECT_EQ(WalkPositionText(TwoLeaves(), walk, 12, Untranslated), "ビット 12 / 12");
  EXPECT_EQ(WalkPositionText(OneLeaf(), walk, 3, Untranslated), "記号 3 / 12");
  EXPECT_EQ(WalkPositionText(OneLeaf(), walk, 3, EnglishPattern), "Symbol 3 / 12");
  walk.nodes.assign(56789, 0);
  EXPECT_EQ(WalkPositionText(TwoLeaves(), walk, 1234, Untranslated), "ビット 1,234 / 56,789");
}

}  // namespace
