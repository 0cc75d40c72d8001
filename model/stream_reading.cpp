#include "model/stream_reading.h"

#include <cerrno>
#include <vector>

int ReadPieces(std::FILE* stream, const std::function<bool(std::string_view)>& each) {
  std::vector<char> buffer(std::size_t{1} << 16);
  for (;;) {
    errno = 0;
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), stream);
    // Taken before `each` runs, which may change errno.
    const int error = std::ferror(stream) ? (errno != 0 ? errno : EIO) : 0;
    // A short read is the end or an error; its bytes count either way.
    if (!each(std::string_view(buffer.data(), got))) return 0;
    if (got < buffer.size()) return error;
  }
}

TextReading ReadCharacters(std::FILE* stream, Utf8Counter& counter,
                           const std::function<void(std::string_view)>& eachPiece, bool readOn) {
  TextReading reading;
  reading.readError = ReadPieces(stream, [&](std::string_view piece) {
    if (eachPiece) eachPiece(piece);
    if (reading.invalidAt) return true;
    try {
      counter.Feed(piece);
    } catch (const InvalidUtf8& bad) {
      reading.invalidAt = bad.Offset();
      return readOn;
    }
    return true;
  });
  if (reading.readError != 0 || reading.invalidAt) return reading;
  try {
    counter.Finish();
  } catch (const InvalidUtf8& bad) {
    reading.invalidAt = bad.Offset();
  }
  return reading;
}
