// One code-tree model: the node pool, the list of roots and the progress of
// the generation. The window's model is one module-level instance
// (model_state.h); other features, huffdump and the tests build their own,
// and two forests never share a record.
//
// Invariants, from a census that found n >= 1 symbols until the next
// ResetModel():
//   1. NodePool holds 2n-1 records and its size does not change, so every
//      pointer into it (RootList entries, parent/left/right links, links to a
//      parent's left/right field) stays valid until ResetModel().
//   2. n <= UsedSlots <= 2n-1.
//   3. RootList.size() + UsedSlots == 2n.
//   4. Every record in use is referred to from exactly one place: a RootList
//      entry if it is a root, else its parent's left or right field.
//   5. A parent's cnt is the sum of its children's, and RootList is ordered
//      by count (smallest first).
//
// A pointer to a RootList entry itself (as opposed to the record it refers
// to) is valid only until RootList next changes: the next merge step or
// ResetModel(). ModelEpoch changes at exactly those moments, so a holder of
// such links can tell whether they are still good.
//
// A forest is touched by one thread at a time; nothing in it is locked.
#pragma once

#include <cstdint>
#include <vector>

#include "model/huff_node.h"
#include "model/symbol_unit.h"

class Forest {
 public:
  Forest() = default;
  // Records point into the pool, so a copy would point into the original;
  // moving keeps the pool's storage, and with it every link.
  Forest(const Forest&) = delete;
  Forest& operator=(const Forest&) = delete;
  Forest(Forest&&) = default;
  Forest& operator=(Forest&&) = default;
  ~Forest() = default;

  // Owns every record. Declared before RootList, so the roots, which point
  // into it, are released first. Slots 0..n-1 are the leaves in count order, slots
  // n..2n-2 the parents in the order the merges made them.
  std::vector<HuffNode> NodePool;

  // The roots of the current forest, ordered by count, smallest first.
  std::vector<HuffNode*> RootList;

  // Number of pool slots in use; also the index the next merge fills.
  // Meaningful only while NodePool is not empty.
  std::int32_t UsedSlots = 0;

  // True once the tree is complete; RunGeneration() then does nothing.
  bool GenerationDone = false;

  // The leaves as the census ordered them (the first n pool records right
  // after the census), kept so that any step of the tree can be rebuilt
  // (history.h). Empty while the forest is empty.
  std::vector<HuffNode> CensusLeaves;

  // Changes whenever links into the forest may stop leading where they did:
  // on ResetModel() and on every merge step. Never repeats a value.
  std::uint64_t ModelEpoch = 0;

  // What the leaves stand for; set by the census that built the forest.
  SymbolUnit Symbols = SymbolUnit::kBytes;
};

// Empties NodePool, RootList and CensusLeaves (keeping their storage for
// the next census) and clears GenerationDone. UsedSlots keeps its value;
// nothing reads it until the next census sets it. Ends the validity of every
// link into `forest`.
void ResetModel(Forest& forest);
