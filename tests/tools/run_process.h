// Runs a program and collects what it printed and how it ended.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

struct ProcessResult {
  int exitStatus = -1;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

struct RunOptions {
  // When set, the child gives up every supplementary group and takes this
  // user and group id before it starts the program, so that a test running
  // as root can see what an unprivileged user sees.
  std::optional<uid_t> user;
  std::optional<gid_t> group;
  // Standard input comes from this file instead of an empty pipe.
  std::optional<std::string> input;
  // When set, the program's address space is limited to this many bytes,
  // as `ulimit -v` does.
  std::optional<rlim_t> addressSpace;
};

// Exit status of the child when it could not take the user or group of
// RunOptions; the program is then not started.
constexpr int kCouldNotDropPrivileges = 125;

// Runs `program` with `args` (no shell), standard input an empty pipe
// unless RunOptions says otherwise.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const RunOptions& options);
