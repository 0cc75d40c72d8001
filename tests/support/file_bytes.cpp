#include "tests/support/file_bytes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

std::string ReadToEnd(int fd) {
  std::string bytes;
  char buffer[4096];
  ssize_t got;
  while ((got = read(fd, buffer, sizeof buffer)) > 0)
    bytes.append(buffer, static_cast<std::size_t>(got));
  return bytes;
}

std::string ReadWhole(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::string();
  std::string bytes = ReadToEnd(fd);
  close(fd);
  return bytes;
}

std::string MakeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

void ExpectSizeReadsZero(const std::string& path) {
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0) << path << ": " << std::strerror(errno);
  ASSERT_EQ(st.st_size, 0) << path << " no longer reports size 0; this case tests nothing";
}

namespace {

// Whether `path` is the null device and reads as empty.
bool IsNullDevice(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISCHR(st.st_mode) || st.st_rdev != makedev(1, 3)) {
    return false;
  }
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char byte;
  const bool empty = read(fd, &byte, 1) == 0;
  close(fd);
  return empty;
}

void SkipForWantOfANullDevice() {
  GTEST_SKIP() << "/dev/null is not the null device here, and none can be made";
}

}  // namespace

std::string NullDevice(const std::string& spare) {
  if (IsNullDevice("/dev/null")) return "/dev/null";
  if (mknod(spare.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 && IsNullDevice(spare)) {
    return spare;
  }
  SkipForWantOfANullDevice();
  return std::string();
}
