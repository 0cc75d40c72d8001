// Fuzz target for huffdump's command line: any argument vector, run as the
// program runs it, must end with exit status 0, 1 or 2; a usage error (2)
// prints one line naming the problem and then the line that points to
// --help, a failed read (1) one line naming the file, and neither prints
// anything on standard output but what a streaming --decode had checked
// before it found damage; a success prints nothing on standard error.
// Parsing the same vector twice gives the same answer, option for option.
//
// The file operand and the output file of -o are steered to a few inputs the
// target makes itself, so that no run reads whatever lies around: an empty
// file, a short text, every byte value, a file encoded in three blocks and
// the same file with its last block damaged (sealed files in memory, which
// nothing can write, shrink or grow), a folder and a name that does not
// exist. Standard input is empty.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "coding/block_format.h"
#include "fuzz/fuzz_check.h"
#include "tools/dump_main.h"
#include "tools/dump_options.h"

namespace {

// The names the file operand is steered to. They name descriptors of this
// process, so nothing is left on disk however the run ends.
std::vector<std::string> scratchNames;

// The encoded scratch input's original, its block size, and the names of
// the whole and the damaged encoding.
std::string original;
constexpr std::size_t kBlockSize = std::size_t{64} << 10;
std::string encodedName;
std::string damagedName;

std::string NameOf(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

bool OneLine(const std::string& text) {
  return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

bool SameParse(const std::variant<DumpOptions, UsageError>& a,
               const std::variant<DumpOptions, UsageError>& b) {
  if (a.index() != b.index()) return false;
  if (const auto* error = std::get_if<UsageError>(&a)) {
    return error->problem == std::get<UsageError>(b).problem;
  }
  return std::get<DumpOptions>(a) == std::get<DumpOptions>(b);
}

// The argv of `args`: pointers into the strings, valid while they are.
std::vector<char*> Argv(std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.reserve(args.size());
  for (std::string& arg : args) argv.push_back(arg.data());
  return argv;
}

std::variant<DumpOptions, UsageError> Parse(std::vector<std::string>& args) {
  std::vector<char*> argv = Argv(args);
  return ParseDumpOptions(static_cast<int>(argv.size()), argv.data());
}

// A file in memory holding `bytes`, sealed so that nothing can write,
// shrink or grow it, and open only for reading: an -o steered to it fails
// instead of changing what later runs read. Returns its name.
std::string SealedFile(const std::string& bytes) {
  const int fd = memfd_create("fuzz_options_input", MFD_ALLOW_SEALING);
  FUZZ_REQUIRE(fd >= 0, "memfd_create");
  FUZZ_REQUIRE(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()),
               "write");
  FUZZ_REQUIRE(
      fcntl(fd, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) == 0,
      "seal");
  const int readOnly = open(NameOf(fd).c_str(), O_RDONLY);
  FUZZ_REQUIRE(readOnly >= 0, "reopen for reading");
  close(fd);
  return NameOf(readOnly);
}

// Runs huffdump on `args` in-process; its standard output.
std::string Run(std::vector<std::string> args) {
  std::vector<char*> argv = Argv(args);
  std::ostringstream out;
  std::ostringstream err;
  FUZZ_REQUIRE(HuffdumpMain(static_cast<int>(argv.size()), argv.data(), out, err) == 0,
               "the scratch encoding succeeds");
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  std::string everyValue;
  for (int v = 0; v < 256; ++v) everyValue.append(static_cast<std::size_t>(v % 5 + 1), char(v));
  for (const std::string& bytes : {std::string(), std::string("abracadabra"), everyValue}) {
    scratchNames.push_back(SealedFile(bytes));
  }
  // Two whole blocks and a part of a third, each of other counts.
  for (std::size_t i = 0; original.size() < 2 * kBlockSize + 1000; ++i) {
    original += static_cast<char>('a' + (i * i / 7 + original.size() / kBlockSize) % 26);
  }
  const std::string originalName = SealedFile(original);
  const std::string encoded =
      Run({"huffdump", "--encode", "--block-size=64K", "--threads=1", originalName});
  encodedName = SealedFile(encoded);
  // The last byte before the end record is the last block's CRC-32's: the
  // third block no longer checks out.
  std::string damaged = encoded;
  char& crc = damaged[damaged.size() - kEndRecordSize - 1];
  crc = static_cast<char>(crc ^ 0x5a);
  damagedName = SealedFile(damaged);
  scratchNames.push_back(encodedName);
  scratchNames.push_back(damagedName);
  // A folder: it opens, but reading it fails.
  const int folder = open("/", O_RDONLY | O_DIRECTORY);
  FUZZ_REQUIRE(folder >= 0, "open /");
  scratchNames.push_back(NameOf(folder));
  scratchNames.push_back(NameOf(1 << 20));  // Never open: no such file.
  const int null = open("/dev/null", O_RDONLY);
  FUZZ_REQUIRE(null >= 0 && dup2(null, STDIN_FILENO) == STDIN_FILENO, "stdin from /dev/null");
  close(null);
  return 0;
}

// Input: the arguments after the program's name, separated by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{"huffdump"};
  std::string arg;
  for (std::size_t i = 0; i < size && args.size() < 32; ++i) {
    if (data[i] == 0) {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += static_cast<char>(data[i]);
    }
  }
  if (args.size() < 32) args.push_back(arg);

  // Steer the file operand to the scratch files; the vector stays the same
  // in shape, as a path never starts with '-'.
  // The output file of --encode and --decode is steered the same way: no
  // scratch file can be written, and no file can be made where their names
  // lie, so nothing is ever written.
  const auto first = Parse(args);
  if (const auto* options = std::get_if<DumpOptions>(&first)) {
    std::vector<std::string> given{options->file};
    if (options->outputFile) given.push_back(*options->outputFile);
    for (const std::string& name : given) {
      if (name.empty() || name == "-") continue;
      const std::string& to = scratchNames[std::hash<std::string>()(name) % scratchNames.size()];
      for (std::string& a : args) {
        if (a == name) a = to;
      }
    }
  }
  const auto parsed = Parse(args);
  FUZZ_REQUIRE(SameParse(parsed, Parse(args)), "parsing again gives the same answer");
  if (const auto* options = std::get_if<DumpOptions>(&parsed)) {
    // Nothing but the scratch files and standard input is read, and
    // nothing is written but standard output.
    const auto scratch = [](const std::string& name) {
      return std::find(scratchNames.begin(), scratchNames.end(), name) != scratchNames.end();
    };
    if ((!options->file.empty() && options->file != "-" && !scratch(options->file)) ||
        (options->outputFile && !scratch(*options->outputFile))) {
      return 0;
    }
  }

  const auto* options = std::get_if<DumpOptions>(&parsed);
  const bool decodesToOutput = options != nullptr && options->output == DumpOutput::kDecode &&
                               !options->outputFile && !options->help && !options->version;
  std::vector<char*> argv = Argv(args);
  std::ostringstream out;
  std::ostringstream err;
  const int status = HuffdumpMain(static_cast<int>(argv.size()), argv.data(), out, err);
  switch (status) {
    case 0:
      FUZZ_REQUIRE(err.str().empty(), "a success prints no message");
      if (decodesToOutput) {
        FUZZ_REQUIRE(options->file == encodedName && out.str() == original,
                     "only the whole encoding decodes, to its original");
      }
      break;
    case 1:
      // A streaming --decode writes each block once it checked out: on
      // standard output, what was written before the damage stays.
      if (decodesToOutput && options->file == damagedName) {
        FUZZ_REQUIRE(out.str() == original.substr(0, 2 * kBlockSize),
                     "a damaged last block leaves the blocks before it written");
      } else {
        FUZZ_REQUIRE(out.str().empty(), "a failure prints no result");
      }
      FUZZ_REQUIRE(OneLine(err.str()) && err.str().rfind("huffdump: ", 0) == 0,
                   "a failure prints one line that starts with huffdump:");
      break;
    case 2: {
      FUZZ_REQUIRE(out.str().empty(), "a usage error prints no result");
      const std::string message = err.str();
      const std::size_t tryHelp = message.size() - std::string(kDumpTryHelp).size();
      FUZZ_REQUIRE(message.size() > std::string(kDumpTryHelp).size() &&
                       message.compare(tryHelp, std::string::npos, kDumpTryHelp) == 0,
                   "a usage error ends with the pointer to --help");
      FUZZ_REQUIRE(OneLine(message.substr(0, tryHelp)) && message.rfind("huffdump: ", 0) == 0,
                   "a usage error names its problem in one line");
      break;
    }
    default:
      FuzzFail(__FILE__, __LINE__, "the exit status is 0, 1 or 2");
  }
  if (options != nullptr && options->help) {
    FUZZ_REQUIRE(out.str() == kDumpUsage, "--help prints the usage");
  }
  return 0;
}
