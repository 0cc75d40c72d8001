#include "picture/prediction_mode.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "lesson/step_narration.h"
#include "model/symbol_text.h"
#include "picture/picture_actions.h"

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(PredictionMode)
};

// A node as the feedback names it: a leaf by its symbol and count, a parent
// by its label as a root, as the narration names them.
QString NameOf(const ForestSnapshot& forest, int index) {
  const SnapshotNode& node = forest.nodes[static_cast<std::size_t>(index)];
  if (!node.IsLeaf()) {
    return Text::tr("「%1」").arg(QString::fromStdString(LabelAsRoot(node)));
  }
  return Text::tr("「%1」(%2回)")
      .arg(QString::fromStdString(SymbolName(node.symbol, node.unit)), QString::number(node.count));
}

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
  if (picked_.empty()) {
    Prompt(forest);
  } else if (picked_.size() == 1) {
    Say(Text::tr("%1 を選びました。もう1つ選んでください。")
            .arg(NameOf(forest, IndexOf(forest, picked_[0]))));
  } else {
    Say(Text::tr("%1 と %2 を選びました。確定 (Return) で答え合わせをします。")
            .arg(NameOf(forest, IndexOf(forest, picked_[0])),
                 NameOf(forest, IndexOf(forest, picked_[1]))));
  }
}

PredictionCheck PredictionMode::Confirm(const ForestSnapshot& forest) {
  const int first = picked_.empty() ? -1 : IndexOf(forest, picked_[0]);
  // One pick checks as that root twice: the learner is asked for another.
  const int second = picked_.size() < 2 ? first : IndexOf(forest, picked_[1]);
  const PredictionCheck check = CheckPrediction(forest, first, second);
  score_.Add(check.verdict);
  ShowScore();
  marked_.clear();
  const auto name = [&forest](int index) { return NameOf(forest, index); };
  switch (check.verdict) {
    case PredictionVerdict::kRight:
      Say(Text::tr("正解です。%1 と %2 が併合されます。")
              .arg(name(check.merging[0]), name(check.merging[1])));
      break;
    case PredictionVerdict::kRightCounts:
      Say(Text::tr("回数は正解です。%1 と %2 を併合しても、木の合計ビット数は同じです。"
                   "ただしツールは %3 と %4 を併合します。根は回数の少ない順に並び、同じ回数の根は"
                   "並べ替えが残した順に並んでいて、ツールはその先頭の2つを併合するからです"
                   "（選んだ根は %5 番目と %6 番目）。")
              .arg(name(first), name(second), name(check.merging[0]), name(check.merging[1]),
                   QString::number(check.pickedPlaces[0] + 1),
                   QString::number(check.pickedPlaces[1] + 1)));
      break;
    case PredictionVerdict::kWrong:
      marked_ = {SlotOf(forest, check.merging[0]), SlotOf(forest, check.merging[1])};
      Say(Text::tr("不正解です。回数の最も少ない2つの根は %1 と %2 です（回数 %3 と %4、"
                   "印を付けました）。もう一度選ぶか、答えを見てください。")
              .arg(name(check.merging[0]), name(check.merging[1]),
                   QString::number(check.leastCounts[0]), QString::number(check.leastCounts[1])));
      picked_.clear();
      break;
    case PredictionVerdict::kSameRootTwice:
      Say(picked_.size() < 2 ? Text::tr("根をもう1つ選んでください。")
                             : Text::tr("同じ根を2回選んでいます。別の根を選んでください。"));
      break;
    case PredictionVerdict::kNotARoot:
      Say(check.notARoot < 0
              ? Text::tr("根を2つ選んでください。")
              : Text::tr("%1 は根ではありません。木の一番上のノード（根）を選んでください。")
                    .arg(name(check.notARoot)));
      picked_.erase(std::remove_if(picked_.begin(), picked_.end(),
                                   [&](int slot) {
                                     const int index = IndexOf(forest, slot);
                                     return forest.nodes[static_cast<std::size_t>(index)].parent >=
                                            0;
                                   }),
                    picked_.end());
      break;
    case PredictionVerdict::kNothingToMerge:
      Say(Text::tr("木は完成しています。併合する根はありません。"));
      break;
  }
  return check;
}

void PredictionMode::Reveal(const ForestSnapshot& forest) {
  const PredictionCheck check = CheckPrediction(forest, -1, -1);
  if (check.verdict == PredictionVerdict::kNothingToMerge) {
    Say(Text::tr("木は完成しています。併合する根はありません。"));
    return;
  }
  picked_.clear();
  marked_ = {SlotOf(forest, check.merging[0]), SlotOf(forest, check.merging[1])};
  Say(Text::tr(
          "答え: 次に併合されるのは %1 と %2 です（回数の最も少ない2つの根、印を付けました）。")
          .arg(NameOf(forest, check.merging[0]), NameOf(forest, check.merging[1])));
}

void PredictionMode::ForestChanged(const ForestSnapshot& forest, bool keepFeedback) {
  picked_.clear();
  marked_.clear();
  if (on_ && !keepFeedback) Prompt(forest);
}

void PredictionMode::Say(const QString& text) { result_->setPlainText(text); }

void PredictionMode::ShowScore() {
  scoreField_->setText(Text::tr("正解 %1 / %2")
                           .arg(QString::number(score_.correct), QString::number(score_.checked)));
}

void PredictionMode::Prompt(const ForestSnapshot& forest) {
  Say(forest.roots.size() < 2 ? Text::tr("木は完成しています。併合する根はありません。")
                              : Text::tr("次に併合されると思う根を2つクリックし（木の一覧では "
                                         "Ctrl+クリック）、確定 (Return) "
                                         "を押してください。"));
}
