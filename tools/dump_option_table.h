// huffdump's options, one row each: the option's names, its argument, its
// help text and how it sets DumpOptions. getopt_long's array, the parse and
// the --help text are all made from the rows, so that they cannot drift
// apart: a new option is one more row, plus a rule in ParseDumpOptions when
// it depends on other options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/dump_options.h"

// What the parse has gathered so far.
struct DumpParse {
  DumpOptions options;
  bool outputChosen = false;  // An output option was given.
  bool tieGiven = false;      // --tie was given, even as --tie=sort.
  bool symbolsGiven = false;  // --symbols was given.
  // --block-size's text: its range depends on the output, known only once
  // every option is read.
  std::optional<std::string> blockSizeText;
};

struct DumpOption {
  const char* longName = nullptr;  // Without "--"; null for a short-only option.
  char shortName = 0;              // 0 for a long-only option.
  std::string argument;            // Its name in the help ("K", "OUT"); empty: none.
  std::string help;                // Lines separated by '\n', not indented.
  // Records the option in `parse`; `argument` is null when it takes none.
  // Returns what is wrong with the argument, if anything.
  std::optional<UsageError> (*set)(DumpParse& parse, const DumpOption& option,
                                   const char* argument) = nullptr;
  // The long name lines up under the long name of the row above, as
  // --version under "-h, --help".
  bool alignedLong = false;
};

// A decimal count of digits only (no sign, no space) that fits in 64 bits.
bool ParseCount(const char* text, std::uint64_t& value);

// A count up to 2^40 with an optional suffix K (2^10) or M (2^20).
bool ParseSize(const std::string& text, std::uint64_t& value);

// Every option, in the order --help lists them.
const std::vector<DumpOption>& DumpOptionTable();

// The option as --help and messages write it: "--codes", "-o".
std::string OptionName(const DumpOption& option);

// The whole --help text: the synopsis, then each row's names, argument and
// help, then the exit status.
std::string DumpUsageText();
