// The worksheet by each tie rule: the sentence that states the rule, and the
// key that follows it, from the command line's --tie (by default the rule
// the window remembers) and from the window's 同じ回数の扱い.
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <string>

#include "command_fixture.h"
#include "lesson/answer_key.h"
#include "lesson/exercise.h"
#include "modal_answerer.h"
#include "model/census.h"
#include "model/tie_rules.h"
#include "worksheet_reading.h"

namespace {

// The sheet states the tie rule --tie names, by default the one the window
// remembers, and the key is that rule's tree: eight counts of 1, four of 2
// and one of 4 make another tree by each rule.
TEST(WorksheetCommandLine, TheSheetStatesTheTieRuleAndTheKeyFollowsIt) {
  const QTemporaryDir folder;
  const QString source = folder.filePath(QStringLiteral("ties.txt"));
  QFile file(source);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("abcdefghiijjkkllmmmm");
  file.close();
  ByteCounts counts{};
  for (const char c : std::string("abcdefghiijjkkllmmmm")) ++counts[static_cast<unsigned char>(c)];
  Forest forest;
  BuildLeaves(forest, counts);
  const struct {
    const char* name;
    QStringList tie;
    QByteArray remembered;
    TieRule rule;
    const char* says;
  } cases[] = {
      {"leaves-first",
       {QStringLiteral("--tie=leaves-first")},
       {},
       TieRule::kLeavesFirst,
       "同じ回数なら葉の列から"},
      {"parents-first",
       {QStringLiteral("--tie"), QStringLiteral("parents-first")},
       {},
       TieRule::kParentsFirst,
       "同じ回数なら親の列から"},
      {"sort",
       {QStringLiteral("--tie=sort")},
       "[tree]\ntieRule=leaves-first\n",
       TieRule::kSort,
       "新しい根は同じ回数の根より前に並べます"},
      {"remembered",
       {},
       "[tree]\ntieRule=parents-first\n",
       TieRule::kParentsFirst,
       "同じ回数なら親の列から"},
      {"nothing remembered", {}, {}, TieRule::kSort, "新しい根は同じ回数の根より前に並べます"},
  };
  for (const auto& c : cases) {
    const QString pdf = folder.filePath(QStringLiteral("ties.pdf"));
    const Finished run = Huffview(
        QStringList{QStringLiteral("--worksheet"), source, QStringLiteral("-o"), pdf} + c.tie,
        c.remembered);
    ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err.toStdString();
    const QString sheet = PageText(pdf, 1);
    EXPECT_NE(sheet.simplified().remove(QLatin1Char(' ')).indexOf(QString::fromUtf8(c.says)), -1)
        << c.name << "\n"
        << sheet.toStdString();
    const AnswerKey key =
        AnswerKeyOf(WorksheetForestsOf(forest.CensusLeaves, forest.Symbols, c.rule));
    const QString answer = PageText(pdf, 2);
    for (const AnswerRow& row : key.rows) {
      EXPECT_TRUE(HasRow(answer, {QString(QChar(row.symbol)), QString::number(row.count),
                                  QString::fromStdString(row.code),
                                  QString::number(row.code.size()), QString::number(row.bits)}))
          << c.name << ": " << row.symbol << "\n"
          << answer.toStdString();
    }
    // Only the sort leaves other trees right.
    EXPECT_EQ(answer.indexOf(QStringLiteral("形が違ってもどれも正解です")) != -1,
              c.rule == TieRule::kSort)
        << c.name;
  }
}

class WorksheetTieWindowTest : public CommandTest {};

// With 親を先に chosen in the window, its sheet is the command line's with
// --tie=parents-first.
TEST_F(WorksheetTieWindowTest, TheWindowsSheetFollowsItsTieRule) {
  auto* parentsFirst =
      Form1->Window()->findChild<QAction*>(QStringLiteral("tieRule:parents-first"));
  ASSERT_NE(parentsFirst, nullptr);
  parentsFirst->trigger();
  QSettings().remove(QStringLiteral("tree/tieRule"));
  Form1->OpenExercise({1234, 8, ExerciseCounts::kWithTies});
  const QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("from-window.pdf"));
  {
    ModalAnswerer answerer([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(nameEdit, nullptr);
      nameEdit->setText(pdf);
      static_cast<QDialog*>(dialog)->accept();
    });
    Form1->Window()->activateWindow();
    for (QAction* action : Tree()->actions()) {
      if (action->text() == QStringLiteral("課題シートを作る…")) action->trigger();
    }
    ASSERT_EQ(answerer.Answered(), 1);
  }
  const QString cliPdf = folder.filePath(QStringLiteral("cli.pdf"));
  const Finished cli =
      Huffview({QStringLiteral("--worksheet"), QStringLiteral("--exercise"), QStringLiteral("1234"),
                QStringLiteral("--ties"), QStringLiteral("--tie=parents-first"),
                QStringLiteral("-o"), cliPdf});
  ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
  EXPECT_NE(PageText(pdf, 1)
                .simplified()
                .remove(QLatin1Char(' '))
                .indexOf(QStringLiteral("同じ回数なら親の列から")),
            -1);
  for (const int page : {1, 2}) EXPECT_EQ(PageText(pdf, page), PageText(cliPdf, page)) << page;
}

}  // namespace
