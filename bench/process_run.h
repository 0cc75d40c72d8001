// Runs another program as a real process, as a shell would, so that its whole
// run (start-up included) can be timed.
#pragma once

#include <string>
#include <vector>

// Starts argv[0] (looked up in PATH when it has no slash) with `argv`, its
// standard output going to /dev/null as `> /dev/null` would send it, and
// waits for it. Returns its exit status, or -1 if it could not be started
// or did not exit normally.
int RunToDevNull(const std::vector<std::string>& argv);
