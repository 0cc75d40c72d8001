#include "tools/whole_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

int ReadWholeInput(const std::string& file, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  const int fd = file == "-" ? dup(STDIN_FILENO) : open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  // The size, when the file tells it, saves regrowing; a pipe or special
  // file simply reads to its end.
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
  }
  std::size_t size = 0;
  int error = 0;
  for (;;) {
    if (bytes.size() - size < (1 << 16))
      bytes.resize(std::max<std::size_t>(bytes.capacity(), size + (1 << 16)));
    const ssize_t got = read(fd, bytes.data() + size, bytes.size() - size);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    size += static_cast<std::size_t>(got);
  }
  close(fd);
  bytes.resize(size);
  return error;
}
