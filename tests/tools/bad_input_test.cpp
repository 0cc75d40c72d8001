// huffdump against inputs that are not plain readable files, the table the
// window's Open command is tested against too (special_files.h): names that
// cannot be opened, files that cannot be read, pipes, files that change while
// they are read and special files whose size says nothing about their
// content. Every failure must give exit status 1, the file's name and the
// OS's reason, and nothing on standard output; every success must count
// exactly the bytes that were read.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/byte_counts.h"
#include "tests/support/changing_file.h"
#include "tests/support/fifo_writer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/special_files.h"
#include "tests/tools/run_process.h"

namespace fs = std::filesystem;

namespace {

// A scratch directory that every user may enter, removed with its contents.
class ScratchDir {
 public:
  ScratchDir() {
    char templ[] = "/tmp/huffdump-bad-XXXXXX";
    if (mkdtemp(templ) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = templ;
    fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  }
  ~ScratchDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string Folder() const { return path_.string(); }
  std::string Path(const std::string& name) const { return (path_ / name).string(); }

  std::string File(const std::string& name, const std::string& bytes) const {
    return MakeFile(Path(name), bytes);
  }

 private:
  fs::path path_;
};

// What `huffdump --codes` printed: the count of each byte value and the total
// of the summary line. Nothing when the text is not a well-formed table.
struct CodeTable {
  Counts counts;
  std::uint64_t total = 0;
};

std::optional<CodeTable> ParseCodeTable(const std::string& out) {
  CodeTable table;
  std::istringstream lines(out);
  std::string line;
  bool haveTotal = false;
  while (std::getline(lines, line)) {
    if (haveTotal) return std::nullopt;  // The summary must be the last line.
    std::istringstream fields(line);
    std::string first;
    std::uint64_t count = 0;
    if (!std::getline(fields, first, '\t') || !(fields >> count)) return std::nullopt;
    if (first == "total") {
      table.total = count;
      haveTotal = true;
    } else {
      table.counts[std::stoi(first, nullptr, 16)] = count;
    }
  }
  if (!haveTotal) return std::nullopt;
  return table;
}

std::string ExpectedFailure(const std::string& path, int error) {
  return "huffdump: " + path + ": " + std::strerror(error) + "\n";
}

// Whether a child can take the given user and group ids.
bool CanBecome(uid_t user, gid_t group) {
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0)
    _exit(setgroups(0, nullptr) == 0 && setgid(group) == 0 && setuid(user) == 0 ? 0 : 1);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Root reads any file whatever its mode: for a case that only a user bound
// by file modes fails on, the program runs as an unprivileged user, from a
// copy in the scratch directory, since the build tree may lie where that
// user cannot reach. That user reads a readable twin first, so that the
// failure the case expects is the permission's and not the set-up's. Skips
// the running test when no such user can be had.
void RunUnprivileged(const ScratchDir& dir, std::string& program, RunOptions& options) {
  if (geteuid() == 0) {
    const uid_t nobody = 65534;
    if (!CanBecome(nobody, nobody)) {
      GTEST_SKIP() << "running as root without the right to switch to user 65534, so a missing "
                      "read permission cannot be observed";
    }
    program = dir.Path("huffdump");
    fs::copy_file(HUFFDUMP_PATH, program);
    fs::permissions(program, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    options.user = nobody;
    options.group = nobody;
  }
  const std::string open = dir.File("open.bin", "abracadabra");
  fs::permissions(open, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const ProcessResult readable = RunProcess(program, {"--steps", "0", open}, options);
  EXPECT_EQ(readable.exitStatus, 0) << readable.err;
  EXPECT_EQ(readable.out, "[64]1\n[63]1\n[72]2\n[62]2\n[61]5\n");
}

// ---------------------------------------------------------------------------
// Names that cannot be opened and files that cannot be read.

class HuffdumpFailure : public ::testing::TestWithParam<SpecialFile> {};

TEST_P(HuffdumpFailure, ExitsWithOneNamingTheFileAndTheReason) {
  const ScratchDir dir;
  const std::string path = GetParam().make(dir.Folder()).path;
  std::string program = HUFFDUMP_PATH;
  RunOptions runAs;
  if (GetParam().needsUnprivileged) {
    RunUnprivileged(dir, program, runAs);
    if (IsSkipped()) return;
  }
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{}, std::vector<std::string>{"--codes"}}) {
    std::vector<std::string> args = options;
    args.push_back(path);
    const ProcessResult r = RunProcess(program, args, runAs);
    EXPECT_EQ(r.exitStatus, 1) << ::testing::PrintToString(args);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, ExpectedFailure(path, GetParam().error));
  }
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, HuffdumpFailure,
    ::testing::ValuesIn(SpecialFilesOf({SpecialKind::kCannotOpen, SpecialKind::kCannotRead})),
    [](const ::testing::TestParamInfo<SpecialFile>& param) { return param.param.name; });

// ---------------------------------------------------------------------------
// Inputs that read to their end but are no plain file, or hold nothing:
// every byte is counted, and huffdump prints, with any options, what it
// prints for a plain file of the same bytes; nothing for no bytes.

class HuffdumpReadToEnd : public ::testing::TestWithParam<SpecialFile> {};

TEST_P(HuffdumpReadToEnd, CountsEveryByteRead) {
  const IgnoreSigpipe ignoreSigpipe;
  for (std::vector<std::string> args :
       {std::vector<std::string>{}, std::vector<std::string>{"--codes"},
        std::vector<std::string>{"--steps", "3"}}) {
    SCOPED_TRACE(::testing::PrintToString(args));
    // A pipe is read once: each run gets its own input.
    const ScratchDir dir;
    SpecialInput input = GetParam().make(dir.Folder());
    if (HasFatalFailure() || IsSkipped()) return;
    args.push_back(input.path);
    const ProcessResult r = RunProcess(HUFFDUMP_PATH, args);
    if (input.writer) {
      EXPECT_EQ(input.writer->Finish(), input.bytes.size()) << "the pipe was read to its end";
    }
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_EQ(r.err, "");
    if (input.bytes.empty()) {
      EXPECT_EQ(r.out, "");
      continue;
    }
    args.back() = dir.File("twin.bin", input.bytes);
    EXPECT_EQ(r.out, RunProcess(HUFFDUMP_PATH, args).out) << "as for a plain file";
    if (args.front() != "--codes") continue;
    const std::optional<CodeTable> table = ParseCodeTable(r.out);
    ASSERT_TRUE(table) << r.out;
    EXPECT_EQ(table->total, input.bytes.size());
    EXPECT_EQ(table->counts, CountsOf(input.bytes));
  }
}

INSTANTIATE_TEST_SUITE_P(BadInput, HuffdumpReadToEnd,
                         ::testing::ValuesIn(SpecialFilesOf({SpecialKind::kHoldsBytes})),
                         [](const ::testing::TestParamInfo<SpecialFile>& param) {
                           return param.param.name;
                         });

// ---------------------------------------------------------------------------
// A special file whose size reads 0 and whose content describes its reader,
// so that its exact bytes differ between the test and huffdump.

class HuffdumpReaderDependent : public ::testing::TestWithParam<SpecialFile> {};

TEST_P(HuffdumpReaderDependent, IsCountedInFull) {
  const ScratchDir dir;
  const SpecialInput input = GetParam().make(dir.Folder());
  if (HasFatalFailure()) return;
  const std::string& mine = input.bytes;

  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--codes", input.path});
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.err, "");
  const std::optional<CodeTable> table = ParseCodeTable(r.out);
  ASSERT_TRUE(table) << r.out;
  EXPECT_EQ(Sum(table->counts), table->total);
  // Same fields, one line each, so the same number of newlines and colons;
  // a reader that stopped at the reported size 0 or after one buffer would
  // miss them.
  const Counts expected = CountsOf(mine);
  EXPECT_EQ(CountOf(table->counts, ':'), CountOf(expected, ':'));
  EXPECT_EQ(CountOf(table->counts, '\n'), CountOf(expected, '\n'));
  EXPECT_GT(CountOf(expected, '\n'), 10u);
  EXPECT_GT(table->total, mine.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(BadInput, HuffdumpReaderDependent,
                         ::testing::ValuesIn(SpecialFilesOf({SpecialKind::kDescribesItsReader})),
                         [](const ::testing::TestParamInfo<SpecialFile>& param) {
                           return param.param.name;
                         });

// ---------------------------------------------------------------------------
// A file that grows or shrinks while it is read: whatever the timing, huffdump
// must count one prefix of its blocks, in full, at least as long as the file
// was at its shortest while the reader ran and at most as long as at its
// longest.

class HuffdumpChangingFile : public ::testing::TestWithParam<SpecialFile> {};

TEST_P(HuffdumpChangingFile, CountsOnePrefixInFull) {
  const ScratchDir dir;
  SpecialInput input = GetParam().make(dir.Folder());
  if (HasFatalFailure()) return;
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--codes", input.path});
  const ChangingBlockFile::Sizes sizes = input.changing->Stop();

  const std::uint64_t startSize = sizes.start;
  const std::uint64_t endSize = sizes.end;
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.err, "");
  if (r.out.empty()) {
    // Nothing left by the time the reader opened the file.
    EXPECT_EQ(endSize, 0u);
    return;
  }
  const std::optional<CodeTable> table = ParseCodeTable(r.out);
  ASSERT_TRUE(table) << r.out;
  EXPECT_EQ(Sum(table->counts), table->total);
  EXPECT_GE(table->total, std::min(startSize, endSize));
  EXPECT_LE(table->total, std::max(startSize, endSize));
  EXPECT_EQ(table->counts, PrefixCounts(table->total));
}

INSTANTIATE_TEST_SUITE_P(BadInput, HuffdumpChangingFile,
                         ::testing::ValuesIn(SpecialFilesOf({SpecialKind::kChangesWhileRead})),
                         [](const ::testing::TestParamInfo<SpecialFile>& param) {
                           return param.param.name;
                         });

// ---------------------------------------------------------------------------
// Memory that runs out: under any limit of its address space that lets the
// program start (print its version), huffdump ends with status 0, or 1 and
// one line saying so;
// never with an abort. The file is large enough for the census's second
// thread and its three block buffers.

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

TEST(BadInput, RunningOutOfMemoryEndsWithStatusOneAndOneLine) {
  if (kSanitized) GTEST_SKIP() << "a sanitizer's runtime needs more address space than any limit";
  const ScratchDir dir;
  const std::string file = dir.File("big", MixedBytes((std::size_t{1} << 20) + 1));
  const std::string outOfMemory = std::string(": ") + std::strerror(ENOMEM) + "\n";
  int failures = 0;
  bool succeeded = false;
  // Fine steps: the limits between "cannot start" and "enough" span well
  // under a megabyte.
  constexpr rlim_t kStep = 64 * 1024;
  for (rlim_t limit = 16 * kStep; limit <= 4096 * kStep && !succeeded; limit += kStep) {
    RunOptions options;
    options.addressSpace = limit;
    // Below some limit the loader finds no room for the libraries (status
    // 127), or the C++ runtime none for its own start, so that not even an
    // exception can be thrown: the program cannot start to speak of.
    // `--version` shows where it can.
    if (RunProcess(HUFFDUMP_PATH, {"--version"}, options).exitStatus != 0) continue;
    const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--codes", file}, options);
    SCOPED_TRACE("limit " + std::to_string(limit) + ": " + r.err);
    succeeded = r.exitStatus == 0;
    if (succeeded) break;
    ++failures;
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.out, "");
    // The file's run reports with the file's name; before it, without.
    EXPECT_TRUE(r.err == "huffdump: " + file + outOfMemory || r.err == "huffdump" + outOfMemory);
    if (HasFailure()) break;
  }
  EXPECT_TRUE(succeeded) << "no limit up to 256 MiB was enough";
  EXPECT_GT(failures, 0) << "no limit let the program start and ran out";
}

}  // namespace
