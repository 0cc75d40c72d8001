// The narration line's sentences, from the model's own forests: what each
// step of a known tree says, after a jump, at the ends, and the labels the
// merged roots had as roots.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lesson/step_narration.h"
#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "model/generation.h"
#include "picture/narration_text.h"
#include "tests/model/test_files.h"

namespace {

// One narration to check: the model is built from `bytes` up to `at`, and the text is then asked
// for as if the step shown before had been `from`.
struct NarrationCase {
  const char* name;
  const char* bytes;
  ForestStep at;
  // Empty when there is no earlier step, as right after opening. Otherwise the text speaks of a
  // move unless `at` is the very next step: 0 to 1 says nothing of it, 3 to 2 and 0 to 4 do.
  std::optional<ForestStep> from;
  std::vector<std::string> says;  // Every one of these, in this order.
  std::vector<std::string> never;
};

// GoogleTest finds this through the type's namespace and prints the name in failures instead of
// the struct's raw bytes.
void PrintTo(const NarrationCase& c, std::ostream* out) { *out << c.name; }

// "abracadabra": a5 b2 r2 c1 d1; huffdump lists its complete tree as
// [ROOT]11, 0[61]5, 1[NODE]6, 10[62]2, 11[NODE]4, 110[NODE]2, 1100[64]1,
// 1101[63]1, 111[72]2. Its codes take 5*1 + 2*2 + 2*3 + 1*4 + 1*4 = 23 bits,
// 23/11 = 2.091 bits per byte.
const NarrationCase kCases[] = {
    {"AfterOpen",
     "abracadabra",
     {0, false},
     std::nullopt,
     {"出現するバイト値は 5 種類", "葉"},
     {"「", "ビット"}},
    {"FirstMergeJoinsTheTwoSingles",
     "abracadabra",
     {1, false},
     ForestStep{0, false},
     {"先頭の2つ", "「'd'(64)」(1回)と「'c'(63)」(1回)", "「[ROOT]2」"},
     {"戻りました", "移りました", "完成"}},
    {"AParentMergesAsARoot",
     "abracadabra",
     {2, false},
     ForestStep{1, false},
     {"「[ROOT]2」と「'r'(72)」(2回)", "「[ROOT]4」"},
     {"[NODE]"}},
    {"LastMergeCompletesTheTree",
     "abracadabra",
     {4, true},
     ForestStep{3, false},
     {"「'a'(61)」(5回)と「[ROOT]6」", "「[ROOT]11」", "木が完成しました", "合計 23 ビット",
      "2.091 ビット"},
     {"移りました"}},
    {"OneStepBack",
     "abracadabra",
     {2, false},
     ForestStep{3, false},
     {"1つ前のステップ 2 に戻りました", "最後の組み合わせ", "「[ROOT]2」と「'r'(72)」(2回)",
      "「[ROOT]4」"},
     {"完成"}},
    {"JumpToTheCompleteTree",
     "abracadabra",
     {4, true},
     ForestStep{0, false},
     {"ステップ 0 から完成した木に移りました", "「'a'(61)」(5回)と「[ROOT]6」", "「[ROOT]11」",
      "合計 23 ビット"},
     {}},
    {"BackToTheStart",
     "abracadabra",
     {0, false},
     ForestStep{4, true},
     {"ステップ 4 からステップ 0 に移りました", "5 種類"},
     {"「"}},
    {"OneValueComplete",
     "aaaa",
     {0, true},
     ForestStep{0, false},
     {"1 種類だけ", "合計 0 ビット"},
     {}},
};

class NarrationTest : public ::testing::TestWithParam<NarrationCase> {
 protected:
  Forest forest;
};

TEST_P(NarrationTest, SaysWhatTheStepDid) {
  const NarrationCase& c = GetParam();
  OpenBytes(forest, c.bytes);
  // In step mode one click makes one merge. The model only goes forward, even for a step back,
  // which `from` alone stands for.
  for (std::size_t i = 0; i < c.at.merges; ++i) ClickGenerate(forest, true);
  // A single leaf has nothing to merge: "aaaa" asks for 0 merges and done, so the loop makes no
  // click and this one completes the tree.
  if (c.at.done && !forest.GenerationDone) ClickGenerate(forest, true);
  ASSERT_EQ(forest.GenerationDone, c.at.done);
  const std::string text =
      NarrationText(NarrateStep(TakeSnapshot(forest), c.at, c.from)).toStdString();
  // Each search starts after the previous match, which enforces the order. A missing part leaves
  // the position alone, so later parts are still checked.
  std::size_t from = 0;
  for (const std::string& part : c.says) {
    const std::size_t at = text.find(part, from);
    EXPECT_NE(at, std::string::npos) << "\"" << part << "\" in order in: " << text;
    if (at != std::string::npos) from = at + part.size();
  }
  for (const std::string& part : c.never) {
    EXPECT_EQ(text.find(part), std::string::npos) << "\"" << part << "\" in: " << text;
  }
}

// The case names become parts of test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Steps, NarrationTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(NarrationEdgeTest, AnEmptyModelSaysNothing) {
  const Forest forest;
  EXPECT_EQ(
      NarrationText(NarrateStep(TakeSnapshot(forest), {0, false}, std::nullopt)).toStdString(), "");
}

// The path goes from the front and NODE becomes ROOT: "110[NODE]2" with path "110" gives
// "[ROOT]2". A leaf keeps its value in the brackets.
TEST(NarrationEdgeTest, LabelsAsRootsDropThePathAndNameParentsRoots) {
  const struct {
    const char* label;
    const char* path;
    const char* root;
  } cases[] = {
      {"0[NODE]4", "0", "[ROOT]4"}, {"110[NODE]2", "110", "[ROOT]2"}, {"10[62]2", "10", "[62]2"},
      {"[ROOT]11", "", "[ROOT]11"}, {"[61]5", "", "[61]5"},
  };
  for (const auto& c : cases) {
    SnapshotNode node;
    node.label = c.label;
    node.path = c.path;
    EXPECT_EQ(LabelAsRoot(node), c.root) << c.label;
  }
}

TEST(NarrationEdgeTest, SameLeavesTellsOneFileFromAnother) {
  Forest forest;
  OpenBytes(forest, "abracadabra");
  const ForestSnapshot start = TakeSnapshot(forest);
  ClickGenerate(forest, false);
  const ForestSnapshot complete = TakeSnapshot(forest);
  EXPECT_TRUE(SameLeaves(start, complete));
  // The same values with other counts, and other values with the same
  // counts, are other files.
  OpenBytes(forest, "abracadabrr");
  // One a has become r, so a 5 and r 2 are now 4 and 3 while the total stays 11: comparing totals
  // would miss it.
  EXPECT_FALSE(SameLeaves(start, TakeSnapshot(forest)));
  OpenBytes(forest, "ABRACADABRA");
  EXPECT_FALSE(SameLeaves(start, TakeSnapshot(forest)));
  ResetModel(forest);
  // Both snapshots are empty, yet the answer is false: without leaves there is no file to be the
  // same.
  EXPECT_FALSE(SameLeaves(TakeSnapshot(forest), TakeSnapshot(forest)));
}

}  // namespace
