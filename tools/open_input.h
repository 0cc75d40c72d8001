// huffdump's input: a file named on the command line, or standard input.
#pragma once

#include <cstdio>
#include <string>

// Opens `file` for reading in binary mode; "-" is standard input, through a
// stream of its own so that the census can close it. Null when it cannot be
// opened (errno says why).
std::FILE* OpenInput(const std::string& file);
