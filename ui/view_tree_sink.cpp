#include "ui/view_tree_sink.h"

ViewTreeSink::ViewTreeSink(TTreeNodes* items) : items_(items) {}

TreeItem ViewTreeSink::AppendItem(TreeItem parent, const std::string& label, NodeLink link) {
  // Data is untyped and the view never writes through it; the read-out
  // turns it back into a NodeLink.
  return items_->AddChildObject(static_cast<TTreeNode*>(parent), label,
                                const_cast<HuffNode**>(link));
}

TreeViewListing::TreeViewListing(TTreeView* view, TButton* generate)
    : view_(view), generate_(generate) {}

TreeSink& TreeViewListing::BeginListing() {
  // The roots have changed: the old items' links are no longer good, so
  // they are replaced at once.
  view_->Items->Clear();
  return sink_.emplace(view_->Items);
}

void TreeViewListing::EndListing(const ForestDocument& document, unsigned changes) {
  view_->FullExpand();
  const ForestSnapshot& snapshot = document.snapshot();
  // A census enables Generate, even one that found nothing to merge; after
  // a step it stays enabled while the tree is not complete.
  generate_->Enabled =
      (changes & kNewSource) != 0 || (!document.forest().GenerationDone && snapshot.leaves > 0);
  // The parent the last merge made, scrolled into sight but not selected.
  if (snapshot.merges > 0) {
    if (TTreeNode* newest = ItemOfSlot(document, snapshot.leaves + snapshot.merges - 1)) {
      newest->MakeVisible();
    }
  }
}

TTreeNode* TreeViewListing::ItemOfSlot(const ForestDocument& document, int slot) const {
  const Forest& forest = document.forest();
  if (slot < 0 || static_cast<std::size_t>(slot) >= forest.NodePool.size() ||
      !document.ItemsAreCurrent()) {
    return nullptr;
  }
  const HuffNode* node = &forest.NodePool[static_cast<std::size_t>(slot)];
  TTreeNodes* items = view_->Items;
  for (int i = 0; i < items->Count(); ++i) {
    TTreeNode* item = items->Item(i);
    if (item->Data != nullptr && *static_cast<NodeLink>(item->Data) == node) return item;
  }
  return nullptr;
}
