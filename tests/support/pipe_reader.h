// Reading a named pipe that the code under test writes to, in this process
// or another, without hanging when the writer never opens it.
#pragma once

#include <functional>
#include <string>

// Everything written to the named pipe at `path` until `finished()` says
// the writer is done and nothing more is left in the pipe. The pipe is
// opened without waiting for a writer, so that a writer that never opens
// it (one that replaced it by a file, say) ends the read instead of
// hanging it. Fails the running test if the pipe cannot be opened.
std::string ReadPipeUntil(const std::string& path, const std::function<bool()>& finished);
