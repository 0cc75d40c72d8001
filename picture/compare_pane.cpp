/*
 * Puts a tool bar over one ForestPane and keeps the bar in step with it. Zooming, turning and
 * finding act on the pane directly. A step is different: the pane only names its target,
 * onGoToStep makes the forest for it, and the answer is shown like any new forest. Which buttons
 * can be used is read back from the pane after each new forest and each zoom.
 */
#include "picture/compare_pane.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

#include "picture/forest_pane.h"
#include "picture/picture_actions.h"

namespace {

// The bar's texts are the picture window's.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(PictureWindow)
};

}  // namespace

ComparePane::ComparePane(const QString& name, QWidget* parent)
    : QWidget(parent), pane_(new ForestPane(name, this)) {
  setAccessibleName(name);
  QToolBar* bar = MakePictureBar(this, Text::tr("操作"));
  // Each action with its handler, in the bar's order; a separator before
  // the zoom and before finding.
  const std::pair<PictureAction, std::function<void(bool)>> handlers[] = {
      {PictureAction::FirstStep, [this](bool) { GoTo(pane_->Targets().first); }},
      {PictureAction::BackStep, [this](bool) { GoTo(pane_->Targets().back); }},
      {PictureAction::ForwardStep, [this](bool) { GoTo(pane_->Targets().forward); }},
      {PictureAction::CompleteTree, [this](bool) { GoTo(pane_->Targets().complete); }},
      {PictureAction::ZoomIn, [this](bool) { pane_->ZoomIn(); }},
      {PictureAction::ZoomOut, [this](bool) { pane_->ZoomOut(); }},
      {PictureAction::FitToWindow, [this](bool) { pane_->FitToWindow(); }},
      {PictureAction::FitToWidth, [this](bool) { pane_->FitToWidth(); }},
      {PictureAction::Landscape,
       [this](bool right) {
         pane_->SetOrientation(right ? Orientation::kRight : Orientation::kDown);
       }},
      {PictureAction::Find,
       [this](bool) {
         pane_->FindField()->setFocus(Qt::ShortcutFocusReason);
         pane_->FindField()->selectAll();
       }},
  };
  for (const auto& [which, handler] : handlers) {
    QAction* action = MakePictureAction(which, this);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // toggled carries the new state that the orientation handler needs; the plain actions have
    // only triggered, and their handlers ignore the argument.
    QObject::connect(action, action->isCheckable() ? &QAction::toggled : &QAction::triggered, this,
                     handler);
    if (which == PictureAction::ZoomIn) bar->addSeparator();
    if (which == PictureAction::Find) {
      bar->addSeparator();
      bar->addWidget(pane_->FindField());
    }
    bar->addAction(action);
    // UpdateActions() looks actions up with at(), which throws for a missing one, so it must not
    // run before this loop has ended.
    actions_[which] = action;
  }
  pane_->onZoomChanged = [this] { UpdateActions(); };

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(bar);
  layout->addWidget(pane_, 1);
  UpdateActions();
}

// The pane goes first: the steps that can be reached are those of the forest it now shows.
void ComparePane::ShowForest(ForestSnapshot snapshot) {
  pane_->Show(std::move(snapshot));
  UpdateActions();
}

// An empty name does not start the pane afresh but is still remembered, so the same name given
// before and after it counts as new both times.
void ComparePane::SetSourceName(const QString& name) {
  if (!name.isEmpty() && name != sourceName_) pane_->StartAfresh();
  sourceName_ = name;
}

QString ComparePane::StepText() const { return pane_->StepText(); }

// Nothing happens without a target, without a handler, or when the handler declines the step; the
// pane then keeps its picture.
void ComparePane::GoTo(const std::optional<ForestStep>& target) {
  if (!target || !onGoToStep) return;
  if (std::optional<ForestSnapshot> next = onGoToStep(*target)) ShowForest(std::move(*next));
}

void ComparePane::UpdateActions() {
  const StepTargets& targets = pane_->Targets();
  actions_.at(PictureAction::FirstStep)->setEnabled(targets.first.has_value());
  actions_.at(PictureAction::BackStep)->setEnabled(targets.back.has_value());
  actions_.at(PictureAction::ForwardStep)->setEnabled(targets.forward.has_value());
  actions_.at(PictureAction::CompleteTree)->setEnabled(targets.complete.has_value());
  actions_.at(PictureAction::ZoomIn)->setEnabled(pane_->CanZoomIn());
  actions_.at(PictureAction::ZoomOut)->setEnabled(pane_->CanZoomOut());
}
