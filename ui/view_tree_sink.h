// The window's side of the listing: every item the listing hands out becomes
// an item of the tree view, carrying the item's link to its node as Data.
#pragma once

#include <string>

#include "model/tree_sink.h"
#include "platform/tree_view.h"

// Items carry links into the model, which stay good only while the model is
// as it was when they were listed. So the sink records the model's epoch
// when a listing starts: the view is always cleared before a listing, so its
// items all come from the latest one.
class ViewTreeSink : public TreeSink {
 public:
  // REQUIRES: `items` has just been cleared.
  explicit ViewTreeSink(TTreeNodes* items);

  // Appends through TTreeNodes::AddChildObject.
  TreeItem AppendItem(TreeItem parent, const std::string& label, NodeLink link) override;

 private:
  TTreeNodes* const items_;
};

// True when the items now in the view were listed from the model as it is
// now, so that their links may be followed. False after ResetModel or a
// merge step that was not yet followed by a listing.
bool ListedItemsAreCurrent();
