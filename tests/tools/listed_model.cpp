#include "tests/tools/listed_model.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "model/census.h"
#include "model/generation.h"
#include "model/listing.h"
#include "model/model_state.h"
#include "model/text_sink.h"
#include "tests/model/test_files.h"

namespace {

void Click(int stepClicks) {
  if (stepClicks < 0) {
    RunGeneration(MainForest, false);
    CompleteIfSingleRoot(MainForest);
  } else {
    for (int k = 0; k < stepClicks; ++k) {
      RunGeneration(MainForest, true);
      CompleteIfSingleRoot(MainForest);
    }
  }
  std::ostringstream listing;
  TextSink sink(listing);
  ListRoots(MainForest, sink);
}

}  // namespace

void ListAfterClicks(const std::string& bytes, int stepClicks) {
  OpenBytes(bytes);
  Click(stepClicks);
}

void ListCompleteTreeOfCounts(const std::vector<std::pair<int, Count>>& leaves) {
  ResetModel(MainForest);
  MainForest.NodePool.assign(2 * leaves.size() - 1, HuffNode{});
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    MainForest.NodePool[i].chr = static_cast<std::int16_t>(leaves[i].first);
    MainForest.NodePool[i].cnt = leaves[i].second;
    MainForest.RootList.push_back(&MainForest.NodePool[i]);
  }
  MainForest.UsedSlots = static_cast<std::int32_t>(leaves.size());
  Click(-1);
}

void ListThisProgram(int stepClicks) {
  ResetModel(MainForest);
  std::FILE* stream = std::fopen("/proc/self/exe", "rb");
  if (stream == nullptr) throw std::runtime_error("cannot open /proc/self/exe");
  TakeCensus(MainForest, stream);
  Click(stepClicks);
}

std::string TableText(const CodeTableOptions& options) {
  std::ostringstream out;
  WriteCodeTable(out, MainForest, options);
  return out.str();
}
