/*
 * Holds the command line's options as rows and, for each kind of row, a setter that checks the
 * argument and records it in the parse state. A setter judges its own argument and, for outputs,
 * clashes with an output chosen earlier; rules that depend on other options wait until the whole
 * line is read, helped by the flags kept in that state. The rows are built once, on first use, and
 * the help text is laid out from the same rows. Two strict number parsers serve the setters and
 * the later block size check.
 */
#include "tools/dump_option_table.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "layout/export_formats.h"
#include "model/tie_rules.h"
#include "tools/printable.h"

namespace {

using SetResult = std::optional<UsageError>;

// One instance per output kind gives plain functions that fit the row's function pointer, with the
// output fixed at compile time. Repeating an option is accepted: --codes --codes passes, while
// --codes --json is refused at --json.
template <DumpOutput kOutput>
SetResult ChooseOutput(DumpParse& parse, const DumpOption& option, const char* /*argument*/) {
  // The flag is needed because options.output holds a value even before an option has chosen one.
  if (parse.outputChosen && parse.options.output != kOutput) {
    return UsageError{OptionName(option) + " cannot be combined with another output"};
  }
  parse.outputChosen = true;
  parse.options.output = kOutput;
  return std::nullopt;
}

// An export format's option, whose row is named as the format.
SetResult ChooseDocument(DumpParse& parse, const DumpOption& option, const char* /*argument*/) {
  // The lookup relies on MakeTable having used the format's name as the row's long name.
  const ExportFormat* format = FindExportFormat(option.longName);
  // All export formats share the output kDocument, so the format is compared too; without that, a
  // second, different format would silently replace the first.
  if (parse.outputChosen &&
      (parse.options.output != DumpOutput::kDocument || parse.options.document != format)) {
    return UsageError{OptionName(option) + " cannot be combined with another output"};
  }
  parse.outputChosen = true;
  parse.options.output = DumpOutput::kDocument;
  parse.options.document = format;
  return std::nullopt;
}

// Any count that fits in 64 bits is accepted, since a K beyond the number of merges means the
// complete tree. Given twice, the last value holds.
SetResult SetSteps(DumpParse& parse, const DumpOption& /*option*/, const char* argument) {
  std::uint64_t k = 0;
  if (!ParseCount(argument, k)) {
    return UsageError{"invalid number of steps '" + Printable(argument) + "'"};
  }
  parse.options.steps = k;
  return std::nullopt;
}

SetResult SetMaxLength(DumpParse& parse, const DumpOption& /*option*/, const char* argument) {
  std::uint64_t bits = 0;
  // ParseCount lets through values up to 2^64-1, so this bound, the largest 32-bit int, keeps the
  // cast below from changing the number. There is no lower bound here, because the least workable
  // limit depends on how many symbols occur.
  if (!ParseCount(argument, bits) || bits > 0x7fffffff) {
    return UsageError{"invalid code length limit '" + Printable(argument) + "'"};
  }
  parse.options.maxLength = static_cast<int>(bits);
  return std::nullopt;
}

// The error message lists the names from the tie rule table itself, so a new rule shows up in it
// without a change here.
SetResult SetTie(DumpParse& parse, const DumpOption& /*option*/, const char* argument) {
  const TieRuleRow* row = FindTieRule(argument);
  if (row == nullptr) {
    return UsageError{"invalid tie rule '" + Printable(argument) + "' (" +
                      TieRuleNames(", ", " or ") + ")"};
  }
  parse.options.tie = row->rule;
  // Needed because the rule alone cannot show that the option was given: --encode --tie=sort is
  // refused although sort is the default.
  parse.tieGiven = true;
  return std::nullopt;
}

SetResult SetSymbols(DumpParse& parse, const DumpOption& /*option*/, const char* argument) {
  const std::string value = argument;
  if (value == "bytes") {
    parse.options.symbols = SymbolUnit::kBytes;
  } else if (value == "utf8") {
    parse.options.symbols = SymbolUnit::kCharacters;
  } else {
    return UsageError{"invalid symbol unit '" + Printable(value) + "' (bytes or utf8)"};
  }
  // Set for either unit, so that --counts can refuse even --symbols=bytes.
  parse.symbolsGiven = true;
  return std::nullopt;
}

// The counts' own rows.
SetResult SetCounts(DumpParse& parse, const DumpOption& /*option*/, const char* argument) {
  // An empty name is refused at once here, whereas --check and -o store theirs and leave the test
  // to ParseDumpOptions.
  if (*argument == '\0') return UsageError{"--counts needs a file name"};
  parse.options.countsFile = argument;
  return std::nullopt;
}

// Sets no flag in the parse state, as ParseDumpOptions has no rule that asks whether an
// orientation was given.
SetResult SetOrient(DumpParse& parse, const DumpOption& /*option*/, const char* argument) {
  const std::string value = argument;
  if (value == "down") {
    parse.options.orientation = Orientation::kDown;
  } else if (value == "right") {
    parse.options.orientation = Orientation::kRight;
  } else {
    return UsageError{"invalid orientation '" + Printable(value) + "' (down or right)"};
  }
  return std::nullopt;
}

// Only the last text given is ever judged: --block-size=x --block-size=1M passes, whereas
// --threads=x fails on the spot.
SetResult SetBlockSize(DumpParse& parse, const DumpOption& /*option*/, const char* argument) {
  parse.blockSizeText = argument;
  return std::nullopt;
}

SetResult SetOneCode(DumpParse& parse, const DumpOption& /*option*/, const char* /*argument*/) {
  parse.options.oneCode = true;
  return std::nullopt;
}

SetResult SetThreads(DumpParse& parse, const DumpOption& /*option*/, const char* argument) {
  std::uint64_t threads = 0;
  // The || order matters: threads is compared only after a successful parse. The upper bound also
  // has to hold before the cast to int below.
  if (!ParseCount(argument, threads) || threads < 1 || threads > kMaxThreads) {
    return UsageError{"invalid number of threads '" + Printable(argument) + "' (1 to " +
                      std::to_string(kMaxThreads) + ")"};
  }
  parse.options.threads = static_cast<int>(threads);
  return std::nullopt;
}

// Takes an empty name too. ParseDumpOptions refuses it, but only after checking that there is
// something to encode or decode, so that complaint comes first.
SetResult SetOutputFile(DumpParse& parse, const DumpOption& /*option*/, const char* argument) {
  parse.options.outputFile = argument;
  return std::nullopt;
}

// --check: the answer's file; its rules against other options are checked
// once every option is read.
SetResult SetCheck(DumpParse& parse, const DumpOption& /*option*/, const char* argument) {
  parse.options.checkFile = argument;
  return std::nullopt;
}

// ParseDumpOptions returns as soon as this is set. An error in an earlier option still comes
// first: --steps=x --help reports the steps.
SetResult SetHelp(DumpParse& parse, const DumpOption& /*option*/, const char* /*argument*/) {
  parse.options.help = true;
  return std::nullopt;
}

SetResult SetVersion(DumpParse& parse, const DumpOption& /*option*/, const char* /*argument*/) {
  parse.options.version = true;
  return std::nullopt;
}

// The order of the rows is the order of the help text, and a row's index also becomes its
// getopt_long code. Rows can be moved freely, since both are derived afresh from the table.
std::vector<DumpOption> MakeTable() {
  std::vector<DumpOption> rows;
  // An empty argument name means that the option takes no argument, and its setter is then handed
  // a null pointer. A setter that reads its argument therefore needs a row with a name here.
  const auto add = [&rows](const char* longName, char shortName, std::string argument,
                           std::string help, auto set) {
    DumpOption row;
    row.longName = longName;
    row.shortName = shortName;
    row.argument = std::move(argument);
    row.help = std::move(help);
    row.set = set;
    rows.push_back(std::move(row));
  };
  add("steps", 0, "K",
      "show the forest after K Generate clicks in step mode\n"
      "(K = 0: right after the file is opened; K beyond the\n"
      "number of merges: the complete tree); without it, the\n"
      "complete tree",
      SetSteps);
  add("codes", 0, "",
      "print the code table instead: per byte value that occurs,\n"
      "tab-separated hex value, count, code length, code and\n"
      "canonical code ('-' while the forest has several roots);\n"
      "then, once the tree is complete, a line 'total', total\n"
      "bytes, encoded bits, average bits per byte and entropy in\n"
      "bits per byte",
      ChooseOutput<DumpOutput::kCodes>);
  add("max-length", 0, "L",
      "give, in the code table, an optimal code whose codes\n"
      "are at most L bits long (canonical codes, by package-merge),\n"
      "and a line 'cost' with the extra bits and percent over the\n"
      "tree's code; implies --codes unless --json or --encode is\n"
      "given",
      SetMaxLength);
  add("json", 0, "", "print the code table and the forest as one JSON document",
      ChooseOutput<DumpOutput::kJson>);
  add("stats", 0, "",
      "print figures of the complete tree as one JSON document:\n"
      "the code-length histogram and Kraft sum, the cost of every\n"
      "length limit, and the entropy of each block of FILE;\n"
      "FILE is read once, in constant memory but for one number\n"
      "per block",
      ChooseOutput<DumpOutput::kStats>);
  add("check", 0, "ANSWER",
      "check a pupil's answer in the file ANSWER (- for standard\n"
      "input) against the counts of FILE, and print the report\n"
      "(in Japanese, as the window's 答え合わせ says it): a code\n"
      "table of 'symbol code' lines ('a 0', 'U+0020 10', '0x0A\n"
      "110') or a listing as huffdump prints it; the symbols\n"
      "missing or extra, the first prefix pair, the Kraft sum,\n"
      "the total bits against the least and the tie rules that\n"
      "give these code lengths; with --json, as one JSON\n"
      "document; exit status 0 only for a prefix-free code of the\n"
      "least total",
      SetCheck);
  add("tie", 0, TieRuleNames("|", "|"),
      "how equal counts are broken:\n"
      "sort (the default) orders the roots after each merge;\n"
      "leaves-first and parents-first keep the leaves, by (count,\n"
      "value), and the new parents in two queues and take the\n"
      "smaller front twice per merge, on equal counts the leaves'\n"
      "or the parents' front; the first taken is the 0-child",
      SetTie);
  // The row keeps a pointer into format.name, not a copy, so the loop variable has to be a
  // reference and the list of formats has to outlive the table. A format without a writer gets no
  // option.
  for (const ExportFormat& format : ExportFormats()) {
    if (format.writer != nullptr) add(format.name.c_str(), 0, "", format.dumpHelp, ChooseDocument);
  }
  add("symbols", 0, "bytes|utf8",
      "what the leaves are: byte values (bytes, the\n"
      "default), or the characters of FILE read as UTF-8 text\n"
      "(utf8; a leaf above U+00FF is labelled [U+XXXX]); text that\n"
      "is not UTF-8 is an error naming the offset of the first bad\n"
      "byte",
      SetSymbols);
  add("counts", 0, "COUNTS",
      "take the leaves from the table of counts in the file\n"
      "COUNTS (- for standard input) instead of counting a FILE:\n"
      "'a:45 b:13', or one pair 'symbol count', 'symbol,count' or\n"
      "'symbol<TAB>count' per line; a symbol is one character,\n"
      "U+XXXX, or a byte 0xNN (then every symbol is a byte); a\n"
      "count is 1 to 2^63-1; a bad table is named on standard\n"
      "error with its line and exit status 1",
      SetCounts);
  add("orient", 0, "down|right",
      "lay the --svg picture or --dot graph out with the\n"
      "root on top (down, the default) or on the left (right:\n"
      "the 0-child above the 1-child, levels as columns)",
      SetOrient);
  add("encode", 0, "",
      "write FILE encoded block by block, each block with the\n"
      "canonical code of the tree of its own byte counts (with\n"
      "--max-length=L, of the limited code's); the format is\n"
      "described in docs/encoded-format.md",
      ChooseOutput<DumpOutput::kEncode>);
  add("block-size", 0, "N",
      "with --encode, original bytes per block: 64K to 64M,\n"
      "with the suffix K (1024) or M (1048576); default 1M;\n"
      "with --stats, bytes per entropy block: 4K to 16M, default\n"
      "64K",
      SetBlockSize);
  add("one-code", 0, "",
      "with --encode, one code for the whole FILE, the one that\n"
      "--codes shows; FILE is read twice, so it cannot be -",
      SetOneCode);
  add("threads", 0, "N",
      "with --encode or --decode, code blocks on N threads\n"
      "(default: one per core); the output is the same for any N",
      SetThreads);
  add("decode", 0, "",
      "write the original bytes of FILE, an encoded file; damage\n"
      "(wrong magic number or version, bad code lengths, a stream\n"
      "too short, bytes left over, a CRC-32 mismatch) is named on\n"
      "standard error with exit status 1",
      ChooseOutput<DumpOutput::kDecode>);
  // With no long name, the row gets no entry in getopt_long's array, and messages call it -o.
  add(nullptr, 'o', "OUT",
      "with --encode or --decode, write to OUT instead of standard\n"
      "output; a file OUT is replaced only once everything checked\n"
      "out (through a symbolic link, the file it leads to); a\n"
      "device or a pipe is written to as it comes",
      SetOutputFile);
  add("help", 'h', "", "print this text and exit", SetHelp);
  add("version", 0, "", "print the version and exit", SetVersion);
  // Applies to the row just added, so it has to stay directly after --version; a row added in
  // between would be the one indented.
  rows.back().alignedLong = true;
  return rows;
}

// The left column of an option's first help line: "--steps=K", "-o OUT",
// "-h, --help".
std::string Synopsis(const DumpOption& option) {
  std::string text;
  if (option.shortName != 0) text = std::string("-") + option.shortName;
  if (option.longName == nullptr) {
    return option.argument.empty() ? text : text + " " + option.argument;
  }
  if (option.shortName != 0) text += ", ";
  // Four spaces are as wide as "-h, ", which puts --version exactly under --help. They replace the
  // text so far, so a short name on such a row would not be shown.
  if (option.alignedLong) text = "    ";
  text += std::string("--") + option.longName;
  return option.argument.empty() ? text : text + "=" + option.argument;
}

}  // namespace

// On failure `value` is left as it was.
bool ParseCount(const char* text, std::uint64_t& value) {
  // strtoull would skip leading spaces and accept a sign, even turning "-1" into a huge number.
  // Requiring a digit first rules these out, and the empty string with them.
  if (*text < '0' || *text > '9') return false;
  char* end = nullptr;
  // strtoull does not clear errno on success, so a stale value would look like an overflow.
  // 18446744073709551616, which is 2^64, sets it and is refused.
  errno = 0;
  const unsigned long long parsed = std::strtoull(text, &end, 10);
  // Text after the digits leaves `end` short of the terminator, so "12x" and "0x10" are refused.
  if (errno != 0 || *end != '\0') return false;
  value = parsed;
  return true;
}

// A count with an optional suffix K (2^10) or M (2^20).
bool ParseSize(const std::string& text, std::uint64_t& value) {
  std::string digits = text;
  std::uint64_t unit = 1;
  // Takes off one suffix at most: "64K" becomes 64 x 1024 = 65536, while "K" and "1KK" leave text
  // that ParseCount refuses.
  if (!digits.empty() && (digits.back() == 'K' || digits.back() == 'M')) {
    unit = digits.back() == 'K' ? std::uint64_t{1} << 10 : std::uint64_t{1} << 20;
    digits.pop_back();
  }
  // The limit applies to the number before the suffix. With the largest unit the product is at
  // most 2^40 x 2^20 = 2^60, so the multiplication below cannot overflow. When this limit is what
  // fails, `value` has already been overwritten.
  if (!ParseCount(digits.c_str(), value) || value > (std::uint64_t{1} << 40)) return false;
  value *= unit;
  return true;
}

// A static inside the function is built on the first call, so the table is ready even for a global
// initialised before main(). It does not change afterwards, so pointers to its rows and their
// names stay valid.
const std::vector<DumpOption>& DumpOptionTable() {
  static const std::vector<DumpOption> table = MakeTable();
  return table;
}

std::string OptionName(const DumpOption& option) {
  return option.longName != nullptr ? std::string("--") + option.longName
                                    : std::string("-") + option.shortName;
}

std::string DumpUsageText() {
  // Help text starts in this column; a longer synopsis pushes its first
  // line two spaces past it.
  constexpr std::size_t kHelpColumn = 15;
  std::string text =
      "Usage: huffdump [OPTION]... FILE\n"
      "  or:  huffdump [OPTION]... --counts=COUNTS\n"
      "\n"
      "Counts the bytes of FILE (standard input when FILE is -) and prints its\n"
      "Huffman code tree, one line per item as the window's tree view shows it\n"
      "(two spaces per depth level).\n"
      "\n";
  for (const DumpOption& option : DumpOptionTable()) {
    std::string line = "  " + Synopsis(option);
    // "  --steps=K" has 11 characters and gets 4 spaces, so its help starts at column 15. "
    // --max-length=L" has 16 and gets 2, so its first help line starts at column 18.
    line += std::string(line.size() + 2 <= kHelpColumn ? kHelpColumn - line.size() : 2, ' ');
    // Each line break is followed by the indent of the help column. A help text ending in a line
    // break would therefore leave a line of spaces behind.
    for (const char c : option.help) {
      line += c;
      if (c == '\n') line += std::string(kHelpColumn, ' ');
    }
    text += line + '\n';
  }
  text +=
      "\n"
      "Exit status: 0 on success, 1 when FILE or COUNTS cannot be opened or\n"
      "read, COUNTS is not a table of counts, OUT cannot be written or an\n"
      "encoded FILE is damaged, 2 on a usage error; with --check, 1 also when\n"
      "ANSWER cannot be read or is not a prefix-free code of the least total.\n";
  return text;
}
