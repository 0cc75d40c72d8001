#include "tools/dump_options.h"

#include <getopt.h>

#include <optional>
#include <string>
#include <vector>

#include "coding/block_format.h"
#include "model/block_entropy.h"
#include "tools/dump_option_table.h"
#include "tools/printable.h"

const std::string kDumpUsage = DumpUsageText();

const char kDumpTryHelp[] = "Try 'huffdump --help'.\n";

const char kDumpVersion[] = "huffdump (huffview) " HUFF_VERSION "\n";

namespace {

// Long-only options get getopt_long codes past every character.
constexpr int kFirstLongOnly = 256;

// getopt_long's array and its string of short options, from the table.
struct GetoptTables {
  std::vector<option> longOptions;
  std::string shortOptions;
};

GetoptTables MakeGetoptTables() {
  // ':' first: a missing argument is told apart from an unknown option.
  GetoptTables tables{{}, ":"};
  const std::vector<DumpOption>& rows = DumpOptionTable();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DumpOption& row = rows[i];
    const int hasArgument = row.argument.empty() ? no_argument : required_argument;
    if (row.shortName != 0) {
      tables.shortOptions += row.shortName;
      if (hasArgument == required_argument) tables.shortOptions += ':';
    }
    if (row.longName != nullptr) {
      const int code = row.shortName != 0 ? row.shortName : kFirstLongOnly + static_cast<int>(i);
      tables.longOptions.push_back({row.longName, hasArgument, nullptr, code});
    }
  }
  tables.longOptions.push_back({nullptr, 0, nullptr, 0});
  return tables;
}

// The row that getopt_long's code `c` stands for, or null.
const DumpOption* RowOf(int c) {
  const std::vector<DumpOption>& rows = DumpOptionTable();
  if (c >= kFirstLongOnly) return &rows[static_cast<std::size_t>(c - kFirstLongOnly)];
  for (const DumpOption& row : rows) {
    if (row.shortName != 0 && row.shortName == c) return &row;
  }
  return nullptr;
}

}  // namespace

std::variant<DumpOptions, UsageError> ParseDumpOptions(int argc, char* const* argv) {
  // getopt_long keeps its state in globals: 0 makes it start afresh, and its
  // own messages are replaced by ours.
  optind = 0;
  opterr = 0;
  // getopt_long may permute the arguments; it works on a copy.
  std::vector<char*> args(argv, argv + argc);
  args.push_back(nullptr);

  static const GetoptTables tables = MakeGetoptTables();
  DumpParse parse;
  DumpOptions& options = parse.options;
  for (;;) {
    const int c = getopt_long(argc, args.data(), tables.shortOptions.c_str(),
                              tables.longOptions.data(), nullptr);
    if (c == -1) break;
    // The argument that getopt_long has just consumed (for ':' and '?').
    const std::string given = args[static_cast<std::size_t>(optind - 1)];
    if (c == ':') {
      return UsageError{"option '" + Printable(given.substr(0, given.find('='))) +
                        "' requires an argument"};
    }
    const DumpOption* row = c == '?' ? nullptr : RowOf(c);
    if (row == nullptr) {
      // A long option given an argument it does not take: optopt is then
      // its code, not a character.
      if (optopt != 0 && given.rfind("--", 0) == 0) {
        return UsageError{"option '" + Printable(given.substr(0, given.find('='))) +
                          "' doesn't allow an argument"};
      }
      if (optopt != 0) {
        return UsageError{"invalid option -- '" +
                          Printable(std::string(1, static_cast<char>(optopt))) + "'"};
      }
      return UsageError{"unrecognized option '" + Printable(given) + "'"};
    }
    if (auto error = row->set(parse, *row, optarg)) return *error;
    // --help and --version win over everything after them.
    if (options.help || options.version) return options;
  }
  const bool coding =
      options.output == DumpOutput::kEncode || options.output == DumpOutput::kDecode;
  // --check prints its own report, of the complete trees of every rule.
  if (options.checkFile) {
    if (parse.outputChosen && options.output != DumpOutput::kJson) {
      return UsageError{"--check cannot be combined with an output other than --json"};
    }
    if (options.steps) return UsageError{"--check cannot be combined with --steps"};
    if (options.maxLength) return UsageError{"--check cannot be combined with --max-length"};
    if (parse.tieGiven) return UsageError{"--check cannot be combined with --tie"};
    if (options.checkFile->empty()) return UsageError{"--check needs a file name"};
  }
  if (options.maxLength) {
    if (!parse.outputChosen) options.output = DumpOutput::kCodes;
    if (options.output == DumpOutput::kDecode) {
      return UsageError{"--max-length cannot be combined with --decode"};
    }
    if (options.output != DumpOutput::kCodes && options.output != DumpOutput::kJson &&
        options.output != DumpOutput::kEncode) {
      return UsageError{"--max-length needs the code table (--codes or --json)"};
    }
  }
  if (coding && options.steps) {
    return UsageError{std::string("--steps cannot be combined with --") +
                      (options.output == DumpOutput::kEncode ? "encode" : "decode")};
  }
  if (coding && options.symbols == SymbolUnit::kCharacters) {
    return UsageError{std::string("--symbols=utf8 cannot be combined with --") +
                      (options.output == DumpOutput::kEncode ? "encode" : "decode")};
  }
  if (options.output == DumpOutput::kStats && options.steps) {
    return UsageError{"--stats cannot be combined with --steps"};
  }
  if (parse.tieGiven && coding) {
    return UsageError{std::string("--tie cannot be combined with --") +
                      (options.output == DumpOutput::kEncode ? "encode" : "decode")};
  }
  if (options.outputFile && !coding) return UsageError{"-o needs --encode or --decode"};
  if (const auto& blockSizeText = parse.blockSizeText) {
    const bool stats = options.output == DumpOutput::kStats;
    if (options.output != DumpOutput::kEncode && !stats) {
      return UsageError{"--block-size needs --encode or --stats"};
    }
    const std::uint64_t least = stats ? kMinEntropyBlock : kMinBlockSize;
    const std::uint64_t most = stats ? kMaxEntropyBlock : kMaxBlockSize;
    std::uint64_t size = 0;
    if (!ParseSize(*blockSizeText, size) || size < least || size > most) {
      return UsageError{"invalid block size '" + Printable(*blockSizeText) +
                        (stats ? "' (4K to 16M)" : "' (64K to 64M)")};
    }
    options.blockSize = static_cast<std::size_t>(size);
  }
  if (options.oneCode && options.output != DumpOutput::kEncode) {
    return UsageError{"--one-code needs --encode"};
  }
  if (options.threads && !coding) return UsageError{"--threads needs --encode or --decode"};
  if (options.outputFile && options.outputFile->empty()) {
    return UsageError{"-o needs a file name"};
  }
  const int operands = argc - optind;
  if (options.countsFile) {
    if (coding) {
      return UsageError{std::string("--counts cannot be combined with --") +
                        (options.output == DumpOutput::kEncode ? "encode" : "decode")};
    }
    if (parse.symbolsGiven) {
      return UsageError{"--counts cannot be combined with --symbols (the counts name their unit)"};
    }
    if (options.blockSize) return UsageError{"--block-size cannot be combined with --counts"};
    if (options.checkFile == "-" && options.countsFile == "-") {
      return UsageError{"--check=- and --counts=- cannot both be standard input"};
    }
    if (operands > 0) {
      return UsageError{"--counts cannot be combined with FILE '" +
                        Printable(args[static_cast<std::size_t>(optind)]) + "'"};
    }
    return options;
  }
  if (operands == 0) return UsageError{"missing FILE operand"};
  if (operands > 1) {
    return UsageError{"extra operand '" + Printable(args[static_cast<std::size_t>(optind) + 1]) +
                      "'"};
  }
  options.file = args[static_cast<std::size_t>(optind)];
  if (options.checkFile == "-" && options.file == "-") {
    return UsageError{"--check=- and FILE - cannot both be standard input"};
  }
  if (options.oneCode && options.file == "-") {
    return UsageError{"--one-code reads FILE twice, which standard input cannot be"};
  }
  return options;
}
