// Every window that is open follows every command of the main window and of
// the picture's step actions: each names what is on view in its title, the
// picture and 比較 show the forest and the census on view, and the 統計
// window lists its symbols.
#include <QAbstractItemModel>
#include <QAction>
#include <QTableView>
#include <functional>
#include <string>

#include "charts/stats_window.h"
#include "command_fixture.h"
#include "picture/coding_window.h"
#include "picture/compare_pane.h"
#include "picture/compare_window.h"
#include "picture/picture_window.h"
#include "ui/main_form.h"

namespace {

TEST_F(CommandTest, EveryOpenWindowFollowsEveryCommand) {
  Form1->ShowCodingClick(nullptr);  // the picture comes along
  Form1->ShowStatsClick(nullptr);
  Form1->ShowCompareClick(nullptr);
  ASSERT_NE(Form1->Picture, nullptr);
  ASSERT_NE(Form1->Coding, nullptr);
  ASSERT_NE(Form1->Stats, nullptr);
  ASSERT_NE(Form1->Compare, nullptr);
  const std::string word = WriteFile("word.txt", "abracadabra");
  SetStepMode(true);
  const QString message = QStringLiteral("メッセージ");
  const struct {
    const char* command;
    std::function<void()> run;
    QString name;  // what every title names; empty: nothing on view
    QString step;  // the picture's step line
    int symbols;   // rows of the 統計 window's first table
  } cases[] = {
      {"open", [&] { Open(word); }, "word.txt", "ステップ 0 / 4", 5},
      {"generate", [&] { ClickGenerate(); }, "word.txt", "ステップ 1 / 4", 5},
      {"generate again", [&] { ClickGenerate(); }, "word.txt", "ステップ 2 / 4", 5},
      {"undo", [&] { Form1->UndoClick(nullptr); }, "word.txt", "ステップ 1 / 4", 5},
      {"redo", [&] { Form1->RedoClick(nullptr); }, "word.txt", "ステップ 2 / 4", 5},
      {"the picture's forward step",
       [&] { Form1->Picture->Action(PictureAction::ForwardStep)->trigger(); }, "word.txt",
       "ステップ 3 / 4", 5},
      {"a message", [&] { Form1->OpenMessage(QStringLiteral("abcab")); }, message, "ステップ 0 / 2",
       3},
      {"open, then cancel", [&] { OpenAndCancel(); }, QString(), QString(), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    c.run();
    const QString suffix = c.name.isEmpty() ? QString() : QStringLiteral(" — ") + c.name;
    EXPECT_EQ(Form1->Picture->windowTitle(), QStringLiteral("ハフマン木の図") + suffix);
    EXPECT_EQ(Form1->Coding->windowTitle(), QStringLiteral("符号化と復号") + suffix);
    EXPECT_EQ(Form1->Stats->windowTitle(), QStringLiteral("統計") + suffix);
    EXPECT_EQ(Form1->Compare->windowTitle(), QStringLiteral("比較") + suffix);
    if (!c.step.isEmpty()) {
      EXPECT_EQ(Form1->Picture->StepText(), c.step);
    }
    EXPECT_EQ(Form1->Stats->PageTable(0)->model()->rowCount(), c.symbols);
  }
}

// The read-out shows the node's code as it is now: the same leaf selected
// again after Generate shows the code the merge gave it.
TEST_F(CommandTest, TheSameLeafSelectedAgainAfterGenerateShowsItsNewCode) {
  Open(WriteFile("xyy", "xyy"));
  Select(QStringLiteral("[78]1"));
  EXPECT_EQ(ReadOuts(), (std::vector<std::string>{"120", "1", ""}));
  ClickGenerate();
  Select(QStringLiteral("0[78]1"));
  EXPECT_EQ(ReadOuts(), (std::vector<std::string>{"120", "1", "0"}));
}

}  // namespace
