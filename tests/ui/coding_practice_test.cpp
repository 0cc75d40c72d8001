// 符号化の練習 and 復号の練習 beside an exercise's tree, on the real widgets:
// chosen in 練習問題を作る…, one right and one wrong answer of each, with
// the wrong places marked under the answer and said in words, the score
// 正解 k / n; and both that score and the prediction's starting at 0 with
// each new source.
#include "lesson/coding_practice.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest/QTest>
#include <string>

#include "command_fixture.h"
#include "lesson/exercise.h"
#include "modal_answerer.h"
#include "model/forest_snapshot.h"
#include "model/history.h"
#include "model/model_state.h"
#include "picture/picture_window.h"

namespace {

class CodingPracticeTest : public CommandTest {
 protected:
  template <typename Widget>
  Widget* Field(const char* name) const {
    EXPECT_NE(Form1->Picture, nullptr);
    if (Form1->Picture == nullptr) return nullptr;
    auto* widget = Form1->Picture->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // Types `text` into the answer field and presses 答え合わせ.
  void Answer(const QString& text) {
    QLineEdit* answer = Field<QLineEdit>("practiceAnswer");
    ASSERT_NE(answer, nullptr);
    answer->clear();
    QTest::keyClicks(answer, text);
    QTest::mouseClick(Field<QPushButton>("practiceCheck"), Qt::LeftButton);
  }

  void Next() { QTest::mouseClick(Field<QPushButton>("practiceNext"), Qt::LeftButton); }

  // The task the panel must show now: task `number` of `kind` from `seed`
  // on the tree on view.
  static PracticeTask Expected(ExercisePractice kind, std::uint32_t seed, int number) {
    return DrawPracticeTask(TakeSnapshot(MainForest), kind, seed, number);
  }

  // `bits` with its bit at `place` turned over.
  static QString Flipped(const std::string& bits, std::size_t place) {
    std::string flipped = bits;
    flipped[place] = flipped[place] == '0' ? '1' : '0';
    return QString::fromStdString(flipped);
  }
};

// The textbook's tree codes every letter in at most 4 bits; the dialog's
// 符号化の練習 opens the complete tree with the panel beside it.
TEST_F(CodingPracticeTest, EncodingChosenInTheDialogChecksARightAndAWrongAnswer) {
  ModalAnswerer answerer([](QWidget* modal) {
    auto* dialog = qobject_cast<QDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QSpinBox*>("exerciseSeed")->setValue(4321);
    auto* encoding = dialog->findChild<QRadioButton*>("practiceEncoding");
    ASSERT_NE(encoding, nullptr);
    EXPECT_EQ(encoding->text(), QStringLiteral("符号化の練習"));
    EXPECT_TRUE(dialog->findChild<QRadioButton*>("practiceNone")->isChecked());
    encoding->setChecked(true);
    QTest::mouseClick(dialog->findChild<QPushButton*>("create"), Qt::LeftButton);
  });
  for (QAction* action : Tree()->actions()) {
    if (action->text() == QStringLiteral("練習問題を作る…")) action->trigger();
  }
  ASSERT_EQ(answerer.Answered(), 1);
  ASSERT_NE(Form1->Picture, nullptr);
  EXPECT_EQ(Form1->Picture->Practice(), ExercisePractice::kEncoding);
  // The tree is shown complete, so that every letter has its code.
  EXPECT_EQ(TakeSnapshot(MainForest).roots.size(), 1u);

  QLineEdit* task = Field<QLineEdit>("practiceTask");
  QLineEdit* marks = Field<QLineEdit>("practiceMarks");
  QLineEdit* score = Field<QLineEdit>("practiceScore");
  ASSERT_TRUE(task != nullptr && marks != nullptr && score != nullptr);
  EXPECT_TRUE(task->isVisible());
  EXPECT_TRUE(task->isReadOnly() && marks->isReadOnly() && score->isReadOnly());
  EXPECT_FALSE(task->accessibleName().isEmpty());
  EXPECT_EQ(score->text(), QStringLiteral("正解 0 / 0"));

  const PracticeTask first = Expected(ExercisePractice::kEncoding, 4321, 0);
  EXPECT_NE(task->text().indexOf(QStringLiteral("「%1」").arg(QString::fromStdString(first.word))),
            -1)
      << task->text().toStdString();
  // Right, typed in groups as a pupil writes it.
  QString grouped;
  for (const int symbol : first.symbols) {
    if (!grouped.isEmpty()) grouped += QLatin1Char(' ');
    const ForestSnapshot tree = TakeSnapshot(MainForest);
    for (const SnapshotNode& node : tree.nodes) {
      if (node.IsLeaf() && node.symbol == symbol) grouped += QString::fromStdString(node.path);
    }
  }
  Answer(grouped);
  EXPECT_EQ(score->text(), QStringLiteral("正解 1 / 1"));
  EXPECT_TRUE(Form1->Picture->PracticeResultText().startsWith(QStringLiteral("正解です。")))
      << Form1->Picture->PracticeResultText().toStdString();
  EXPECT_TRUE(marks->text().isEmpty());

  // Wrong in its second bit: marked under it and said, with the code.
  Next();
  const PracticeTask second = Expected(ExercisePractice::kEncoding, 4321, 1);
  EXPECT_NE(task->text().indexOf(QString::fromStdString(second.word)), -1);
  EXPECT_TRUE(Field<QLineEdit>("practiceAnswer")->text().isEmpty());
  Answer(Flipped(second.bits, 1));
  EXPECT_EQ(score->text(), QStringLiteral("正解 1 / 2"));
  EXPECT_EQ(marks->text(), QStringLiteral(" ^"));
  const QString said = Form1->Picture->PracticeResultText();
  EXPECT_TRUE(said.startsWith(QStringLiteral("不正解です。2 ビット目が違います")))
      << said.toStdString();
  EXPECT_NE(said.indexOf(QString::fromStdString(second.bits)), -1);
  // A task counts once.
  QTest::mouseClick(Field<QPushButton>("practiceCheck"), Qt::LeftButton);
  EXPECT_EQ(score->text(), QStringLiteral("正解 1 / 2"));
}

TEST_F(CodingPracticeTest, DecodingChecksARightAndAWrongAnswerTypedWithReturn) {
  ExerciseSettings settings{77, 6, ExerciseCounts::kWithTies};
  settings.practice = ExercisePractice::kDecoding;
  Form1->OpenExercise(settings);
  ASSERT_NE(Form1->Picture, nullptr);
  QLineEdit* answer = Field<QLineEdit>("practiceAnswer");
  QLineEdit* score = Field<QLineEdit>("practiceScore");
  ASSERT_TRUE(answer != nullptr && score != nullptr);

  const PracticeTask first = Expected(ExercisePractice::kDecoding, 77, 0);
  EXPECT_NE(Form1->Picture->PracticeTaskText().indexOf(QString::fromStdString(first.bits)), -1);
  QTest::keyClicks(answer, QString::fromStdString(first.word));
  QTest::keyClick(answer, Qt::Key_Return);
  EXPECT_EQ(score->text(), QStringLiteral("正解 1 / 1"));
  EXPECT_TRUE(Form1->Picture->PracticeResultText().startsWith(QStringLiteral("正解です。")));

  Next();
  const PracticeTask second = Expected(ExercisePractice::kDecoding, 77, 1);
  std::string wrong = second.word;
  wrong.back() = wrong.back() == 'A' ? 'B' : 'A';
  QTest::keyClicks(answer, QString::fromStdString(wrong));
  QTest::keyClick(answer, Qt::Key_Return);
  EXPECT_EQ(score->text(), QStringLiteral("正解 1 / 2"));
  EXPECT_EQ(Form1->Picture->PracticeMarksText(),
            QString(static_cast<int>(wrong.size()) - 1, QLatin1Char(' ')) + QLatin1Char('^'));
  EXPECT_NE(Form1->Picture->PracticeResultText().indexOf(
                QStringLiteral("%1 文字目が違います").arg(wrong.size())),
            -1)
      << Form1->Picture->PracticeResultText().toStdString();

  // Stepped back, the tree is no longer complete: no task until it is.
  Form1->Picture->Action(PictureAction::FirstStep)->trigger();
  EXPECT_FALSE(answer->isEnabled());
  EXPECT_NE(Form1->Picture->PracticeTaskText().indexOf(QStringLiteral("完成した木が必要")), -1);
  Form1->Picture->Action(PictureAction::CompleteTree)->trigger();
  EXPECT_TRUE(answer->isEnabled());
  EXPECT_NE(Form1->Picture->PracticeTaskText().indexOf(QString::fromStdString(second.bits)), -1);

  QTest::mouseClick(Field<QPushButton>("practiceEnd"), Qt::LeftButton);
  EXPECT_EQ(Form1->Picture->Practice(), ExercisePractice::kNone);
  EXPECT_FALSE(answer->isVisible());
}

// Both scores carry over neither to the next exercise nor to a message.
TEST_F(CodingPracticeTest, ScoresStartAtZeroWithEachNewSource) {
  ExerciseSettings settings{12, 5, ExerciseCounts::kAllDifferent};
  settings.practice = ExercisePractice::kEncoding;
  Form1->OpenExercise(settings);
  ASSERT_NE(Form1->Picture, nullptr);
  PictureWindow* picture = Form1->Picture;
  picture->Action(PictureAction::Predict)->trigger();
  ASSERT_TRUE(picture->IsPredicting());
  // A wrong answer of each, the prediction's on the leaves of the two
  // largest counts.
  const auto answerWrong = [&] {
    Answer(QStringLiteral("2"));
    Form1->Picture->Action(PictureAction::FirstStep)->trigger();
    const std::size_t roots = MainForest.RootList.size();
    for (const std::size_t place : {roots - 2, roots - 1}) {
      picture->PickForPrediction(
          static_cast<int>(MainForest.RootList[place] - MainForest.NodePool.data()));
    }
    picture->Action(PictureAction::Confirm)->trigger();
  };
  answerWrong();
  EXPECT_EQ(picture->PracticeScoreText(), QStringLiteral("正解 0 / 1"));
  EXPECT_EQ(picture->ScoreText(), QStringLiteral("正解 0 / 1"));

  settings.seed = 13;
  Form1->OpenExercise(settings);
  EXPECT_EQ(picture->ScoreText(), QStringLiteral("正解 0 / 0"));
  EXPECT_EQ(picture->PracticeScoreText(), QStringLiteral("正解 0 / 0"));
  EXPECT_TRUE(picture->IsPredicting());

  picture->Action(PictureAction::CompleteTree)->trigger();
  answerWrong();
  EXPECT_EQ(picture->PracticeScoreText(), QStringLiteral("正解 0 / 1"));
  EXPECT_EQ(picture->ScoreText(), QStringLiteral("正解 0 / 1"));
  Form1->OpenMessage(QStringLiteral("abracadabra"), SymbolUnit::kBytes);
  EXPECT_EQ(picture->ScoreText(), QStringLiteral("正解 0 / 0"));
  EXPECT_EQ(picture->PracticeScoreText(), QStringLiteral("正解 0 / 0"));
}

}  // namespace
