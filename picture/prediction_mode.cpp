#include "picture/prediction_mode.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "lesson/prediction_wording.h"
#include "picture/picture_actions.h"
#include "picture/qt_translation.h"

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(PredictionMode)
};

int IndexOf(const ForestSnapshot& forest, int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= forest.indexOfSlot.size()) return -1;
  return forest.indexOfSlot[static_cast<std::size_t>(slot)];
}

int SlotOf(const ForestSnapshot& forest, int index) {
  return forest.nodes[static_cast<std::size_t>(index)].slot;
}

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
  if (on == on_) return;
  on_ = on;
  picked_.clear();
  marked_.clear();
  if (on) {
    score_ = PredictionScore{};
    ShowScore();
    Prompt(forest);
  }
  panel_->setVisible(on);
}

void PredictionMode::Pick(int slot, const ForestSnapshot& forest) {
  if (!on_ || IndexOf(forest, slot) < 0) return;
  const auto found = std::find(picked_.begin(), picked_.end(), slot);
  if (found != picked_.end()) {
    picked_.erase(found);
  } else {
    if (picked_.size() == 2) picked_.erase(picked_.begin());
    picked_.push_back(slot);
  }
  marked_.clear();
  Say(PickedText(forest, PickedIndexes(forest), QtTranslation));
}

PredictionCheck PredictionMode::Confirm(const ForestSnapshot& forest) {
  const std::vector<int> picks = PickedIndexes(forest);
  const PredictionCheck check = CheckPicks(forest, picks);
  score_.Add(check.verdict);
  ShowScore();
  marked_.clear();
  Say(PredictionFeedback(check, forest, picks, QtTranslation));
  if (check.verdict == PredictionVerdict::kWrong) {
    marked_ = {SlotOf(forest, check.merging[0]), SlotOf(forest, check.merging[1])};
    picked_.clear();
  } else if (check.verdict == PredictionVerdict::kNotARoot) {
    picked_.erase(std::remove_if(picked_.begin(), picked_.end(),
                                 [&](int slot) {
                                   const int index = IndexOf(forest, slot);
                                   return forest.nodes[static_cast<std::size_t>(index)].parent >= 0;
                                 }),
                  picked_.end());
  }
  return check;
}

void PredictionMode::Reveal(const ForestSnapshot& forest) {
  const PredictionCheck check = CheckPrediction(forest, -1, -1);
  Say(RevealText(check, forest, QtTranslation));
  if (check.verdict == PredictionVerdict::kNothingToMerge) return;
  picked_.clear();
  marked_ = {SlotOf(forest, check.merging[0]), SlotOf(forest, check.merging[1])};
}

void PredictionMode::ForestChanged(const ForestSnapshot& forest, bool keepFeedback) {
  picked_.clear();
  marked_.clear();
  if (on_ && !keepFeedback) Prompt(forest);
}

void PredictionMode::Say(const std::string& text) {
  result_->setPlainText(QString::fromStdString(text));
}

void PredictionMode::ShowScore() {
  scoreField_->setText(QString::fromStdString(ScoreText(score_, QtTranslation)));
}

void PredictionMode::Prompt(const ForestSnapshot& forest) {
  Say(PredictionPrompt(forest, QtTranslation));
}

std::vector<int> PredictionMode::PickedIndexes(const ForestSnapshot& forest) const {
  std::vector<int> indexes;
  for (const int slot : picked_) indexes.push_back(IndexOf(forest, slot));
  return indexes;
}
