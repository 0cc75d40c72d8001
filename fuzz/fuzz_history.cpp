// Fuzz target for undo and redo. The window moves the forest by Generate
// clicks (step mode on or off), by undo and redo, and by going straight to a
// step; the last three rebuild the forest by replaying merges. Whatever the
// sequence, the forest at step k must be exactly the one that k clicks in
// step mode build from a fresh census: the same records in the same slots,
// linked the same way, the same roots, the same listing. Undoing every
// command must lead back to the forest right after opening, and an undo
// followed by a redo must change nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_forest.h"
#include "model/generation.h"
#include "model/history.h"
#include "model/listing.h"
#include "model/model_state.h"
#include "model/text_sink.h"

namespace {

// The whole model in a form that can be compared: links as slot numbers.
struct Picture {
  struct Record {
    int parent, left, right, chr;
    Count cnt;
    std::string code;
    bool operator==(const Record& o) const {
      return parent == o.parent && left == o.left && right == o.right && chr == o.chr &&
             cnt == o.cnt && code == o.code;
    }
  };
  std::vector<Record> records;  // The slots in use.
  std::vector<int> roots;
  bool done = false;
  std::string listing;

  bool operator==(const Picture& o) const {
    return records == o.records && roots == o.roots && done == o.done && listing == o.listing;
  }
};

int SlotOf(const HuffNode* node) {
  return node == nullptr ? -1 : static_cast<int>(node - MainForest.NodePool.data());
}

// Lists the forest (which writes the leaves' codes, as the window's listing
// does after every move) and takes the picture.
Picture Take() {
  std::ostringstream listing;
  TextSink sink(listing);
  ListRoots(MainForest, sink);
  Picture picture;
  for (std::int32_t i = 0; i < MainForest.UsedSlots && !MainForest.NodePool.empty(); ++i) {
    const HuffNode& node = MainForest.NodePool[static_cast<std::size_t>(i)];
    picture.records.push_back({SlotOf(node.parent), SlotOf(node.left), SlotOf(node.right), node.chr,
                               node.cnt, node.code});
  }
  for (const HuffNode* root : MainForest.RootList) picture.roots.push_back(SlotOf(root));
  picture.done = MainForest.GenerationDone;
  picture.listing = listing.str();
  return picture;
}

// The forest that `merges` clicks in step mode build from a fresh census,
// marked complete as `done` says (a one-value tree is complete after a
// click that merges nothing).
Picture ByClicks(const ByteCounts& counts, std::size_t merges, bool done) {
  OpenCounts(counts);
  for (std::size_t k = 0; k < merges; ++k) ClickGenerate(MainForest, true);
  if (done && !MainForest.GenerationDone) ClickGenerate(MainForest, true);
  FUZZ_REQUIRE(
      static_cast<std::size_t>(MainForest.UsedSlots) == MainForest.CensusLeaves.size() + merges,
      "clicks in step mode merge once each");
  return Take();
}

}  // namespace

// Input: the counts' length in bytes, the counts (see ReadCounts), then one
// command per byte: Generate in step mode, Generate at once, undo, redo, or
// going to a step.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t countBytes = std::min<std::size_t>(data[0], size - 1);
  FuzzReader countReader(data + 1, countBytes);
  const ByteCounts counts = ReadCounts(countReader);
  OpenCounts(counts);
  if (MainForest.CensusLeaves.empty()) return 0;
  const Picture opened = Take();

  StepHistory history;
  for (std::size_t i = 1 + countBytes; i < size; ++i) {
    const std::uint8_t command = data[i];
    const ForestStep before = CurrentStep(MainForest);
    switch (command % 5) {
      case 0:
      case 1:
        if (ClickGenerate(MainForest, command % 5 == 0)) {
          history.Record(before, CurrentStep(MainForest));
        }
        break;
      case 2:
        if (history.CanUndo()) {
          const Picture was = Take();
          GoToStep(MainForest, history.Undo());
          if (command & 0x80) {
            FUZZ_REQUIRE(history.CanRedo(), "an undone command can be redone");
            GoToStep(MainForest, history.Redo());
            FUZZ_REQUIRE(Take() == was, "undo then redo changes nothing");
          }
        }
        break;
      case 3:
        if (history.CanRedo()) {
          GoToStep(MainForest, history.Redo());
        }
        break;
      default: {
        // Straight to a step, as the picture window's step buttons do; a
        // command like any other.
        const std::size_t merges = (command / 5) % (MergesToComplete(MainForest) + 1);
        const ForestStep to{merges,
                            merges == MergesToComplete(MainForest) && (merges > 0 || command & 1)};
        const std::uint64_t epoch = MainForest.ModelEpoch;
        GoToStep(MainForest, to);
        history.Record(before, to);
        FUZZ_REQUIRE(MainForest.ModelEpoch != epoch, "going to a step ends every link");
        FUZZ_REQUIRE(CurrentStep(MainForest) == to, "going to a step gets there");
        break;
      }
    }
    // The forest where the commands left it, against clicks from afresh.
    const ForestStep now = CurrentStep(MainForest);
    const Picture reached = Take();
    FUZZ_REQUIRE(ByClicks(counts, now.merges, now.done) == reached,
                 "the forest at step k is the one k clicks build");
    GoToStep(MainForest, now);  // Back from the reference build to where the commands left it.
    FUZZ_REQUIRE(Take() == reached, "rebuilding the current step changes nothing");
  }

  while (history.CanUndo()) GoToStep(MainForest, history.Undo());
  FUZZ_REQUIRE(Take() == opened, "undoing every command leads back to the opened forest");
  return 0;
}
