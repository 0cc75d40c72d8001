#include "tools/run_dump.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <sstream>
#include <string>
#include <string_view>

#include "layout/export_formats.h"
#include "model/forest_snapshot.h"
#include "model/generation.h"
#include "model/listing.h"
#include "model/text_sink.h"
#include "model/tie_rules.h"
#include "tools/code_table.h"
#include "tools/input_forest.h"
#include "tools/json_report.h"
#include "tools/run_check.h"
#include "tools/run_coding.h"
#include "tools/run_stats.h"

namespace {

int RunDumpUnguarded(const DumpOptions& options, std::ostream& out, std::ostream& err) {
  if (options.output == DumpOutput::kEncode || options.output == DumpOutput::kDecode) {
    return RunCoding(options, out, err);
  }
  if (options.output == DumpOutput::kStats) return RunStats(options, out, err);
  if (options.checkFile) return RunCheck(options, out, err);
  Forest forest;
  if (const auto failed = BuildInputForest(options, forest, err)) return *failed;

  // Each click is what the Generate button does; clicks past completion
  // change nothing.
  const bool stepMode = options.steps.has_value();
  const std::uint64_t clicks = stepMode ? *options.steps : 1;
  if (options.tie == TieRule::kSort) {
    for (std::uint64_t click = 0; click < clicks; ++click) {
      if (!ClickGenerate(forest, stepMode)) break;
    }
  } else {
    // One merge per click in step mode, all of them in one click without.
    BuildTwoQueueForest(forest, options.tie, stepMode ? clicks : forest.NodePool.size());
    if (clicks > 0) CompleteIfSingleRoot(forest);
  }

  // Everything goes to a buffer first so that nothing reaches `out` unless
  // the whole run succeeded.
  std::ostringstream listing;
  TextSink sink(listing);
  ListRoots(forest, sink);
  if (options.maxLength && *options.maxLength < LeastMaxLength(forest)) {
    err << "huffdump: --max-length " << *options.maxLength << " is too short for "
        << (forest.NodePool.size() + 1) / 2
        << (forest.Symbols == SymbolUnit::kCharacters ? " characters" : " byte values")
        << "; the least that works is " << LeastMaxLength(forest) << '\n'
        << kDumpTryHelp;
    return 2;
  }
  const CodeTableOptions tableOptions{options.maxLength};
  std::ostringstream result;
  switch (options.output) {
    case DumpOutput::kListing:
      result << listing.str();
      break;
    case DumpOutput::kCodes:
      WriteCodeTable(result, forest, tableOptions);
      break;
    case DumpOutput::kJson:
      WriteJsonReport(result, forest, tableOptions);
      break;
    case DumpOutput::kDocument:
      options.document->writer(result, TakeSnapshot(forest), options.orientation);
      break;
    case DumpOutput::kEncode:
    case DumpOutput::kDecode:
    case DumpOutput::kStats:
      break;  // Handled by RunCoding and RunStats above.
  }
  out << result.str();
  out.flush();
  if (!out) return FailOn(err, "standard output", std::strerror(errno));
  return 0;
}

}  // namespace

int RunDump(const DumpOptions& options, std::ostream& out, std::ostream& err) {
  try {
    return RunDumpUnguarded(options, out, err);
  } catch (const std::bad_alloc&) {
    // A file too large for the memory left, or a tight limit on it: one
    // line, as for any file that cannot be read.
    return FailOn(err, options.countsFile.value_or(options.file), std::strerror(ENOMEM));
  }
}
