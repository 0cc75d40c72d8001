#include "ui/read_job.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>

#include "model/stream_reading.h"

namespace {

// The stream the census reads: a plain file descriptor that counts what
// passes through it and fails once the reader is no longer wanted.
struct WatchedFile {
  int fd;
  WorkProgress* progress;
  std::string* head;      // Gets the first ReadJob::kHeadBytes bytes read.
  EntropyLadder* blocks;  // Gets every byte read, in order.
};

// Waits until the file has bytes or its end to give, or the cancel comes,
// whichever is first; then reads. Reading first would not do for a named
// pipe that no writer has opened yet: it gives an end at once (read()
// returns 0), while poll() waits until a writer has written or gone.
ssize_t ReadWatched(void* cookie, char* buffer, size_t size) {
  auto* file = static_cast<WatchedFile*>(cookie);
  for (;;) {
    pollfd waits[2] = {{file->progress->cancel.Descriptor(), POLLIN, 0}, {file->fd, POLLIN, 0}};
    if (poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    // Checked first: an endless file (/dev/zero) is always ready.
    if (waits[0].revents != 0) {
      errno = ECANCELED;
      return -1;
    }
    const ssize_t got = read(file->fd, buffer, size);
    // A terminal whose other end has gone (POLLERR) reads as empty once
    // hung up; a read that was waiting fails with EIO then, and so does
    // this one: the bytes stop for a failure, not at the file's end.
    if (got == 0 && (waits[1].revents & POLLERR) != 0) {
      errno = EIO;
      return -1;
    }
    if (got >= 0) {
      file->progress->done += static_cast<std::uint64_t>(got);
      const std::size_t wanted =
          ReadJob::kHeadBytes - std::min(ReadJob::kHeadBytes, file->head->size());
      file->head->append(buffer, std::min(static_cast<std::size_t>(got), wanted));
      file->blocks->Feed(reinterpret_cast<const std::uint8_t*>(buffer),
                         static_cast<std::size_t>(got));
      return got;
    }
    // A terminal or pipe emptied meanwhile by someone else: wait again.
    if (errno != EAGAIN && errno != EINTR) return -1;
  }
}

int CloseWatched(void* cookie) {
  auto* file = static_cast<WatchedFile*>(cookie);
  const int result = close(file->fd);
  delete file;
  return result;
}

struct CloseStream {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};

}  // namespace

void ReadJob::Run() {
  // Without O_NONBLOCK, opening a named pipe waits for a writer, where no
  // cancel reaches. The descriptor stays non-blocking: ReadWatched polls
  // before it reads. A terminal named here is read like any other file,
  // never made the program's controlling terminal.
  const int fd = open(name.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    openError = errno;
    return;
  }
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    progress.total = static_cast<std::uint64_t>(info.st_size);
  }
  std::unique_ptr<WatchedFile> cookie;
  try {
    cookie = std::make_unique<WatchedFile>(WatchedFile{fd, &progress, &head, &blocks});
  } catch (...) {
    close(fd);
    throw;
  }
  cookie_io_functions_t functions{};
  functions.read = ReadWatched;
  functions.close = CloseWatched;
  const std::unique_ptr<std::FILE, CloseStream> stream(fopencookie(cookie.get(), "rb", functions));
  if (stream == nullptr) {
    readError = errno;
    close(fd);
    return;
  }
  // The stream closes the file and frees the cookie from here on.
  static_cast<void>(cookie.release());
  if (unit == SymbolUnit::kBytes) {
    readError = CountBytes(stream.get(), counts);
  } else {
    CountText(stream.get());
  }
  blocks.Finish();
}

void ReadJob::CountText(std::FILE* stream) {
  Utf8Counter counter;
  // The bytes are counted to the end even past the first bad sequence, so
  // that the file can be taken as bytes without reading it again.
  const TextReading reading = ReadCharacters(
      stream, counter,
      [this](std::string_view piece) {
        for (const char byte : piece) ++counts[static_cast<unsigned char>(byte)];
      },
      true);
  invalidUtf8At = reading.invalidAt;
  readError = reading.readError;
  if (readError == 0) characters = counter.Counts();
}
