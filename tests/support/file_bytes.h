// Whole-file reads and writes done by the test itself, to know what a reader
// under test should find, the check that a special file still reports size
// 0, and the null device.
#pragma once

#include <string>

// Everything left to read from `fd`, read until end of file or the first
// error. The caller keeps `fd`: it is neither repositioned nor closed.
std::string ReadToEnd(int fd);

// The whole content of `path` as this process reads it; what was read before
// an error, and nothing when `path` cannot be opened.
std::string ReadWhole(const std::string& path);

// Writes `bytes` to `path`, replacing whatever it held, and returns `path`.
std::string MakeFile(const std::string& path, const std::string& bytes);

// Special files are tested for being read past the size they report; one
// that reported its real size would test nothing. Fails the running test
// fatally when `path` cannot be stat'ed or reports a size other than 0; the
// caller stops on that with ASSERT_NO_FATAL_FAILURE or HasFatalFailure() if
// it must not go on.
void ExpectSizeReadsZero(const std::string& path);

// A path to the null device: /dev/null where it is that character device,
// else one made at `spare` (which must not exist) when this process may make
// devices there. Some containers put a plain file at /dev/null, which every
// `>/dev/null` writes into; a case about reading the null device tests
// nothing there. When neither can be had, skips the running test and returns
// an empty string; the caller stops on IsSkipped().
std::string NullDevice(const std::string& spare);
