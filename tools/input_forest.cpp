#include "tools/input_forest.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include "model/census.h"
#include "model/character_census.h"
#include "model/stream_reading.h"
#include "tools/counts_input.h"
#include "tools/open_input.h"
#include "tools/printable.h"

namespace {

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

}  // namespace

int FailOn(std::ostream& err, const std::string& name, const std::string& reason) {
  err << "huffdump: " << Printable(name) << ": " << reason << '\n';
  return 1;
}

std::optional<int> BuildInputForest(const DumpOptions& options, Forest& forest, std::ostream& err) {
  if (options.countsFile) {
    const int status = LoadCounts(*options.countsFile, forest, err);
    return status == 0 ? std::nullopt : std::optional<int>(status);
  }
  std::FILE* stream = OpenInput(options.file);
  if (stream == nullptr) return FailOn(err, options.file, std::strerror(errno));
  try {
    if (options.symbols == SymbolUnit::kCharacters) {
      BuildCharacterLeaves(forest, CountStreamCharacters(stream));
    } else {
      TakeCensus(forest, stream);
    }
  } catch (const std::system_error& e) {
    return FailOn(err, options.file, std::strerror(e.code().value()));
  } catch (const InvalidUtf8& e) {
    return FailOn(err, options.file,
                  "not UTF-8 text: invalid byte sequence at offset " + std::to_string(e.Offset()));
  }
  return std::nullopt;
}
