#include "tools/atomic_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() {
  if (fd_ >= 0) close(fd_);
  if (!temp_.empty()) unlink(temp_.c_str());
}

std::optional<std::string> AtomicFile::Open() {
  struct stat existing {};
  const bool exists = stat(path_.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    // Neither created nor truncated: it is there, and a device or a pipe
    // has nothing to truncate. A folder fails here, with its reason.
    fd_ = open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) return std::string(std::strerror(errno));
    direct_ = true;
    return std::nullopt;
  }
  const std::size_t slash = path_.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path_.substr(0, slash + 1);
  std::string temp = folder + ".huffdump-XXXXXX";
  fd_ = mkstemp(temp.data());
  if (fd_ < 0) return std::string(std::strerror(errno));
  temp_ = temp;
  const mode_t mode = exists ? existing.st_mode & 07777 : NewFileMode();
  if (fchmod(fd_, mode) != 0) return std::string(std::strerror(errno));
  return std::nullopt;
}

int AtomicFile::Write(const std::uint8_t* p, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = write(fd_, p + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

std::optional<std::string> AtomicFile::Commit() {
  if (direct_) {
    // A device or a pipe keeps nothing to flush to disk.
    const int error = close(fd_) == 0 ? 0 : errno;
    fd_ = -1;
    if (error != 0) return std::string(std::strerror(error));
    return std::nullopt;
  }
  int error = fsync(fd_) == 0 ? 0 : errno;
  if (close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  if (error == 0 && std::rename(temp_.c_str(), path_.c_str()) != 0) error = errno;
  if (error != 0) return std::string(std::strerror(error));
  temp_.clear();
  return std::nullopt;
}

std::optional<std::string> ReplaceFile(const std::string& path,
                                       const std::vector<std::uint8_t>& bytes) {
  AtomicFile file(path);
  if (auto error = file.Open()) return error;
  if (const int error = file.Write(bytes.data(), bytes.size())) {
    return std::string(std::strerror(error));
  }
  return file.Commit();
}
