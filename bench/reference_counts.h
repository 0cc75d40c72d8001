// Plain ways of counting a stream's bytes, written without any of the
// census's tricks, as yardsticks for its speed.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

using ReferenceCounts = std::array<std::uint64_t, 256>;

// The straightforward fast count: 256 KiB blocks read with fread, each byte
// added one at a time to one of four tables in turn (so that repeats of one
// value do not wait on each other), the tables summed at the end.
ReferenceCounts CountFourTables(std::FILE* stream);

// The naive loop: fgetc for every byte and feof to notice the end.
ReferenceCounts CountNaiveFgetc(std::FILE* stream);

// The same loop without stdio's per-call locking: getc_unlocked.
ReferenceCounts CountGetcUnlocked(std::FILE* stream);
