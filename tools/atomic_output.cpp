#include "tools/atomic_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace {

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The descriptor of this process that `path` names, if it is one of the
// names the system gives them: /dev/fd/N, /proc/self/fd/N,
// /proc/thread-self/fd/N or /proc/<this process>/fd/N.
std::optional<int> DescriptorNamed(const std::string& path) {
  const std::string pid = std::to_string(getpid());
  const std::string folders[] = {"/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/",
                                 "/proc/" + pid + "/fd/"};
  for (const std::string& folder : folders) {
    if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) continue;
    const std::string number = path.substr(folder.size());
    if (number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    return std::stoi(number);
  }
  return std::nullopt;
}

// Where the symbolic links from `path` lead, followed one by one: the name
// of the file reached (`path` itself when it is no link; for a dangling
// link, the file it names, which is then made), or one of this process's
// descriptors when a link on the way names one (/dev/stdout leads to
// /proc/self/fd/1).
struct Reached {
  std::string file;
  std::optional<int> descriptor;
};

Reached FollowLinks(std::string path) {
  // The kernel's own bound on links in a path.
  constexpr int kMostLinks = 40;
  for (int links = 0; links < kMostLinks; ++links) {
    if (const std::optional<int> fd = DescriptorNamed(path)) return {path, fd};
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
  return {path, std::nullopt};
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
  // Any reason but absence (a loop of links, a link the kernel refuses to
  // follow for this user) is the reason not to write.
  if (!exists && errno != ENOENT) return std::string(std::strerror(errno));
  // A link is written through, as the shell's `>` writes through it, not
  // replaced by the new file: the file it leads to is replaced.
  const Reached reached = FollowLinks(path_);
  if (reached.descriptor) {
    // /dev/stdout and its kind: written through the descriptor itself, so
    // that its place and what else goes to it are kept, as for standard
    // output.
    fd_ = fcntl(*reached.descriptor, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0) return std::string(std::strerror(errno));
    return std::nullopt;
  }
  struct stat there {};
  const bool sameFile = exists && stat(reached.file.c_str(), &there) == 0 &&
                        there.st_dev == existing.st_dev && there.st_ino == existing.st_ino;
  if (exists && (!S_ISREG(existing.st_mode) || !sameFile)) {
    // A device or a pipe cannot be replaced, and has nothing to truncate.
    // A link whose text names another file than the one it opens (in /proc,
    // a deleted file) is written in place too. A folder fails here, with its
    // reason.
    const int truncate = S_ISREG(existing.st_mode) ? O_TRUNC : 0;
    fd_ = open(path_.c_str(), O_WRONLY | O_CLOEXEC | truncate);
    if (fd_ < 0) return std::string(std::strerror(errno));
    return std::nullopt;
  }
  target_ = reached.file;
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
  // Written in place (no temporary file), as standard output is: nothing to
  // flush to disk or rename.
  const bool inPlace = temp_.empty();
  int error = inPlace || fsync(fd_) == 0 ? 0 : errno;
  if (close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  if (error == 0 && !inPlace && std::rename(temp_.c_str(), target_.c_str()) != 0) error = errno;
  if (error != 0) return std::string(std::strerror(error));
  temp_.clear();
  return std::nullopt;
}
