// The interface through which the listing hands out one item per node.
#pragma once

#include <string>

#include "model/huff_node.h"

// An item of the sink, opaque to the model: it is only passed back as the
// parent of the node's children.
using TreeItem = void*;

// How an item reaches its node: the RootList entry of a root, or the parent's
// left/right field of a child. Following it (*link) gives the node. A child's
// link stays good until ResetModel(); a root's only until RootList next
// changes (see ModelEpoch).
using NodeLink = HuffNode* const*;

class TreeSink {
 public:
  virtual ~TreeSink() = default;

  // Appends an item labelled `label` carrying `link` as the last child of
  // `parent`, or as the last top-level item when `parent` is null, and
  // returns it. May throw; the listing then stops and the items appended so
  // far stay.
  virtual TreeItem AppendItem(TreeItem parent, const std::string& label, NodeLink link) = 0;
};

// A sink that keeps nothing, for a listing run only to give the leaves
// their codes.
class DiscardingSink : public TreeSink {
 public:
  TreeItem AppendItem(TreeItem /*parent*/, const std::string& /*label*/,
                      NodeLink /*link*/) override {
    return this;
  }
};
