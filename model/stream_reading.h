// Reading a stream piece by piece, for the counters that take a file's
// bytes as they come: the one read loop of the character census and of the
// block entropy.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>

#include "model/character_census.h"

// Reads `stream` from its current position to its end in pieces of at most
// 64 KiB and hands each piece, in order, to `each`, until `each` returns
// false. Returns 0 when the end was reached or `each` stopped the reading,
// or the errno of a read error (EIO when the stream sets none); every byte
// read before the error has been handed on. Does not close the stream.
int ReadPieces(std::FILE* stream, const std::function<bool(std::string_view)>& each);

struct TextReading {
  // The errno of a read error part-way, or 0 when the stream's end was
  // reached; after an error the counter has not been finished.
  int readError = 0;
  // Where the text stops being UTF-8, in bytes from where the reading
  // started; the counter's counts must then not be used.
  std::optional<std::uint64_t> invalidAt;
};

// Reads `stream` from its current position to its end (ReadPieces), counts
// its characters into `counter` and finishes it at the end. Every piece read
// also goes, in order and before the counter sees it, to `eachPiece` when
// one is given. The first bad sequence ends the counting; the reading then
// stops at once, unless `readOn`, when it goes on to the end for
// `eachPiece`'s sake. Throws std::bad_alloc when memory runs out, and
// whatever `eachPiece` throws. Does not close the stream.
TextReading ReadCharacters(std::FILE* stream, Utf8Counter& counter,
                           const std::function<void(std::string_view)>& eachPiece = nullptr,
                           bool readOn = false);
