// The read-out: the byte value, count and code of the node that the selected
// item shows.
#include <QGuiApplication>

#include "model/model_state.h"
#include "model/tree_sink.h"
#include "picture/picture_window.h"
#include "ui/main_form.h"
#include "ui/view_tree_sink.h"

void TForm1::Huff_TVChange(TObject* /*Sender*/, TTreeNode* Node) {
  if (Node == nullptr || Node->Data == nullptr) return;
  // Items left on view by an Open command that read no file lead nowhere;
  // the read-outs, emptied by that command, stay empty.
  if (!ListedItemsAreCurrent()) return;

  const HuffNode* node = *static_cast<NodeLink>(Node->Data);
  const int slot = static_cast<int>(node - MainForest.NodePool.data());
  if (Picture != nullptr) {
    Picture->SelectSlot(slot);
    // While predicting the next merge, Ctrl+click picks a root here as a
    // click does in the picture.
    if (Picture->IsPredicting() && (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)) {
      Picture->PickForPrediction(slot);
    }
  }
  Node_Chr_ED->Text = AnsiString().sprintf("%d", static_cast<int>(node->chr));
  Node_Cnt_ED->Text = AnsiString().sprintf("%llu", static_cast<unsigned long long>(node->cnt));
  Node_Code_ED->Text = node->code;
}
