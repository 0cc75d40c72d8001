#include "tests/support/pipe_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

int OpenPipeToRead(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  EXPECT_GE(fd, 0) << path << ": " << std::strerror(errno);
  return fd;
}

std::string ReadPipeUntil(int fd, const std::function<bool()>& finished) {
  if (fd < 0) return std::string();
  std::string got;
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    poll(&ready, 1, 50);
    char buffer[1 << 16];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    // 0 with no writer yet as well as after the last one closed: only the
    // writer's end tells the two apart.
    if (n > 0) {
      got.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 && finished()) {
      break;
    }
  }
  close(fd);
  return got;
}
