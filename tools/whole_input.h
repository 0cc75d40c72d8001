// Reading a whole input into memory, for the coder: encoding reads its
// input twice (to count, then to encode), which a pipe does not allow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads all of `file` ("-": standard input) into `bytes`. Returns 0, or the
// errno of the failure to open or read it.
int ReadWholeInput(const std::string& file, std::vector<std::uint8_t>& bytes);
