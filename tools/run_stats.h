// huffdump --stats: figures of a file's complete tree and of its blocks.
#pragma once

#include <ostream>

#include "tools/dump_options.h"

// Reads options.file once, in pieces, counting its bytes (or characters)
// and the entropy of each block in the same pass, and writes one JSON
// object, indented, ending in a newline:
//   "lengths": "histogram", a list of {"length", "symbols"} for every code
//              length of the complete tree that some symbol has, ascending;
//              "kraft", the Kraft sum as a reduced fraction "p/q" (null, and
//              the list empty, for fewer than two symbols)
//   "limits":  for every L from the least that works (at least 1) up to the
//              tree's longest code: {"maxLength", "bits", "extraBits",
//              "extraPercent"} of the optimal length-limited code
//   "blocks":  {"blockSize", "entropy" (the whole file's), "list": per block
//              {"offset", "bytes", "entropy"}}, in bits per byte, over bytes
//              even when the symbols are characters
// Returns the exit status; failures are reported on `err` as RunDump does.
int RunStats(const DumpOptions& options, std::ostream& out, std::ostream& err);
