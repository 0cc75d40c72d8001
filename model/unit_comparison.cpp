#include "model/unit_comparison.h"

#include <cstdio>
#include <map>
#include <utility>

#include "model/symbol_text.h"

namespace {

constexpr std::int32_t kFirstNonAscii = 0x80;

}  // namespace

std::vector<UnitRow> JoinUnits(const CodeFigures& left, const CodeFigures& right) {
  // Keyed by (group, value): group 0 the shared symbols, 1 the left tree's
  // own, 2 the right tree's own.
  std::map<std::pair<int, std::int32_t>, UnitRow> rows;
  const auto add = [&rows](const CodeFigures& figures, int ownGroup, bool isLeft) {
    for (const SymbolFigure& symbol : figures.symbols) {
      const bool shared = symbol.value < kFirstNonAscii;
      UnitRow& row = rows[{shared ? 0 : ownGroup, symbol.value}];
      row.value = symbol.value;
      row.isByte = shared || figures.unit == SymbolUnit::kBytes;
      row.isCharacter = shared || figures.unit == SymbolUnit::kCharacters;
      row.count = symbol.count;
      (isLeft ? row.leftLength : row.rightLength) = symbol.length;
    }
  };
  add(left, 1, true);
  add(right, 2, false);
  std::vector<UnitRow> list;
  list.reserve(rows.size());
  for (auto& entry : rows) list.push_back(entry.second);
  return list;
}

std::string UnitRowName(const UnitRow& row) {
  char text[32];
  std::string name;
  if (row.isByte) {
    std::snprintf(text, sizeof text, "[%02X]", static_cast<unsigned>(row.value));
    name = text;
  }
  if (row.isCharacter) {
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(row.value));
    if (!name.empty()) name += ' ';
    name += text;
    if (ShowsAsCharacter(row.value, SymbolUnit::kCharacters)) {
      name += ' ' + QuotedCharacter(row.value);
    }
  }
  return name;
}
