#include "model/listing.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <stdexcept>
#include <string>

#include "model/generation.h"
#include "model/model_state.h"
#include "tests/model/test_files.h"

namespace {

// Records what the listing appends, one indented line per item, and checks
// each item's link as it arrives.
class RecordingSink : public TreeSink {
 public:
  TreeItem AppendItem(TreeItem parent, const std::string& label, NodeLink link) override {
    if (failAfter_ >= 0 && static_cast<int>(depths_.size()) == failAfter_) {
      throw std::runtime_error("sink failed");
    }
    const int depth = parent == nullptr ? 0 : *static_cast<int*>(parent) + 1;
    text += std::string(2 * static_cast<std::size_t>(depth), ' ') + label + "\n";
    links.push_back(link);
    depths_.push_back(depth);
    return &depths_.back();
  }
  void FailAfter(int items) { failAfter_ = items; }

  std::string text;
  std::deque<NodeLink> links;

 private:
  std::deque<int> depths_;
  int failAfter_ = -1;
};

std::string ListAfterClicks(const std::string& bytes, int stepClicks, RecordingSink& sink) {
  OpenBytes(bytes);
  if (stepClicks < 0) {
    RunGeneration(MainForest, false);
  } else {
    for (int k = 0; k < stepClicks; ++k) RunGeneration(MainForest, true);
  }
  ListRoots(MainForest, sink);
  return sink.text;
}

struct ListingCase {
  const char* name;
  std::string bytes;
  int stepClicks;  // -1: one run with step mode off
  std::string items;
};

class ListingCases : public ::testing::TestWithParam<ListingCase> {};

TEST_P(ListingCases, AppendsTheLabelledItemsInPreOrder) {
  RecordingSink sink;
  EXPECT_EQ(ListAfterClicks(GetParam().bytes, GetParam().stepClicks, sink), GetParam().items);
}

// Every item's link leads to its node, and every leaf's code is the path
// its label shows; parents never get a code.
TEST_P(ListingCases, LinksLeadToTheNodesAndLeavesGetTheirPaths) {
  RecordingSink sink;
  ListAfterClicks(GetParam().bytes, GetParam().stepClicks, sink);
  std::size_t line = 0;
  std::size_t start = 0;
  for (NodeLink link : sink.links) {
    const std::size_t end = sink.text.find('\n', start);
    const std::string label = sink.text.substr(start, end - start);
    start = end + 1;
    const HuffNode* node = *link;
    const std::string trimmed = label.substr(label.find_first_not_of(' '));
    const std::string path = trimmed.substr(0, trimmed.find('['));
    const bool leaf = node->left == nullptr;
    EXPECT_EQ(trimmed.rfind(std::to_string(node->cnt)),
              trimmed.size() - std::to_string(node->cnt).size())
        << "line " << line;
    EXPECT_EQ(node->code, leaf ? path : "") << "line " << line;
    ++line;
  }
}

const char kAfterOpen123[] = "[41]1\n[42]2\n[43]3\n";

INSTANTIATE_TEST_SUITE_P(
    ListRootsTest, ListingCases,
    ::testing::Values(
        ListingCase{"LeavesAfterOpen", BytesWithCounts({{0x41, 1}, {0x42, 2}, {0x43, 3}}), 0,
                    kAfterOpen123},
        ListingCase{"CompleteRun", BytesWithCounts({{0x41, 1}, {0x42, 2}, {0x43, 3}}), -1,
                    "[ROOT]6\n  0[NODE]3\n    00[41]1\n    01[42]2\n  1[43]3\n"},
        ListingCase{"FirstStep", BytesWithCounts({{0x41, 1}, {0x42, 2}, {0x43, 3}}), 1,
                    "[ROOT]3\n  0[41]1\n  1[42]2\n[43]3\n"},
        ListingCase{"TwoParentRoots", BytesWithCounts({{0x41, 5}, {0x42, 6}, {0x43, 7}, {0x44, 8}}),
                    2, "[ROOT]11\n  0[41]5\n  1[42]6\n[ROOT]15\n  0[43]7\n  1[44]8\n"},
        ListingCase{"ThirdStepCompletes",
                    BytesWithCounts({{0x41, 5}, {0x42, 6}, {0x43, 7}, {0x44, 8}}), 3,
                    "[ROOT]26\n  0[NODE]11\n    00[41]5\n    01[42]6\n  1[NODE]15\n"
                    "    10[43]7\n    11[44]8\n"},
        ListingCase{"PowersOfTwo",
                    BytesWithCounts({{0x41, 1}, {0x42, 2}, {0x43, 4}, {0x44, 8}, {0x45, 16}}), -1,
                    "[ROOT]31\n  0[NODE]15\n    00[NODE]7\n      000[NODE]3\n        0000[41]1\n"
                    "        0001[42]2\n      001[43]4\n    01[44]8\n  1[45]16\n"},
        ListingCase{"EqualCountsAfterOpen", "ABC", 0, "[43]1\n[42]1\n[41]1\n"},
        ListingCase{"EqualCounts", "ABC", -1,
                    "[ROOT]3\n  0[41]1\n  1[NODE]2\n    10[43]1\n    11[42]1\n"},
        ListingCase{"HelloWorld", "hello world", -1,
                    "[ROOT]11\n  0[NODE]4\n    00[NODE]2\n      000[68]1\n      001[20]1\n"
                    "    01[NODE]2\n      010[72]1\n      011[77]1\n  1[NODE]7\n    10[6C]3\n"
                    "    11[NODE]4\n      110[NODE]2\n        1100[65]1\n        1101[64]1\n"
                    "      111[6F]2\n"},
        ListingCase{"Abracadabra", "abracadabra", -1,
                    "[ROOT]11\n  0[61]5\n  1[NODE]6\n    10[62]2\n    11[NODE]4\n"
                    "      110[NODE]2\n        1100[64]1\n        1101[63]1\n      111[72]2\n"},
        ListingCase{"SingleValue", std::string(3, '\0'), -1, "[00]3\n"},
        ListingCase{"HexDigitsAreTwoUppercase", BytesWithCounts({{0x0A, 1}, {0xFF, 2}}), 0,
                    "[0A]1\n[FF]2\n"},
        ListingCase{"EmptyFileListsNothing", "", -1, ""}),
    [](const ::testing::TestParamInfo<ListingCase>& param) { return param.param.name; });

TEST(ListRootsTest, StepModeCodesGainALeadingBitPerMerge) {
  RecordingSink first;
  ListAfterClicks(BytesWithCounts({{0x41, 5}, {0x42, 6}, {0x43, 7}, {0x44, 8}}), 0, first);
  const HuffNode* leaf41 = &MainForest.NodePool[0];
  EXPECT_EQ(leaf41->code, "");
  for (const char* expected : {"0", "0", "00"}) {
    RunGeneration(MainForest, true);
    RecordingSink sink;
    ListRoots(MainForest, sink);
    EXPECT_EQ(leaf41->code, expected);
  }
}

TEST(ListRootsTest, CountsBeyond31And32BitsPrintUnsigned) {
  ResetModel(MainForest);
  HuffNode big;
  big.chr = 0x80;
  big.cnt = Count{1} << 31;
  HuffNode bigger;
  bigger.chr = 0x81;
  bigger.cnt = std::numeric_limits<Count>::max() / 2;
  MainForest.NodePool = {big, bigger, HuffNode{}};
  MainForest.UsedSlots = 2;
  MainForest.RootList = {&MainForest.NodePool[0], &MainForest.NodePool[1]};
  RunGeneration(MainForest, false);
  RecordingSink sink;
  ListRoots(MainForest, sink);
  EXPECT_EQ(sink.text,
            "[ROOT]9223372039002259455\n  0[80]2147483648\n  1[81]9223372036854775807\n");
}

TEST(ListRootsTest, NextListingStartsAtTheTopAfterTheSinkFailed) {
  OpenBytes("abracadabra");
  RunGeneration(MainForest, false);
  RecordingSink failing;
  failing.FailAfter(5);  // inside the subtree at depth 3
  EXPECT_THROW(ListRoots(MainForest, failing), std::runtime_error);

  RecordingSink sink;
  ListRoots(MainForest, sink);
  EXPECT_EQ(sink.text,
            "[ROOT]11\n  0[61]5\n  1[NODE]6\n    10[62]2\n    11[NODE]4\n"
            "      110[NODE]2\n        1100[64]1\n        1101[63]1\n      111[72]2\n");
}

}  // namespace
