#include "lesson/answer_check.h"

#include <algorithm>
#include <map>
#include <utility>

#include "lesson/symbol_spelling.h"
#include "model/canonical_tree.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A label of the listing: its path and the text between its brackets.
struct Label {
  std::string_view path;
  std::string_view tag;
};

// `line` as a label of the listing, indented by spaces: a path of 0s and
// 1s, a tag in brackets and a count in decimal; nothing when it is not one.
std::optional<Label> ReadLabel(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && line[at] == ' ') ++at;
  const std::size_t pathStart = at;
  while (at < line.size() && (line[at] == '0' || line[at] == '1')) ++at;
  if (at == line.size() || line[at] != '[') return std::nullopt;
  const std::size_t close = line.find(']', at);
  if (close == std::string_view::npos || close + 1 == line.size()) return std::nullopt;
  for (std::size_t i = close + 1; i < line.size(); ++i) {
    if (line[i] < '0' || line[i] > '9') return std::nullopt;
  }
  return Label{line.substr(pathStart, at - pathStart), line.substr(at + 1, close - at - 1)};
}

// The symbol of a leaf's tag: two hex digits as the listing writes a byte,
// or any spelling a code table takes.
std::optional<std::int32_t> TagSymbol(std::string_view tag) {
  if (tag.size() == 2 &&
      tag.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos) {
    return static_cast<std::int32_t>(std::stoi(std::string(tag), nullptr, 16));
  }
  return ReadSpelledSymbol(tag);
}

// One line's symbol and code, as written.
struct Written {
  std::string_view symbol;
  std::string_view code;
  bool parent = false;  // A listing's parent, which gives no code.
};

std::optional<Written> ReadTableLine(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && IsBlank(line[end - 1])) --end;
  std::size_t blank = end;
  while (blank > 0 && !IsBlank(line[blank - 1])) --blank;
  if (blank == 0) return std::nullopt;
  const std::string_view before = line.substr(0, blank - 1);
  std::string_view symbol = TrimBlanks(before);
  // A symbol of blanks only is the space.
  if (symbol.empty()) symbol = " ";
  return Written{symbol, line.substr(blank, end - blank)};
}

std::optional<Written> ReadListingLine(std::string_view line) {
  const auto label = ReadLabel(line);
  if (!label) return std::nullopt;
  if (label->tag == "ROOT" || label->tag == "NODE") return Written{{}, {}, true};
  return Written{label->tag, label->path};
}

// The depth of every leaf under `node`, by symbol.
void LeafDepths(const HuffNode* node, int depth, std::map<std::int32_t, int>& depths) {
  if (node->left == nullptr && node->right == nullptr) {
    depths[node->chr] = depth;
    return;
  }
  if (node->left != nullptr) LeafDepths(node->left, depth + 1, depths);
  if (node->right != nullptr) LeafDepths(node->right, depth + 1, depths);
}

// The code length of every symbol in the complete tree that `rule` builds
// from the census's leaves.
std::map<std::int32_t, int> TreeLengths(const Forest& census, TieRule rule) {
  Forest tree;
  CopyCensus(census, tree);
  std::map<std::int32_t, int> depths;
  if (tree.CensusLeaves.empty()) return depths;
  CompleteTree(tree, rule);
  for (const HuffNode* root : tree.RootList) LeafDepths(root, 0, depths);
  return depths;
}

bool IsPrefixOf(const std::string& a, const std::string& b) {
  return a.size() <= b.size() && b.compare(0, a.size(), a) == 0;
}

// True when no code is a prefix of another. In sorted order a code that is
// a prefix of another is a prefix of the code right after it, so neighbours
// tell.
bool PrefixFree(const std::vector<AnswerEntry>& answer) {
  std::vector<const std::string*> codes;
  codes.reserve(answer.size());
  for (const AnswerEntry& entry : answer) codes.push_back(&entry.code);
  std::sort(codes.begin(), codes.end(),
            [](const std::string* a, const std::string* b) { return *a < *b; });
  for (std::size_t i = 1; i < codes.size(); ++i) {
    if (IsPrefixOf(*codes[i - 1], *codes[i])) return false;
  }
  return true;
}

std::optional<AnswerReport::PrefixPair> FirstPrefixPair(const std::vector<AnswerEntry>& answer) {
  // The search in the answer's order takes time in the square of its
  // length, so it is made only when there is a pair to find.
  if (PrefixFree(answer)) return std::nullopt;
  for (std::size_t j = 1; j < answer.size(); ++j) {
    for (std::size_t i = 0; i < j; ++i) {
      if (IsPrefixOf(answer[i].code, answer[j].code) ||
          IsPrefixOf(answer[j].code, answer[i].code)) {
        return AnswerReport::PrefixPair{answer[i], answer[j]};
      }
    }
  }
  return std::nullopt;
}

KraftFraction KraftOf(const std::vector<AnswerEntry>& answer) {
  std::vector<int> lengths;
  lengths.reserve(answer.size());
  for (const AnswerEntry& entry : answer) lengths.push_back(static_cast<int>(entry.code.size()));
  if (auto sum = KraftSum(lengths)) return *sum;
  // One code: 1 / 2^length, already reduced.
  return KraftFraction{{1}, lengths.empty() ? 0 : lengths.front()};
}

// The index of the highest bit set in `limbs`, or -1 for zero.
int HighestBit(const std::vector<std::uint32_t>& limbs) {
  for (std::size_t i = limbs.size(); i-- > 0;) {
    for (int bit = 31; bit >= 0; --bit) {
      if ((limbs[i] >> bit) & 1u) return static_cast<int>(32 * i) + bit;
    }
  }
  return -1;
}

}  // namespace

std::variant<std::vector<AnswerEntry>, AnswerError> ReadAnswer(std::string_view text) {
  std::vector<AnswerEntry> entries;
  std::map<std::int32_t, std::size_t> lineOf;
  std::optional<bool> listing;
  std::size_t number = 0;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (TrimBlanks(line).empty()) continue;
    if (!listing) listing = ReadLabel(line).has_value();
    const auto written = *listing ? ReadListingLine(line) : ReadTableLine(line);
    if (!written) return AnswerError{AnswerError::Kind::kUnreadable, number, 0, {}};
    if (written->parent) continue;
    const auto symbol = *listing ? TagSymbol(written->symbol) : ReadSpelledSymbol(written->symbol);
    if (!symbol) return AnswerError{AnswerError::Kind::kUnreadable, number, 0, {}};
    if (written->code.find_first_not_of("01") != std::string_view::npos) {
      return AnswerError{AnswerError::Kind::kBadCode, number, 0, std::string(written->code)};
    }
    if (written->code.size() > kLongestAnswerCode) {
      return AnswerError{AnswerError::Kind::kTooLong, number, 0, {}};
    }
    if (const auto earlier = lineOf.find(*symbol); earlier != lineOf.end()) {
      return AnswerError{AnswerError::Kind::kRepeated, number, earlier->second,
                         std::string(written->symbol)};
    }
    lineOf[*symbol] = number;
    entries.push_back({*symbol, std::string(written->code), number});
  }
  if (entries.empty()) return AnswerError{};
  return entries;
}

AnswerReport CheckAnswer(const Forest& census, const std::vector<AnswerEntry>& answer) {
  AnswerReport report;
  report.unit = census.Symbols;
  std::map<std::int32_t, Count> counts;
  for (const HuffNode& leaf : census.CensusLeaves) counts[leaf.chr] = leaf.cnt;
  std::map<std::int32_t, int> given;
  for (const AnswerEntry& entry : answer) {
    given[entry.symbol] = static_cast<int>(entry.code.size());
    if (counts.count(entry.symbol) == 0) report.extra.push_back(entry.symbol);
  }
  for (const auto& [symbol, count] : counts) {
    if (given.count(symbol) == 0) report.missing.push_back(symbol);
  }

  report.prefixPair = FirstPrefixPair(answer);
  report.kraft = KraftOf(answer);
  report.complete = report.kraft.denominatorLog2 == 0 && report.kraft.numerator.size() == 1 &&
                    report.kraft.numerator[0] == 1;
  report.overFull =
      !report.complete && HighestBit(report.kraft.numerator) >= report.kraft.denominatorLog2;

  const bool sameSymbols = report.missing.empty() && report.extra.empty();
  for (const TieRuleRow& row : TieRuleRows()) {
    std::map<std::int32_t, int> lengths = TreeLengths(census, row.rule);
    if (row.rule == TieRule::kSort) {
      for (const auto& [symbol, count] : counts) {
        report.leastBits += static_cast<WideCount>(count) * static_cast<WideCount>(lengths[symbol]);
      }
    }
    if (sameSymbols && lengths == given) report.tieRules.push_back(row.rule);
  }
  if (report.missing.empty() && !report.prefixPair) {
    WideCount bits = 0;
    for (const auto& [symbol, count] : counts) {
      bits += static_cast<WideCount>(count) * static_cast<WideCount>(given[symbol]);
    }
    report.bits = bits;
  }
  report.optimal = sameSymbols && report.bits && *report.bits == report.leastBits;
  return report;
}
