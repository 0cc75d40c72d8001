#include "picture/prediction_mode.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>

#include "lesson/prediction_wording.h"
#include "picture/picture_actions.h"
#include "picture/qt_translation.h"

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(PredictionMode)
};

}  // namespace

PredictionMode::PredictionMode(QWidget* window)
    : panel_(new QWidget(window)),
      bar_(MakePictureBar(panel_, Text::tr("次の併合を予想"))),
      result_(new QPlainTextEdit(panel_)),
      scoreField_(new QLineEdit(panel_)) {
  auto* layout = new QVBoxLayout(panel_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(bar_);
  layout->addWidget(result_);
  result_->setObjectName(QStringLiteral("predictionResult"));
  result_->setAccessibleName(Text::tr("予想の結果"));
  result_->setPlaceholderText(Text::tr("予想の結果"));
  result_->setReadOnly(true);
  result_->setTabChangesFocus(true);
  result_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Three lines: the answer for equal counts says why in two sentences.
  result_->setFixedHeight(static_cast<int>(result_->fontMetrics().lineSpacing() * 3.6) +
                          2 * result_->frameWidth() + 8);
  scoreField_->setObjectName(QStringLiteral("predictionScore"));
  scoreField_->setAccessibleName(Text::tr("得点"));
  scoreField_->setReadOnly(true);
  scoreField_->setFixedWidth(
      scoreField_->fontMetrics().horizontalAdvance(Text::tr("正解 000 / 000")) + 16);
  panel_->setVisible(false);
  ShowScore();
}

void PredictionMode::SetOn(bool on, const ForestSnapshot& forest) {
  if (on == round_.On()) return;
  round_.SetOn(on);
  if (on) {
    ShowScore();
    SayRound(forest);
  }
  panel_->setVisible(on);
}

void PredictionMode::Pick(int slot, const ForestSnapshot& forest) {
  if (!round_.On() || IndexOfSlot(forest, slot) < 0) return;
  round_.Pick(slot, forest);
  SayRound(forest);
}

PredictionCheck PredictionMode::Confirm(const ForestSnapshot& forest) {
  const PredictionCheck check = round_.Confirm(forest);
  ShowScore();
  SayRound(forest);
  return check;
}

void PredictionMode::Reveal(const ForestSnapshot& forest) {
  round_.Reveal(forest);
  SayRound(forest);
}

void PredictionMode::ForestChanged(const ForestSnapshot& forest, bool keepFeedback) {
  round_.ForestChanged(keepFeedback);
  if (round_.On() && !keepFeedback) SayRound(forest);
}

void PredictionMode::NewSource() {
  round_.NewSource();
  ShowScore();
}

void PredictionMode::SayRound(const ForestSnapshot& forest) {
  Say(RoundText(round_, forest, forest, QtTranslation));
}

void PredictionMode::Say(const std::string& text) {
  result_->setPlainText(QString::fromStdString(text));
}

void PredictionMode::ShowScore() {
  scoreField_->setText(QString::fromStdString(ScoreText(round_.Score(), QtTranslation)));
}
