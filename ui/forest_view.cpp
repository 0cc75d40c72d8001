// Showing the forest after a command changed it, and the commands that move
// it between steps: undo, redo and the picture window's step actions.
#include "layout/forest_snapshot.h"
#include "model/history.h"
#include "model/listing.h"
#include "model/model_state.h"
#include "picture/picture_window.h"
#include "platform/handler_guard.h"
#include "ui/main_form.h"
#include "ui/view_tree_sink.h"

void TForm1::ShowChangedForest() {
  ForestSnapshot snapshot = ListChangedForest();
  if (Picture != nullptr) Picture->ShowForest(std::move(snapshot));
}

ForestSnapshot TForm1::ListChangedForest() {
  // The roots have changed: the old items' links are no longer good, so
  // they are replaced at once.
  Huff_TV->Items->Clear();
  ViewTreeSink sink(Huff_TV->Items);
  ListRoots(MainForest, sink);
  Huff_TV->FullExpand();
  GENERATE_BT->Enabled = !MainForest.GenerationDone && !MainForest.NodePool.empty();
  // The parent the last merge made, scrolled into sight but not selected.
  const int leaves = static_cast<int>(MainForest.CensusLeaves.size());
  if (MainForest.UsedSlots > leaves) {
    if (TTreeNode* newest = ItemOfSlot(MainForest.UsedSlots - 1)) newest->MakeVisible();
  }
  UpdateUndoActions();
  ForestSnapshot snapshot = TakeSnapshot(MainForest);
  UpdateCoding(snapshot);
  UpdateStats();
  return snapshot;
}

void TForm1::UpdatePicture() {
  UpdateUndoActions();
  const ForestSnapshot snapshot = TakeSnapshot(MainForest);
  if (Picture != nullptr) {
    Picture->SetSourceName(QString::fromStdString(Source.name));
    Picture->ShowForest(snapshot);
  }
  UpdateCoding(snapshot);
  UpdateStats();
  UpdateCompare();
}

TTreeNode* TForm1::ItemOfSlot(int slot) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= MainForest.NodePool.size() ||
      !ListedItemsAreCurrent()) {
    return nullptr;
  }
  const HuffNode* node = &MainForest.NodePool[static_cast<std::size_t>(slot)];
  TTreeNodes* items = Huff_TV->Items;
  for (int i = 0; i < items->Count(); ++i) {
    TTreeNode* item = items->Item(i);
    if (item->Data != nullptr && *static_cast<NodeLink>(item->Data) == node) return item;
  }
  return nullptr;
}

std::optional<ForestSnapshot> TForm1::GoToStepCommand(ForestStep step) {
  if (MainForest.CensusLeaves.empty()) return std::nullopt;
  const ForestStep before = CurrentStep(MainForest);
  GoToStep(MainForest, step);
  History.Record(before, step);
  return ListChangedForest();
}

void TForm1::UndoClick(TObject* /*Sender*/) {
  if (!History.CanUndo()) return;
  GoToStep(MainForest, History.Undo());
  ShowChangedForest();
}

void TForm1::RedoClick(TObject* /*Sender*/) {
  if (!History.CanRedo()) return;
  GoToStep(MainForest, History.Redo());
  ShowChangedForest();
}

void TForm1::ShowPictureClick(TObject* /*Sender*/) {
  if (Picture == nullptr) {
    // A window of its own, closed and destroyed with the main window.
    Picture = new PictureWindow(Window());
    Picture->setWindowFlag(Qt::Window);
    Picture->onNodeSelected = [this](int slot) {
      GuardHandler([&] {
        if (TTreeNode* item = ItemOfSlot(slot)) Huff_TV->Select(item);
      });
    };
    Picture->onGoToStep = [this](ForestStep step) {
      std::optional<ForestSnapshot> shown;
      GuardHandler([&] { shown = GoToStepCommand(step); });
      return shown;
    };
    // The main window's shortcut keys (Ctrl+O, Ctrl+Z, Ctrl+Y) work in the
    // picture window too.
    Picture->addActions(Window()->actions());
    // Roots picked by Ctrl+click in the tree view are confirmed with Return
    // here as well.
    Window()->addAction(Picture->Action(PictureAction::Confirm));
    ConnectPicture();
  }
  Picture->SetSourceName(QString::fromStdString(Source.name));
  Picture->ShowForest(TakeSnapshot(MainForest));
  if (TTreeNode* selected = Huff_TV->Selected();
      selected != nullptr && selected->Data != nullptr && ListedItemsAreCurrent()) {
    Picture->SelectSlot(
        static_cast<int>(*static_cast<NodeLink>(selected->Data) - MainForest.NodePool.data()));
  }
  Picture->show();
  Picture->raise();
  Picture->activateWindow();
}
