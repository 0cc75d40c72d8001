// Replacing a file all at once: readers see the old content or the new,
// never a part, and a failure leaves the old one as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Writes `bytes` to a new temporary file in the folder of `path`, flushes
// it to disk and renames it to `path`. A new file gets the usual mode
// (0666 less the umask); an existing one keeps its mode. Returns nothing on
// success, else the OS's reason; the temporary file is then removed and
// `path` untouched.
std::optional<std::string> ReplaceFile(const std::string& path,
                                       const std::vector<std::uint8_t>& bytes);
