// The code table of a listed forest or tree: per byte value its count and
// code, the canonical code of the same length, optionally an optimal code
// under a length limit, and the totals.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/forest.h"
#include "model/huff_node.h"
#include "model/length_limit.h"

struct CodeTableOptions {
  // With a value: also give an optimal prefix code whose every length is at
  // most this many bits, with canonical codes.
  std::optional<int> maxLength;
};

// One byte value that occurs in the file.
struct CodeRow {
  int value = 0;  // 0..255
  Count count = 0;
  // The leaf's path in the listed forest or tree: its code as the window's
  // read-out shows it.
  std::string path;
  // The canonical code of the path's length; none while the forest has more
  // than one root, since its paths then do not form one prefix code.
  std::optional<std::string> canonical;
  // The value's canonical code under the length limit; none without a limit.
  std::optional<std::string> limited;
};

struct CodeTable {
  std::vector<CodeRow> rows;  // Ascending byte value.
  bool complete = false;      // The forest is one tree (one root).
  Count bytes = 0;            // Sum of the counts: the file's size.
  // Shannon entropy of the counts, bits per byte; 0 for an empty file.
  long double entropy = 0;
  // Sum of count x path length; only when complete.
  std::optional<WideCount> treeBits;
  // Only with a limit: the sum of count x length of the limited code, and of
  // an optimal code without a limit (the tree's total, whatever the step).
  std::optional<WideCount> limitedBits;
  std::optional<WideCount> optimalBits;
  // Only with a limit: limitedBits - optimalBits, and that as a percentage
  // of optimalBits (0 when optimalBits is 0).
  std::optional<WideCount> extraBits;
  long double extraPercent = 0;
};

// The least maxLength the current model accepts: the least L with 2^L at
// least the number of byte values that occur (0 for none or one).
int LeastMaxLength(const Forest& forest);

// REQUIRES: the current forest has been listed (ListRoots), so every leaf in
// NodePool holds its path as its code; options.maxLength, if given, is at
// least LeastMaxLength().
// Throws std::invalid_argument when maxLength is below LeastMaxLength().
//
// Gathers the table from the model; changes nothing in it. An empty model
// gives no rows and a total of 0 bytes.
CodeTable BuildCodeTable(const Forest& forest, const CodeTableOptions& options);

// REQUIRES and throws: as BuildCodeTable.
//
// Writes nothing for an empty model. Otherwise, for each byte value that
// occurs in ascending order, a tab-separated line:
//   hex value (two uppercase digits), count, code length, code, canonical code
// Without a limit the length and code are the leaf's path; the canonical
// code is that of the same length, or "-" while the forest has more than one
// root. Then, only when the tree is complete, the line
//   total, total bytes, encoded bits, average bits per byte, entropy
// (the averages with six decimals).
//
// With options.maxLength the table is the limited code's instead: the length
// is its length, and both code columns hold its canonical code, since the
// tree's paths do not have those lengths. The total line, always written,
// gives its encoded bits and average, and a second line
//   cost, extra bits, extra percent
// how much it exceeds an optimal code without a limit (percent with six
// decimals, 0 when that optimum is 0 bits).
void WriteCodeTable(std::ostream& out, const Forest& forest, const CodeTableOptions& options = {});
