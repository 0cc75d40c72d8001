// What a forest's leaves stand for.
#pragma once

enum class SymbolUnit {
  kBytes,       // Byte values 0..255, read as they are.
  kCharacters,  // Unicode code points, decoded from UTF-8 text.
};
