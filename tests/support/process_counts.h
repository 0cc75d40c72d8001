// What a process holds, counted as its /proc entries show it: its threads
// and its open descriptors. A test counts before and after some work to see
// that the work leaves nothing behind.
#pragma once

#include <chrono>

struct ProcessCounts {
  int threads = 0;
  int descriptors = 0;
  bool operator==(const ProcessCounts& other) const {
    return threads == other.threads && descriptors == other.descriptors;
  }
};

// The calling process's counts now.
ProcessCounts CountThisProcess();

// The calling process's threads whose name (/proc/self/task/*/comm) is
// `name`.
int ThreadsNamed(const char* name);

// Counts until they equal `expected` or `patience` has passed, and returns
// the last counts. A joined thread leaves /proc a moment after the join has
// returned: the kernel wakes the joiner before it has fully reaped the
// thread.
ProcessCounts CountThisProcessUntil(const ProcessCounts& expected,
                                    std::chrono::milliseconds patience);
