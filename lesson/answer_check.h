// A pupil's answer checked against a forest's counts: the answer read from
// its text (a code table or a listing in the tree view's format), then
// every symbol's code, prefix-freedom, Kraft's sum, the total against the
// least total, and which tie rules build a tree of exactly its lengths.
// Numbers and symbols only; answer_check_wording.h words them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/code_stats.h"
#include "model/forest.h"
#include "model/length_limit.h"
#include "model/symbol_unit.h"
#include "model/tie_rules.h"

// The longest code an answer may give: Kraft's sum is worked out exactly up
// to this length.
inline constexpr std::size_t kLongestAnswerCode = 4095;

// One symbol's code as the answer gives it.
struct AnswerEntry {
  std::int32_t symbol = 0;  // Its value: a byte, or a code point.
  std::string code;         // '0' and '1' only.
  std::size_t line = 0;     // The answer's line it was read from, from 1.
};

// What makes an answer's text unreadable; always about one line.
struct AnswerError {
  enum class Kind {
    kEmpty,       // No line gives a code.
    kUnreadable,  // Neither "symbol code" nor a listing's label.
    kBadCode,     // The code holds something other than 0 and 1.
    kTooLong,     // The code is longer than kLongestAnswerCode.
    kRepeated,    // The symbol was given on an earlier line too.
  };
  Kind kind = Kind::kEmpty;
  std::size_t line = 0;         // The line at fault, from 1 (0 for kEmpty).
  std::size_t earlierLine = 0;  // kRepeated: the line that gave the symbol first.
  std::string written;          // kBadCode: the code; kRepeated: the symbol, as written.
};

// Reads an answer. The text is a listing when its first line that is not
// blank is a label of the tree view's listing ("[ROOT]10", "  10[62]2",
// "  0[U+3042]5", indented by any spaces): then each leaf's label gives
// its symbol (the tag SymbolTag() writes, or the symbol as
// ReadSpelledSymbol() takes it) and its path as the code, and the parents'
// labels are passed over. Otherwise every line that is not blank is a
// code table's "symbol code": the code is what follows the last space or
// tab, the symbol what comes before it without leading blanks (a single
// space stays a space). A line's "\r" is dropped. Symbols keep the
// answer's order.
std::variant<std::vector<AnswerEntry>, AnswerError> ReadAnswer(std::string_view text);

// The report of one answer against a forest's counts.
struct AnswerReport {
  SymbolUnit unit = SymbolUnit::kBytes;
  // Symbols of the counts without a code, in ascending value; symbols of
  // the answer that have no count, in the answer's order.
  std::vector<std::int32_t> missing;
  std::vector<std::int32_t> extra;
  // The first two entries, in the answer's order, one of whose codes is a
  // prefix of (or equal to) the other: the pair whose later entry comes
  // first, then whose earlier entry comes first. Nothing when prefix-free.
  struct PrefixPair {
    AnswerEntry first;
    AnswerEntry second;
  };
  std::optional<PrefixPair> prefixPair;
  // Kraft's sum of the answer's codes, reduced.
  KraftFraction kraft;
  bool complete = false;  // The sum is exactly 1.
  bool overFull = false;  // The sum is above 1: no prefix code has these lengths.
  // Sum of count x code length over the counts' symbols; nothing when a
  // symbol is missing or the code is not prefix-free.
  std::optional<WideCount> bits;
  WideCount leastBits = 0;  // The least total: the tree's.
  // The rules whose complete tree gives every symbol exactly the answer's
  // length, in TieRuleRows()' order; empty when none does, or when the
  // answer's symbols are not exactly the counts'.
  std::vector<TieRule> tieRules;
  // Prefix-free, exactly the counts' symbols, and bits == leastBits.
  bool optimal = false;
};

// REQUIRES: `census` holds a census (CensusLeaves, at any step or none);
// `answer` as ReadAnswer() gives it: not empty, no symbol twice, codes of
// '0' and '1' of at most kLongestAnswerCode.
// Checks `answer` against the counts of the census's leaves; changes
// nothing in `census`.
AnswerReport CheckAnswer(const Forest& census, const std::vector<AnswerEntry>& answer);
