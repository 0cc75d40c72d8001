// 回数を入力…: the leaves given as a table of counts, as a textbook's
// exercise gives them, instead of a text; the forest is exactly that of a
// text (or of a file of bytes) with those counts.
#include <QCoreApplication>
#include <algorithm>

#include "lesson/count_leaves.h"
#include "model/history.h"
#include "picture/picture_window.h"
#include "platform/handler_guard.h"
#include "ui/counts_dialog.h"
#include "ui/main_form.h"

namespace {

// The context of this file's texts in the translations.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(MainForm)
};

const char kCountsName[] = QT_TRANSLATE_NOOP("MainForm", "回数表");

}  // namespace

void TForm1::EnterCountsClick(TObject* /*Sender*/) {
  if (CountsInput == nullptr) {
    CountsInput = new CountsDialog(
        Window(), [this](const std::vector<LessonCount>& counts, SymbolUnit unit, bool keepStep) {
          GuardHandler([&] { OpenCounts(counts, unit, keepStep); });
        });
  }
  CountsInput->show();
  CountsInput->raise();
  CountsInput->activateWindow();
}

void TForm1::OpenCountLeaves(const std::vector<LessonCount>& counts, SymbolUnit unit,
                             const std::string& name) {
  MessageSource source;
  source.name = name;
  if (unit == SymbolUnit::kBytes) {
    Document.OpenLeaves(ByteCountsOf(counts), std::move(source), NoOtherUnit::kNotCounted);
  } else {
    Document.OpenLeaves(CharacterCountsOf(counts), std::move(source), NoOtherUnit::kNotCounted);
  }
}

void TForm1::OpenCounts(const std::vector<LessonCount>& counts, SymbolUnit unit, bool keepStep) {
  const bool hadForest = !Document.forest().CensusLeaves.empty();
  const ForestStep before = CurrentStep(Document.forest());
  OpenCountLeaves(counts, unit, Text::tr(kCountsName).toStdString());
  if (!keepStep || !hadForest) return;
  // The step on view as far as the new tree has it: a complete tree, or a
  // step beyond the new tree's last merge, is the new complete tree.
  const std::size_t last = MergesToComplete(Document.forest());
  ForestStep step{std::min(before.merges, last), false};
  step.done = last > 0 && step.merges == last && (before.done || before.merges > last);
  if (step != CurrentStep(Document.forest())) Document.GoTo(step);
}
