// A table of counts as a teacher types or pastes it, read and written.
//
// The forms, which may be mixed line by line (a line is ended by LF, CRLF or
// CR; empty lines and a leading UTF-8 byte-order mark are ignored):
//   - pairs separated by spaces: "a:45 b:13 c:12", several on a line, each
//     `symbol:count` split at its last ':' (so "::3" is the colon), or
//     `symbol: count`;
//   - one `symbol count` pair per line, the two separated by spaces;
//   - one `symbol,count` pair per line (CSV, split at the last comma; the
//     symbol may be quoted as a spreadsheet quotes it: "," for a comma,
//     """" for a quote);
//   - one `symbol<TAB>count` pair per line (TSV).
// A line holding a tab is TSV, else a line holding a comma is CSV, else a
// line of exactly two space-separated words whose second has no ':' is
// `symbol count`, else it is pairs. There is no header row.
//
// A symbol is one character as it is (a space as a space where the form
// allows it: in TSV or CSV, or before the ':' of a pair at the line's start
// or after another space), `U+XXXX` with 4 to 6 hex digits (a code point,
// not a surrogate), or a byte `0xNN`; when one symbol is a byte, every
// symbol must be, and the counts are of bytes. The same symbol written two
// ways (`A` and `U+0041`) is a symbol given twice. A count is a whole number
// from 1 to 2^63 - 1, in ASCII digits, and the counts may add up to at most
// 2^64 - 1.
//
// Nothing here throws or aborts on any input: a text that is not a table
// gives ONE error, the first one met, with its line and the words at fault,
// for the caller to word with CountsTextSentence.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/lesson_document.h"
#include "lesson/wording.h"
#include "model/huff_node.h"
#include "model/symbol_unit.h"

// The largest count one symbol may have; the counts together may not add up
// to more than a Count holds, so that the root's count is exact.
constexpr Count kMaxTextCount = (Count{1} << 63) - 1;

enum class CountsTextErrorKind {
  kNone,
  kEmpty,              // No pair at all.
  kBadSymbol,          // Not one character, U+XXXX nor 0xNN; or not UTF-8.
  kMissingCount,       // A symbol without a count.
  kNotWholeNumber,     // A count that is not written as a whole number.
  kZeroCount,          // A count of 0.
  kNegativeCount,      // A count below 0.
  kCountTooLarge,      // A count above kMaxTextCount.
  kTotalTooLarge,      // The counts add up to more than a Count holds.
  kDuplicateSymbol,    // A symbol given twice, however written.
  kBytesAndCharacters  // A byte 0xNN among characters, or a character among bytes.
};

struct CountsTextError {
  CountsTextErrorKind kind = CountsTextErrorKind::kNone;
  std::size_t line = 0;  // 1-based; 0 for kNone and kEmpty.
  // The words at fault as the text has them (the symbol, or the count),
  // cut to at most 32 bytes on a character boundary, then "…"; bytes that
  // are not UTF-8 are written as U+FFFD.
  std::string text;

  bool operator==(const CountsTextError& other) const {
    return kind == other.kind && line == other.line && text == other.text;
  }
};

// Either the counts (ok()) or why there are none.
struct CountsTextResult {
  std::vector<LessonCount> counts;  // In the order given; symbols distinct.
  SymbolUnit unit = SymbolUnit::kCharacters;
  CountsTextError error;
  bool ok() const { return error.kind == CountsTextErrorKind::kNone; }
};

CountsTextResult ReadCountsText(std::string_view text);

// REQUIRES: the symbols are distinct and of `unit` (a byte 0..255, or a code
// point 0..0x10FFFF that is not a surrogate), every count in 1..kMaxTextCount.
// The counts in the first form, "a:45 b:13", one space between pairs and
// nothing after the last: a byte as 0xNN, a character as it is when it can
// be seen and is none of ',' and '"', else as U+XXXX. ReadCountsText gives
// back the same counts and unit.
std::string WriteCountsText(const std::vector<LessonCount>& counts, SymbolUnit unit);

// One symbol as WriteCountsText writes it: "0x0A", "a", "U+0020".
std::string WriteCountsSymbol(int symbol, SymbolUnit unit);

// The Japanese pattern for `kind`, marked in the context "CountsText":
// %1 the line, %2 the words at fault (kEmpty has neither); empty for kNone.
std::string CountsTextPattern(CountsTextErrorKind kind);

// The error as one sentence in the reader's language.
std::string CountsTextSentence(const CountsTextError& error, const Translator& translate);
