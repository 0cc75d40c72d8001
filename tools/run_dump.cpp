#include "tools/run_dump.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "layout/export_formats.h"
#include "model/census.h"
#include "model/character_census.h"
#include "model/forest_snapshot.h"
#include "model/generation.h"
#include "model/listing.h"
#include "model/stream_reading.h"
#include "model/text_sink.h"
#include "model/tie_rules.h"
#include "tools/code_table.h"
#include "tools/counts_input.h"
#include "tools/json_report.h"
#include "tools/open_input.h"
#include "tools/printable.h"
#include "tools/run_coding.h"
#include "tools/run_stats.h"

namespace {

int Fail(std::ostream& err, const std::string& file, const std::string& reason) {
  err << "huffdump: " << Printable(file) << ": " << reason << '\n';
  return 1;
}

// Reads `stream` to its end, counting its UTF-8 characters, and closes it.
// Throws std::system_error on a read error and InvalidUtf8 at the first bad
// sequence.
CharacterCounts CountStreamCharacters(std::FILE* stream) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> owned(stream, &std::fclose);
  Utf8Counter counter;
  const TextReading reading = ReadCharacters(owned.get(), counter);
  if (reading.invalidAt) throw InvalidUtf8(*reading.invalidAt);
  if (reading.readError != 0) {
    throw std::system_error(reading.readError, std::generic_category(), "read");
  }
  return counter.Counts();
}

// The starting forest of FILE's bytes or characters. Returns 0, or 1 after
// one line on `err`.
int CountFile(const DumpOptions& options, Forest& forest, std::ostream& err) {
  std::FILE* stream = OpenInput(options.file);
  if (stream == nullptr) return Fail(err, options.file, std::strerror(errno));
  try {
    if (options.symbols == SymbolUnit::kCharacters) {
      BuildCharacterLeaves(forest, CountStreamCharacters(stream));
    } else {
      TakeCensus(forest, stream);
    }
  } catch (const std::system_error& e) {
    return Fail(err, options.file, std::strerror(e.code().value()));
  } catch (const InvalidUtf8& e) {
    return Fail(err, options.file,
                "not UTF-8 text: invalid byte sequence at offset " + std::to_string(e.Offset()));
  }
  return 0;
}

int RunDumpUnguarded(const DumpOptions& options, std::ostream& out, std::ostream& err) {
  if (options.output == DumpOutput::kEncode || options.output == DumpOutput::kDecode) {
    return RunCoding(options, out, err);
  }
  if (options.output == DumpOutput::kStats) return RunStats(options, out, err);
  Forest forest;
  const int status = options.countsFile ? LoadCounts(*options.countsFile, forest, err)
                                        : CountFile(options, forest, err);
  if (status != 0) return status;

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
  if (!out) return Fail(err, "standard output", std::strerror(errno));
  return 0;
}

}  // namespace

int RunDump(const DumpOptions& options, std::ostream& out, std::ostream& err) {
  try {
    return RunDumpUnguarded(options, out, err);
  } catch (const std::bad_alloc&) {
    // A file too large for the memory left, or a tight limit on it: one
    // line, as for any file that cannot be read.
    return Fail(err, options.countsFile.value_or(options.file), std::strerror(ENOMEM));
  }
}
