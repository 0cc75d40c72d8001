#include "ui/view_tree_sink.h"

#include <cstdint>

#include "model/model_state.h"

namespace {

// ModelEpoch when the items in the view were listed. ModelEpoch starts at 0
// and only grows, so this start value matches no model: the items of no
// listing are current.
std::uint64_t ListedEpoch = UINT64_MAX;

}  // namespace

ViewTreeSink::ViewTreeSink(TTreeNodes* items) : items_(items) {
  ListedEpoch = MainForest.ModelEpoch;
}

TreeItem ViewTreeSink::AppendItem(TreeItem parent, const std::string& label, NodeLink link) {
  // Data is untyped and the view never writes through it; the read-out
  // turns it back into a NodeLink.
  return items_->AddChildObject(static_cast<TTreeNode*>(parent), label,
                                const_cast<HuffNode**>(link));
}

bool ListedItemsAreCurrent() { return ListedEpoch == MainForest.ModelEpoch; }
