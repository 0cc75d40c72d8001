// What the forest on view was made from, for the picture window's title and
// the encode/decode window's message.
#pragma once

#include <cstdint>
#include <string>

struct MessageSource {
  // A file's name without its folder, "メッセージ" for a typed, pasted or
  // dropped text, empty while nothing is on view. UTF-8.
  std::string name;
  // The message, or the first bytes of the file (ReadJob::kHeadBytes).
  std::string bytes;
  // The size of the whole file or message.
  std::uint64_t totalBytes = 0;
};
