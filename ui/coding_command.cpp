// The encode/decode window as the main window drives it: it codes the
// message of what is on view once the tree is complete, and a symbol chosen
// in it, or the node its decoding walk is at, is shown in the tree view and
// the picture.
#include "model/forest_snapshot.h"
#include "picture/coding_window.h"
#include "picture/picture_window.h"
#include "platform/handler_guard.h"
#include "ui/main_form.h"

void TForm1::SubscribeCoding() {
  Document.Subscribe([this](const DocumentNotice& notice) {
    const ForestDocument& document = notice.document;
    if (notice.Touched(kDropped | kNewSource)) {
      const MessageSource& source = document.source();
      Coding->SetSourceName(QString::fromStdString(source.name));
      if (source.name.empty()) {
        Coding->ClearMessage();
      } else {
        Coding->SetMessage(source.bytes, source.totalBytes);
      }
    }
    if (notice.Touched(kDropped | kNewSource | kNewStep)) Coding->ShowForest(document.snapshot());
  });
}

void TForm1::ShowCodingClick(TObject* /*Sender*/) {
  // The picture shows where the symbols and the walk are: it comes along.
  ShowPictureClick(nullptr);
  if (Coding == nullptr) {
    // A window of its own, closed and destroyed with the main window.
    Coding = new CodingWindow(Window());
    Coding->onSymbolSelected = [this](int slot) {
      GuardHandler([&] {
        if (slot >= 0) {
          if (TTreeNode* item = ItemOfSlot(slot)) Huff_TV->Select(item);
        }
        if (Picture != nullptr) Picture->HighlightPath(slot);
      });
    };
    Coding->onWalkNode = [this](int slot) {
      GuardHandler([&] {
        if (Picture != nullptr) Picture->HighlightNode(slot);
      });
    };
    Coding->addActions(Window()->actions());
    SubscribeCoding();
  }
  Coding->show();
  Coding->raise();
  Coding->activateWindow();
}
