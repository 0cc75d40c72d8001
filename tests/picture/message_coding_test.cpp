// Coding a message with a complete tree and walking the bits back: the walk
// decodes every message to itself, one bit per step.
#include "picture/message_coding.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "layout/forest_snapshot.h"
#include "model/generation.h"
#include "model/model_state.h"
#include "tests/model/test_files.h"

namespace {

ForestSnapshot CompleteTreeOf(const std::string& bytes) {
  OpenBytes(bytes);
  ClickGenerate(MainForest, false);
  return TakeSnapshot(MainForest);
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
  ResetModel(MainForest);
}

TEST(MessageCodingTest, ATreeOfOneLeafDecodesOneByteAStepFromNoBits) {
  const ForestSnapshot tree = CompleteTreeOf("xxxx");
  const MessageCode code = EncodeMessage(tree, "xxxx");
  EXPECT_EQ(code.bits, "");
  EXPECT_EQ(code.entropyBits, 0);
  const DecodingWalk walk = WalkDecoding(tree, code.bits, 4);
  EXPECT_EQ(walk.decoded, "xxxx");
  EXPECT_EQ(walk.decodedAfter, (std::vector<std::size_t>{1, 2, 3, 4}));
  ResetModel(MainForest);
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

TEST(MessageCodingTest, SymbolsArePrintableCharactersOrHex) {
  const std::pair<unsigned char, const char*> cases[] = {
      {'a', "a"}, {'~', "~"}, {' ', "␣"}, {'\n', "0A"}, {0x00, "00"}, {0x7f, "7F"}, {0xe3, "E3"},
  };
  for (const auto& [byte, text] : cases) EXPECT_EQ(SymbolText(byte), text) << int{byte};
}

}  // namespace
