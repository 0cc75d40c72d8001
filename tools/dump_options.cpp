#include "tools/dump_options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

const char kDumpUsage[] =
    "Usage: huffdump [--steps K] [--codes] FILE\n"
    "\n"
    "Counts the bytes of FILE and prints its Huffman code tree, one line per\n"
    "item as the window's tree view shows it (two spaces per depth level).\n"
    "\n"
    "  --steps K  show the forest after K Generate clicks in step mode\n"
    "             (K = 0: right after the file is opened); without it, the\n"
    "             complete tree\n"
    "  --codes    print the code table instead: per byte value that occurs,\n"
    "             tab-separated hex value, count, code length and code; then\n"
    "             a line 'total', total bytes, encoded bits, average bits per\n"
    "             byte and entropy in bits per byte\n"
    "  --help     print this text\n"
    "\n"
    "Exit status: 0 on success, 1 when FILE cannot be opened or read,\n"
    "2 on a usage error.\n";

namespace {

bool ParseCount(const char* text, std::uint64_t& value) {
  if (*text < '0' || *text > '9') return false;
  char* end = nullptr;
  errno = 0;
  const unsigned long long parsed = std::strtoull(text, &end, 10);
  if (errno != 0 || *end != '\0') return false;
  value = parsed;
  return true;
}

}  // namespace

std::optional<DumpOptions> ParseDumpOptions(int argc, const char* const* argv, std::string& error) {
  DumpOptions options;
  bool haveFile = false;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (!optionsEnded && std::strcmp(arg, "--") == 0) {
      optionsEnded = true;
    } else if (!optionsEnded && std::strcmp(arg, "--help") == 0) {
      options.help = true;
      return options;
    } else if (!optionsEnded && std::strcmp(arg, "--codes") == 0) {
      options.codes = true;
    } else if (!optionsEnded && std::strcmp(arg, "--steps") == 0) {
      std::uint64_t k = 0;
      if (i + 1 >= argc || !ParseCount(argv[i + 1], k)) {
        error = "--steps needs a whole number of clicks";
        return std::nullopt;
      }
      options.steps = k;
      ++i;
    } else if (!optionsEnded && arg[0] == '-' && arg[1] != '\0') {
      error = std::string("unknown option ") + arg;
      return std::nullopt;
    } else if (haveFile) {
      error = "only one FILE may be given";
      return std::nullopt;
    } else {
      options.file = arg;
      haveFile = true;
    }
  }
  if (!haveFile) {
    error = "no FILE given";
    return std::nullopt;
  }
  return options;
}
