// Runs a program and collects what it printed and how it ended.
#pragma once

#include <string>
#include <vector>

struct ProcessResult {
  int exitStatus = -1;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Runs `program` with `args` (no shell), standard input from /dev/null.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);
