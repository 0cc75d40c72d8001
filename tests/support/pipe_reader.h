// Reading a named pipe that the code under test writes to, in this process
// or another, without hanging when the writer never opens it.
#pragma once

#include <functional>
#include <string>

// Opens the named pipe at `path` for reading without waiting for a writer,
// so that a writer may then open it without waiting either. Fails the
// running test and returns -1 if it cannot.
int OpenPipeToRead(const std::string& path);

// Everything written to the pipe open for reading at `fd` until
// `finished()` says the writer is done and nothing more is left in it;
// `fd` is then closed. A writer that never opens the pipe (one that
// replaced it by a file, say) ends the read instead of hanging it.
std::string ReadPipeUntil(int fd, const std::function<bool()>& finished);
