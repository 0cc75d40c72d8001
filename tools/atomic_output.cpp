#include "tools/atomic_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The file that a symbolic link at `path` leads to, through any further
// links, or `path` itself when it is no link. A link is written through, as
// the shell's `>` writes through it, not replaced by the new file:
// /dev/stdout, for one, is a link that root would otherwise replace. A
// dangling link leads to the file it names, which is then made.
std::string FollowLinks(std::string path) {
  // The kernel's own bound on links in a path.
  constexpr int kMostLinks = 40;
  for (int links = 0; links < kMostLinks; ++links) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    // A link in /proc reports size 0: room for any path.
    std::string target(PATH_MAX, '\0');
    const ssize_t n = readlink(path.c_str(), target.data(), target.size());
    if (n <= 0) break;
    target.resize(static_cast<std::size_t>(n));
    if (target[0] != '/') {
      const std::size_t slash = path.rfind('/');
      if (slash != std::string::npos) target.insert(0, path, 0, slash + 1);
    }
    path = target;
  }
  return path;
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
  if (!exists && errno == ELOOP) return std::string(std::strerror(errno));
  if (exists && !S_ISREG(existing.st_mode)) {
    // Neither created nor truncated: it is there, and a device or a pipe
    // has nothing to truncate. A folder fails here, with its reason.
    fd_ = open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) return std::string(std::strerror(errno));
    direct_ = true;
    return std::nullopt;
  }
  target_ = FollowLinks(path_);
  const std::size_t slash = target_.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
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
  if (error == 0 && std::rename(temp_.c_str(), target_.c_str()) != 0) error = errno;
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
