// The code table and the forest or tree as one JSON document, for scripts.
#pragma once

#include <ostream>

#include "lesson/answer_check.h"
#include "tools/code_table.h"

// REQUIRES and throws: as BuildCodeTable (the forest has been listed; a
// limit, if given, is at least LeastMaxLength()).
//
// Writes one JSON object, indented, ending in a newline:
//   "complete":  true when the forest is one tree
//   "values":    per byte value that occurs, ascending: "byte" (0..255),
//                "count", "length" and "code" (its path in the forest or
//                tree), "canonical" (the canonical code of that length, null
//                unless complete), "limitedLength" and "limitedCode" (the
//                limited code's, null without a limit)
//   "totals":    "bytes"; "bits" and "average" (the tree's, null unless
//                complete); "entropy" (bits per byte, null for no bytes)
//   "limited":   null without a limit, else "maxLength", "bits", "average",
//                "optimalBits" (an optimal code's without a limit),
//                "extraBits" and "extraPercent"; all but "maxLength" null
//                for no bytes, as the tree's "bits" is
//   "roots":     the roots in RootList order, each node an object with
//                "path", "count", "byte" (null for an inner node) and
//                "children" (the "0" child then the "1" child; empty for a
//                leaf)
// Counts are exact 64-bit integers; bit totals too, except beyond 2^64-1
// (files over 2^56 bytes), where they are written as floating numbers.
void WriteJsonReport(std::ostream& out, const Forest& forest, const CodeTableOptions& options = {});

// Writes the report of a checked answer (huffdump --check --json) as one
// JSON object, indented, ending in a newline, with these members in order:
//   "missing", "extra": the symbols of the counts without a code and the
//                answer's symbols without a count, spelled as SpelledSymbol()
//                writes them ("a", "U+0020", "0x0A")
//   "prefixFree": true when no code is a prefix of another
//   "prefixPair": null, or the two symbols of the first prefix pair in the
//                answer's order
//   "kraft":     Kraft's sum as a reduced fraction in a string ("1/1", "9/8")
//   "complete":  the sum is 1
//   "bits":      the answer's total, null when a symbol is missing or the
//                code is not prefix-free
//   "leastBits": the least total, the tree's
//   "optimal":   prefix-free, exactly the counts' symbols, and the least total
//   "tieRules":  the names of the rules ("sort", "leaves-first",
//                "parents-first") whose tree has exactly the answer's code
//                lengths; empty when none has
void WriteCheckJson(std::ostream& out, const AnswerReport& report);
