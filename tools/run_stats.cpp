#include "tools/run_stats.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/block_entropy.h"
#include "model/census.h"
#include "model/character_census.h"
#include "model/code_stats.h"
#include "model/listing.h"
#include "model/stream_reading.h"
#include "model/text_sink.h"
#include "model/tie_rules.h"
#include "model/tree_sink.h"
#include "tools/counts_input.h"
#include "tools/open_input.h"
#include "tools/printable.h"

namespace {

using json = nlohmann::ordered_json;

int Fail(std::ostream& err, const std::string& file, const std::string& reason) {
  err << "huffdump: " << Printable(file) << ": " << reason << '\n';
  return 1;
}

json Bits(WideCount bits) {
  if (bits <= std::numeric_limits<std::uint64_t>::max()) return static_cast<std::uint64_t>(bits);
  return static_cast<double>(bits);
}

json LengthsObject(Forest& forest, std::vector<Count>& counts, int& longest) {
  DiscardingSink sink;
  ListRoots(forest, sink);
  std::vector<int> lengths;
  for (std::int32_t i = 0; i < forest.UsedSlots; ++i) {
    const HuffNode& node = forest.NodePool[static_cast<std::size_t>(i)];
    if (node.left != nullptr) continue;
    lengths.push_back(static_cast<int>(node.code.size()));
    counts.push_back(node.cnt);
  }
  json histogram = json::array();
  longest = 0;
  if (lengths.size() >= 2) {
    for (const LengthBin& bin : LengthHistogram(lengths)) {
      histogram.push_back({{"length", bin.length}, {"symbols", bin.symbols}});
      longest = bin.length;
    }
  }
  const auto kraft = KraftSum(lengths);
  return {{"histogram", std::move(histogram)},
          {"kraft", kraft ? json(FractionText(*kraft)) : json(nullptr)}};
}

// `value` as dump(2) writes it, every line after the first indented by
// `depth` more spaces, to sit inside a document at that depth.
std::string Indented(const json& value, int depth = 2) {
  const std::string text = value.dump(2);
  std::string result;
  for (const char c : text) {
    result += c;
    if (c == '\n') result.append(static_cast<std::size_t>(depth), ' ');
  }
  return result;
}

// The document's members before "blocks": the complete tree's code
// lengths and the cost of every length limit, as dump(2) writes them.
std::string LengthsAndLimits(Forest& forest, TieRule tie) {
  CompleteTree(forest, tie);
  std::vector<Count> counts;
  int longest = 0;
  json lengths = LengthsObject(forest, counts, longest);

  json limits = json::array();
  for (const LimitCost& cost : LimitCosts(counts, longest)) {
    limits.push_back({{"maxLength", cost.maxLength},
                      {"bits", Bits(cost.bits)},
                      {"extraBits", Bits(cost.extraBits)},
                      {"extraPercent", static_cast<double>(cost.extraPercent)}});
  }
  return "{\n  \"lengths\": " + Indented(lengths) + ",\n  \"limits\": " + Indented(limits);
}

// A table of counts has no bytes to cut into blocks: the document ends
// after the limits.
int RunCountsStats(const DumpOptions& options, std::ostream& out, std::ostream& err) {
  Forest forest;
  if (const int status = LoadCounts(*options.countsFile, forest, err); status != 0) return status;
  out << LengthsAndLimits(forest, options.tie) << "\n}\n";
  out.flush();
  if (!out) return Fail(err, "standard output", std::strerror(errno));
  return 0;
}

}  // namespace

int RunStats(const DumpOptions& options, std::ostream& out, std::ostream& err) {
  if (options.countsFile) return RunCountsStats(options, out, err);
  std::FILE* raw = OpenInput(options.file);
  if (raw == nullptr) return Fail(err, options.file, std::strerror(errno));
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(raw, &std::fclose);

  const bool characters = options.symbols == SymbolUnit::kCharacters;
  BlockEntropy blocks(options.blockSize.value_or(kDefaultEntropyBlock));
  Utf8Counter counter;
  const auto feedBlocks = [&blocks](std::string_view piece) {
    blocks.Feed(reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size());
  };
  int readError = 0;
  if (characters) {
    const TextReading reading = ReadCharacters(stream.get(), counter, feedBlocks);
    if (reading.invalidAt) {
      return Fail(
          err, options.file,
          "not UTF-8 text: invalid byte sequence at offset " + std::to_string(*reading.invalidAt));
    }
    readError = reading.readError;
  } else {
    readError = ReadPieces(stream.get(), [&feedBlocks](std::string_view piece) {
      feedBlocks(piece);
      return true;
    });
  }
  if (readError != 0) return Fail(err, options.file, std::strerror(readError));
  blocks.Finish();
  stream.reset();

  Forest forest;
  if (characters) {
    BuildCharacterLeaves(forest, counter.Counts());
  } else {
    BuildLeaves(forest, blocks.Totals());
  }
  // The document is written piece by piece: the block list, the one part
  // that grows with the file, never becomes a JSON tree in memory. The text
  // is what dump(2) of the whole document would give.
  out << LengthsAndLimits(forest, options.tie)
      << ",\n  \"blocks\": {\n    \"blockSize\": " << json(blocks.BlockSize()).dump()
      << ",\n    \"entropy\": " << json(blocks.WholeEntropy()).dump() << ",\n    \"list\": ";
  const std::vector<double>& entropies = blocks.Entropies();
  if (entropies.empty()) out << "[]";
  for (std::size_t i = 0; i < entropies.size(); ++i) {
    const std::uint64_t offset = std::uint64_t{i} * blocks.BlockSize();
    const std::uint64_t size = std::min<std::uint64_t>(blocks.BlockSize(), blocks.Bytes() - offset);
    const json block = {{"offset", offset}, {"bytes", size}, {"entropy", entropies[i]}};
    out << (i == 0 ? "[\n      " : ",\n      ") << Indented(block, 6);
    if (i + 1 == entropies.size()) out << "\n    ]";
  }
  out << "\n  }\n}\n";
  out.flush();
  if (!out) return Fail(err, "standard output", std::strerror(errno));
  return 0;
}
