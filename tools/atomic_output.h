// Replacing a file all at once: readers see the old content or the new,
// never a part, and a failure leaves the old one as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// A new temporary file in the folder of `path`, written piece by piece and
// renamed to `path` only by Commit. A new file gets the usual mode (0666
// less the umask); an existing one keeps its mode. Dropped without Commit,
// or when Commit fails, the temporary file is removed and `path` untouched.
//
// A symbolic link stays: the file it leads to is the one replaced, made if
// the link dangles. What cannot be replaced is written to directly, as
// standard output is: a `path` that is there but is no plain file (the null
// device, a terminal, a named pipe; a file renamed over it would take its
// place, for /dev/null written by root for every program on the machine),
// and a name of one of this process's descriptors (/dev/stdout), which is
// written through that descriptor.
class AtomicFile {
 public:
  explicit AtomicFile(std::string path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file. Returns nothing, or the OS's reason.
  std::optional<std::string> Open();
  // REQUIRES: Open succeeded. Returns 0, or the errno of the failure.
  int Write(const std::uint8_t* p, std::size_t size);
  // Flushes the file to disk and renames it to the path; what is written in
  // place is only closed. Returns nothing on success, else the OS's reason.
  std::optional<std::string> Commit();

 private:
  std::string path_;
  std::string target_;  // the file `path_` leads to through its symbolic links
  std::string temp_;    // empty when written in place
  int fd_ = -1;
};
