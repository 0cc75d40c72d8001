// A message of Japanese characters: the narration, find, the SVG and the DOT
// show each leaf's character beside its code.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "layout/dot_writer.h"
#include "layout/svg_writer.h"
#include "lesson/find_query.h"
#include "lesson/step_narration.h"
#include "model/character_census.h"
#include "model/forest_snapshot.h"
#include "model/generation.h"
#include "picture/narration_text.h"

namespace {

// す, の, う and ち once, も eight times.
const char kMessage[] = "すもももももももものうち";

// GoogleTest builds a new fixture for each test, so merges made in one test never reach another.
// Set-up makes only the leaves, and each test runs the merges it needs.
class CharacterForestTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildCharacterLeaves(forest, CountCharacters(kMessage)); }
  Forest forest;
};

TEST_F(CharacterForestTest, NarrationNamesCharactersBesideTheirCodes) {
  EXPECT_NE(NarrationText(NarrateStep(TakeSnapshot(forest), {0, false}, std::nullopt))
                .toStdString()
                .find("出現する文字は 5 種類"),
            std::string::npos);
  // One call with true makes one merge, which is the step {1, false} narrated below.
  ClickGenerate(forest, true);
  const ForestSnapshot first = TakeSnapshot(forest);
  const std::string text =
      NarrationText(NarrateStep(first, {1, false}, ForestStep{0, false})).toStdString();
  // Four characters tie at count 1. The pair expected is the two lowest code points, U+3046 and
  // U+3059, although す comes first in the message.
  EXPECT_NE(text.find("「'う'(U+3046)」(1回)と「'す'(U+3059)」(1回)"), std::string::npos) << text;
  // Where the font lacks a character, only its code is named.
  const std::string codes =
      NarrationText(NarrateStep(first, {1, false}, ForestStep{0, false}, [](int) {
        return false;
      })).toStdString();
  EXPECT_NE(codes.find("「(U+3046)」(1回)と「(U+3059)」(1回)"), std::string::npos) << codes;

  while (!forest.GenerationDone) ClickGenerate(forest, true);
  // Five leaves take four merges: 1+1=2, 1+1=2, 2+2=4, then 4+8=12. So the last step joins the
  // inner node of count 4 with も.
  const std::string last =
      NarrationText(NarrateStep(TakeSnapshot(forest), {4, true}, ForestStep{3, false}))
          .toStdString();
  EXPECT_NE(last.find("「[ROOT]4」と「'も'(U+3082)」(8回)"), std::string::npos) << last;
  EXPECT_NE(last.find("1 文字あたり"), std::string::npos) << last;
}

TEST_F(CharacterForestTest, FindTakesTheCharacterOrItsCodePoint) {
  ClickGenerate(forest, false);
  const ForestSnapshot tree = TakeSnapshot(forest);
  for (const char* query : {"'も'", "U+3082", "u+3082", " U+3082 "}) {
    const std::optional<FindQuery> parsed = ParseFindQuery(query);
    ASSERT_TRUE(parsed) << query;
    const int index = FindNode(tree, *parsed);
    // A miss gives a negative index, which the cast below would turn into a huge subscript, so the
    // test stops here.
    ASSERT_GE(index, 0) << query;
    EXPECT_EQ(tree.nodes[static_cast<std::size_t>(index)].label, "1[U+3082]8") << query;
  }
  // A bad query may fail to parse or may parse and match no node; both pass. U+110000 is one past
  // the last Unicode code point, U+10FFFF.
  for (const char* query : {"'もも'", "U+", "U+1234567", "U+110000", "'"}) {
    const std::optional<FindQuery> parsed = ParseFindQuery(query);
    EXPECT_TRUE(!parsed || FindNode(tree, *parsed) < 0) << query;
  }
}

TEST_F(CharacterForestTest, SvgAndDotCarryTheCharacterBesideTheListingLabel) {
  ClickGenerate(forest, false);
  const ForestSnapshot tree = TakeSnapshot(forest);
  std::ostringstream svg;
  WriteSvgPicture(svg, tree, Orientation::kDown);
  // The apostrophes are escaped in the SVG's XML but stay plain inside DOT's double-quoted
  // tooltip.
  EXPECT_NE(svg.str().find("<title>&apos;も&apos;(U+3082)</title>"), std::string::npos);
  EXPECT_NE(svg.str().find(">1[U+3082]8</text>"), std::string::npos);
  std::ostringstream dot;
  WriteDot(dot, tree, Orientation::kDown);
  EXPECT_NE(dot.str().find("label=\"1[U+3082]8\""), std::string::npos) << dot.str();
  EXPECT_NE(dot.str().find("tooltip=\"'も'(U+3082)\""), std::string::npos) << dot.str();
}

}  // namespace
