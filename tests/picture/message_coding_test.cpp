// Coding a message with a complete tree and walking the bits back: the walk
// decodes every message to itself, one bit per step.
#include "lesson/message_coding.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/character_census.h"
#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "model/generation.h"
#include "model/utf8.h"
#include "tests/model/test_files.h"

namespace {

ForestSnapshot CompleteTreeOf(const std::string& bytes) {
  Forest forest;
  OpenBytes(forest, bytes);
  ClickGenerate(forest, false);
  return TakeSnapshot(forest);
}

TEST(MessageCodingTest, EveryMessageWalksBackToItself) {
  std::mt19937 random(301);
  std::string binary;
  for (int i = 0; i < 3000; ++i) binary += static_cast<char>(random() % 256);
  const std::string messages[] = {
      "abracadabra", "to be or not to be", "zzy", "ハフマン", binary,
  };
  for (const std::string& message : messages) {
    SCOPED_TRACE(message.substr(0, 20));
    const ForestSnapshot tree = CompleteTreeOf(message);
    const MessageCode code = EncodeMessage(tree, message);
    ASSERT_EQ(code.codes.size(), message.size());
    std::string concatenated;
    for (const std::string& c : code.codes) concatenated += c;
    EXPECT_EQ(code.bits, concatenated);
    // Huffman's code is within one bit per byte of the entropy bound.
    EXPECT_GE(static_cast<double>(code.bits.size()), code.entropyBits - 1e-6);
    EXPECT_LT(static_cast<double>(code.bits.size()), code.entropyBits + message.size());

    const DecodingWalk walk = WalkDecoding(tree, code.bits, message.size());
    EXPECT_EQ(walk.decoded, message);
    ASSERT_EQ(walk.nodes.size(), code.bits.size());
    // A byte is decoded exactly at the step that reaches its leaf.
    std::size_t before = 0;
    for (std::size_t k = 0; k < walk.nodes.size(); ++k) {
      const bool leaf = tree.nodes[static_cast<std::size_t>(walk.nodes[k])].IsLeaf();
      EXPECT_EQ(walk.decodedAfter[k], before + (leaf ? 1 : 0)) << k;
      before = walk.decodedAfter[k];
    }
  }
}

TEST(MessageCodingTest, ATreeOfOneLeafDecodesOneByteAStepFromNoBits) {
  const ForestSnapshot tree = CompleteTreeOf("xxxx");
  const MessageCode code = EncodeMessage(tree, "xxxx");
  EXPECT_EQ(code.bits, "");
  EXPECT_EQ(code.entropyBits, 0);
  const DecodingWalk walk = WalkDecoding(tree, code.bits, 4);
  EXPECT_EQ(walk.decoded, "xxxx");
  EXPECT_EQ(walk.decodedAfter, (std::vector<std::size_t>{1, 2, 3, 4}));
}

TEST(MessageCodingTest, EachByteOfAMultiByteCharacterKnowsItsCharacter) {
  // "aé" + "ハ" + a lone continuation byte + a cut-off lead byte.
  const std::string message = "a\xc3\xa9\xe3\x83\x8f\x80\xe3\x83";
  const std::vector<CharacterSpan> spans = MultiByteCharacters(message);
  ASSERT_EQ(spans.size(), message.size());
  const std::pair<std::size_t, std::size_t> expected[] = {
      {0, 0}, {1, 2}, {1, 2}, {3, 3}, {3, 3}, {3, 3}, {0, 0}, {0, 0}, {0, 0},
  };
  for (std::size_t i = 0; i < message.size(); ++i) {
    EXPECT_EQ(spans[i].length, expected[i].second) << i;
    EXPECT_EQ(spans[i].start, expected[i].first) << i;
  }
}

// The coding window's tooltips name a byte's character only where the
// character census would count one: both read the same bytes as the same
// characters, and no tooltip calls a sequence a character that the census
// rejects.
TEST(MessageCodingTest, TooltipsAndTheCensusAgreeOnWhatIsACharacter) {
  const struct {
    const char* name;
    std::string sequence;  // Follows "a", and ends the text.
    bool character;
  } cases[] = {
      {"overlong three bytes", "\xE0\x80\x80", false},
      {"overlong two bytes", "\xC0\x80", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
      {"truncated", "\xE3\x81", false},
      {"truncated before ASCII", "\xE3\x81z", false},
      {"lone continuation byte", "\x80", false},
      {"two bytes", "\xC3\xA9", true},
      {"three bytes", "\xE3\x83\x8F", true},
      {"lowest three bytes", "\xE0\xA0\x80", true},
      {"last before the surrogates", "\xED\x9F\xBF", true},
      {"four bytes", "\xF0\x9F\x98\x80", true},
      {"highest", "\xF4\x8F\xBF\xBF", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = "a" + c.sequence;
    bool counted = true;
    try {
      CountCharacters(text);
    } catch (const InvalidUtf8& bad) {
      counted = false;
      EXPECT_EQ(bad.Offset(), 1u);
    }
    const std::vector<CharacterSpan> spans = MultiByteCharacters(text);
    ASSERT_EQ(spans.size(), text.size());
    const bool named = spans[1].length > 0;
    EXPECT_EQ(counted, c.character);
    EXPECT_EQ(named, counted);
    for (std::size_t i = 1; i < text.size(); ++i) {
      const std::size_t length = c.character ? c.sequence.size() : 0;
      EXPECT_EQ(spans[i].length, length) << i;
      if (c.character) {
        EXPECT_EQ(spans[i].start, 1u) << i;
      }
    }
    // A forest of characters codes the sequence as one symbol exactly when
    // it is a character.
    const std::size_t symbols = MessageSymbols(text, SymbolUnit::kCharacters).size();
    EXPECT_EQ(symbols, c.character ? 2 : text.size());
  }
}

TEST(MessageCodingTest, SymbolsArePrintableCharactersOrHex) {
  const std::pair<unsigned char, const char*> cases[] = {
      {'a', "a"}, {'~', "~"}, {' ', "␣"}, {'\n', "0A"}, {0x00, "00"}, {0x7f, "7F"}, {0xe3, "E3"},
  };
  for (const auto& [byte, text] : cases) {
    EXPECT_EQ(SymbolText(byte, SymbolUnit::kBytes), text) << int{byte};
  }
}

// Characters show as themselves where there is something to see, and by
// their code where there is not or the font lacks them.
TEST(MessageCodingTest, CharactersShowThemselvesOrTheirCode) {
  const struct {
    int value;
    bool drawable;
    const char* text;
  } cases[] = {
      {0x3082, true, "も"},     {0x3082, false, "U+3082"}, {0xE9, true, "é"},
      {0x200B, true, "U+200B"}, {0x3000, true, "U+3000"},  {0x85, true, "85"},
      {0x1F600, true, "😀"},     {0x20, true, "␣"},         {0x0A, true, "0A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SymbolText(c.value, SymbolUnit::kCharacters, c.drawable), c.text) << c.value;
  }
}

// A forest of characters codes the message character by character, and the
// walk decodes whole characters.
TEST(MessageCodingTest, CharactersAreCodedAndDecodedWhole) {
  const std::string message = "すもももももももものうち";
  Forest forest;
  BuildCharacterLeaves(forest, CountCharacters(message));
  ClickGenerate(forest, false);
  const ForestSnapshot tree = TakeSnapshot(forest);
  const MessageCode code = EncodeMessage(tree, message);
  ASSERT_EQ(code.symbols.size(), 12u);
  EXPECT_EQ(code.symbols[1], 0x3082);
  std::string bits;
  for (const std::string& c : code.codes) bits += c;
  EXPECT_EQ(code.bits, bits);
  const DecodingWalk walk = WalkDecoding(tree, code.bits, code.symbols.size());
  EXPECT_EQ(walk.decoded, message);
  // Every step ends on a whole character: the decoded text so far is UTF-8.
  for (const std::size_t done : walk.decodedAfter) {
    EXPECT_FALSE(FirstInvalidUtf8(std::string_view(walk.decoded).substr(0, done))) << done;
  }
}

// Only whole characters are coded from a long text.
TEST(MessageCodingTest, ALongTextIsCutAtACharacter) {
  const std::string text(kCodedMessageBytes + 10, 'a');
  std::string japanese;
  while (japanese.size() < kCodedMessageBytes + 10) japanese += "も";
  EXPECT_EQ(CodedPart(text, SymbolUnit::kCharacters).size(), kCodedMessageBytes);
  const std::string cut = CodedPart(japanese, SymbolUnit::kCharacters);
  EXPECT_EQ(cut.size(), kCodedMessageBytes / 3 * 3);
  EXPECT_EQ(CodedPart(japanese, SymbolUnit::kBytes).size(), kCodedMessageBytes);
  // Bytes outside any character are symbols of their own, so the cut falls
  // right after the last one that fits.
  std::string stray(kCodedMessageBytes - 1, 'a');
  stray += "\x80\x80\x80";
  EXPECT_EQ(CodedPart(stray, SymbolUnit::kCharacters).size(), kCodedMessageBytes);
}

}  // namespace
