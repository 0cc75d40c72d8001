// Fuzz target for huffdump's command line: any argument vector, run as the
// program runs it, must end with exit status 0, 1 or 2; a usage error (2)
// prints one line naming the problem and then the line that points to
// --help, a failed read (1) one line naming the file, and neither prints
// anything on standard output; a success prints nothing on standard error.
// Parsing the same vector twice gives the same answer.
//
// The file operand is steered to a few inputs the target makes itself, so
// that no run reads whatever lies around: an empty file, a short text, every
// byte value (files in memory), a folder and a name that does not exist.
// Standard input is empty.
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

#include "fuzz/fuzz_check.h"
#include "tools/dump_main.h"
#include "tools/dump_options.h"

namespace {

// The names the file operand is steered to. They name descriptors of this
// process, so nothing is left on disk however the run ends.
std::vector<std::string> scratchNames;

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
  const DumpOptions& x = std::get<DumpOptions>(a);
  const DumpOptions& y = std::get<DumpOptions>(b);
  return x.steps == y.steps && x.output == y.output && x.maxLength == y.maxLength &&
         x.help == y.help && x.version == y.version && x.file == y.file;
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  std::string everyValue;
  for (int v = 0; v < 256; ++v) everyValue.append(static_cast<std::size_t>(v % 5 + 1), char(v));
  for (const std::string& bytes : {std::string(), std::string("abracadabra"), everyValue}) {
    const int fd = memfd_create("fuzz_options_input", 0);
    FUZZ_REQUIRE(fd >= 0, "memfd_create");
    FUZZ_REQUIRE(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()),
                 "write");
    scratchNames.push_back(NameOf(fd));
  }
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
  // The output file of --encode and --decode is steered the same way: every
  // scratch name lies in a folder where no file can be made, so nothing is
  // ever written.
  const auto first = Parse(args);
  if (const auto* options = std::get_if<DumpOptions>(&first)) {
    std::vector<std::string> given{options->file};
    if (options->outputFile) given.push_back(*options->outputFile);
    for (const std::string& name : given) {
      if (name.empty() || name == "-") continue;
      const std::string& to = scratchNames[std::hash<std::string>()(name) % 5];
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

  std::vector<char*> argv = Argv(args);
  std::ostringstream out;
  std::ostringstream err;
  const int status = HuffdumpMain(static_cast<int>(argv.size()), argv.data(), out, err);
  switch (status) {
    case 0:
      FUZZ_REQUIRE(err.str().empty(), "a success prints no message");
      break;
    case 1:
      FUZZ_REQUIRE(out.str().empty(), "a failure prints no result");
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
  if (const auto* options = std::get_if<DumpOptions>(&parsed)) {
    if (options->help) FUZZ_REQUIRE(out.str() == kDumpUsage, "--help prints the usage");
  }
  return 0;
}
