// The document the main window's views follow: each change is said once,
// with what it touched, and the forest is walked once for it.
#include "ui/forest_document.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "model/census.h"
#include "model/forest.h"
#include "model/tie_rules.h"

namespace {

// The tree view's side, kept in memory: counts the listings and the items.
class RecordingListing : public ForestListing, public TreeSink {
 public:
  TreeSink& BeginListing() override {
    ++listings;
    items.clear();
    return *this;
  }
  void EndListing(const ForestDocument& document, unsigned /*changes*/) override {
    nodesAtEnd = document.snapshot().nodes.size();
  }
  TreeItem AppendItem(TreeItem /*parent*/, const std::string& label, NodeLink /*link*/) override {
    items.push_back(label);
    return &items.back();
  }
  int listings = 0;
  std::deque<std::string> items;
  std::size_t nodesAtEnd = 0;
};

// "abracadabra": a 5, b 2, r 2, c 1, d 1: four merges to the complete tree.
ByteCounts Abracadabra() {
  ByteCounts counts{};
  for (const char c : std::string("abracadabra")) ++counts[static_cast<unsigned char>(c)];
  return counts;
}

struct Heard {
  unsigned changes;
  const void* requester;
  std::size_t nodes;
};

class ForestDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    document.SetListing(&listing);
    document.Subscribe([this](const DocumentNotice& notice) {
      heard.push_back({notice.changes, notice.requester, notice.document.snapshot().nodes.size()});
      // Every view is handed the forest as it is now.
      const ForestSnapshot now = TakeSnapshot(notice.document.forest());
      EXPECT_EQ(notice.document.snapshot().nodes.size(), now.nodes.size());
      EXPECT_EQ(notice.document.snapshot().step, now.step);
    });
    heard.clear();  // what Subscribe said at once is tested on its own
  }

  // What one command made the views hear; empties the record.
  std::vector<Heard> Take() {
    std::vector<Heard> out;
    out.swap(heard);
    return out;
  }

  Forest forest;
  ForestDocument document{forest};
  RecordingListing listing;
  std::vector<Heard> heard;
};

// One notice per command, naming what it touched; a change of the forest
// lists it once, and the tree view gets every node of the snapshot.
TEST_F(ForestDocumentTest, EachCommandIsAnnouncedOnceWithWhatItTouched) {
  const struct {
    const char* command;
    std::function<bool(ForestDocument&)> run;
    unsigned changes;  // 0: nothing is said
    int listings;      // listings the command made
    std::size_t nodes;
  } cases[] = {
      {"open",
       [](ForestDocument& d) {
         d.OpenLeaves(Abracadabra(), {"abracadabra", "abracadabra", 11, nullptr, nullptr},
                      NoOtherUnit::kOpenedAsBytes);
         return true;
       },
       kDropped | kNewSource | kNewOtherUnit | kNewSelection, 1, 5},
      {"select",
       [](ForestDocument& d) {
         d.Select(2);
         return true;
       },
       kNewSelection, 0, 5},
      {"one merge", [](ForestDocument& d) { return d.Generate(true); }, kNewStep, 1, 6},
      {"all merges", [](ForestDocument& d) { return d.Generate(false); }, kNewStep, 1, 9},
      {"nothing left to merge", [](ForestDocument& d) { return !d.Generate(false); }, 0, 0, 0},
      {"undo", [](ForestDocument& d) { return d.Undo(); }, kNewStep, 1, 6},
      {"redo", [](ForestDocument& d) { return d.Redo(); }, kNewStep, 1, 9},
      {"go to step 0",
       [](ForestDocument& d) {
         return d.GoTo({0, false});
       },
       kNewStep, 1, 5},
      {"drop",
       [](ForestDocument& d) {
         d.Drop();
         return true;
       },
       kDropped | kNewOtherUnit | kNewSelection, 0, 0},
      {"undo after a drop", [](ForestDocument& d) { return !d.Undo(); }, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const int listingsBefore = listing.listings;
    ASSERT_TRUE(c.run(document));
    const std::vector<Heard> notices = Take();
    EXPECT_EQ(listing.listings - listingsBefore, c.listings);
    if (c.changes == 0) {
      EXPECT_TRUE(notices.empty());
      continue;
    }
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].changes, c.changes);
    EXPECT_EQ(notices[0].requester, nullptr);
    EXPECT_EQ(notices[0].nodes, c.nodes);
    if (c.listings > 0) {
      EXPECT_EQ(listing.items.size(), c.nodes);
      EXPECT_EQ(listing.nodesAtEnd, c.nodes);
      EXPECT_TRUE(document.ItemsAreCurrent());
    }
  }
  // The items of the last listing lead nowhere once the forest is dropped.
  EXPECT_FALSE(document.ItemsAreCurrent());
}

// Undo and redo walk back through the steps, and an open starts a new
// history; the other unit and the source come and go with the census.
TEST_F(ForestDocumentTest, HistorySourceAndOtherUnitFollowTheCensus) {
  ByteCounts characters = Abracadabra();
  document.OpenLeaves(Abracadabra(), {"word.txt", "abracadabra", 11, nullptr, nullptr}, characters);
  EXPECT_EQ(document.source().name, "word.txt");
  EXPECT_TRUE(std::holds_alternative<ByteCounts>(document.otherUnit()));
  EXPECT_FALSE(document.history().CanUndo());
  ASSERT_TRUE(document.Generate(true));
  ASSERT_TRUE(document.Generate(true));
  EXPECT_EQ(document.snapshot().merges, 2);
  ASSERT_TRUE(document.Undo());
  EXPECT_EQ(document.snapshot().merges, 1);
  EXPECT_TRUE(document.history().CanRedo());
  document.Select(0);
  EXPECT_EQ(document.selectedSlot(), 0);

  document.Drop();
  EXPECT_EQ(document.source().name, "");
  EXPECT_EQ(std::get<NoOtherUnit>(document.otherUnit()), NoOtherUnit::kNotCounted);
  EXPECT_FALSE(document.history().CanUndo());
  EXPECT_FALSE(document.history().CanRedo());
  EXPECT_EQ(document.selectedSlot(), -1);
  EXPECT_TRUE(document.snapshot().nodes.empty());
}

// A tie rule chosen before any leaves is only kept, and the leaves opened
// later step by it; changing it with leaves on view starts them again at
// step 0 as a new history, said once as new leaves; the same rule again
// says nothing. The snapshot names the rule its forest was built by.
TEST_F(ForestDocumentTest, ATieRuleChangeStartsTheSameLeavesAgain) {
  EXPECT_TRUE(document.SetTieRule(TieRule::kParentsFirst));
  EXPECT_TRUE(Take().empty());
  document.OpenLeaves(Abracadabra(), {"a", "a", 1, nullptr, nullptr}, NoOtherUnit::kNotCounted);
  EXPECT_EQ(document.snapshot().tieRule, TieRule::kParentsFirst);
  ASSERT_TRUE(document.Generate(false));
  Forest expected;
  BuildLeaves(expected, Abracadabra());
  CompleteTree(expected, TieRule::kParentsFirst);
  const ForestSnapshot tree = TakeSnapshot(expected);
  ASSERT_EQ(document.snapshot().nodes.size(), tree.nodes.size());
  for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
    EXPECT_EQ(document.snapshot().nodes[i].label, tree.nodes[i].label) << i;
  }
  Take();

  EXPECT_FALSE(document.SetTieRule(TieRule::kParentsFirst));
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(document.SetTieRule(TieRule::kLeavesFirst));
  const std::vector<Heard> notices = Take();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].changes, static_cast<unsigned>(kNewSource | kNewSelection));
  EXPECT_EQ(document.snapshot().step, (ForestStep{0, false}));
  EXPECT_EQ(document.snapshot().tieRule, TieRule::kLeavesFirst);
  EXPECT_FALSE(document.history().CanUndo());
  EXPECT_EQ(document.source().name, "a");
}

// Selecting a node is said every time, also the node selected before a
// step: the step may have given it another code, which the read-out shows.
// A step's listing clears the tree view's selection, and so the document's.
TEST_F(ForestDocumentTest, TheSameNodeSelectedAgainAfterAStepIsSaidAgain) {
  document.OpenLeaves(Abracadabra(), {"a", "a", 1, nullptr, nullptr}, NoOtherUnit::kNotCounted);
  document.Select(0);
  ASSERT_TRUE(document.Generate(false));
  EXPECT_EQ(document.selectedSlot(), -1);
  Take();
  document.Select(0);
  const std::vector<Heard> notices = Take();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].changes, static_cast<unsigned>(kNewSelection));
  EXPECT_EQ(document.selectedSlot(), 0);
}

// A view that asked for a step is named as its requester for that step
// only; the others are told as for any step.
TEST_F(ForestDocumentTest, TheViewThatAskedIsNamedOnlyForItsOwnChange) {
  document.OpenLeaves(Abracadabra(), {"a", "a", 1, nullptr, nullptr}, NoOtherUnit::kNotCounted);
  Take();
  const int picture = 0;
  {
    const ForestDocument::Requester byPicture(document, &picture);
    ASSERT_TRUE(document.GoTo({2, false}));
  }
  ASSERT_TRUE(document.Generate(true));
  const std::vector<Heard> notices = Take();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].requester, &picture);
  EXPECT_EQ(notices[1].requester, nullptr);
}

// A window opened late is told at once of what is on view, without a
// listing of its own; views hear every change in the order they came.
TEST_F(ForestDocumentTest, AViewAddedLateHearsTheDocumentAsItIsThenEveryChangeInOrder) {
  document.OpenLeaves(Abracadabra(), {"a", "a", 1, nullptr, nullptr}, NoOtherUnit::kNotCounted);
  ASSERT_TRUE(document.Generate(true));
  const int listings = listing.listings;
  std::vector<std::string> order;
  document.Subscribe([&](const DocumentNotice& notice) {
    order.push_back("late " + std::to_string(notice.document.snapshot().merges));
    EXPECT_EQ(notice.changes & kDropped, 0u);
  });
  EXPECT_EQ(listing.listings, listings);
  ASSERT_EQ(order, std::vector<std::string>{"late 1"});
  heard.clear();
  ASSERT_TRUE(document.Generate(true));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(order.back(), "late 2");
}

}  // namespace
