#include "ui/read_job.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

// The stream the census reads: a plain file descriptor that counts what
// passes through it and fails once the reader is no longer wanted.
struct WatchedFile {
  int fd;
  WorkProgress* progress;
  std::string* head;  // Gets the first ReadJob::kHeadBytes bytes read.
};

ssize_t ReadWatched(void* cookie, char* buffer, size_t size) {
  auto* file = static_cast<WatchedFile*>(cookie);
  if (file->progress->cancelled) {
    errno = ECANCELED;
    return -1;
  }
  ssize_t got;
  do {
    got = read(file->fd, buffer, size);
  } while (got < 0 && errno == EINTR);
  if (got > 0) file->progress->done += static_cast<std::uint64_t>(got);
  if (got > 0 && file->head->size() < ReadJob::kHeadBytes) {
    file->head->append(
        buffer, std::min(static_cast<std::size_t>(got), ReadJob::kHeadBytes - file->head->size()));
  }
  return got;
}

int CloseWatched(void* cookie) {
  auto* file = static_cast<WatchedFile*>(cookie);
  const int result = close(file->fd);
  delete file;
  return result;
}

}  // namespace

void ReadJob::Run() {
  // A terminal named here is read like any other file, never made the
  // program's controlling terminal.
  const int fd = open(name.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    openError = errno;
    return;
  }
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    progress->total = static_cast<std::uint64_t>(info.st_size);
  }
  auto* cookie = new WatchedFile{fd, progress.get(), &head};
  cookie_io_functions_t functions{};
  functions.read = ReadWatched;
  functions.close = CloseWatched;
  std::FILE* stream = fopencookie(cookie, "rb", functions);
  if (stream == nullptr) {
    readError = errno;
    CloseWatched(cookie);
    return;
  }
  readError = CountBytes(stream, counts);
  std::fclose(stream);
}
