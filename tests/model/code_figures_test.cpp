// The chart figures of a forest, read from the forest or from its snapshot:
// the same at every step, so that the 統計 window needs no walk of its own.
#include "model/code_figures.h"

#include <gtest/gtest.h>

#include <string>

#include "model/census.h"
#include "model/character_census.h"
#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "model/generation.h"

namespace {

void ExpectSame(const CodeFigures& a, const CodeFigures& b, const std::string& at) {
  EXPECT_EQ(a.unit, b.unit) << at;
  EXPECT_EQ(a.complete, b.complete) << at;
  ASSERT_EQ(a.symbols.size(), b.symbols.size()) << at;
  for (std::size_t i = 0; i < a.symbols.size(); ++i) {
    EXPECT_EQ(a.symbols[i].value, b.symbols[i].value) << at << ", symbol " << i;
    EXPECT_EQ(a.symbols[i].count, b.symbols[i].count) << at << ", symbol " << i;
    EXPECT_EQ(a.symbols[i].length, b.symbols[i].length) << at << ", symbol " << i;
  }
}

TEST(CodeFiguresTest, FromTheSnapshotTheyAreTheForestsAtEveryStep) {
  const struct {
    const char* name;
    std::string text;
    bool characters;
  } cases[] = {
      {"empty", "", false},
      {"one value", "aaaa", false},
      {"abracadabra", "abracadabra", false},
      {"every byte value, uneven",
       [] {
         std::string s;
         for (int v = 0; v < 256; ++v) s.append(static_cast<std::size_t>(v % 7 + 1), char(v));
         return s;
       }(),
       false},
      {"characters", "ももんが もも", true},
  };
  for (const auto& c : cases) {
    Forest forest;
    if (c.characters) {
      BuildCharacterLeaves(forest, CountCharacters(c.text));
    } else {
      ByteCounts counts{};
      for (const char ch : c.text) ++counts[static_cast<unsigned char>(ch)];
      BuildLeaves(forest, counts);
    }
    int step = 0;
    do {
      const std::string at = std::string(c.name) + ", step " + std::to_string(step++);
      ExpectSame(FiguresOf(TakeSnapshot(forest)), FiguresOf(forest), at);
    } while (ClickGenerate(forest, true));
    EXPECT_EQ(FiguresOf(TakeSnapshot(forest)).complete, !forest.RootList.empty()) << c.name;
  }
}

}  // namespace
