#include "tests/support/process_counts.h"

#include <dirent.h>

#include <fstream>
#include <string>
#include <thread>

namespace {

// Entries of a /proc folder, "." and ".." left out. Opening the folder takes
// a descriptor of its own, which /proc/self/fd lists while it is read.
int EntriesOf(const char* folder, bool ownDescriptorListed) {
  DIR* dir = opendir(folder);
  if (dir == nullptr) return -1;
  int count = 0;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] != '.') ++count;
  }
  closedir(dir);
  return ownDescriptorListed ? count - 1 : count;
}

}  // namespace

ProcessCounts CountThisProcess() {
  return {EntriesOf("/proc/self/task", false), EntriesOf("/proc/self/fd", true)};
}

int ThreadsNamed(const char* name) {
  DIR* dir = opendir("/proc/self/task");
  if (dir == nullptr) return 0;
  int count = 0;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
    std::string threadName;
    if (std::getline(comm, threadName) && threadName == name) ++count;
  }
  closedir(dir);
  return count;
}

ProcessCounts CountThisProcessUntil(const ProcessCounts& expected,
                                    std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    const ProcessCounts now = CountThisProcess();
    if (now == expected || std::chrono::steady_clock::now() >= deadline) return now;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}
