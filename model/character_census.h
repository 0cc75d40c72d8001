// The census of characters: UTF-8 text turned into the starting forest of
// its code points, as the byte census turns a file into the forest of its
// byte values.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/byte_values.h"
#include "model/forest.h"
#include "model/huff_node.h"

struct CharacterCounts {
  std::array<Count, kByteValues> low{};          // U+0000..U+00FF, by code point.
  std::unordered_map<std::int32_t, Count> high;  // U+0100 and above that occur.
};

// Text that is not strict UTF-8 (model/utf8.h): where the first bad
// sequence starts, in bytes from the start of the text.
class InvalidUtf8 : public std::runtime_error {
 public:
  explicit InvalidUtf8(std::uint64_t offset);
  std::uint64_t Offset() const { return offset_; }

 private:
  std::uint64_t offset_;
};

// Counts the characters of a text handed over in pieces of any size; a
// character may be split between two pieces.
class Utf8Counter {
 public:
  // Throws InvalidUtf8 at the first bad sequence; the counts are then
  // incomplete and must not be used.
  void Feed(std::string_view piece);
  // The text has ended. Throws InvalidUtf8 when it ends inside a character.
  void Finish();
  const CharacterCounts& Counts() const { return counts_; }
  std::uint64_t BytesFed() const { return consumed_ + pending_.size(); }

 private:
  void Add(std::int32_t codePoint);
  CharacterCounts counts_;
  std::string pending_;         // The start of a character the last piece cut.
  std::uint64_t consumed_ = 0;  // Bytes before pending_.
};

// The counts of a whole text. Throws InvalidUtf8.
CharacterCounts CountCharacters(std::string_view text);

// REQUIRES (checked by assert): `forest` is empty (ResetModel() has run).
//
// Builds the starting forest of the characters' counts, exactly as the byte
// census does for bytes: the records taking part in the sort are the 256 of
// U+0000..U+00FF in code-point order (count 0 where absent), then one per
// distinct character from U+0100 up, in ascending code-point order; they are
// ordered by OrderByCount() and the zero counts dropped. Text of ASCII only
// therefore gives exactly the forest of its bytes. Marks the forest's
// symbols as characters.
void BuildCharacterLeaves(Forest& forest, const CharacterCounts& counts);
