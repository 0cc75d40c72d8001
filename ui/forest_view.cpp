// The main window's views of the document (the tree view, the read-out, the
// undo and redo commands), the commands that move the forest between steps
// (undo and redo), and the picture window as the main window drives it.
#include <QAction>
#include <QGuiApplication>

#include "model/forest_snapshot.h"
#include "model/history.h"
#include "model/model_state.h"
#include "picture/picture_window.h"
#include "platform/handler_guard.h"
#include "ui/main_form.h"

void TForm1::SubscribeMainViews() {
  Listing = std::make_unique<TreeViewListing>(Huff_TV, GENERATE_BT);
  Document.SetListing(Listing.get());
  QAction* undo = Window()->findChild<QAction*>(QStringLiteral("UndoClick"));
  QAction* redo = Window()->findChild<QAction*>(QStringLiteral("RedoClick"));
  Document.Subscribe([this, undo, redo](const DocumentNotice& notice) {
    const ForestDocument& document = notice.document;
    if (notice.Touched(kDropped)) {
      Node_Chr_ED->Text = "";
      Node_Cnt_ED->Text = "";
      Node_Code_ED->Text = "";
    } else if (notice.Touched(kNewSelection) && document.selectedSlot() >= 0) {
      const HuffNode& node =
          document.forest().NodePool[static_cast<std::size_t>(document.selectedSlot())];
      Node_Chr_ED->Text = AnsiString().sprintf("%d", static_cast<int>(node.chr));
      Node_Cnt_ED->Text = AnsiString().sprintf("%llu", static_cast<unsigned long long>(node.cnt));
      Node_Code_ED->Text = node.code;
    }
    if (undo != nullptr) undo->setEnabled(document.history().CanUndo());
    if (redo != nullptr) redo->setEnabled(document.history().CanRedo());
  });
}

void TForm1::Huff_TVChange(TObject* /*Sender*/, TTreeNode* Node) {
  if (Node == nullptr || Node->Data == nullptr) return;
  // Items left on view by an Open command that read no file lead nowhere;
  // the read-outs, emptied by that command, stay empty.
  if (!Document.ItemsAreCurrent()) return;
  const HuffNode* node = *static_cast<NodeLink>(Node->Data);
  const int slot = static_cast<int>(node - MainForest.NodePool.data());
  Document.Select(slot);
  // While predicting the next merge, Ctrl+click picks a root here as a
  // click does in the picture.
  if (Picture != nullptr && Picture->IsPredicting() &&
      (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)) {
    Picture->PickForPrediction(slot);
  }
}

TTreeNode* TForm1::ItemOfSlot(int slot) const { return Listing->ItemOfSlot(Document, slot); }

void TForm1::UndoClick(TObject* /*Sender*/) { Document.Undo(); }

void TForm1::RedoClick(TObject* /*Sender*/) { Document.Redo(); }

void TForm1::SubscribePicture() {
  Document.Subscribe([this](const DocumentNotice& notice) {
    const ForestDocument& document = notice.document;
    if (notice.Touched(kDropped | kNewSource)) {
      Picture->SetSourceName(QString::fromStdString(document.source().name));
    }
    if (notice.Touched(kNewSource)) Picture->StartNewSource();
    // A step the picture asked for it has shown already.
    if (notice.Touched(kDropped | kNewSource) ||
        (notice.Touched(kNewStep) && notice.requester != Picture)) {
      Picture->ShowForest(document.snapshot());
    }
    if (notice.Touched(kNewSelection)) Picture->SelectSlot(document.selectedSlot());
  });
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
      GuardHandler([&] {
        const ForestDocument::Requester byPicture(Document, Picture);
        if (Document.GoTo(step)) shown = Document.snapshot();
      });
      return shown;
    };
    // The main window's shortcut keys (Ctrl+O, Ctrl+Z, Ctrl+Y) work in the
    // picture window too.
    Picture->addActions(Window()->actions());
    // Roots picked by Ctrl+click in the tree view are confirmed with Return
    // here as well.
    Window()->addAction(Picture->Action(PictureAction::Confirm));
    ConnectPicture();
    SubscribePicture();
  }
  Picture->show();
  Picture->raise();
  Picture->activateWindow();
}
