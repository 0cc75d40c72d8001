// Fixtures for the code-table tests: a forest of the test's own opened on
// given bytes or counts, clicked as asked and listed, as huffdump leaves its
// forest before printing.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/forest.h"
#include "model/huff_node.h"
#include "tools/code_table.h"

// Opens `bytes` in `forest`, then clicks Generate `stepClicks` times in step mode, or
// once with step mode off when stepClicks < 0, and lists the forest.
void ListAfterClicks(Forest& forest, const std::string& bytes, int stepClicks);

// Makes `forest` a model whose leaves have the given (byte value, count) pairs, counts as
// large as wished, built to a complete tree and listed. Leaves must be given
// in ascending count, as the census would order them.
void ListCompleteTreeOfCounts(Forest& forest, const std::vector<std::pair<int, Count>>& leaves);

// As ListAfterClicks, on this test program's own file: a real file with
// many byte values.
void ListThisProgram(Forest& forest, int stepClicks);

// What WriteCodeTable writes of `forest`.
std::string TableText(const Forest& forest, const CodeTableOptions& options = {});
