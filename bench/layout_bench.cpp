// layout_bench: how long the picture of a 256-value forest takes to lay out
// (511 nodes once complete), at several steps of the generation, next to
// copying the forest out of the model and writing it as SVG.
//
//   layout_bench [benchmark flags]
//
// The aim is well under a millisecond for the layout of the complete tree.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <string>

#include "bench/all_values.h"
#include "layout/forest_layout.h"
#include "layout/svg_writer.h"
#include "model/forest_snapshot.h"
#include "model/generation.h"
#include "model/model_state.h"

namespace {

// Opens a file in which every byte value occurs and makes `merges` merges.
void OpenWithMerges(int merges) {
  OpenAllValues();
  for (int k = 0; k < merges && MainForest.RootList.size() > 1; ++k) MergeStep(MainForest);
}

void SetNodes(benchmark::State& state, const ForestSnapshot& snapshot) {
  state.counters["nodes"] = static_cast<double>(snapshot.nodes.size());
  state.counters["roots"] = static_cast<double>(snapshot.roots.size());
}

// The layout alone, from a snapshot.
void BM_LayOutForest(benchmark::State& state) {
  OpenWithMerges(static_cast<int>(state.range(0)));
  const ForestSnapshot snapshot = TakeSnapshot(MainForest);
  for (auto _ : state) {
    ForestLayout layout = LayOutForest(snapshot, SvgBoxSize);
    benchmark::DoNotOptimize(layout.boxes.data());
  }
  SetNodes(state, snapshot);
}
BENCHMARK(BM_LayOutForest)
    ->Arg(0)
    ->Arg(64)
    ->Arg(128)
    ->Arg(192)
    ->Arg(254)
    ->Arg(255)
    ->Unit(benchmark::kMicrosecond);

// Copying the forest out of the model (a listing) and laying it out: what a
// picture needs after every command.
void BM_SnapshotAndLayout(benchmark::State& state) {
  OpenWithMerges(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const ForestSnapshot snapshot = TakeSnapshot(MainForest);
    ForestLayout layout = LayOutForest(snapshot, SvgBoxSize);
    benchmark::DoNotOptimize(layout.boxes.data());
  }
  SetNodes(state, TakeSnapshot(MainForest));
}
BENCHMARK(BM_SnapshotAndLayout)->Arg(0)->Arg(128)->Arg(255)->Unit(benchmark::kMicrosecond);

// Counts what is written and keeps nothing, so that the benchmark times the
// writer rather than the growth of a string.
class CountingBuffer : public std::streambuf {
 public:
  std::streamsize written = 0;

 protected:
  int_type overflow(int_type c) override {
    ++written;
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    written += n;
    return n;
  }
};

// The whole SVG document of the complete tree: layout and writing.
void BM_WriteSvgPicture(benchmark::State& state) {
  OpenWithMerges(static_cast<int>(state.range(0)));
  const ForestSnapshot snapshot = TakeSnapshot(MainForest);
  CountingBuffer buffer;
  std::ostream out(&buffer);
  for (auto _ : state) {
    WriteSvgPicture(out, snapshot);
  }
  SetNodes(state, snapshot);
  state.counters["bytes"] = static_cast<double>(buffer.written) / state.iterations();
}
BENCHMARK(BM_WriteSvgPicture)->Arg(255)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
