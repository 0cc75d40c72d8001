// The window's side of the listing: every item the listing hands out becomes
// an item of the tree view, carrying the item's link to its node as Data.
#pragma once

#include <optional>
#include <string>

#include "model/tree_sink.h"
#include "platform/button.h"
#include "platform/tree_view.h"
#include "ui/forest_document.h"

// Appends through TTreeNodes::AddChildObject.
class ViewTreeSink : public TreeSink {
 public:
  explicit ViewTreeSink(TTreeNodes* items);

  TreeItem AppendItem(TreeItem parent, const std::string& label, NodeLink link) override;

 private:
  TTreeNodes* const items_;
};

// The tree view as the document lists into it: cleared before each listing,
// fully expanded after it with the parent the last merge made scrolled into
// sight (not selected); and the Generate button, enabled by a new census,
// then while the tree is not complete.
class TreeViewListing : public ForestListing {
 public:
  TreeViewListing(TTreeView* view, TButton* generate);

  TreeSink& BeginListing() override;
  void EndListing(const ForestDocument& document, unsigned changes) override;

  // The item that shows NodePool slot `slot` of `document`'s forest, or
  // null (also while the items lead nowhere).
  TTreeNode* ItemOfSlot(const ForestDocument& document, int slot) const;

 private:
  TTreeView* const view_;
  TButton* const generate_;
  std::optional<ViewTreeSink> sink_;
};
