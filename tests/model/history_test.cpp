// Rebuilding any step of the tree from the census's leaves gives exactly the
// forest that clicking to that step gives.
#include "model/history.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/generation.h"
#include "model/listing.h"
#include "model/model_state.h"
#include "model/text_sink.h"
#include "tests/model/test_files.h"

namespace {

std::string ListNow() {
  std::ostringstream text;
  TextSink sink(text);
  ListRoots(MainForest, sink);
  return text.str();
}

std::string Bytes256() {
  std::string bytes;
  for (int v = 0; v < 256; ++v) {
    bytes.append(static_cast<std::size_t>(v % 7 + 1), static_cast<char>(v));
  }
  return bytes;
}

struct HistoryCase {
  const char* name;
  std::string bytes;
};

class GoToStepCases : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(GoToStepCases, EveryStepMatchesClickingThere) {
  OpenBytes(GetParam().bytes);
  const std::size_t total = MergesToComplete(MainForest);
  // The listing after each number of step-mode clicks.
  std::vector<std::string> clicked{ListNow()};
  while (ClickGenerate(MainForest, true)) clicked.push_back(ListNow());
  // The click that makes the last merge also completes the tree; a one-value
  // file takes one click that only completes it.
  ASSERT_EQ(clicked.size(), total == 0 ? 2u : total + 1);
  ASSERT_EQ(CurrentStep(MainForest), (ForestStep{total, true}));

  // Backwards, then forwards, then jumping about.
  std::vector<std::size_t> order;
  for (std::size_t k = total + 1; k-- > 0;) order.push_back(k);
  for (std::size_t k = 0; k <= total; ++k) order.push_back(k);
  order.push_back(0);
  order.push_back(total);
  for (std::size_t k : order) {
    const std::uint64_t epoch = MainForest.ModelEpoch;
    GoToStep(MainForest, {k, false});
    EXPECT_NE(MainForest.ModelEpoch, epoch);
    EXPECT_EQ(CurrentStep(MainForest), (ForestStep{k, false}));
    EXPECT_EQ(ListNow(), clicked[k]) << "step " << k;
    EXPECT_FALSE(MainForest.GenerationDone);
  }
  GoToStep(MainForest, {total, true});
  EXPECT_TRUE(MainForest.GenerationDone);
  EXPECT_FALSE(ClickGenerate(MainForest, true));
}

INSTANTIATE_TEST_SUITE_P(HistoryTest, GoToStepCases,
                         ::testing::Values(HistoryCase{"OneValue", "xxxx"},
                                           HistoryCase{"Abracadabra", "abracadabra"},
                                           HistoryCase{"HelloWorld", "hello world"},
                                           HistoryCase{"AllValues", Bytes256()}),
                         [](const ::testing::TestParamInfo<HistoryCase>& param) {
                           return std::string(param.param.name);
                         });

// The listing writes codes into the forest's pool only: the census's leaves
// are copies that keep none, so a rebuilt step starts from leaves without
// the codes of the tree listed before it.
TEST(GoToStepTest, RebuiltLeavesKeepNoCodeOfTheTreeListedBefore) {
  OpenBytes("abracadabra");
  ASSERT_TRUE(ClickGenerate(MainForest, false));
  ListNow();
  const std::size_t leaves = MainForest.CensusLeaves.size();
  for (std::size_t i = 0; i < leaves; ++i) {
    ASSERT_FALSE(MainForest.NodePool[i].code.empty()) << i;
    EXPECT_EQ(MainForest.CensusLeaves[i].code, "") << i;
  }
  GoToStep(MainForest, {2, false});
  for (std::size_t i = 0; i < leaves; ++i) EXPECT_EQ(MainForest.NodePool[i].code, "") << i;
  ResetModel(MainForest);
}

TEST(StepHistoryTest, UndoAndRedoWalkTheRecordedMoves) {
  StepHistory history;
  EXPECT_FALSE(history.CanUndo());
  history.Record({0, false}, {1, false});
  history.Record({1, false}, {1, false});  // no move: not recorded
  history.Record({1, false}, {4, true});
  ASSERT_TRUE(history.CanUndo());
  EXPECT_EQ(history.Undo(), (ForestStep{1, false}));
  EXPECT_EQ(history.Undo(), (ForestStep{0, false}));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.Redo(), (ForestStep{1, false}));
  // A new move drops what could have been redone.
  history.Record({1, false}, {2, false});
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Undo(), (ForestStep{1, false}));
  history.Clear();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
}

TEST(ResetModelTest, ForgetsTheCensusLeaves) {
  OpenBytes("abc");
  EXPECT_EQ(MainForest.CensusLeaves.size(), 3u);
  EXPECT_EQ(MergesToComplete(MainForest), 2u);
  ResetModel(MainForest);
  EXPECT_TRUE(MainForest.CensusLeaves.empty());
  EXPECT_EQ(MergesToComplete(MainForest), 0u);
  EXPECT_EQ(CurrentStep(MainForest), ForestStep{});
}

}  // namespace
