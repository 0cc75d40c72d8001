// A round of 次の併合を予想 as the window and the page play it: the picks,
// the marks after a wrong guess or the answer, the score, and what the
// feedback line is to say.
#include "lesson/prediction_round.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/census.h"
#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "model/generation.h"

namespace {

// "abracadabra" once merged: roots [ROOT]2 (d, c), [72]2, [62]2, [61]5.
// The next merge joins the first two; [62]2 has the same count as either.
class PredictionRoundTest : public testing::Test {
 protected:
  // The order matters: the snapshot has to be taken after the merge, since the picks are resolved
  // against it, and the round has to be on, since it takes no picks while off. The cast keeps a
  // signed char from becoming a negative index.
  void SetUp() override {
    ByteCounts counts{};
    for (const char c : std::string("abracadabra")) ++counts[static_cast<unsigned char>(c)];
    BuildLeaves(forest_, counts);
    MergeStep(forest_);
    snapshot_ = TakeSnapshot(forest_);
    round_.SetOn(true);
  }

  // The slot of the root listed as `label`.
  int Slot(const std::string& label) const {
    // Looks slots up by label so that the tests don't depend on how slots are numbered. The first
    // match wins, so a label used here has to be unique in the snapshot.
    for (const SnapshotNode& node : snapshot_.nodes) {
      if (node.label == label) return node.slot;
    }
    // ASSERT macros return nothing and so can't be used in a function with a result; this records
    // the failure and goes on with -1.
    ADD_FAILURE() << "no node " << label;
    return -1;
  }

  Forest forest_;
  ForestSnapshot snapshot_;
  PredictionRound round_;
};

// Picks are kept in the order they were made. After b and parent, picking r pushes out b and
// leaves parent, r; picking parent again removes it and leaves r alone.
TEST_F(PredictionRoundTest, PicksToggleAndAThirdReplacesTheFirst) {
  const int b = Slot("[62]2"), parent = Slot("[ROOT]2"), r = Slot("[72]2");
  round_.Pick(b, snapshot_);
  EXPECT_EQ(round_.Saying(), PredictionSaying::kPicked);
  round_.Pick(parent, snapshot_);
  round_.Pick(r, snapshot_);
  EXPECT_EQ(round_.PickedSlots(), (std::vector<int>{parent, r}));
  round_.Pick(parent, snapshot_);
  EXPECT_EQ(round_.PickedSlots(), (std::vector<int>{r}));
  round_.Pick(r, snapshot_);
  EXPECT_TRUE(round_.PickedSlots().empty());
  EXPECT_EQ(round_.Saying(), PredictionSaying::kPrompt);
  round_.Pick(1000, snapshot_);  // no node
  EXPECT_TRUE(round_.PickedSlots().empty());
  round_.SetOn(false);
  round_.Pick(b, snapshot_);
  EXPECT_TRUE(round_.PickedSlots().empty()) << "nothing is picked while the mode is off";
  EXPECT_EQ(round_.Saying(), PredictionSaying::kNothing);
}

// The picks are labels in the order they are made, and picksLeft is compared in order as well.
struct ConfirmCase {
  const char* name;
  std::vector<std::string> picks;
  PredictionVerdict verdict;
  int correct, checked;  // the score after
  bool marksTheAnswer;   // the two right roots are marked
  std::vector<std::string> picksLeft;
};

// Both right verdicts score 1 of 1 and keep the picks. A wrong pair scores 0 of 1, clears the
// picks and marks the answer. Picks that make no valid pair leave the score at 0 of 0; of these,
// the leaf 0[64]1, already merged under [ROOT]2, is dropped while [62]2 stays.
TEST_F(PredictionRoundTest, ConfirmCountsMarksAndKeepsOrDropsPicksByVerdict) {
  const std::vector<ConfirmCase> cases = {
      {"right", {"[72]2", "[ROOT]2"}, PredictionVerdict::kRight, 1, 1, false, {"[72]2", "[ROOT]2"}},
      {"right counts",
       {"[72]2", "[62]2"},
       PredictionVerdict::kRightCounts,
       1,
       1,
       false,
       {"[72]2", "[62]2"}},
      {"wrong", {"[61]5", "[62]2"}, PredictionVerdict::kWrong, 0, 1, true, {}},
      {"one pick", {"[62]2"}, PredictionVerdict::kSameRootTwice, 0, 0, false, {"[62]2"}},
      {"not a root", {"0[64]1", "[62]2"}, PredictionVerdict::kNotARoot, 0, 0, false, {"[62]2"}},
      {"no pick", {}, PredictionVerdict::kNotARoot, 0, 0, false, {}},
  };
  for (const ConfirmCase& c : cases) {
    // A new round for each case, so neither score nor picks carry over, while the snapshot is
    // shared.
    PredictionRound round;
    round.SetOn(true);
    for (const std::string& label : c.picks) round.Pick(Slot(label), snapshot_);
    const PredictionCheck check = round.Confirm(snapshot_);
    EXPECT_EQ(check.verdict, c.verdict) << c.name;
    EXPECT_EQ(round.Saying(), PredictionSaying::kVerdict) << c.name;
    // The checked picks outlast the current ones: after the wrong pair there are still 2 of them,
    // though PickedSlots is empty.
    EXPECT_EQ(round.CheckedPicks().size(), c.picks.size()) << c.name;
    EXPECT_EQ(round.Score().correct, c.correct) << c.name;
    EXPECT_EQ(round.Score().checked, c.checked) << c.name;
    // The marks come in the order of the root list, [ROOT]2 before [72]2, whatever order the picks
    // had.
    const std::vector<int> answer = {Slot("[ROOT]2"), Slot("[72]2")};
    EXPECT_EQ(round.MarkedSlots(), c.marksTheAnswer ? answer : std::vector<int>{}) << c.name;
    std::vector<int> left;
    for (const std::string& label : c.picksLeft) left.push_back(Slot(label));
    EXPECT_EQ(round.PickedSlots(), left) << c.name;
  }
}

// Reveal drops the pick made before it and marks the pair, but leaves the number of checked
// predictions at 0.
TEST_F(PredictionRoundTest, TheAnswerMarksWithoutCountingAndAStepClearsTheMarks) {
  round_.Pick(Slot("[61]5"), snapshot_);
  round_.Reveal(snapshot_);
  EXPECT_EQ(round_.Saying(), PredictionSaying::kAnswer);
  EXPECT_EQ(round_.MarkedSlots(), (std::vector<int>{Slot("[ROOT]2"), Slot("[72]2")}));
  EXPECT_TRUE(round_.PickedSlots().empty());
  EXPECT_EQ(round_.Score().checked, 0);

  round_.ForestChanged(true);  // the step a correct prediction asked for
  EXPECT_TRUE(round_.MarkedSlots().empty());
  EXPECT_EQ(round_.Saying(), PredictionSaying::kAnswer) << "the feedback stays";
  // With false the feedback goes as well, and the round is back at its prompt; with true above,
  // only the marks went.
  round_.ForestChanged(false);
  EXPECT_EQ(round_.Saying(), PredictionSaying::kPrompt);
}

// Only the change from off to on resets the score. The checked count goes from 1, through a
// repeated SetOn(true) that keeps it, to 0 after off and on.
TEST_F(PredictionRoundTest, TurningItOnAgainStartsANewScore) {
  round_.Pick(Slot("[72]2"), snapshot_);
  round_.Pick(Slot("[ROOT]2"), snapshot_);
  round_.Confirm(snapshot_);
  EXPECT_EQ(round_.Score().checked, 1);
  round_.SetOn(true);  // already on: nothing changes
  EXPECT_EQ(round_.Score().checked, 1);
  round_.SetOn(false);
  round_.SetOn(true);
  EXPECT_EQ(round_.Score().checked, 0);
  EXPECT_EQ(round_.Saying(), PredictionSaying::kPrompt);
}

}  // namespace
