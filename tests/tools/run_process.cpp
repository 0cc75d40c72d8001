#include "tests/tools/run_process.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "tests/support/file_bytes.h"

namespace {

// An unlinked temporary file to take one output stream.
int CaptureFile() {
  char name[] = "/tmp/huffdump-test-XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  unlink(name);
  return fd;
}

// All that was written to a capture file, which is then closed.
std::string ReadAll(int fd) {
  lseek(fd, 0, SEEK_SET);
  std::string text = ReadToEnd(fd);
  close(fd);
  return text;
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args) {
  return RunProcess(program, args, RunOptions{});
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const RunOptions& options) {
  const int outFd = CaptureFile();
  const int errFd = CaptureFile();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  // Without an input file, standard input is a pipe whose writing end is
  // closed: it reads as empty wherever the test runs, which /dev/null does
  // not where a container made it a plain file.
  int emptyPipe[2] = {-1, -1};
  if (!options.input && pipe2(emptyPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int in = options.input ? open(options.input->c_str(), O_RDONLY) : emptyPipe[0];
    dup2(in, 0);
    dup2(outFd, 1);
    dup2(errFd, 2);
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
  if (!options.input) {
    close(emptyPipe[0]);
    close(emptyPipe[1]);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ProcessResult result;
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadAll(outFd);
  result.err = ReadAll(errFd);
  return result;
}
