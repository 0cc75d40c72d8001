#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "model/generation.h"
#include "model/snapshot_sink.h"
#include "tests/layout/forest_cases.h"
#include "tests/model/test_files.h"

namespace {

class SnapshotOfEveryStep : public ::testing::TestWithParam<ForestCase> {};

TEST_P(SnapshotOfEveryStep, MatchesTheListingItemForItem) {
  Forest forest;
  ForEachStep(forest, GetParam().bytes, [&](int step) {
    const ForestSnapshot snapshot = TakeSnapshot(forest);
    const std::vector<ListedItem> items = ListForest(forest);
    ASSERT_EQ(snapshot.nodes.size(), items.size()) << "step " << step;
    EXPECT_EQ(snapshot.leaves, static_cast<int>((forest.NodePool.size() + 1) / 2));
    EXPECT_EQ(snapshot.merges, step);
    std::vector<int> roots;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const SnapshotNode& node = snapshot.nodes[i];
      const ListedItem& item = items[i];
      const HuffNode* record = item.node;
      const std::string at = "step " + std::to_string(step) + ", item " + std::to_string(i);
      EXPECT_EQ(node.label, item.label) << at;
      EXPECT_EQ(node.path, PathOf(item.label)) << at;
      EXPECT_EQ(node.Depth(), item.depth) << at;
      EXPECT_EQ(node.parent, item.parent) << at;
      EXPECT_EQ(node.count, record->cnt) << at;
      EXPECT_EQ(&forest.NodePool[static_cast<std::size_t>(node.slot)], record) << at;
      EXPECT_EQ(snapshot.indexOfSlot[static_cast<std::size_t>(node.slot)], static_cast<int>(i));
      if (record->left == nullptr) {
        EXPECT_TRUE(node.IsLeaf()) << at;
        EXPECT_EQ(node.symbol, record->chr) << at;
      } else {
        EXPECT_EQ(node.symbol, -1) << at;
        ASSERT_GE(node.left, 0) << at;
        ASSERT_GE(node.right, 0) << at;
        EXPECT_EQ(items[static_cast<std::size_t>(node.left)].node, record->left) << at;
        EXPECT_EQ(items[static_cast<std::size_t>(node.right)].node, record->right) << at;
      }
      if (item.parent < 0) roots.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(snapshot.roots, roots);
    ASSERT_EQ(snapshot.roots.size(), forest.RootList.size());
    for (std::size_t k = 0; k < forest.RootList.size(); ++k) {
      EXPECT_EQ(items[static_cast<std::size_t>(snapshot.roots[k])].node, forest.RootList[k]) << k;
    }
  });
}

// The newest parent is the one parent that was not there one step before;
// the merged nodes are the two roots of one step before that are roots no
// longer.
TEST_P(SnapshotOfEveryStep, MarksWhatTheLastMergeJoined) {
  std::set<const HuffNode*> parentsBefore;
  std::set<const HuffNode*> rootsBefore;
  Forest forest;
  ForEachStep(forest, GetParam().bytes, [&](int step) {
    const ForestSnapshot snapshot = TakeSnapshot(forest);
    std::set<const HuffNode*> parents;
    std::set<const HuffNode*> roots;
    for (const SnapshotNode& node : snapshot.nodes) {
      const HuffNode* record = &forest.NodePool[static_cast<std::size_t>(node.slot)];
      const std::string at = "step " + std::to_string(step) + ", " + node.label;
      if (!node.IsLeaf()) parents.insert(record);
      if (node.parent < 0) roots.insert(record);
      const bool isNew = !node.IsLeaf() && parentsBefore.count(record) == 0;
      const bool wasJoined = node.parent >= 0 && rootsBefore.count(record) == 1;
      EXPECT_EQ(node.newest, step > 0 && isNew) << at;
      EXPECT_EQ(node.merged, step > 0 && wasJoined) << at;
    }
    parentsBefore = parents;
    rootsBefore = roots;
  });
}

// A sink that records what it is handed, as the tree view would keep it.
class RecordingSink : public TreeSink {
 public:
  struct Entry {
    int parent;  // index of the parent's entry, -1 at the top level
    std::string label;
    NodeLink link;
  };
  TreeItem AppendItem(TreeItem parent, const std::string& label, NodeLink link) override {
    const int above = parent == nullptr ? -1 : *static_cast<const int*>(parent);
    entries.push_back({above, label, link});
    indexes.push_back(static_cast<int>(entries.size()) - 1);
    return &indexes.back();
  }
  std::vector<Entry> entries;
  std::deque<int> indexes;
};

// The snapshot taken while the listing fills the view is the one taken
// after it, field by field, and the view gets every item the listing gives,
// under the same parents, with the same labels and links.
TEST_P(SnapshotOfEveryStep, TakenDuringTheListingIsTheSameAndEveryItemReachesTheView) {
  Forest forest;
  ForEachStep(forest, GetParam().bytes, [&](int step) {
    RecordingSink view;
    const ForestSnapshot listed = ListWithSnapshot(forest, view);
    const ForestSnapshot taken = TakeSnapshot(forest);
    const std::vector<ListedItem> items = ListForest(forest);
    const std::string at = "step " + std::to_string(step);
    ASSERT_EQ(listed.nodes.size(), taken.nodes.size()) << at;
    ASSERT_EQ(view.entries.size(), items.size()) << at;
    EXPECT_EQ(listed.roots, taken.roots) << at;
    EXPECT_EQ(listed.indexOfSlot, taken.indexOfSlot) << at;
    EXPECT_EQ(listed.leaves, taken.leaves) << at;
    EXPECT_EQ(listed.merges, taken.merges) << at;
    EXPECT_EQ(listed.mergesToComplete, taken.mergesToComplete) << at;
    EXPECT_EQ(listed.step, taken.step) << at;
    EXPECT_EQ(listed.unit, taken.unit) << at;
    for (std::size_t i = 0; i < taken.nodes.size(); ++i) {
      const SnapshotNode& a = listed.nodes[i];
      const SnapshotNode& b = taken.nodes[i];
      const std::string node = at + ", node " + std::to_string(i);
      EXPECT_EQ(a.label, b.label) << node;
      EXPECT_EQ(a.path, b.path) << node;
      EXPECT_EQ(a.count, b.count) << node;
      EXPECT_EQ(a.symbol, b.symbol) << node;
      EXPECT_EQ(a.left, b.left) << node;
      EXPECT_EQ(a.right, b.right) << node;
      EXPECT_EQ(a.parent, b.parent) << node;
      EXPECT_EQ(a.slot, b.slot) << node;
      EXPECT_EQ(a.newest, b.newest) << node;
      EXPECT_EQ(a.merged, b.merged) << node;
      EXPECT_EQ(a.unit, b.unit) << node;
      EXPECT_EQ(view.entries[i].label, items[i].label) << node;
      EXPECT_EQ(view.entries[i].parent, items[i].parent) << node;
      EXPECT_EQ(*view.entries[i].link, items[i].node) << node;
      // The listing gave the leaf its code on the way.
      if (a.IsLeaf()) {
        EXPECT_EQ((*view.entries[i].link)->code, a.path) << node;
      }
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Forests, SnapshotOfEveryStep, ::testing::ValuesIn(ForestCases()),
                         [](const auto& c) { return c.param.name; });

// "abbcccc": a:1, b:2, c:4. The first merge joins a and b into 3, the
// second joins that 3 and c into 7.
struct MarkCase {
  const char* name;
  int clicks;
  std::string newest;               // label, "" for none
  std::vector<std::string> merged;  // labels
};

void PrintTo(const MarkCase& mark, std::ostream* out) { *out << mark.clicks << " clicks"; }

class LastMerge : public ::testing::TestWithParam<MarkCase> {};

TEST_P(LastMerge, IsMarkedOnTheNewParentAndItsChildren) {
  Forest forest;
  OpenBytes(forest, "abbcccc");
  for (int k = 0; k < GetParam().clicks; ++k) RunGeneration(forest, true);
  const ForestSnapshot snapshot = TakeSnapshot(forest);
  std::string newest;
  std::vector<std::string> merged;
  for (const SnapshotNode& node : snapshot.nodes) {
    if (node.newest) newest += node.label;
    if (node.merged) merged.push_back(node.label);
  }
  EXPECT_EQ(newest, GetParam().newest);
  EXPECT_EQ(merged, GetParam().merged);
}

INSTANTIATE_TEST_SUITE_P(
    SmallFile, LastMerge,
    ::testing::Values(MarkCase{"AfterOpen", 0, "", {}},
                      MarkCase{"AfterOneMerge", 1, "[ROOT]3", {"0[61]1", "1[62]2"}},
                      MarkCase{"AfterTheLastMerge", 2, "[ROOT]7", {"0[NODE]3", "1[63]4"}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(SnapshotTest, OfAnEmptyModelIsEmpty) {
  Forest forest;
  OpenBytes(forest, "ab");
  RunGeneration(forest, false);
  ResetModel(forest);
  const ForestSnapshot snapshot = TakeSnapshot(forest);
  EXPECT_TRUE(snapshot.nodes.empty());
  EXPECT_TRUE(snapshot.roots.empty());
  EXPECT_TRUE(snapshot.indexOfSlot.empty());
  EXPECT_EQ(snapshot.leaves, 0);
  EXPECT_EQ(snapshot.merges, 0);
}

}  // namespace
