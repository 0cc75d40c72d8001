// huffdump --check: a pupil's answer checked against the counts of FILE.
#pragma once

#include <ostream>

#include "tools/dump_options.h"

// REQUIRES: options.checkFile is set.
// Reads the answer from options.checkFile ("-": standard input) and the
// forest from the input (BuildInputForest), and prints the report: its
// sentences, one per line, as the 答え合わせ dialog words them in Japanese,
// or with --json the document of WriteCheckJson. Returns 0 when the answer
// is a prefix-free code of every symbol with the least total, 1 when it is
// not, and 1 after one line on `err` when the answer or the input cannot be
// read (an unreadable answer names its line) or the report cannot be
// written.
int RunCheck(const DumpOptions& options, std::ostream& out, std::ostream& err);
