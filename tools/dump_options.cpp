#include "tools/dump_options.h"

#include <getopt.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

#include "coding/block_format.h"
#include "model/block_entropy.h"
#include "tools/printable.h"

const char kDumpUsage[] =
    "Usage: huffdump [OPTION]... FILE\n"
    "\n"
    "Counts the bytes of FILE (standard input when FILE is -) and prints its\n"
    "Huffman code tree, one line per item as the window's tree view shows it\n"
    "(two spaces per depth level).\n"
    "\n"
    "  --steps=K    show the forest after K Generate clicks in step mode\n"
    "               (K = 0: right after the file is opened; K beyond the\n"
    "               number of merges: the complete tree); without it, the\n"
    "               complete tree\n"
    "  --codes      print the code table instead: per byte value that occurs,\n"
    "               tab-separated hex value, count, code length, code and\n"
    "               canonical code ('-' while the forest has several roots);\n"
    "               then, once the tree is complete, a line 'total', total\n"
    "               bytes, encoded bits, average bits per byte and entropy in\n"
    "               bits per byte\n"
    "  --max-length=L  give, in the code table, an optimal code whose codes\n"
    "               are at most L bits long (canonical codes, by package-merge),\n"
    "               and a line 'cost' with the extra bits and percent over the\n"
    "               tree's code; implies --codes unless --json or --encode is\n"
    "               given\n"
    "  --json       print the code table and the forest as one JSON document\n"
    "  --stats      print figures of the complete tree as one JSON document:\n"
    "               the code-length histogram and Kraft sum, the cost of every\n"
    "               length limit, and the entropy of each block of FILE;\n"
    "               FILE is read once, in constant memory but for one number\n"
    "               per block\n"
    "  --tie=sort|leaves-first|parents-first  how equal counts are broken:\n"
    "               sort (the default) orders the roots after each merge;\n"
    "               leaves-first and parents-first keep the leaves, by (count,\n"
    "               value), and the new parents in two queues and take the\n"
    "               smaller front twice per merge, on equal counts the leaves'\n"
    "               or the parents' front; the first taken is the 0-child\n"
    "  --svg        print a picture of the forest as one SVG document\n"
    "  --dot        print the forest as a Graphviz graph (dot -Tsvg renders it)\n"
    "  --symbols=bytes|utf8  what the leaves are: byte values (bytes, the\n"
    "               default), or the characters of FILE read as UTF-8 text\n"
    "               (utf8; a leaf above U+00FF is labelled [U+XXXX]); text that\n"
    "               is not UTF-8 is an error naming the offset of the first bad\n"
    "               byte\n"
    "  --orient=down|right  lay the --svg picture or --dot graph out with the\n"
    "               root on top (down, the default) or on the left (right:\n"
    "               the 0-child above the 1-child, levels as columns)\n"
    "  --encode     write FILE encoded block by block, each block with the\n"
    "               canonical code of the tree of its own byte counts (with\n"
    "               --max-length=L, of the limited code's); the format is\n"
    "               described in docs/encoded-format.md\n"
    "  --block-size=N  with --encode, original bytes per block: 64K to 64M,\n"
    "               with the suffix K (1024) or M (1048576); default 1M;\n"
    "               with --stats, bytes per entropy block: 4K to 16M, default\n"
    "               64K\n"
    "  --one-code   with --encode, one code for the whole FILE, the one that\n"
    "               --codes shows; FILE is read twice, so it cannot be -\n"
    "  --threads=N  with --encode or --decode, code blocks on N threads\n"
    "               (default: one per core); the output is the same for any N\n"
    "  --decode     write the original bytes of FILE, an encoded file; damage\n"
    "               (wrong magic number or version, bad code lengths, a stream\n"
    "               too short, bytes left over, a CRC-32 mismatch) is named on\n"
    "               standard error with exit status 1\n"
    "  -o OUT       with --encode or --decode, write to OUT instead of standard\n"
    "               output; a file OUT is replaced only once everything checked\n"
    "               out (through a symbolic link, the file it leads to); a\n"
    "               device or a pipe is written to as it comes\n"
    "  -h, --help   print this text and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 when FILE cannot be opened or read, OUT\n"
    "cannot be written or an encoded FILE is damaged, 2 on a usage error.\n";

const char kDumpTryHelp[] = "Try 'huffdump --help'.\n";

const char kDumpVersion[] = "huffdump (huffview) " HUFF_VERSION "\n";

namespace {

enum LongOnly {
  kSteps = 256,
  kCodes,
  kJson,
  kSvg,
  kDot,
  kMaxLength,
  kOrient,
  kVersion,
  kEncode,
  kDecode,
  kSymbols,
  kBlockSize,
  kOneCode,
  kThreads,
  kStats,
  kTie
};

const option kLongOptions[] = {
    {"steps", required_argument, nullptr, kSteps},
    {"codes", no_argument, nullptr, kCodes},
    {"json", no_argument, nullptr, kJson},
    {"svg", no_argument, nullptr, kSvg},
    {"dot", no_argument, nullptr, kDot},
    {"max-length", required_argument, nullptr, kMaxLength},
    {"orient", required_argument, nullptr, kOrient},
    {"encode", no_argument, nullptr, kEncode},
    {"decode", no_argument, nullptr, kDecode},
    {"symbols", required_argument, nullptr, kSymbols},
    {"block-size", required_argument, nullptr, kBlockSize},
    {"one-code", no_argument, nullptr, kOneCode},
    {"threads", required_argument, nullptr, kThreads},
    {"stats", no_argument, nullptr, kStats},
    {"tie", required_argument, nullptr, kTie},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

bool ParseCount(const char* text, std::uint64_t& value) {
  if (*text < '0' || *text > '9') return false;
  char* end = nullptr;
  errno = 0;
  const unsigned long long parsed = std::strtoull(text, &end, 10);
  if (errno != 0 || *end != '\0') return false;
  value = parsed;
  return true;
}

// A count with an optional suffix K (2^10) or M (2^20).
bool ParseSize(const std::string& text, std::uint64_t& value) {
  std::string digits = text;
  std::uint64_t unit = 1;
  if (!digits.empty() && (digits.back() == 'K' || digits.back() == 'M')) {
    unit = digits.back() == 'K' ? std::uint64_t{1} << 10 : std::uint64_t{1} << 20;
    digits.pop_back();
  }
  if (!ParseCount(digits.c_str(), value) || value > (std::uint64_t{1} << 40)) return false;
  value *= unit;
  return true;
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

  DumpOptions options;
  bool outputChosen = false;
  bool tieGiven = false;
  std::optional<std::string> blockSizeText;
  const auto choose = [&](DumpOutput output, const char* name) -> std::optional<UsageError> {
    if (outputChosen && options.output != output) {
      return UsageError{std::string("--") + name + " cannot be combined with another output"};
    }
    outputChosen = true;
    options.output = output;
    return std::nullopt;
  };
  for (;;) {
    const int c = getopt_long(argc, args.data(), ":ho:", kLongOptions, nullptr);
    if (c == -1) break;
    // The argument that getopt_long has just consumed (for ':' and '?').
    const std::string given = args[static_cast<std::size_t>(optind - 1)];
    switch (c) {
      case 'h':
        options.help = true;
        return options;
      case kVersion:
        options.version = true;
        return options;
      case kCodes:
        if (auto error = choose(DumpOutput::kCodes, "codes")) return *error;
        break;
      case kJson:
        if (auto error = choose(DumpOutput::kJson, "json")) return *error;
        break;
      case kSvg:
        if (auto error = choose(DumpOutput::kSvg, "svg")) return *error;
        break;
      case kDot:
        if (auto error = choose(DumpOutput::kDot, "dot")) return *error;
        break;
      case kEncode:
        if (auto error = choose(DumpOutput::kEncode, "encode")) return *error;
        break;
      case kDecode:
        if (auto error = choose(DumpOutput::kDecode, "decode")) return *error;
        break;
      case kStats:
        if (auto error = choose(DumpOutput::kStats, "stats")) return *error;
        break;
      case kTie: {
        const std::string value = optarg;
        if (value == "sort") {
          options.tie = TieRule::kSort;
        } else if (value == "leaves-first") {
          options.tie = TieRule::kLeavesFirst;
        } else if (value == "parents-first") {
          options.tie = TieRule::kParentsFirst;
        } else {
          return UsageError{"invalid tie rule '" + Printable(value) +
                            "' (sort, leaves-first or parents-first)"};
        }
        tieGiven = true;
        break;
      }
      case 'o':
        options.outputFile = optarg;
        break;
      case kMaxLength: {
        std::uint64_t bits = 0;
        if (!ParseCount(optarg, bits) || bits > 0x7fffffff) {
          return UsageError{"invalid code length limit '" + Printable(optarg) + "'"};
        }
        options.maxLength = static_cast<int>(bits);
        break;
      }
      case kBlockSize:
        // Its range depends on the output, known only once all are read.
        blockSizeText = optarg;
        break;
      case kOneCode:
        options.oneCode = true;
        break;
      case kThreads: {
        std::uint64_t threads = 0;
        if (!ParseCount(optarg, threads) || threads < 1 || threads > kMaxThreads) {
          return UsageError{"invalid number of threads '" + Printable(optarg) + "' (1 to " +
                            std::to_string(kMaxThreads) + ")"};
        }
        options.threads = static_cast<int>(threads);
        break;
      }
      case kOrient: {
        const std::string value = optarg;
        if (value == "down") {
          options.orientation = Orientation::kDown;
        } else if (value == "right") {
          options.orientation = Orientation::kRight;
        } else {
          return UsageError{"invalid orientation '" + Printable(value) + "' (down or right)"};
        }
        break;
      }
      case kSymbols: {
        const std::string value = optarg;
        if (value == "bytes") {
          options.symbols = SymbolUnit::kBytes;
        } else if (value == "utf8") {
          options.symbols = SymbolUnit::kCharacters;
        } else {
          return UsageError{"invalid symbol unit '" + Printable(value) + "' (bytes or utf8)"};
        }
        break;
      }
      case kSteps: {
        std::uint64_t k = 0;
        if (!ParseCount(optarg, k)) {
          return UsageError{"invalid number of steps '" + Printable(optarg) + "'"};
        }
        options.steps = k;
        break;
      }
      case ':':
        return UsageError{"option '" + Printable(given.substr(0, given.find('='))) +
                          "' requires an argument"};
      default:
        if (optopt != 0) {
          return UsageError{"invalid option -- '" +
                            Printable(std::string(1, static_cast<char>(optopt))) + "'"};
        }
        return UsageError{"unrecognized option '" + Printable(given) + "'"};
    }
  }
  const bool coding =
      options.output == DumpOutput::kEncode || options.output == DumpOutput::kDecode;
  if (options.maxLength) {
    if (!outputChosen) options.output = DumpOutput::kCodes;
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
  if (tieGiven && coding) {
    return UsageError{std::string("--tie cannot be combined with --") +
                      (options.output == DumpOutput::kEncode ? "encode" : "decode")};
  }
  if (options.outputFile && !coding) return UsageError{"-o needs --encode or --decode"};
  if (blockSizeText) {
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
  if (operands == 0) return UsageError{"missing FILE operand"};
  if (operands > 1) {
    return UsageError{"extra operand '" + Printable(args[static_cast<std::size_t>(optind) + 1]) +
                      "'"};
  }
  options.file = args[static_cast<std::size_t>(optind)];
  if (options.oneCode && options.file == "-") {
    return UsageError{"--one-code reads FILE twice, which standard input cannot be"};
  }
  return options;
}
