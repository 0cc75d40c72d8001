// What the forest on view was made from, for the picture window's title and
// the encode/decode window's message.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/entropy_ladder.h"

struct MessageSource {
  // A file's name without its folder, "メッセージ" for a typed, pasted or
  // dropped text, empty while nothing is on view. UTF-8.
  std::string name;
  // The message, or the first bytes of the file (ReadJob::kHeadBytes).
  std::string bytes;
  // The size of the whole file or message.
  std::uint64_t totalBytes = 0;
  // A file's block entropies, counted as it was read; none for a message,
  // whose bytes are all at hand.
  std::shared_ptr<const EntropyLadder> blocks;
  // A message's block entropies, in blocks of 64 bytes; none for a file.
  std::shared_ptr<const BlockSeries> messageBlocks;
};
