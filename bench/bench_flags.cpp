#include "bench/bench_flags.h"

#include <cstdlib>
#include <cstring>

long Flag(int argc, char** argv, const char* name, long fallback) {
  const std::size_t length = std::strlen(name);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], name, length) == 0 && argv[i][length] == '=') {
      return std::strtol(argv[i] + length + 1, nullptr, 10);
    }
  }
  return fallback;
}
