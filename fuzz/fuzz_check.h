// Invariant checks for the fuzz targets: a failed check stops the run with a
// message, which libFuzzer reports as a crash together with the input.
#pragma once

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void FuzzFail(const char* file, int line, const char* what) {
  std::fprintf(stderr, "%s:%d: invariant failed: %s\n", file, line, what);
  std::abort();
}

#define FUZZ_REQUIRE(condition, what)                     \
  do {                                                    \
    if (!(condition)) FuzzFail(__FILE__, __LINE__, what); \
  } while (false)
