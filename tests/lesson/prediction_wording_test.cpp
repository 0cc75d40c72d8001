// The feedback of 次の併合を予想 from the prediction's records: the prompt,
// the picks, every verdict and the score, on a forest of five roots made
// by hand (one a parent, so that one node is not a root), and in English.
#include "lesson/prediction_wording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lesson/english_patterns.h"
#include "tests/lesson/lesson_fixtures.h"

namespace {

// The roots in the order the sort left them: 'x' 1, 'y' 2, 'z' 2 and a
// parent of 2 over 'p' and 'q'. The next merge joins 'x' and 'y'.
ForestSnapshot Roots() {
  ForestSnapshot forest;
  forest.nodes = {Node("[78]1", "", 1, 'x', -1),  Node("[79]2", "", 2, 'y', -1),
                  Node("[7A]2", "", 2, 'z', -1),  Node("[ROOT]2", "", 2, -1, -1),
                  Node("0[70]1", "0", 1, 'p', 3), Node("1[71]1", "1", 1, 'q', 3)};
  forest.nodes[3].left = 4;
  forest.nodes[3].right = 5;
  forest.roots = {0, 1, 2, 3};
  return forest;
}

// A complete tree: nothing is left to merge.
ForestSnapshot Tree() {
  ForestSnapshot forest;
  forest.nodes = {Node("[ROOT]2", "", 2, -1, -1), Node("0[70]1", "0", 1, 'p', 0),
                  Node("1[71]1", "1", 1, 'q', 0)};
  forest.nodes[0].left = 1;
  forest.nodes[0].right = 2;
  forest.roots = {0};
  return forest;
}

const char* const kPrompt =
    "次に併合されると思う根を2つクリックし（木の一覧では Ctrl+クリック）、確定 (Return) "
    "を押してください。";
const char* const kComplete = "木は完成しています。併合する根はありません。";

struct PicksCase {
  const char* name;
  std::vector<int> picked;
  const char* picking;  // PickedText, while picking.
  const char* checked;  // PredictionFeedback, once confirmed.
};

void PrintTo(const PicksCase& c, std::ostream* out) { *out << c.name; }

const PicksCase kCases[] = {
    {"Nothing", {}, kPrompt, "根を2つ選んでください。"},
    {"OneRoot",
     {2},
     "「'z'(7A)」(2回) を選びました。もう1つ選んでください。",
     "根をもう1つ選んでください。"},
    {"TheSameRootTwice",
     {2, 2},
     "「'z'(7A)」(2回) と 「'z'(7A)」(2回) を選びました。確定 (Return) で答え合わせをします。",
     "同じ根を2回選んでいます。別の根を選んでください。"},
    {"RightInEitherOrder",
     {1, 0},
     "「'y'(79)」(2回) と 「'x'(78)」(1回) を選びました。確定 (Return) で答え合わせをします。",
     "正解です。「'x'(78)」(1回) と 「'y'(79)」(2回) が併合されます。"},
    {"RightCountsNamesThePicksAndThePlaces",
     {3, 0},
     "「[ROOT]2」 と 「'x'(78)」(1回) を選びました。確定 (Return) で答え合わせをします。",
     "回数は正解です。「[ROOT]2」 と 「'x'(78)」(1回) を併合しても、木の合計ビット数は同じです。"
     "ただしツールは 「'x'(78)」(1回) と 「'y'(79)」(2回) を併合します。根は回数の少ない順に並び、"
     "同じ回数の根は並べ替えが残した順に並んでいて、ツールはその先頭の2つを併合するからです"
     "（選んだ根は 4 番目と 1 番目）。"},
    {"WrongGivesTheLeastCounts",
     {2, 3},
     "「'z'(7A)」(2回) と 「[ROOT]2」 を選びました。確定 (Return) で答え合わせをします。",
     "不正解です。回数の最も少ない2つの根は 「'x'(78)」(1回) と 「'y'(79)」(2回) です（回数 1 と "
     "2、印を付けました）。もう一度選ぶか、答えを見てください。"},
    {"ANodeBelowARoot",
     {0, 4},
     "「'x'(78)」(1回) と 「'p'(70)」(1回) を選びました。確定 (Return) で答え合わせをします。",
     "「'p'(70)」(1回) は根ではありません。木の一番上のノード（根）を選んでください。"},
};

class PredictionWordingTest : public testing::TestWithParam<PicksCase> {};

TEST_P(PredictionWordingTest, SaysThePicksAndTheVerdictInJapanese) {
  const ForestSnapshot forest = Roots();
  const PicksCase& c = GetParam();
  EXPECT_EQ(PickedText(forest, c.picked, Untranslated), c.picking);
  EXPECT_EQ(PredictionFeedback(CheckPicks(forest, c.picked), forest, c.picked, Untranslated),
            c.checked);
}

INSTANTIATE_TEST_SUITE_P(Picks, PredictionWordingTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// By a two-queue rule the roots wait in the order the rule takes them, and
// "right counts" says how the rule chose between the equal counts: leaves
// first takes 'y' before the parent of 2, parents first the parent.
TEST(PredictionWordingTest, RightCountsSaysHowTheTwoQueueRuleTakesTheRoots) {
  const struct {
    TieRule rule;
    std::vector<int> roots;
    std::vector<int> picked;
    const char* says;
  } cases[] = {
      {TieRule::kLeavesFirst,
       {0, 1, 2, 3},
       {3, 0},
       "回数は正解です。「[ROOT]2」 と 「'x'(78)」(1回) を併合しても、木の合計ビット数は同じです。"
       "ただしツールは 「'x'(78)」(1回) と 「'y'(79)」(2回) を併合します。同じ回数の扱いが「葉を先"
       "に」なので、葉の列と親の列の先頭のうち回数の少ないほうを2回取り、回数が同じなら葉の列から"
       "取るからです（選んだ根は取る順で 4 番目と 1 番目）。"},
      {TieRule::kParentsFirst,
       {0, 3, 1, 2},
       {1, 0},
       "回数は正解です。「'y'(79)」(2回) と 「'x'(78)」(1回) を併合しても、木の合計ビット数は同じ"
       "です。ただしツールは 「'x'(78)」(1回) と 「[ROOT]2」 を併合します。同じ回数の扱いが「親を"
       "先に」なので、葉の列と親の列の先頭のうち回数の少ないほうを2回取り、回数が同じなら親の列か"
       "ら取るからです（選んだ根は取る順で 3 番目と 1 番目）。"},
  };
  for (const auto& c : cases) {
    ForestSnapshot forest = Roots();
    forest.roots = c.roots;
    forest.tieRule = c.rule;
    EXPECT_EQ(PredictionFeedback(CheckPicks(forest, c.picked), forest, c.picked, Untranslated),
              c.says);
  }
}

TEST(PredictionWordingTest, PromptAndAnswerAskForTwoRootsUntilTheTreeIsComplete) {
  EXPECT_EQ(PredictionPrompt(Roots(), Untranslated), kPrompt);
  EXPECT_EQ(RevealText(CheckPrediction(Roots(), -1, -1), Roots(), Untranslated),
            "答え: 次に併合されるのは 「'x'(78)」(1回) と 「'y'(79)」(2回) "
            "です（回数の最も少ない2つの根、印を付けました）。");
  const ForestSnapshot tree = Tree();
  const std::vector<int> picks = {0, 1};
  EXPECT_EQ(PredictionPrompt(tree, Untranslated), kComplete);
  EXPECT_EQ(PickedText(tree, {}, Untranslated), kComplete);
  EXPECT_EQ(RevealText(CheckPrediction(tree, -1, -1), tree, Untranslated), kComplete);
  EXPECT_EQ(PredictionFeedback(CheckPicks(tree, picks), tree, picks, Untranslated), kComplete);
}

TEST(PredictionWordingTest, ScoreGivesTheCorrectOfTheChecked) {
  PredictionScore score;
  EXPECT_EQ(ScoreText(score, Untranslated), "正解 0 / 0");
  score.correct = 3;
  score.checked = 12;
  EXPECT_EQ(ScoreText(score, Untranslated), "正解 3 / 12");
  EXPECT_EQ(ScoreText(score, EnglishPattern), "Right 3 / 12");
}

TEST(PredictionWordingTest, SaysAWrongPredictionInEnglish) {
  const ForestSnapshot forest = Roots();
  const std::vector<int> picks = {2, 3};
  EXPECT_EQ(PredictionFeedback(CheckPicks(forest, picks), forest, picks, EnglishPattern),
            "Not right. The two roots with the least counts are 'x'(78) (count 1) and 'y'(79) "
            "(count 2) (counts 1 and 2, now marked). Pick again, or show the answer.");
}

}  // namespace
