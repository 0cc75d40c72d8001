// What several lesson tests build their cases from: a snapshot node written
// by hand, and the textbook's counts.
#pragma once

#include "model/byte_count.h"
#include "model/forest_snapshot.h"

// A node of a hand-made snapshot; its children are set by the caller.
inline SnapshotNode Node(const char* label, const char* path, Count count, int symbol, int parent) {
  SnapshotNode node;
  node.label = label;
  node.path = path;
  node.count = count;
  node.symbol = symbol;
  node.parent = parent;
  return node;
}

// a 45, b 13, c 12, d 16, e 9, f 5: all different, so every tie rule builds
// the one tree a 0, c 100, b 101, d 111, f 1100, e 1101 of 224 bits.
inline ByteCounts TextbookCounts() {
  ByteCounts counts{};
  counts['a'] = 45;
  counts['b'] = 13;
  counts['c'] = 12;
  counts['d'] = 16;
  counts['e'] = 9;
  counts['f'] = 5;
  return counts;
}
