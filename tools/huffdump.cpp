// huffdump: the model on the command line (see run_dump.h).
#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>

#include "tools/dump_options.h"
#include "tools/run_dump.h"

namespace {

int Main(int argc, char** argv) {
  const auto parsed = ParseDumpOptions(argc, argv);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    std::cerr << "huffdump: " << error->problem << '\n' << kDumpTryHelp;
    return 2;
  }
  const DumpOptions& options = std::get<DumpOptions>(parsed);
  if (options.help || options.version) {
    std::cout << (options.help ? kDumpUsage : kDumpVersion) << std::flush;
    return std::cout ? 0 : 1;
  }
  return RunDump(options, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const std::bad_alloc&) {
    // Past the file's own run (RunDump reports that one with the file's
    // name): the options or the help text found no memory.
    std::cerr << "huffdump: " << std::strerror(ENOMEM) << '\n';
    return 1;
  }
}
