// huffdump's whole program behind main(), callable in-process.
#pragma once

#include <ostream>

// Parses the command line argv[0..argc-1] and does what it asks, writing
// the result to `out` and messages to `err`. Returns the exit status: 0 on
// success, 1 when the file cannot be opened or read, 2 on a usage error
// (one line naming the problem, then the line that points to --help).
int HuffdumpMain(int argc, char* const* argv, std::ostream& out, std::ostream& err);
