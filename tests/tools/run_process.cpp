#include "tests/tools/run_process.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "tests/support/file_bytes.h"

namespace {

// Descriptors closed when it goes, on every path out.
struct Held {
  std::vector<int> fds;
  Held() = default;
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() {
    for (const int fd : fds) close(fd);
  }
  int Keep(int fd) {
    if (fd < 0) throw std::runtime_error("no descriptor");
    fds.push_back(fd);
    return fd;
  }
};

// An unlinked temporary file to take one output stream; no other child
// started meanwhile inherits it.
int CaptureFile() {
  char name[] = "/tmp/huffdump-test-XXXXXX";
  const int fd = mkostemp(name, O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  unlink(name);
  return fd;
}

// All that was written to a capture file.
std::string ReadAll(int fd) {
  lseek(fd, 0, SEEK_SET);
  return ReadToEnd(fd);
}

// In the child: `fd` becomes descriptor `target`, kept across exec. True on
// success.
bool MoveTo(int fd, int target) {
  if (fd == target) return fcntl(target, F_SETFD, 0) == 0;
  return dup2(fd, target) == target;
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args) {
  return RunProcess(program, args, RunOptions{});
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const RunOptions& options) {
  Held held;
  const int outFd = held.Keep(CaptureFile());
  const int errFd = held.Keep(CaptureFile());
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  // Without an input file, standard input is a pipe whose writing end is
  // closed: it reads as empty wherever the test runs, which /dev/null does
  // not where a container made it a plain file.
  int emptyPipe[2] = {-1, -1};
  if (!options.input) {
    if (pipe2(emptyPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    held.Keep(emptyPipe[0]);
    held.Keep(emptyPipe[1]);
  }
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int in =
        options.input ? open(options.input->c_str(), O_RDONLY | O_CLOEXEC) : emptyPipe[0];
    if (in < 0 || !MoveTo(in, 0) || !MoveTo(outFd, 1) || !MoveTo(errFd, 2)) _exit(127);
    // Group first: once the user id is dropped, the group can no longer be
    // changed.
    if (options.group && (setgroups(0, nullptr) != 0 || setgid(*options.group) != 0)) {
      _exit(kCouldNotDropPrivileges);
    }
    if (options.user && setuid(*options.user) != 0) _exit(kCouldNotDropPrivileges);
    if (options.addressSpace) {
      const rlimit limit{*options.addressSpace, *options.addressSpace};
      setrlimit(RLIMIT_AS, &limit);
    }
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  ProcessResult result;
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadAll(outFd);
  result.err = ReadAll(errFd);
  return result;
}
