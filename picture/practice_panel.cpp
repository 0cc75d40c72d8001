/*
 * Runs a practice round on a tree: Start() or ForestChanged() stores the tree, ShowTask() draws
 * the task from tree, kind, seed and number, Check() judges what was typed, and Next() raises the
 * number and draws again. An empty current_ means there is no task, and Check() and Next() then do
 * nothing. The buttons and the Return key lead into these same methods, so the state they test is
 * kept here and not in the widgets.
 */
#include "picture/practice_panel.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "lesson/coding_practice_wording.h"
#include "lesson/prediction_wording.h"
#include "picture/qt_translation.h"

namespace {

// Supplies tr() in the context PracticePanel, which is no QObject and so has none of its own.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(PracticePanel)
};

QLineEdit* ReadOnlyField(QWidget* parent, const char* name, const QString& accessibleName) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setAccessibleName(accessibleName);
  field->setReadOnly(true);
  return field;
}

}  // namespace

// panel_ is declared first and so initialised first; every other widget takes it as parent.
PracticePanel::PracticePanel(QWidget* window)
    : panel_(new QWidget(window)),
      task_(ReadOnlyField(panel_, "practiceTask", Text::tr("練習の問題"))),
      answer_(new QLineEdit(panel_)),
      marks_(ReadOnlyField(panel_, "practiceMarks", Text::tr("違う箇所の印"))),
      check_(new QPushButton(Text::tr("答え合わせ"), panel_)),
      next_(new QPushButton(Text::tr("次の問題"), panel_)),
      end_(new QPushButton(Text::tr("練習を終える"), panel_)),
      scoreField_(ReadOnlyField(panel_, "practiceScore", Text::tr("練習の得点"))),
      result_(new QPlainTextEdit(panel_)) {
  answer_->setObjectName(QStringLiteral("practiceAnswer"));
  answer_->setAccessibleName(Text::tr("練習の答え"));
  // The marks stand under the characters they mark only in a font of fixed
  // width, the same in both fields.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  answer_->setFont(fixed);
  marks_->setFont(fixed);
  check_->setObjectName(QStringLiteral("practiceCheck"));
  next_->setObjectName(QStringLiteral("practiceNext"));
  end_->setObjectName(QStringLiteral("practiceEnd"));
  scoreField_->setFixedWidth(
      scoreField_->fontMetrics().horizontalAdvance(Text::tr("正解 000 / 000")) + 16);
  result_->setObjectName(QStringLiteral("practiceResult"));
  result_->setAccessibleName(Text::tr("練習の結果"));
  result_->setReadOnly(true);
  result_->setTabChangesFocus(true);
  result_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Room for about two and a half lines plus the frame above and below: with a line spacing of 20
  // and a frame of 1, 52 + 2 + 8 = 62 pixels.
  result_->setFixedHeight(static_cast<int>(result_->fontMetrics().lineSpacing() * 2.6) +
                          2 * result_->frameWidth() + 8);

  auto* layout = new QGridLayout(panel_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(task_, 0, 0, 1, 4);
  layout->addWidget(end_, 0, 4);
  layout->addWidget(answer_, 1, 0);
  layout->addWidget(check_, 1, 1);
  layout->addWidget(next_, 1, 2);
  layout->addWidget(scoreField_, 1, 3);
  // Column 0 again, straight below the answer, so that both fields start at the same left edge.
  layout->addWidget(marks_, 2, 0);
  layout->addWidget(result_, 3, 0, 1, 5);
  layout->setColumnStretch(0, 1);

  QObject::connect(check_, &QPushButton::clicked, panel_, [this] { Check(); });
  QObject::connect(answer_, &QLineEdit::returnPressed, panel_, [this] { Check(); });
  QObject::connect(next_, &QPushButton::clicked, panel_, [this] { Next(); });
  // With kNone, On() turns false: the panel hides and no task is drawn. The seed and tree are
  // handed back unchanged.
  QObject::connect(end_, &QPushButton::clicked, panel_,
                   [this] { Start(ExercisePractice::kNone, seed_, tree_); });
  panel_->setVisible(false);
  ShowScore();
}

// kind_ must be set before On() is asked, and the number before ForestChanged() draws the task.
void PracticePanel::Start(ExercisePractice kind, std::uint32_t seed, const ForestSnapshot& tree) {
  kind_ = kind;
  seed_ = seed;
  number_ = 0;
  score_ = PredictionScore{};
  ShowScore();
  panel_->setVisible(On());
  ForestChanged(tree);
}

// Leaves the old task in the fields; the ForestChanged() that follows draws task 0.
void PracticePanel::NewSource() {
  number_ = 0;
  score_ = PredictionScore{};
  ShowScore();
}

void PracticePanel::ForestChanged(const ForestSnapshot& tree) {
  tree_ = tree;
  if (On()) ShowTask();
}

// An unanswered task may be skipped; the score does not count it.
void PracticePanel::Next() {
  if (!current_) return;
  ++number_;
  ShowTask();
}

void PracticePanel::ShowTask() {
  answer_->clear();
  marks_->clear();
  result_->clear();
  checked_ = false;
  // number_ is kept while the tree allows no practice, so the same task number returns with a tree
  // that does.
  if (!CanPractise(tree_)) {
    current_.reset();
    task_->setText(QString::fromStdString(NoPracticeText(tree_, QtTranslation)));
  } else {
    current_ = DrawPracticeTask(tree_, kind_, seed_, number_);
    task_->setText(QString::fromStdString(PracticeTaskText(*current_, tree_.unit, QtTranslation)));
  }
  // Undoes the lock that Check() puts on a counted answer.
  answer_->setReadOnly(false);
  answer_->setEnabled(current_.has_value());
  check_->setEnabled(current_.has_value());
  next_->setEnabled(current_.has_value());
}

void PracticePanel::Check() {
  // Return in the answer field comes here without passing the button, so disabling the button
  // alone would not stop a second count.
  if (!current_ || checked_) return;
  const std::string typed = answer_->text().toStdString();
  const PracticeCheck check = kind_ == ExercisePractice::kDecoding
                                  ? CheckDecoding(*current_, typed, tree_.unit)
                                  : CheckEncoding(*current_, typed);
  result_->setPlainText(
      QString::fromStdString(PracticeCheckText(*current_, check, tree_.unit, QtTranslation)));
  marks_->setText(QString::fromStdString(CaretLine(check)));
  // Nothing typed is asked again, not counted.
  if (check.typed == 0) return;
  // From 2 right of 3 checked, a right answer gives 3 of 4 and a wrong one 2 of 4.
  checked_ = true;
  ++score_.checked;
  if (check.right) ++score_.correct;
  ShowScore();
  check_->setEnabled(false);
  answer_->setReadOnly(true);
  // The focus leaves the locked answer, so the keyboard can go straight on to the next task.
  next_->setFocus();
}

void PracticePanel::ShowScore() {
  // The :: is needed: inside the class, ScoreText names the member that takes no arguments.
  scoreField_->setText(QString::fromStdString(::ScoreText(score_, QtTranslation)));
}

bool PracticePanel::AnswerHasFocus() const { return answer_->hasFocus(); }

QString PracticePanel::TaskText() const { return task_->text(); }
QString PracticePanel::ResultText() const { return result_->toPlainText(); }
QString PracticePanel::MarksText() const { return marks_->text(); }
QString PracticePanel::ScoreText() const { return scoreField_->text(); }
