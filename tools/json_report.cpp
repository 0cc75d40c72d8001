#include "tools/json_report.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "lesson/symbol_spelling.h"
#include "model/utf8.h"

namespace {

// Keys stay in the order written, which is the documented one.
using json = nlohmann::ordered_json;

json Bits(WideCount bits) {
  if (bits <= std::numeric_limits<std::uint64_t>::max()) return static_cast<std::uint64_t>(bits);
  return static_cast<double>(bits);
}

template <typename T>
json OrNull(const std::optional<T>& value) {
  return value ? json(*value) : json(nullptr);
}

// Depth is bounded by 255 levels (a tree of at most 256 leaves), so plain
// recursion is safe.
// A byte forest names its leaves' symbols "byte"; a forest of characters
// "codePoint", with the character beside it.
json NodeObject(const HuffNode& node, const std::string& path, SymbolUnit unit) {
  json object = {{"path", path}, {"count", node.cnt}};
  const bool leaf = node.left == nullptr && node.right == nullptr;
  if (unit == SymbolUnit::kCharacters) {
    object["codePoint"] = leaf ? json(node.chr) : json(nullptr);
    object["character"] = leaf ? json(EncodeUtf8(node.chr)) : json(nullptr);
  } else {
    object["byte"] = leaf ? json(node.chr) : json(nullptr);
  }
  json children = json::array();
  if (node.left != nullptr) children.push_back(NodeObject(*node.left, path + "0", unit));
  if (node.right != nullptr) children.push_back(NodeObject(*node.right, path + "1", unit));
  object["children"] = std::move(children);
  return object;
}

}  // namespace

void WriteJsonReport(std::ostream& out, const Forest& forest, const CodeTableOptions& options) {
  const CodeTable table = BuildCodeTable(forest, options);
  const bool characters = forest.Symbols == SymbolUnit::kCharacters;

  json values = json::array();
  for (const CodeRow& row : table.rows) {
    json value = characters ? json{{"codePoint", row.value}, {"character", EncodeUtf8(row.value)}}
                            : json{{"byte", row.value}};
    values.push_back(value);
    values.back().update(json{
        {"count", row.count},
        {"length", row.path.size()},
        {"code", row.path},
        {"canonical", OrNull(row.canonical)},
        {"limitedLength", row.limited ? json(row.limited->size()) : json(nullptr)},
        {"limitedCode", OrNull(row.limited)},
    });
  }

  const bool anyBytes = table.bytes != 0;
  auto average = [&](const std::optional<WideCount>& bits) {
    return bits && anyBytes
               ? json(static_cast<double>(static_cast<long double>(*bits) / table.bytes))
               : json(nullptr);
  };
  json totals = {
      {"bytes", table.bytes},
      {"bits", table.treeBits ? Bits(*table.treeBits) : json(nullptr)},
      {"average", average(table.treeBits)},
      {"entropy", anyBytes ? json(static_cast<double>(table.entropy)) : json(nullptr)},
  };

  // An empty file has no code to measure, limited or not: its totals are
  // null, as the tree's are, and as the table prints no total line for it.
  const auto measured = [&](const std::optional<WideCount>& bits) {
    return anyBytes ? Bits(*bits) : json(nullptr);
  };
  json limited = nullptr;
  if (options.maxLength) {
    limited = {
        {"maxLength", *options.maxLength},
        {"bits", measured(table.limitedBits)},
        {"average", average(table.limitedBits)},
        {"optimalBits", measured(table.optimalBits)},
        {"extraBits", measured(table.extraBits)},
        {"extraPercent", anyBytes ? json(static_cast<double>(table.extraPercent)) : json(nullptr)},
    };
  }

  json roots = json::array();
  for (const HuffNode* root : forest.RootList) {
    roots.push_back(NodeObject(*root, "", forest.Symbols));
  }

  const json report = {
      {"complete", table.complete},    {"values", std::move(values)}, {"totals", std::move(totals)},
      {"limited", std::move(limited)}, {"roots", std::move(roots)},
  };
  out << report.dump(2) << '\n';
}

void WriteCheckJson(std::ostream& out, const AnswerReport& report) {
  const auto spelled = [&report](const std::vector<std::int32_t>& symbols) {
    json list = json::array();
    for (const std::int32_t symbol : symbols) list.push_back(SpelledSymbol(symbol, report.unit));
    return list;
  };
  json pair = nullptr;
  if (report.prefixPair) {
    pair = json::array({SpelledSymbol(report.prefixPair->first.symbol, report.unit),
                        SpelledSymbol(report.prefixPair->second.symbol, report.unit)});
  }
  json rules = json::array();
  for (const TieRule rule : report.tieRules) {
    if (const TieRuleRow* row = TieRuleRowOf(rule)) rules.push_back(row->name);
  }
  const json document = {
      {"missing", spelled(report.missing)},
      {"extra", spelled(report.extra)},
      {"prefixFree", !report.prefixPair},
      {"prefixPair", std::move(pair)},
      {"kraft", FractionText(report.kraft)},
      {"complete", report.complete},
      {"bits", report.bits ? Bits(*report.bits) : json(nullptr)},
      {"leastBits", Bits(report.leastBits)},
      {"optimal", report.optimal},
      {"tieRules", std::move(rules)},
  };
  out << document.dump(2) << '\n';
}
