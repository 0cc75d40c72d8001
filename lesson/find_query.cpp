#include "lesson/find_query.h"

#include <cstddef>

#include "model/utf8.h"

namespace {

constexpr long kLastCodePoint = 0x10FFFF;

std::string Trimmed(const std::string& text) {
  const char* const space = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The value of `digits` in `base`, or -1 when it is empty, holds anything
// else, or is beyond the last code point.
long ValueOf(const std::string& digits, int base) {
  if (digits.empty() || digits.size() > 8) return -1;
  long value = 0;
  for (const char c : digits) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0 || digit >= base) return -1;
    value = value * base + digit;
  }
  return value <= kLastCodePoint ? value : -1;
}

std::optional<FindQuery> Symbol(long value) {
  if (value < 0) return std::nullopt;
  FindQuery found;
  found.symbol = static_cast<int>(value);
  return found;
}

}  // namespace

std::optional<FindQuery> ParseFindQuery(const std::string& text) {
  const std::string query = Trimmed(text);
  if (query.empty()) return std::nullopt;
  if (query.size() >= 3 && query.front() == '\'' && query.back() == '\'') {
    const std::optional<Utf8Character> c = DecodeUtf8At(query, 1);
    if (!c || c->length != query.size() - 2) return std::nullopt;
    return Symbol(c->codePoint);
  }
  if (query.find_first_not_of("01") == std::string::npos) {
    FindQuery found;
    found.code = query;
    return found;
  }
  if (query.front() == '#') return Symbol(ValueOf(query.substr(1), 10));
  if (query.size() > 2 && (query[0] == 'U' || query[0] == 'u') && query[1] == '+') {
    const std::string digits = query.substr(2);
    return digits.size() <= 6 ? Symbol(ValueOf(digits, 16)) : std::nullopt;
  }
  std::string digits = query;
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    digits = digits.substr(2);
  }
  if (digits.size() > 2) return std::nullopt;
  return Symbol(ValueOf(digits, 16));
}

int FindNode(const ForestSnapshot& snapshot, const FindQuery& query) {
  int parent = -1;
  for (std::size_t i = 0; i < snapshot.nodes.size(); ++i) {
    const SnapshotNode& node = snapshot.nodes[i];
    if (query.symbol >= 0) {
      if (node.IsLeaf() && node.symbol == query.symbol) return static_cast<int>(i);
    } else if (node.path == query.code) {
      if (node.IsLeaf()) return static_cast<int>(i);
      if (parent < 0) parent = static_cast<int>(i);
    }
  }
  return parent;
}
