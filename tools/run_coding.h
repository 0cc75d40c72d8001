// huffdump --encode and --decode: a file to its encoded form and back.
#pragma once

#include <ostream>

#include "tools/dump_options.h"

// REQUIRES: options.output is DumpOutput::kEncode or kDecode.
//
// Reads options.file as a stream, encodes or decodes it block by block, and
// writes the result to options.outputFile (replaced atomically, and only
// when everything, the end record and the whole CRC-32 included, checked
// out) or else to `out`, as each block is finished. Failures go to `err` as
// one line "huffdump: NAME: reason". Returns the exit status: 0 on success;
// 1 when the input cannot be read, is damaged (decoding) or the output
// cannot be written; 2 when --max-length is too short for the byte values
// of a block (of the file, with --one-code).
int RunCoding(const DumpOptions& options, std::ostream& out, std::ostream& err);
