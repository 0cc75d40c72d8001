// The starting forest of whatever input huffdump was given: every mode that
// shows or checks a forest builds it here, so that a new kind of input is
// read in one place.
#pragma once

#include <optional>
#include <ostream>

#include "model/forest.h"
#include "tools/dump_options.h"

// REQUIRES: `forest` is empty.
// Reads options.file in the unit of options.symbols, or the table of
// counts options.countsFile, and builds the forest right after its census
// (no merge). Returns nothing on success; otherwise
// the exit status, after one line on `err` naming the input and what went
// wrong (it cannot be opened or read, or it is not UTF-8 text).
std::optional<int> BuildInputForest(const DumpOptions& options, Forest& forest, std::ostream& err);

// One line "huffdump: NAME: REASON" on `err`; returns 1, the exit status of
// an input that cannot be used.
int FailOn(std::ostream& err, const std::string& name, const std::string& reason);
