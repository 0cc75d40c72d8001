#include "tests/tools/listed_model.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "model/census.h"
#include "model/forest.h"
#include "model/generation.h"
#include "model/listing.h"
#include "model/text_sink.h"
#include "tests/model/test_files.h"

namespace {

void Click(Forest& forest, int stepClicks) {
  if (stepClicks < 0) {
    RunGeneration(forest, false);
    CompleteIfSingleRoot(forest);
  } else {
    for (int k = 0; k < stepClicks; ++k) {
      RunGeneration(forest, true);
      CompleteIfSingleRoot(forest);
    }
  }
  std::ostringstream listing;
  TextSink sink(listing);
  ListRoots(forest, sink);
}

}  // namespace

void ListAfterClicks(Forest& forest, const std::string& bytes, int stepClicks) {
  OpenBytes(forest, bytes);
  Click(forest, stepClicks);
}

void ListCompleteTreeOfCounts(Forest& forest, const std::vector<std::pair<int, Count>>& leaves) {
  ResetModel(forest);
  forest.NodePool.assign(2 * leaves.size() - 1, HuffNode{});
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    forest.NodePool[i].chr = static_cast<std::int16_t>(leaves[i].first);
    forest.NodePool[i].cnt = leaves[i].second;
    forest.RootList.push_back(&forest.NodePool[i]);
  }
  forest.UsedSlots = static_cast<std::int32_t>(leaves.size());
  Click(forest, -1);
}

void ListThisProgram(Forest& forest, int stepClicks) {
  ResetModel(forest);
  std::FILE* stream = std::fopen("/proc/self/exe", "rb");
  if (stream == nullptr) throw std::runtime_error("cannot open /proc/self/exe");
  TakeCensus(forest, stream);
  Click(forest, stepClicks);
}

std::string TableText(const Forest& forest, const CodeTableOptions& options) {
  std::ostringstream out;
  WriteCodeTable(out, forest, options);
  return out.str();
}
