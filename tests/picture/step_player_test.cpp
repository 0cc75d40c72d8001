// The one step player of the picture window's 再生 and the decoding walk:
// how far it plays, what stops it, and the pace its control shares between
// the windows.
#include "picture/step_player.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/census.h"
#include "model/forest_snapshot.h"
#include "model/tie_rules.h"
#include "picture/coding_window.h"
#include "picture/picture_window.h"
#include "picture/playback_speed.h"

namespace {

class StepPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPlaybackStepsPerSecond(kMaxStepsPerSecond);
    player_.onStep = [this] {
      ++taken_;
      return taken_ < available_;
    };
    player_.onPlayingChanged = [this](bool playing) { changes_.push_back(playing); };
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }
  void TearDown() override { SetPlaybackStepsPerSecond(kDefaultStepsPerSecond); }

  QWidget window_;
  StepPlayer player_{&window_, QStringLiteral("pace")};
  int available_ = 0;  // Steps onStep can take.
  int taken_ = 0;
  std::vector<bool> changes_;
};

// Playing takes a step at once, then one per interval until no step is
// left, and says when it starts and when it stops.
TEST_F(StepPlayerTest, PlaysUntilNoStepIsLeft) {
  for (const int steps : {1, 3}) {
    SCOPED_TRACE(steps);
    available_ = steps;
    taken_ = 0;
    changes_.clear();
    player_.Play();
    EXPECT_EQ(taken_, 1);
    EXPECT_EQ(player_.Playing(), steps > 1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !player_.Playing(); }, 5000));
    EXPECT_EQ(taken_, steps);
    EXPECT_EQ(changes_, (std::vector<bool>{true, false}));
  }
}

TEST_F(StepPlayerTest, HidingTheWindowStopsAndShowingItTakesUpThePace) {
  available_ = 1000;
  player_.Play();
  ASSERT_TRUE(player_.Playing());
  window_.hide();
  EXPECT_FALSE(player_.Playing());
  const int taken = taken_;
  QTest::qWait(3 * player_.IntervalMs());
  EXPECT_EQ(taken_, taken);

  // Another window changed the pace meanwhile.
  SetPlaybackStepsPerSecond(4);
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  EXPECT_EQ(player_.SpeedControl()->value(), 4.0);
  EXPECT_EQ(player_.IntervalMs(), 250);
}

TEST_F(StepPlayerTest, ThePaceSetInItsControlIsRememberedAndTakesEffectAtOnce) {
  available_ = 1000;
  player_.Play();
  player_.SpeedControl()->setValue(2.5);
  EXPECT_TRUE(player_.Playing());
  EXPECT_EQ(player_.IntervalMs(), 400);
  EXPECT_EQ(PlaybackStepsPerSecond(), 2.5);
  player_.Stop();
  EXPECT_FALSE(player_.Playing());
}

// The picture window and the encode/decode window have one pace: set in
// either window's control, it is the other's when that window shows.
TEST(SharedPaceTest, ThePictureAndTheCodingWindowShareOnePace) {
  PictureWindow picture;
  CodingWindow coding;
  auto* pictureSpeed = picture.findChild<QDoubleSpinBox*>(QStringLiteral("playbackSpeed"));
  auto* codingSpeed = coding.findChild<QDoubleSpinBox*>(QStringLiteral("speed"));
  ASSERT_NE(pictureSpeed, nullptr);
  ASSERT_NE(codingSpeed, nullptr);
  for (QDoubleSpinBox* speed : {pictureSpeed, codingSpeed}) {
    EXPECT_EQ(speed->minimum(), kMinStepsPerSecond);
    EXPECT_EQ(speed->maximum(), kMaxStepsPerSecond);
    EXPECT_EQ(speed->suffix(), QStringLiteral(" ステップ/秒"));
  }
  for (const auto& [from, to, shown, pace] :
       {std::tuple<QDoubleSpinBox*, QDoubleSpinBox*, QWidget*, double>{pictureSpeed, codingSpeed,
                                                                       &coding, 6.5},
        std::tuple<QDoubleSpinBox*, QDoubleSpinBox*, QWidget*, double>{codingSpeed, pictureSpeed,
                                                                       &picture, 1.5}}) {
    from->setValue(pace);
    shown->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    EXPECT_EQ(to->value(), pace);
    shown->hide();
  }
  SetPlaybackStepsPerSecond(kDefaultStepsPerSecond);
}

// A window closed while it plays stops its player as it goes; the player
// must not call back into the window's insides by then (the sanitizer
// build catches a call into freed memory).
TEST(StepPlayerLifetimeTest, AWindowDestroyedWhilePlayingGoesQuietly) {
  const std::string message = "abracadabra";
  ByteCounts counts{};
  for (const char c : message) ++counts[static_cast<unsigned char>(c)];
  Forest forest;
  BuildLeaves(forest, counts);
  const ForestSnapshot leaves = TakeSnapshot(forest);
  CompleteTree(forest, TieRule::kSort);
  const ForestSnapshot complete = TakeSnapshot(forest);
  SetPlaybackStepsPerSecond(kMinStepsPerSecond);
  {
    auto picture = std::make_unique<PictureWindow>();
    // A step that leads back to the leaves: there is always one more.
    picture->onGoToStep = [&leaves](ForestStep) { return std::optional(leaves); };
    picture->ShowForest(leaves);
    picture->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picture.get()));
    picture->Action(PictureAction::Play)->trigger();
    EXPECT_TRUE(picture->IsPlaying());
  }
  {
    auto coding = std::make_unique<CodingWindow>();
    coding->SetMessage(message, message.size());
    coding->ShowForest(complete);
    coding->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(coding.get()));
    auto* play = coding->findChild<QPushButton*>(QStringLiteral("walkPlay"));
    ASSERT_NE(play, nullptr);
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_TRUE(coding->IsPlaying());
  }
  SetPlaybackStepsPerSecond(kDefaultStepsPerSecond);
}

}  // namespace
