#include "tests/support/special_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "tests/support/byte_counts.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

SpecialInput At(std::string path) {
  SpecialInput input;
  input.path = std::move(path);
  return input;
}

// A named pipe in `folder` that a thread feeds `payload` once a reader
// opens it.
SpecialInput Pipe(const std::string& folder, std::string payload) {
  SpecialInput input = At(folder + "/fifo");
  EXPECT_EQ(mkfifo(input.path.c_str(), 0600), 0) << std::strerror(errno);
  input.bytes = payload;
  input.writer = std::make_unique<FifoWriter>(input.path, std::move(payload));
  return input;
}

// A special file of /proc that reports size 0 but has content: a reader
// that trusted the size would read nothing.
SpecialInput SizeZero(const std::string& path) {
  SpecialInput input = At(path);
  ExpectSizeReadsZero(path);
  input.bytes = ReadWhole(path);
  [&] { ASSERT_FALSE(input.bytes.empty()) << path << " reads as empty"; }();
  return input;
}

SpecialInput Changing(const std::string& folder, std::size_t startBlocks, int direction) {
  SpecialInput input = At(folder + "/changing.bin");
  input.changing = std::make_unique<ChangingBlockFile>(input.path, startBlocks, direction);
  return input;
}

std::vector<SpecialFile> MakeTable() {
  using K = SpecialKind;
  return {
      {"Missing", K::kCannotOpen, ENOENT, false,
       [](const std::string& d) { return At(d + "/missing.bin"); }},
      {"NoReadPermission", K::kCannotOpen, EACCES, true,
       [](const std::string& d) {
         SpecialInput input = At(MakeFile(d + "/locked.bin", "abracadabra"));
         fs::permissions(input.path, fs::perms::owner_write);
         return input;
       }},
      {"FileUsedAsFolder", K::kCannotOpen, ENOTDIR, false,
       [](const std::string& d) { return At(MakeFile(d + "/plain", "abc") + "/inner"); }},
      {"DanglingSymlink", K::kCannotOpen, ENOENT, false,
       [](const std::string& d) {
         fs::create_symlink(d + "/nowhere", d + "/link");
         return At(d + "/link");
       }},
      {"SymlinkLoop", K::kCannotOpen, ELOOP, false,
       [](const std::string& d) {
         fs::create_symlink(d + "/b", d + "/a");
         fs::create_symlink(d + "/a", d + "/b");
         return At(d + "/a");
       }},
      {"NameTooLong", K::kCannotOpen, ENAMETOOLONG, false,
       [](const std::string& d) { return At(d + "/" + std::string(300, 'x')); }},
      // fopen("rb") of a folder succeeds on Linux; the first read fails.
      {"Folder", K::kCannotRead, EISDIR, false,
       [](const std::string& d) {
         fs::create_directory(d + "/subdir");
         return At(d + "/subdir");
       }},
      // Opens fine, but its offset 0 is the unmapped first page of the
      // reader's own address space: the first read fails with EIO.
      {"ReadFailsAfterOpen", K::kCannotRead, EIO, false,
       [](const std::string&) { return At("/proc/self/mem"); }},
      {"EmptyFile", K::kHoldsBytes, 0, false,
       [](const std::string& d) { return At(MakeFile(d + "/empty.bin", "")); }},
      {"NullDevice", K::kHoldsBytes, 0, false,
       [](const std::string& d) { return At(NullDevice(d + "/null")); }},
      // A named pipe has no size, its bytes arrive in pieces, and its end
      // comes when the writer closes.
      {"PipeClosedAtOnce", K::kHoldsBytes, 0, false,
       [](const std::string& d) { return Pipe(d, ""); }},
      {"PipeOneWord", K::kHoldsBytes, 0, false,
       [](const std::string& d) { return Pipe(d, "abracadabra"); }},
      // Several times the pipe's buffer, so the writer has to wait for the
      // reader again and again.
      {"PipeMegabyte", K::kHoldsBytes, 0, false,
       [](const std::string& d) { return Pipe(d, MixedBytes((1 << 20) + 3)); }},
      // The kernel's version line is the same for every reader, so the
      // test's own reading gives the exact bytes expected.
      {"SpecialFileOfSizeZero", K::kHoldsBytes, 0, false,
       [](const std::string&) { return SizeZero("/proc/version"); }},
      // /proc/self/status describes whichever process reads it, and some of
      // its numbers change from one reading to the next; what every reading
      // shares is the layout: every line "Name:\tvalue".
      {"PerProcessSpecialFile", K::kDescribesItsReader, 0, false,
       [](const std::string&) { return SizeZero("/proc/self/status"); }},
      // Made of blocks, block k filled with byte value k, so the counts show
      // exactly which prefix of the content was read.
      {"Growing", K::kChangesWhileRead, 0, false,
       [](const std::string& d) { return Changing(d, 64, +1); }},
      {"Shrinking", K::kChangesWhileRead, 0, false,
       [](const std::string& d) { return Changing(d, kMaxBlocks, -1); }},
  };
}

}  // namespace

const std::vector<SpecialFile>& SpecialFiles() {
  static const std::vector<SpecialFile> table = MakeTable();
  return table;
}

std::vector<SpecialFile> SpecialFilesOf(std::initializer_list<SpecialKind> kinds) {
  std::vector<SpecialFile> chosen;
  for (const SpecialFile& file : SpecialFiles()) {
    for (const SpecialKind kind : kinds) {
      if (file.kind == kind) chosen.push_back(file);
    }
  }
  return chosen;
}

void PrintTo(const SpecialFile& file, std::ostream* os) { *os << file.name; }
