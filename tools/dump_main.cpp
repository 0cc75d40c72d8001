/*
 * Parses the arguments, answers usage errors, help and version itself, and leaves other runs and
 * their exit status to RunDump.
 */
#include "tools/dump_main.h"

#include "tools/dump_options.h"
#include "tools/run_dump.h"

int HuffdumpMain(int argc, char* const* argv, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseDumpOptions(argc, argv);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    err << "huffdump: " << error->problem << '\n' << kDumpTryHelp;
    return 2;
  }
  const DumpOptions& options = std::get<DumpOptions>(parsed);
  if (options.help || options.version) {
    // Help wins when both are set.
    out << (options.help ? kDumpUsage : kDumpVersion) << std::flush;
    // The flush comes first, so a full disk shows here as status 1.
    return out ? 0 : 1;
  }
  return RunDump(options, out, err);
}
