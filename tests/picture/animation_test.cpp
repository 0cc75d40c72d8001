// The move from one step to another with the animation on: nodes start
// where they were, new parents fade in, edges stay joined to their nodes,
// and everything ends exactly where the layout puts it, with the selection
// and the marks of the last merge right. Also: the choices the window
// remembers.
#include <QAction>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QTest>
#include <map>
#include <utility>

#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "model/history.h"
#include "picture/animation_setting.h"
#include "picture/edge_item.h"
#include "picture/forest_animation.h"
#include "picture/node_item.h"
#include "picture/playback_speed.h"
#include "picture_fixture.h"

namespace {

using Places = std::map<int, QPointF>;  // NodePool slot -> item position

struct MoveCase {
  const char* name;
  ForestStep from;
  PictureAction action;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

// Ten values with ties; complete after 9 merges.
const char kBytes[] = "abracadabra alakazam";

const MoveCase kMoves[] = {
    {"OneMergeForward", {2, false}, PictureAction::ForwardStep},
    {"OneMergeBack", {3, false}, PictureAction::BackStep},
    {"JumpToTheCompleteTree", {0, false}, PictureAction::CompleteTree},
    {"JumpBackToTheStart", {9, true}, PictureAction::FirstStep},
};

class AnimationTest : public PictureTest, public ::testing::WithParamInterface<MoveCase> {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    // The steps go through the model, as the main window takes them.
    window->onGoToStep = [this](ForestStep step) {
      GoToStep(forest, step);
      return std::optional<ForestSnapshot>(TakeSnapshot(forest));
    };
  }

  Places NodePlaces() const {
    Places places;
    for (NodeItem* item : NodeItems()) places[item->Slot()] = item->pos();
    return places;
  }
};

bool Near(const QPointF& a, const QPointF& b) { return QLineF(a, b).length() < 1e-6; }

TEST_P(AnimationTest, NodesGlideFromTheirOldPlacesToTheLayouts) {
  const MoveCase& c = GetParam();
  Open(kBytes);
  GoToStep(forest, c.from);
  window->ShowForest(TakeSnapshot(forest));
  window->Action(PictureAction::Animate)->setChecked(true);
  // A leaf that is drawn before and after, selected.
  window->SelectSlot(0);
  const Places before = NodePlaces();

  window->Action(c.action)->trigger();
  ASSERT_TRUE(window->Animation()->Running());
  const Places start = NodePlaces();
  for (NodeItem* item : NodeItems()) {
    const auto old = before.find(item->Slot());
    if (old != before.end()) {
      EXPECT_TRUE(Near(item->pos(), old->second))
          << "slot " << item->Slot() << " starts where it was";
    } else {
      EXPECT_LT(item->opacity(), 0.01) << "new slot " << item->Slot() << " fades in";
    }
  }

  // Half way, every edge between two nodes that move is drawn from one to
  // the other: its transform takes the ends it was drawn between (the
  // nodes' targets) onto where the nodes are.
  window->Animation()->SetProgress(0.5);
  const Places middle = NodePlaces();
  std::map<std::pair<int, int>, QTransform> edges;
  for (EdgeItem* edge : EdgeItems()) {
    if (before.count(edge->ParentSlot()) && before.count(edge->ChildSlot())) {
      edges[{edge->ParentSlot(), edge->ChildSlot()}] = edge->transform();
    }
  }

  QTRY_VERIFY_WITH_TIMEOUT(!window->Animation()->Running(), 5000);
  const Places end = NodePlaces();
  for (const auto& [ends, transform] : edges) {
    EXPECT_TRUE(Near(transform.map(end.at(ends.first)), middle.at(ends.first)));
    EXPECT_TRUE(Near(transform.map(end.at(ends.second)), middle.at(ends.second)));
  }
  bool anyMoved = false;
  for (const auto& [slot, place] : end) {
    if (start.count(slot) && !Near(start.at(slot), place)) anyMoved = true;
  }
  EXPECT_TRUE(anyMoved);
  for (NodeItem* item : NodeItems()) EXPECT_EQ(item->opacity(), 1.0);
  for (EdgeItem* edge : EdgeItems()) {
    EXPECT_TRUE(edge->transform().isIdentity());
    EXPECT_EQ(edge->opacity(), 1.0);
  }

  // The same forest drawn without animation has every node at the same
  // place.
  window->Action(PictureAction::Animate)->setChecked(false);
  window->ShowForest(TakeSnapshot(forest));
  EXPECT_FALSE(window->Animation()->Running());
  EXPECT_EQ(NodePlaces(), end);

  // The selection and the marks of the last merge are those of the model.
  EXPECT_EQ(window->SelectedSlot(), 0);
  ASSERT_NE(window->ItemOfSlot(0), nullptr);
  EXPECT_TRUE(window->ItemOfSlot(0)->isSelected());
  const int leaves = static_cast<int>(forest.CensusLeaves.size());
  for (NodeItem* item : NodeItems()) {
    EXPECT_EQ(item->IsNewest(), forest.UsedSlots > leaves && item->Slot() == forest.UsedSlots - 1);
    const HuffNode& record = forest.NodePool[static_cast<std::size_t>(item->Slot())];
    const bool merged =
        forest.UsedSlots > leaves &&
        (forest.NodePool[static_cast<std::size_t>(forest.UsedSlots - 1)].left == &record ||
         forest.NodePool[static_cast<std::size_t>(forest.UsedSlots - 1)].right == &record);
    EXPECT_EQ(item->IsMerged(), merged) << "slot " << item->Slot();
  }
}

INSTANTIATE_TEST_SUITE_P(Moves, AnimationTest, ::testing::ValuesIn(kMoves),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AnimationTest, TurnedOffTheStepIsDrawnAtOnce) {
  Open(kBytes);
  window->Action(PictureAction::Animate)->setChecked(false);
  window->Action(PictureAction::ForwardStep)->trigger();
  EXPECT_FALSE(window->Animation()->Running());
  for (NodeItem* item : NodeItems()) EXPECT_EQ(item->opacity(), 1.0);
}

TEST_F(AnimationTest, AnotherFileIsNotMovedInto) {
  Open(kBytes);
  window->Action(PictureAction::Animate)->setChecked(true);
  Open("hello world");
  EXPECT_FALSE(window->Animation()->Running());
}

TEST_F(PictureTest, TheAnimationChoiceAndTheSpeedAreRemembered) {
  QAction* animate = window->Action(PictureAction::Animate);
  auto* speed = window->findChild<QDoubleSpinBox*>(QStringLiteral("playbackSpeed"));
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(speed->accessibleName(), QStringLiteral("速さ"));
  EXPECT_EQ(speed->minimum(), 0.5);
  EXPECT_EQ(speed->maximum(), 10.0);
  EXPECT_TRUE(animate->isCheckable());
  EXPECT_FALSE(animate->isChecked());  // As the fixture set it.

  for (const bool on : {true, false}) {
    animate->setChecked(on);
    const double pace = on ? 7.5 : 1.5;
    speed->setValue(pace);
    EXPECT_EQ(AnimationEnabled(), on);
    EXPECT_EQ(PlaybackStepsPerSecond(), pace);
    // A window made afterwards, as at the next start, shows both choices.
    PictureWindow next;
    EXPECT_EQ(next.Action(PictureAction::Animate)->isChecked(), on);
    EXPECT_EQ(next.findChild<QDoubleSpinBox*>(QStringLiteral("playbackSpeed"))->value(), pace);
  }

  // A pace set elsewhere (the decoding walk shares it) is the one playing
  // starts at.
  Open("abracadabra");
  SetPlaybackStepsPerSecond(4);
  window->Action(PictureAction::Play)->trigger();
  EXPECT_EQ(speed->value(), 4.0);
  EXPECT_EQ(stepCalls.size(), 1u);
}

}  // namespace
