// The node record from which every code tree is made, and the two count
// comparisons that are the only ways the model compares records.
#pragma once

#include <cstdint>
#include <string>

// Occurrence counts are unsigned 64-bit: a file of 4 GiB or more still shows
// its true counts instead of wrapping.
using Count = std::uint64_t;

// A plain record with public fields. Links are non-owning pointers into the
// node pool; nothing is ever freed through them.
//
// Kinds: a record is a parent when `left` or `right` is non-null (a merge
// always sets both), and a leaf when both are null. `chr` = -1 marks parents
// as well, but the listing tells the kinds apart by the links.
//
// Records are values: copying one copies all six fields, and each copy owns
// its own `code` text.
struct HuffNode {
  HuffNode* parent = nullptr;  // Set by the merge step; nothing reads it.
  HuffNode* left = nullptr;    // The "0" side; null for a leaf.
  HuffNode* right = nullptr;   // The "1" side; null for a leaf.
  std::int32_t chr = 0;        // A leaf's byte value 0..255 or code point; -1 for a parent.
  Count cnt = 0;               // Occurrences, or the sum of the children's.
  std::string code;            // A leaf's path of '0'/'1', written by the listing.
};

// True exactly when a.cnt < b.cnt. No other field takes part: records with
// equal counts are equivalent.
inline bool CountLess(const HuffNode& a, const HuffNode& b) { return a.cnt < b.cnt; }

// True exactly when the counts differ. Only the census's zero-count search
// uses it.
inline bool CountDiffers(const HuffNode& a, const HuffNode& b) { return a.cnt != b.cnt; }
