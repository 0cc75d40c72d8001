// huffdump's table of counts (--counts): read, checked and turned into the
// starting forest, or named on standard error as the window names it.
#pragma once

#include <ostream>
#include <string>

#include "model/forest.h"

// The English of each pattern the counts text is worded in, as the window's
// English translation has it; any other text stays as it is.
std::string CountsTextEnglish(const char* context, const char* source);

// REQUIRES: `forest` is empty.
// Reads the table of counts in `file` ("-": standard input) and builds its
// leaves into `forest`. Returns 0, or 1 after one line on `err`:
// "huffdump: FILE: reason" when the file cannot be read, or
// "huffdump: FILE: Line 3: ..." naming what is wrong with the table.
int LoadCounts(const std::string& file, Forest& forest, std::ostream& err);
