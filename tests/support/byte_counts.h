// Byte counts as the tests compare them: what a reader should have counted in
// some bytes, against what huffdump printed or the window shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

// Byte value (0 to 255) to the number of times it occurs. Values that do not
// occur have no entry, so two Counts compare equal exactly when they count
// the same bytes.
using Counts = std::map<int, std::uint64_t>;

// The count of every byte value in `bytes`.
Counts CountsOf(const std::string& bytes);

// The count of `value`, 0 when it has no entry.
std::uint64_t CountOf(const Counts& counts, int value);

// The number of bytes counted: the sum of all counts.
std::uint64_t Sum(const Counts& counts);

// `size` bytes spread over every byte value, the same on every call, for a
// payload whose counts are checked byte value by byte value.
std::string MixedBytes(std::size_t size);
