// Step navigation: the step label, which step actions are enabled, and the
// step each asks the main window for.
#include <QAction>
#include <QGraphicsScene>
#include <QTest>
#include <optional>

#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "picture/node_item.h"
#include "picture_fixture.h"
#include "tests/model/test_files.h"

namespace {

using Target = std::optional<ForestStep>;

struct StepCase {
  const char* name;
  int values;     // Byte values in the file: 1 or 4.
  ForestStep at;  // Where the forest stands.
  const char* label;
  Target first;  // Where each action leads; nothing: disabled.
  Target back;
  Target forward;
  Target complete;
};

// Four values complete after 3 merges; one value after none, by the
// completion of the first Generate click alone.
const StepCase kCases[] = {
    {"FirstOfFour",
     4,
     {0, false},
     "ステップ 0 / 3",
     {},
     {},
     ForestStep{1, false},
     ForestStep{3, true}},
    {"MiddleOfFour",
     4,
     {1, false},
     "ステップ 1 / 3",
     ForestStep{0, false},
     ForestStep{0, false},
     ForestStep{2, false},
     ForestStep{3, true}},
    {"BeforeTheLastMergeOfFour",
     4,
     {2, false},
     "ステップ 2 / 3",
     ForestStep{0, false},
     ForestStep{1, false},
     ForestStep{3, true},
     ForestStep{3, true}},
    {"CompleteTreeOfFour",
     4,
     {3, true},
     "ステップ 3 / 3",
     ForestStep{0, false},
     ForestStep{2, false},
     {},
     {}},
    // Nothing to merge: going forward would change nothing that shows.
    {"OneValueAfterOpen", 1, {0, false}, "ステップ 0 / 0", {}, {}, {}, {}},
    {"OneValueComplete",
     1,
     {0, true},
     "ステップ 0 / 0",
     ForestStep{0, false},
     ForestStep{0, false},
     {},
     {}},
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class StepsTest : public PictureTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepsTest, LabelAndActionsFollowTheStep) {
  const StepCase& c = GetParam();
  Open(c.values == 1 ? BytesWithCounts({{'x', 3}})
                     : BytesWithCounts({{'a', 1}, {'b', 1}, {'c', 2}, {'d', 4}}));
  GoToStep(forest, c.at);
  window->ShowForest(TakeSnapshot(forest));
  EXPECT_EQ(window->StepText(), QString::fromUtf8(c.label));

  const std::pair<PictureAction, Target> actions[] = {
      {PictureAction::FirstStep, c.first},
      {PictureAction::BackStep, c.back},
      {PictureAction::ForwardStep, c.forward},
      {PictureAction::CompleteTree, c.complete},
  };
  for (const auto& [which, target] : actions) {
    QAction* action = window->Action(which);
    EXPECT_EQ(action->isEnabled(), target.has_value()) << action->text().toStdString();
    stepCalls.clear();
    action->trigger();
    if (target) {
      ASSERT_EQ(stepCalls.size(), 1u) << action->text().toStdString();
      EXPECT_EQ(stepCalls[0], *target) << action->text().toStdString() << " gave "
                                       << stepCalls[0].merges << (stepCalls[0].done ? " done" : "");
    } else {
      EXPECT_TRUE(stepCalls.empty()) << action->text().toStdString();
    }
  }
  // Asking changes nothing by itself: the main window moves the model.
  EXPECT_EQ(CurrentStep(forest), c.at);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepsTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PictureTest, EmptyModelShowsNothingAndDisablesTheSteps) {
  Open("");
  EXPECT_TRUE(window->Scene()->items().isEmpty());
  EXPECT_EQ(window->StepText(), "ステップ 0 / 0");
  for (const PictureAction which : {PictureAction::FirstStep, PictureAction::BackStep,
                                    PictureAction::ForwardStep, PictureAction::CompleteTree}) {
    EXPECT_FALSE(window->Action(which)->isEnabled()) << window->Action(which)->text().toStdString();
  }
}

TEST_F(PictureTest, ANewWindowIsEmptyUntilItShowsTheForest) {
  Open(BytesWithCounts({{'a', 1}, {'b', 2}}));
  PictureWindow fresh;
  EXPECT_TRUE(fresh.Scene()->items().isEmpty());
  EXPECT_FALSE(fresh.Action(PictureAction::ForwardStep)->isEnabled());
  fresh.ShowForest(TakeSnapshot(forest));
  EXPECT_EQ(fresh.Scene()->items().size(), 2);
  EXPECT_TRUE(fresh.Action(PictureAction::ForwardStep)->isEnabled());
}

// Wired as the main window wires it, the keyboard walks the forest forward
// to the complete tree and back again, and the picture follows.
TEST_F(PictureTest, StepShortcutsWalkThroughTheTree) {
  window->onGoToStep = [this](ForestStep step) {
    GoToStep(forest, step);
    return std::optional<ForestSnapshot>(TakeSnapshot(forest));
  };
  Open(BytesWithCounts({{'a', 1}, {'b', 1}, {'c', 2}, {'d', 4}}));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

  for (int merges = 1; merges <= 3; ++merges) {
    QTest::keyClick(window.get(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(CurrentStep(forest), (ForestStep{static_cast<std::size_t>(merges), merges == 3}));
    EXPECT_EQ(NodeItems().size(), static_cast<std::size_t>(4 + merges));
  }
  QTest::keyClick(window.get(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(CurrentStep(forest), (ForestStep{2, false}));
  QTest::keyClick(window.get(), Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(CurrentStep(forest), (ForestStep{0, false}));
  EXPECT_EQ(NodeItems().size(), 4u);
  QTest::keyClick(window.get(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(CurrentStep(forest), (ForestStep{3, true}));
  EXPECT_EQ(window->StepText(), "ステップ 3 / 3");
}

}  // namespace
