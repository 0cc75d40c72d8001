// The main window's tree by the tie rule chosen in the context menu's
// 同じ回数の扱い: every listing is the one huffdump prints with --tie for the
// same clicks, the picture's narration tells the rule's takes, a change of
// rule starts the same leaves again at step 0, and the choice is remembered
// for the next window.
#include <QAction>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <string>

#include "command_fixture.h"
#include "model/tie_rules.h"
#include "picture/picture_window.h"

namespace {

// Eight counts of 1, four of 2 and one of 4: the first merges make parents
// of 2 that tie with leaves, then parents that tie with parents, so each
// rule makes another tree.
const QByteArray kTies("abcdefghiijjkkllmmmm");

class TieRuleTest : public CommandTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override {
    QSettings().remove(QStringLiteral("tree/tieRule"));
    CommandTest::TearDown();
  }

  static QAction* RuleAction(const char* name) {
    return Form1->Window()->findChild<QAction*>(QStringLiteral("tieRule:") +
                                                QString::fromLatin1(name));
  }
  static void Choose(const char* name) {
    QAction* action = RuleAction(name);
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }
  bool UndoEnabled() const {
    return Form1->Window()->findChild<QAction*>(QStringLiteral("UndoClick"))->isEnabled();
  }
};

TEST_P(TieRuleTest, EveryStepListsWhatHuffdumpPrintsForTheRule) {
  const char* rule = GetParam();
  const std::string file = WriteFile("ties.txt", kTies);
  Choose(rule);
  Open(file);
  EXPECT_EQ(Listing(), HuffdumpListing(file, 0, rule));
  SetStepMode(true);
  for (int click = 0; click < 5; ++click) ClickGenerate();
  EXPECT_EQ(Listing(), HuffdumpListing(file, 5, rule));
  QTest::keyClick(Form1->Window(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Listing(), HuffdumpListing(file, 4, rule));
  QTest::keyClick(Form1->Window(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Listing(), HuffdumpListing(file, 5, rule));
  SetStepMode(false);
  ClickGenerate();
  EXPECT_EQ(Listing(), HuffdumpListing(file, -1, rule));
  EXPECT_FALSE(GenerateEnabled());
}

TEST_P(TieRuleTest, ChangingTheRuleStartsTheSameLeavesAgain) {
  const char* rule = GetParam();
  const std::string file = WriteFile("ties.txt", kTies);
  // From any other rule, some steps in.
  Choose(std::string(rule) == "sort" ? "parents-first" : "sort");
  Open(file);
  SetStepMode(true);
  for (int click = 0; click < 3; ++click) ClickGenerate();
  ASSERT_TRUE(UndoEnabled());
  Choose(rule);
  EXPECT_EQ(Listing(), HuffdumpListing(file, 0, rule));
  EXPECT_FALSE(UndoEnabled());
  EXPECT_TRUE(GenerateEnabled());
  SetStepMode(false);
  ClickGenerate();
  EXPECT_EQ(Listing(), HuffdumpListing(file, -1, rule));
}

TEST_P(TieRuleTest, TheChoiceIsRememberedForTheNextWindow) {
  const char* rule = GetParam();
  Choose(rule);
  delete Form1;
  Form1 = nullptr;
  ResetModel(MainForest);
  Application->CreateForm(Form1);
  Form1->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Window()));
  for (const TieRuleRow& row : TieRuleRows()) {
    QAction* action = RuleAction(row.name);
    ASSERT_NE(action, nullptr) << row.name;
    EXPECT_EQ(action->isChecked(), std::string(row.name) == rule) << row.name;
  }
  const std::string file = WriteFile("ties.txt", kTies);
  Open(file);
  ClickGenerate();
  EXPECT_EQ(Listing(), HuffdumpListing(file, -1, rule));
}

// At the fifth merge, the leaves' front 'i' of 2 ties with the first parent
// of 2: the picture's narration says what the rule does with the tie.
TEST_P(TieRuleTest, ThePicturesNarrationSaysHowTheRuleTookTheRoots) {
  const std::string rule = GetParam();
  Choose(GetParam());
  Open(WriteFile("ties.txt", kTies));
  QAction* show = Form1->Window()->findChild<QAction*>(QStringLiteral("ShowPictureClick"));
  ASSERT_NE(show, nullptr);
  show->trigger();
  ASSERT_NE(Form1->Picture, nullptr);
  SetStepMode(true);
  for (int click = 0; click < 5; ++click) ClickGenerate();
  const std::string told = Form1->Picture->NarrationText().toStdString();
  const char* says = rule == "leaves-first" ? "は数が同じなので、葉を先に取ります。"
                     : rule == "parents-first" ? "は数が同じなので、親を先に取ります。"
                                               : "同じ数の根は並べ替えが残した順";
  EXPECT_NE(told.find(says), std::string::npos) << told;
  EXPECT_EQ(told.find("葉の列") == std::string::npos, rule == "sort") << told;
}

INSTANTIATE_TEST_SUITE_P(Rules, TieRuleTest,
                         ::testing::Values("sort", "leaves-first", "parents-first"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           return TestNameOf(param.param);
                         });

// The fixture's ties matter: each rule's tree is another.
TEST(TieRuleFixtureTest, EachRuleMakesAnotherTree) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("ties.txt"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(kTies);
  file.close();
  const std::string name = QFile::encodeName(path).toStdString();
  const std::string sort = HuffdumpListing(name, -1, "sort");
  const std::string leaves = HuffdumpListing(name, -1, "leaves-first");
  const std::string parents = HuffdumpListing(name, -1, "parents-first");
  EXPECT_NE(sort, leaves);
  EXPECT_NE(sort, parents);
  EXPECT_NE(leaves, parents);
}

}  // namespace
