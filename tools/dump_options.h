// Command-line options of huffdump.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <variant>

#include "layout/export_formats.h"
#include "layout/forest_layout.h"
#include "model/symbol_unit.h"
#include "model/tie_rules.h"

// What huffdump prints.
enum class DumpOutput {
  kListing,   // the items, as the tree view lists them
  kCodes,     // the code table
  kJson,      // the code table and the forest as one JSON document
  kDocument,  // the forest in one of the export formats (DumpOptions::document)
  kEncode,    // the file's bytes encoded with its canonical code
  kDecode,    // the original bytes of an encoded file
  kStats,     // code-length histogram, Kraft sum, limit costs, block entropies
};

struct DumpOptions {
  // Generate clicks in step mode; none: one click with step mode off.
  std::optional<std::uint64_t> steps;
  DumpOutput output = DumpOutput::kListing;
  // With kDocument: the format written (a row of ExportFormats() with a
  // writer); otherwise null.
  const ExportFormat* document = nullptr;
  // With a value, the code table gives an optimal code of at most this many
  // bits per value instead of the tree's.
  std::optional<int> maxLength;
  // How --svg and --dot lay the tree out: root on top, or root on the left.
  Orientation orientation = Orientation::kDown;
  // What the leaves are: byte values, or the characters of UTF-8 text.
  SymbolUnit symbols = SymbolUnit::kBytes;
  // With --encode: the original bytes per block; with --stats: the bytes
  // per block of the entropy list; none: the default of each.
  std::optional<std::size_t> blockSize;
  // How equal counts are broken when the tree is built.
  TieRule tie = TieRule::kSort;
  // With --encode: one code for the whole file, the one --codes shows.
  bool oneCode = false;
  // With --encode or --decode: the threads that code blocks; none: one per
  // core.
  std::optional<int> threads;
  // With --encode or --decode: the file to write instead of standard output.
  std::optional<std::string> outputFile;
  // With --check: the file of the answer checked against FILE's counts
  // ("-": standard input).
  std::optional<std::string> checkFile;
  // With a value, the leaves are the counts in this file ("-": standard
  // input), written as a table of counts, and there is no FILE.
  std::optional<std::string> countsFile;
  bool help = false;
  bool version = false;
  std::string file;  // "-" reads standard input

  // Every field, so that comparisons cannot leave one out.
  auto Fields() const {
    return std::tie(steps, output, document, maxLength, orientation, symbols, blockSize, tie,
                    oneCode, threads, outputFile, checkFile, countsFile, help, version, file);
  }
};

inline bool operator==(const DumpOptions& a, const DumpOptions& b) {
  return a.Fields() == b.Fields();
}

// The most threads --threads takes.
constexpr int kMaxThreads = 256;

// One line naming what is wrong with the command line.
struct UsageError {
  std::string problem;
};

// The --help text, made from the option table.
extern const std::string kDumpUsage;
extern const char kDumpTryHelp[];
extern const char kDumpVersion[];

// Parses argv[1..argc-1] in the manner of GNU tools: options and the FILE in
// any order, "--" ends the options, "--steps K" and "--steps=K" alike,
// "-h"/"--help" and "--version" win over everything after them. Reentrant:
// each call parses afresh.
std::variant<DumpOptions, UsageError> ParseDumpOptions(int argc, char* const* argv);
