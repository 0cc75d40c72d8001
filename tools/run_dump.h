// huffdump's whole run, callable in-process: open the file as the window's
// Open command does, click Generate as asked, and print the result.
#pragma once

#include <ostream>

#include "tools/dump_options.h"

// Runs huffdump with `options` on the model (which it resets first), writing
// the result to `out` and any failure, as "huffdump: FILE: reason", to
// `err`. Nothing reaches `out` unless the whole run succeeds. Returns the
// exit status: 0 on success, 1 when the file cannot be opened or read,
// memory runs out or `out` fails, 2 when the code length limit is too small for the file's
// number of byte values (a usage error that shows only once the file is
// counted).
int RunDump(const DumpOptions& options, std::ostream& out, std::ostream& err);
