// A stream whose reads end where a test says: at its end, or with a read
// error part-way, for the readers that must stop at the first short read.
#pragma once

#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

struct ScriptedStream {
  std::vector<unsigned char> bytes;
  std::size_t endAt;  // The first read at this offset ends the stream...
  int error;          // ...with this errno, or at its end when 0.
  std::size_t at = 0;

  static ssize_t Read(void* cookie, char* buffer, std::size_t size) {
    auto& s = *static_cast<ScriptedStream*>(cookie);
    if (s.at == s.endAt) {
      s.endAt = s.bytes.size();  // a later read would find more
      if (s.error != 0) {
        errno = s.error;
        return -1;
      }
      return 0;
    }
    const std::size_t n = std::min(size, std::min(s.endAt, s.bytes.size()) - s.at);
    std::memcpy(buffer, s.bytes.data() + s.at, n);
    s.at += n;
    return static_cast<ssize_t>(n);
  }

  // A stream over this script; the caller closes it.
  std::FILE* Open() { return fopencookie(this, "rb", {Read, nullptr, nullptr, nullptr}); }
};
