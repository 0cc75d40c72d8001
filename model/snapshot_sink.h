// Taking the snapshot during the listing: the one walk that gives the leaves
// their codes and fills the tree view also copies the forest, so a change
// of the forest walks it once for every view.
#pragma once

#include <deque>
#include <string>

#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "model/tree_sink.h"

// Passes every item on to `next` and copies its node into a snapshot, which
// Take() hands out once the listing has ended. The snapshot is the one
// TakeSnapshot() takes of the forest as listed.
// REQUIRES: the sink is handed to one ListRoots(forest, ...) call, whole.
class SnapshotSink : public TreeSink {
 public:
  SnapshotSink(const Forest& forest, TreeSink& next);

  TreeItem AppendItem(TreeItem parent, const std::string& label, NodeLink link) override;

  // The forest as listed; call once, after the listing.
  ForestSnapshot Take();

 private:
  // What an item of this sink stands for: its node in the snapshot, and
  // the item `next` gave for it.
  struct Item {
    int index;
    TreeItem next;
  };

  const Forest& forest_;
  TreeSink& next_;
  ForestSnapshot snapshot_;
  std::deque<Item> items_;  // a deque, so that the items handed out stay put
};

// Lists `forest` into `view` (ListRoots), copying it on the way: the leaves'
// codes, the view's items and the snapshot from one walk.
ForestSnapshot ListWithSnapshot(Forest& forest, TreeSink& view);
