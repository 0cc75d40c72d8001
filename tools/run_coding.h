// huffdump --encode and --decode: a file to its encoded form and back.
#pragma once

#include <ostream>

#include "tools/dump_options.h"

// REQUIRES: options.output is DumpOutput::kEncode or kDecode.
//
// Reads options.file whole, encodes or decodes it, and writes the result to
// options.outputFile (replaced atomically, and only when everything,
// the CRC-32 included, checked out) or else to `out`. Failures go to `err`
// as one line "huffdump: NAME: reason". Nothing reaches `out` unless the
// whole result is ready. Returns the exit status: 0 on success; 1 when the
// input cannot be read, is damaged (decoding) or the output cannot be
// written; 2 when --max-length is too short for the input's byte values.
int RunCoding(const DumpOptions& options, std::ostream& out, std::ostream& err);
