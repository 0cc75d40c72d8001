/*
 * Reads a typed table of counts, and writes one back in the pair form. ReadCountsText cuts the
 * text into lines, LinePairs decides each line's form and splits it into raw symbol and count, and
 * only then are the halves read and checked against the pairs before them. The first failure drops
 * the counts gathered so far and ends the reading. Raw pairs are views into the caller's text or
 * into a buffer for an unquoted symbol, so both must outlive them.
 */
#include "lesson/counts_text.h"

#include <cstdint>
#include <optional>
#include <unordered_set>

#include "lesson/symbol_spelling.h"
#include "lesson/translatable.h"
#include "model/symbol_text.h"
#include "model/utf8.h"

namespace {

constexpr std::size_t kShownBytes = 32;

// One pair as the line has it, before either half is read.
struct RawPair {
  std::string_view symbol;
  std::string_view count;
  // False when no count was found at all. A line like "a," has an empty count instead, and
  // ReadCountsText reports both as kMissingCount.
  bool hasCount = true;
};

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A spreadsheet's quoted field, "a" or """", without its quotes.
std::string Unquoted(std::string_view field) {
  // A lone '"' is too short to be a quoted field and stays as it is, so it can be a symbol itself.
  if (field.size() < 2 || field.front() != '"' || field.back() != '"') return std::string(field);
  std::string text;
  for (std::size_t i = 1; i + 1 < field.size(); ++i) {
    text += field[i];
    // A doubled quote stands for one: in """" the quote at index 1 is kept, the one at index 2 is
    // skipped, and the last closes the field.
    if (field[i] == '"' && field[i + 1] == '"' && i + 2 < field.size()) ++i;
  }
  return text;
}

// The symbol half of a TSV or CSV pair: spaces around it are dropped unless
// it is nothing but a space.
std::string_view SymbolField(std::string_view field) {
  const std::string_view trimmed = TrimSpaces(field);
  return trimmed.empty() ? field : trimmed;
}

// The pairs of one line of the `a:45 b:13` form. A space is the symbol of a
// pair when a ':' follows it at the line's start or after another space.
std::vector<RawPair> SplitPairs(std::string_view line) {
  std::vector<RawPair> pairs;
  std::size_t pos = 0;
  while (pos < line.size()) {
    if (line[pos] == ' ') {
      // In "a:4  :5" the second space is a symbol with count 5, while the first only separates the
      // pairs.
      const bool spaceSymbol =
          pos + 1 < line.size() && line[pos + 1] == ':' && (pos == 0 || line[pos - 1] == ' ');
      if (!spaceSymbol) {
        ++pos;
        continue;
      }
    }
    // Searching from pos + 1 keeps a space that is itself the symbol from ending its own word.
    std::size_t end = line.find(' ', pos + 1);
    if (end == std::string_view::npos) end = line.size();
    const std::string_view word = line.substr(pos, end - pos);
    const std::size_t colon = word.rfind(':');
    if (colon == std::string_view::npos) {
      pairs.push_back({word, {}, false});
    } else if (colon + 1 == word.size() && colon > 0) {
      // "a: 45": the count is the next word.
      const std::size_t next = line.find_first_not_of(' ', end);
      std::size_t after = next == std::string_view::npos ? line.size() : line.find(' ', next);
      if (after == std::string_view::npos) after = line.size();
      const std::string_view count =
          next == std::string_view::npos ? std::string_view() : line.substr(next, after - next);
      // A next word with a ':' is a pair of its own: "a: b:3" gives `a` without a count, and `end`
      // stays put so that b:3 is still read.
      if (count.empty() || count.find(':') != std::string_view::npos) {
        pairs.push_back({word.substr(0, colon), {}, false});
      } else {
        pairs.push_back({word.substr(0, colon), count, true});
        // Steps over the count just used; otherwise the 45 of "a: 45" would be read again as a
        // symbol.
        end = after;
      }
    } else {
      pairs.push_back({word.substr(0, colon), word.substr(colon + 1), true});
    }
    pos = end;
  }
  return pairs;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (pos < line.size()) {
    if (line[pos] == ' ') {
      ++pos;
      continue;
    }
    std::size_t end = line.find(' ', pos);
    if (end == std::string_view::npos) end = line.size();
    words.push_back(line.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

// The pairs of one line in whichever form it is written. `unquoted` keeps
// a CSV symbol that had quotes, which the pair then points into.
std::vector<RawPair> LinePairs(std::string_view line, std::string& unquoted) {
  // The tab goes first, so a comma in a TSV line can be the symbol. Splitting at the last
  // separator lets ",,5" mean a comma counted 5 times.
  for (const char separator : {'\t', ','}) {
    const std::size_t at = line.rfind(separator);
    if (at == std::string_view::npos) continue;
    std::string_view symbol = SymbolField(line.substr(0, at));
    if (separator == ',') {
      // Unquoted returns a new string, so it is kept in the caller's buffer: a view of a local one
      // would dangle after the return.
      unquoted = Unquoted(symbol);
      symbol = unquoted;
    }
    return {{symbol, TrimSpaces(line.substr(at + 1)), true}};
  }
  const std::vector<std::string_view> words = Words(line);
  // "a: 45" is left to SplitPairs, which drops the colon from the symbol. A first word of just ":"
  // is no such case: ": 45" counts the colon itself.
  const bool colonWord = words.size() == 2 && words[0].size() > 1 && words[0].back() == ':';
  if (words.size() == 2 && !colonWord && words[1].find(':') == std::string_view::npos) {
    return {{words[0], words[1], true}};
  }
  return SplitPairs(line);
}

CountsTextError Error(CountsTextErrorKind kind, std::size_t line, std::string_view text) {
  return {kind, line, Excerpt(text, kShownBytes)};
}

// The count, or the kind of what is wrong with it.
CountsTextErrorKind ReadCount(std::string_view text, Count& count) {
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  if (digits.empty()) return CountsTextErrorKind::kNotWholeNumber;
  bool zero = true;
  for (const char c : digits) {
    if (c < '0' || c > '9') return CountsTextErrorKind::kNotWholeNumber;
    if (c != '0') zero = false;
  }
  // Tested before the sign, so "-0" is a zero count and not a negative one. The scan above has
  // already refused "-4x" as no whole number.
  if (zero) return CountsTextErrorKind::kZeroCount;
  if (negative) return CountsTextErrorKind::kNegativeCount;
  Count value = 0;
  for (const char c : digits) {
    const auto digit = static_cast<Count>(c - '0');
    // Tested before multiplying, so `value` never passes the limit. After 922337203685477580 a
    // digit 7 still fits and gives 2^63-1, while 8 lowers the quotient by one and is refused.
    if (value > (kMaxTextCount - digit) / 10) return CountsTextErrorKind::kCountTooLarge;
    value = value * 10 + digit;
  }
  count = value;
  return CountsTextErrorKind::kNone;
}

// The text's lines, without their ends.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    // Empty lines are kept, because ReadCountsText takes the line number from the index.
    lines.push_back(text.substr(start, i - start));
    // CR and LF together end one line; counted apart, they would double the line numbers of a CRLF
    // text.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

CountsTextResult ReadCountsText(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Left in, the mark would become part of the first symbol. A text shorter than the mark is fine,
  // as substr stops at its end.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  CountsTextResult result;
  const auto fail = [&result](CountsTextErrorKind kind, std::size_t line, std::string_view words) {
    result.counts.clear();
    result.error = Error(kind, line, words);
    return result;
  };
  std::unordered_set<std::int32_t> seen;
  Count total = 0;
  bool bytes = false;
  const std::vector<std::string_view> lines = Lines(text);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::size_t lineNumber = index + 1;
    if (TrimSpaces(lines[index]).empty()) continue;
    // Lives for the whole inner loop, since a CSV pair's symbol points into it.
    std::string unquoted;
    for (const RawPair& pair : LinePairs(lines[index], unquoted)) {
      const std::optional<SymbolSpelling> symbol = ReadSymbolSpelling(pair.symbol);
      if (!symbol) return fail(CountsTextErrorKind::kBadSymbol, lineNumber, pair.symbol);
      if (!pair.hasCount || pair.count.empty()) {
        return fail(CountsTextErrorKind::kMissingCount, lineNumber, pair.symbol);
      }
      Count count = 0;
      const CountsTextErrorKind countError = ReadCount(pair.count, count);
      if (countError != CountsTextErrorKind::kNone) return fail(countError, lineNumber, pair.count);
      // The first accepted pair fixes the unit for the whole table.
      if (result.counts.empty()) bytes = symbol->byte;
      if (symbol->byte != bytes) {
        return fail(CountsTextErrorKind::kBytesAndCharacters, lineNumber, pair.symbol);
      }
      // The value alone is enough as a key, because the check above has already kept bytes and
      // characters apart.
      if (!seen.insert(symbol->value).second) {
        return fail(CountsTextErrorKind::kDuplicateSymbol, lineNumber, pair.symbol);
      }
      // Compares with the room left, as total + count could wrap round and look small.
      if (count > ~Count{0} - total) {
        return fail(CountsTextErrorKind::kTotalTooLarge, lineNumber, pair.count);
      }
      total += count;
      result.counts.push_back({symbol->value, count});
    }
  }
  if (result.counts.empty()) return fail(CountsTextErrorKind::kEmpty, 0, {});
  result.unit = bytes ? SymbolUnit::kBytes : SymbolUnit::kCharacters;
  return result;
}

std::string WriteCountsSymbol(int symbol, SymbolUnit unit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const auto value = static_cast<std::uint32_t>(symbol);
  if (unit == SymbolUnit::kBytes) return {'0', 'x', kHex[(value >> 4) & 15], kHex[value & 15]};
  // A comma would make LinePairs take the whole line for CSV. A colon may stand as it is, since
  // "::3" is split at its last ':'.
  if (ShowsAsCharacter(symbol, unit) && symbol != ',' && symbol != '"') return EncodeUtf8(symbol);
  std::string hex;
  // Digits are put in front, lowest first, until none are left and there are at least four: a
  // space gives "0020", 0x1F600 gives "1F600".
  for (std::uint32_t rest = value; rest != 0 || hex.size() < 4; rest >>= 4) {
    hex.insert(hex.begin(), kHex[rest & 15]);
  }
  return "U+" + hex;
}

std::string WriteCountsText(const std::vector<LessonCount>& counts, SymbolUnit unit) {
  std::string text;
  for (const LessonCount& entry : counts) {
    if (!text.empty()) text += ' ';
    // Each pair has its own ':', so two pairs on the line are not mistaken for the `symbol count`
    // form when read back.
    text += WriteCountsSymbol(entry.symbol, unit) + ':' + std::to_string(entry.count);
  }
  return text;
}

std::string CountsTextPattern(CountsTextErrorKind kind) {
  switch (kind) {
    case CountsTextErrorKind::kNone:
      return {};
    case CountsTextErrorKind::kEmpty:
      return QT_TRANSLATE_NOOP("CountsText",
                               "回数表が空です。記号と回数を 1 組以上書いてください。");
    case CountsTextErrorKind::kBadSymbol:
      return QT_TRANSLATE_NOOP(
          "CountsText",
          "%1 行目: 記号「%2」が読めません。記号は 1 文字、U+XXXX、0xNN のどれかです。");
    case CountsTextErrorKind::kMissingCount:
      return QT_TRANSLATE_NOOP("CountsText", "%1 行目: 記号「%2」に回数がありません。");
    case CountsTextErrorKind::kNotWholeNumber:
      return QT_TRANSLATE_NOOP("CountsText", "%1 行目: 回数「%2」が整数ではありません。");
    case CountsTextErrorKind::kZeroCount:
      return QT_TRANSLATE_NOOP("CountsText", "%1 行目: 回数が 0 です。回数は 1 以上です。");
    case CountsTextErrorKind::kNegativeCount:
      return QT_TRANSLATE_NOOP("CountsText", "%1 行目: 回数「%2」が負の数です。");
    case CountsTextErrorKind::kCountTooLarge:
      return QT_TRANSLATE_NOOP("CountsText",
                               "%1 行目: 回数「%2」が大きすぎます。回数は 2^63-1 までです。");
    case CountsTextErrorKind::kTotalTooLarge:
      return QT_TRANSLATE_NOOP("CountsText", "%1 行目: 回数の合計が 2^64-1 を超えます。");
    case CountsTextErrorKind::kDuplicateSymbol:
      return QT_TRANSLATE_NOOP("CountsText", "%1 行目: 記号「%2」は前にもあります。");
    case CountsTextErrorKind::kBytesAndCharacters:
      return QT_TRANSLATE_NOOP(
          "CountsText",
          "%1 行目: 「%2」でバイト (0xNN) と文字が混ざっています。どちらか一方にしてください。");
  }
  // Reached only by a value outside the enumerators. With no default case, compilers can warn when
  // a new kind has no pattern.
  return {};
}

std::string CountsTextSentence(const CountsTextError& error, const Translator& translate) {
  const std::string pattern = CountsTextPattern(error.kind);
  if (pattern.empty()) return {};
  // Both values are passed whatever the kind, though the patterns of kZeroCount and kTotalTooLarge
  // use only %1 and that of kEmpty uses neither.
  return FillPattern(translate("CountsText", pattern.c_str()),
                     {std::to_string(error.line), error.text});
}
