#include "tools/run_coding.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "coding/container.h"
#include "model/length_limit.h"
#include "tools/atomic_output.h"
#include "tools/file_code_lengths.h"
#include "tools/whole_input.h"

namespace {

int Fail(std::ostream& err, const std::string& name, const std::string& reason) {
  err << "huffdump: " << name << ": " << reason << '\n';
  return 1;
}

}  // namespace

int RunCoding(const DumpOptions& options, std::ostream& out, std::ostream& err) {
  std::vector<std::uint8_t> input;
  if (const int error = ReadWholeInput(options.file, input)) {
    return Fail(err, options.file, std::strerror(error));
  }

  std::vector<std::uint8_t> result;
  if (options.output == DumpOutput::kEncode) {
    const ByteCounts counts = CountBytesOf(input.data(), input.size());
    CodeLengths lengths;
    if (options.maxLength) {
      std::size_t values = 0;
      for (const Count c : counts) values += c != 0 ? 1 : 0;
      const int least = LeastFeasibleLength(values);
      if (*options.maxLength < least) {
        err << "huffdump: --max-length " << *options.maxLength << " is too short for " << values
            << " byte values; the least that works is " << least << '\n'
            << kDumpTryHelp;
        return 2;
      }
      lengths = LimitedCodeLengthsOf(counts, *options.maxLength);
    } else {
      lengths = TreeCodeLengths(counts);
    }
    result = EncodeContainer(input.data(), input.size(), lengths);
  } else {
    std::vector<std::uint8_t>().swap(result);
    try {
      if (const auto damage = DecodeContainer(input.data(), input.size(), result)) {
        return Fail(err, options.file, *damage);
      }
    } catch (const std::bad_alloc&) {
      return Fail(err, options.file, "the original length is too large to hold in memory");
    }
  }

  if (options.outputFile) {
    if (const auto error = ReplaceFile(*options.outputFile, result)) {
      return Fail(err, *options.outputFile, *error);
    }
    return 0;
  }
  out.write(reinterpret_cast<const char*>(result.data()),
            static_cast<std::streamsize>(result.size()));
  out.flush();
  if (!out) return Fail(err, "standard output", std::strerror(errno));
  return 0;
}
