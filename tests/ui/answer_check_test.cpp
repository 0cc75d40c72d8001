// 答え合わせ…: a pupil's answer typed into the dialog and checked against the
// counts of the forest on view, wrong and then right, on the real widgets.
#include <QAction>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "modal_answerer.h"

namespace {

class AnswerCheckTest : public CommandTest {
 protected:
  // Opens 答え合わせ…, types each answer in turn and presses 確認 after
  // each, then closes the dialog. Returns the report shown after each.
  std::vector<QString> CheckAnswers(const std::vector<QString>& answers) {
    std::vector<QString> reports;
    ModalAnswerer answerer([&](QWidget* modal) {
      auto* dialog = qobject_cast<QDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("答え合わせ"));
      auto* answer = dialog->findChild<QPlainTextEdit*>("answer");
      auto* report = dialog->findChild<QPlainTextEdit*>("report");
      auto* check = dialog->findChild<QPushButton*>("check");
      auto* close = dialog->findChild<QPushButton*>("close");
      ASSERT_TRUE(answer != nullptr && report != nullptr && check != nullptr && close != nullptr);
      EXPECT_EQ(answer->accessibleName(), QStringLiteral("答え"));
      EXPECT_EQ(report->accessibleName(), QStringLiteral("結果"));
      EXPECT_TRUE(report->isReadOnly());
      EXPECT_FALSE(answer->isReadOnly());
      EXPECT_EQ(check->text(), QStringLiteral("確認"));
      for (const QString& text : answers) {
        answer->setPlainText(text);
        QTest::mouseClick(check, Qt::LeftButton);
        reports.push_back(report->toPlainText());
      }
      QTest::mouseClick(close, Qt::LeftButton);
    });
    QAction* action = nullptr;
    for (QAction* candidate : Tree()->actions()) {
      if (candidate->text() == QStringLiteral("答え合わせ…")) action = candidate;
    }
    EXPECT_NE(action, nullptr);
    if (action != nullptr) action->trigger();
    EXPECT_EQ(answerer.Answered(), 1);
    return reports;
  }
};

// a 45, b 13, c 12, d 16, e 9, f 5.
QByteArray Textbook() {
  return QByteArray(45, 'a') + QByteArray(13, 'b') + QByteArray(12, 'c') + QByteArray(16, 'd') +
         QByteArray(9, 'e') + QByteArray(5, 'f');
}

TEST_F(AnswerCheckTest, AWrongAnswerIsToldWhyAndTheRightOneIsRight) {
  Open(WriteFile("textbook.txt", Textbook()));
  const std::vector<QString> reports =
      CheckAnswers({QStringLiteral("a 0\nb 10\nc 100\nd 111\ne 1101\nf 1100\n"),
                    QStringLiteral("a 0\nb 101\nc 100\nd 111\ne 1101\nf 1100\n")});
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(
      reports[0],
      QStringLiteral("記号: どの記号にも符号があり、回数にない記号はありません。\n"
                     "語頭符号: いいえ。「b」の符号 10 は「c」の符号 100 の先頭です（2 行目と "
                     "3 行目）。\n"
                     "クラフト和: 9/8。1 より大きいので、この長さの語頭符号はありえません。\n"
                     "合計: 数えられません（符号のない記号があるか、語頭符号ではありませ"
                     "ん）。最小の合計は 224 ビットです。\n"
                     "タイ規則: どのタイ規則の木とも符号の長さが違います。\n"
                     "判定: 正解ではありません。"));
  EXPECT_TRUE(reports[1].endsWith(QStringLiteral("判定: 正解です。最小の合計の語頭符号です。")))
      << reports[1].toStdString();
  EXPECT_TRUE(
      reports[1].contains(QStringLiteral("合計: 224 ビット。最小の合計 224 ビットと同じです。")));
}

TEST_F(AnswerCheckTest, TheTreeViewsOwnListingIsRightAndABadLineIsNamed) {
  Open(WriteFile("word", QByteArray("abracadabra")));
  ClickGenerate();
  const std::vector<QString> reports =
      CheckAnswers({QString::fromStdString(Listing()), QStringLiteral("a 0\nb 1x\n")});
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_TRUE(reports[0].endsWith(QStringLiteral("判定: 正解です。最小の合計の語頭符号です。")))
      << reports[0].toStdString();
  EXPECT_EQ(reports[1], QStringLiteral("2 行目: 符号「1x」に 0 と 1 以外の文字があります。"));
}

TEST_F(AnswerCheckTest, WithoutCountsItSaysWhatToDoFirst) {
  const std::vector<QString> reports = CheckAnswers({QStringLiteral("a 0\nb 1\n")});
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(
      reports[0],
      QStringLiteral("回数がありません。先にファイルを開くか、メッセージを入力してください。"));
}

}  // namespace
