// Playing the steps in the picture window as the main window takes them:
// each played step is one step command of the main window, playing ends at
// the complete tree and at any other command, and the narration line names
// the roots each step merged as the main window listed them.
#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QTreeWidgetItem>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "model/history.h"
#include "model/model_state.h"
#include "picture/picture_window.h"

namespace {

class PlaybackTest : public CommandTest {
 protected:
  // Opens the picture through the tree view's context menu item, playing at
  // `stepsPerSecond`.
  PictureWindow* OpenPicture(double stepsPerSecond) {
    for (QAction* action : Tree()->actions()) {
      if (action->text() == QStringLiteral("木の図を表示")) action->trigger();
    }
    PictureWindow* picture = Form1->Picture;
    EXPECT_NE(picture, nullptr);
    if (picture == nullptr) return nullptr;
    auto* speed = picture->findChild<QDoubleSpinBox*>(QStringLiteral("playbackSpeed"));
    EXPECT_NE(speed, nullptr);
    if (speed != nullptr) speed->setValue(stepsPerSecond);
    return picture;
  }

  // The main window's top-level items: the roots, in list order.
  std::vector<std::string> Roots() const {
    std::vector<std::string> roots;
    for (int i = 0; i < Tree()->topLevelItemCount(); ++i) {
      roots.push_back(Tree()->topLevelItem(i)->text(0).toStdString());
    }
    return roots;
  }

  static void WaitUntilStopped(PictureWindow* picture) {
    QTRY_VERIFY_WITH_TIMEOUT(!picture->IsPlaying(), 20000);
  }
};

// The count at the end of a label: "10[62]2" -> 2.
unsigned long long CountOf(const std::string& label) {
  return std::stoull(label.substr(label.rfind(']') + 1));
}

// The total size in bits of the tree the listing shows: each leaf's count
// times its depth, two spaces of indent per level.
unsigned long long TotalBits(const std::string& listing) {
  std::istringstream lines(listing);
  unsigned long long bits = 0;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t indent = line.find_first_not_of(' ');
    const std::string label = line.substr(indent);
    if (label.find("[ROOT]") != std::string::npos || label.find("[NODE]") != std::string::npos) {
      continue;
    }
    bits += CountOf(label) * (indent / 2);
  }
  return bits;
}

TEST_F(PlaybackTest, PlayingReachesTheCompleteTreeAndEachStepIsUndoable) {
  const std::string file = WriteFile("word", "abracadabra");
  Open(file);
  PictureWindow* picture = OpenPicture(10);
  ASSERT_NE(picture, nullptr);
  QAction* play = picture->Action(PictureAction::Play);
  EXPECT_EQ(play->text(), QStringLiteral("再生"));

  play->trigger();
  EXPECT_TRUE(picture->IsPlaying());
  EXPECT_EQ(play->text(), QStringLiteral("一時停止"));
  WaitUntilStopped(picture);
  EXPECT_EQ(play->text(), QStringLiteral("再生"));
  EXPECT_FALSE(play->isEnabled());
  // The same tree, listed and expanded as clicking Generate leaves it.
  EXPECT_EQ(Listing(), HuffdumpListing(file, -1));
  EXPECT_TRUE(AllExpanded());
  EXPECT_FALSE(GenerateEnabled());
  EXPECT_EQ(picture->StepText(), QStringLiteral("ステップ 4 / 4"));

  // Every played step is one command: undone one by one, back to the start.
  for (int steps = 3; steps >= 0; --steps) {
    QTest::keyClick(Form1->Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Listing(), HuffdumpListing(file, steps)) << steps;
  }
  EXPECT_TRUE(play->isEnabled());
  QTest::keyClick(Form1->Window(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Listing(), HuffdumpListing(file, 0)) << "nothing more to undo";
}

TEST_F(PlaybackTest, SpacePausesAndTheLastPlayedStepIsUndone) {
  const std::string file = WriteFile("sentence", "the teacher typed a sentence to see it build");
  Open(file);
  PictureWindow* picture = OpenPicture(10);
  ASSERT_NE(picture, nullptr);
  picture->activateWindow();
  QTRY_VERIFY(QApplication::activeWindow() == picture);

  QTest::keyClick(picture, Qt::Key_Space);
  EXPECT_TRUE(picture->IsPlaying());
  QTRY_VERIFY_WITH_TIMEOUT(CurrentStep(MainForest).merges >= 3, 10000);
  QTest::keyClick(picture, Qt::Key_Space);
  EXPECT_FALSE(picture->IsPlaying());
  const int played = static_cast<int>(CurrentStep(MainForest).merges);
  ASSERT_LT(played, static_cast<int>(MergesToComplete(MainForest)));
  EXPECT_EQ(Listing(), HuffdumpListing(file, played));
  QTest::qWait(300);
  EXPECT_EQ(CurrentStep(MainForest).merges, static_cast<std::size_t>(played)) << "paused";

  QTest::keyClick(picture, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Listing(), HuffdumpListing(file, played - 1));
  // Playing again goes on from there.
  QTest::keyClick(picture, Qt::Key_Space);
  EXPECT_EQ(Listing(), HuffdumpListing(file, played));
  QTest::keyClick(picture, Qt::Key_Space);
}

struct StopCase {
  const char* name;
  std::function<void(PlaybackTest*, PictureWindow*)> command;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class PlaybackStopTest : public PlaybackTest, public ::testing::WithParamInterface<StopCase> {
 public:
  void Generate() { ClickGenerate(); }
  void OpenOther() { Open(WriteFile("other", "another file")); }
};

const StopCase kStops[] = {
    {"Generate",
     [](PlaybackTest* t, PictureWindow*) { static_cast<PlaybackStopTest*>(t)->Generate(); }},
    {"Undo",
     [](PlaybackTest*, PictureWindow*) {
       QTest::keyClick(Form1->Window(), Qt::Key_Z, Qt::ControlModifier);
     }},
    {"StepBack",
     [](PlaybackTest*, PictureWindow* p) { p->Action(PictureAction::BackStep)->trigger(); }},
    {"StepForward",
     [](PlaybackTest*, PictureWindow* p) { p->Action(PictureAction::ForwardStep)->trigger(); }},
    {"Pause", [](PlaybackTest*, PictureWindow* p) { p->Action(PictureAction::Play)->trigger(); }},
    {"Open",
     [](PlaybackTest* t, PictureWindow*) { static_cast<PlaybackStopTest*>(t)->OpenOther(); }},
    {"Closing", [](PlaybackTest*, PictureWindow* p) { p->close(); }},
};

TEST_P(PlaybackStopTest, AnotherCommandStopsPlaying) {
  Open(WriteFile("sentence", "the teacher typed a sentence to see it build"));
  SetStepMode(true);
  PictureWindow* picture = OpenPicture(10);
  ASSERT_NE(picture, nullptr);
  picture->Action(PictureAction::Play)->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(CurrentStep(MainForest).merges >= 2, 10000);

  GetParam().command(this, picture);
  EXPECT_FALSE(picture->IsPlaying());
  EXPECT_EQ(picture->Action(PictureAction::Play)->text(), QStringLiteral("再生"));
  const std::string listing = Listing();
  QTest::qWait(400);
  EXPECT_EQ(Listing(), listing) << "no step was played after the command";
}

INSTANTIATE_TEST_SUITE_P(Commands, PlaybackStopTest, ::testing::ValuesIn(kStops),
                         [](const auto& param) { return std::string(param.param.name); });

// Each step of two real files, a text and a picture (all 256 byte values),
// taken with 1つ進む: the narration names the first two roots of the listing
// before the step, by their labels, and the new root the listing shows
// after it; at the start the number of values, at the end the total bits.
// How the narration names a root the listing shows as `label`: a parent by
// its label, a leaf of a byte forest by its character (printable ASCII but
// the space), its code and its count.
std::string NarratedName(const std::string& label) {
  if (label.rfind("[ROOT]", 0) == 0) return "「" + label + "」";
  const std::size_t close = label.find(']');
  const std::string code = label.substr(1, close - 1);
  const int value = std::stoi(code, nullptr, 16);
  const std::string character =
      value > 0x20 && value < 0x7F ? "'" + std::string(1, static_cast<char>(value)) + "'" : "";
  return "「" + character + "(" + code + ")」(" + label.substr(close + 1) + "回)";
}

TEST_F(PlaybackTest, NarrationNamesTheMergedRootsAtEveryStep) {
  for (const char* name : {"README.md", "docs/screenshot.png"}) {
    const std::string file = std::string(HUFFVIEW_SOURCE_DIR) + "/" + name;
    Open(file);
    PictureWindow* picture = OpenPicture(10);
    ASSERT_NE(picture, nullptr);
    std::vector<std::string> before = Roots();
    ASSERT_GE(before.size(), 2u) << name;
    EXPECT_TRUE(picture->NarrationText().contains(
        QStringLiteral("出現するバイト値は %1 種類").arg(before.size())))
        << name << ": " << picture->NarrationText().toStdString();

    while (picture->Action(PictureAction::ForwardStep)->isEnabled()) {
      picture->Action(PictureAction::ForwardStep)->trigger();
      const std::vector<std::string> after = Roots();
      ASSERT_EQ(after.size(), before.size() - 1) << name;
      const std::string text = picture->NarrationText().toStdString();
      const std::string merged = NarratedName(before[0]) + "と" + NarratedName(before[1]);
      const std::string root = "[ROOT]" + std::to_string(CountOf(before[0]) + CountOf(before[1]));
      EXPECT_NE(text.find(merged), std::string::npos) << name << ": " << text;
      EXPECT_NE(text.find("「" + root + "」"), std::string::npos) << name << ": " << text;
      EXPECT_NE(std::find(after.begin(), after.end(), root), after.end())
          << name << ": " << root << " is listed after the step";
      before = after;
    }
    const std::string total = "合計 " + std::to_string(TotalBits(Listing())) + " ビット";
    EXPECT_NE(picture->NarrationText().toStdString().find(total), std::string::npos)
        << name << ": " << picture->NarrationText().toStdString();
  }
}

}  // namespace
