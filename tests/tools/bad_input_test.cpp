// huffdump against inputs that are not plain readable files: names that
// cannot be opened, files that cannot be read, pipes, files that change while
// they are read and special files whose size says nothing about their
// content. Every failure must give exit status 1, the file's name and the
// OS's reason, and nothing on standard output; every success must count
// exactly the bytes that were read.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/byte_counts.h"
#include "tests/support/changing_file.h"
#include "tests/support/fifo_writer.h"
#include "tests/support/file_bytes.h"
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

// ---------------------------------------------------------------------------
// Names that cannot be opened and files that cannot be read.

struct FailureCase {
  const char* name;
  std::function<std::string(const ScratchDir&)> make;  // Returns the path to pass.
  int error;                                           // The reason expected.
};

class HuffdumpFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(HuffdumpFailure, ExitsWithOneNamingTheFileAndTheReason) {
  const ScratchDir dir;
  const std::string path = GetParam().make(dir);
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{}, std::vector<std::string>{"--codes"}}) {
    std::vector<std::string> args = options;
    args.push_back(path);
    const ProcessResult r = RunProcess(HUFFDUMP_PATH, args);
    EXPECT_EQ(r.exitStatus, 1) << ::testing::PrintToString(args);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, ExpectedFailure(path, GetParam().error));
  }
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, HuffdumpFailure,
    ::testing::Values(
        FailureCase{"Missing", [](const ScratchDir& d) { return d.Path("missing.bin"); }, ENOENT},
        // fopen("rb") of a directory succeeds on Linux; the first read fails.
        FailureCase{"Directory",
                    [](const ScratchDir& d) {
                      fs::create_directory(d.Path("subdir"));
                      return d.Path("subdir");
                    },
                    EISDIR},
        FailureCase{"FileUsedAsDirectory",
                    [](const ScratchDir& d) { return d.File("plain", "abc") + "/inner"; }, ENOTDIR},
        FailureCase{"DanglingSymlink",
                    [](const ScratchDir& d) {
                      fs::create_symlink(d.Path("nowhere"), d.Path("link"));
                      return d.Path("link");
                    },
                    ENOENT},
        FailureCase{"SymlinkLoop",
                    [](const ScratchDir& d) {
                      fs::create_symlink(d.Path("b"), d.Path("a"));
                      fs::create_symlink(d.Path("a"), d.Path("b"));
                      return d.Path("a");
                    },
                    ELOOP},
        FailureCase{"NameTooLong",
                    [](const ScratchDir& d) { return d.Path(std::string(300, 'x')); },
                    ENAMETOOLONG},
        // Opens fine, but its offset 0 is the unmapped first page of the
        // reader's own address space: the first read fails with EIO.
        FailureCase{"ReadFailsAfterOpen",
                    [](const ScratchDir&) { return std::string("/proc/self/mem"); }, EIO}),
    [](const ::testing::TestParamInfo<FailureCase>& param) { return param.param.name; });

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

TEST(BadInput, FileWithoutReadPermission) {
  const ScratchDir dir;
  const std::string locked = dir.File("locked.bin", "abracadabra");
  const std::string open = dir.File("open.bin", "abracadabra");
  fs::permissions(locked, fs::perms::owner_write);
  fs::permissions(open, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  // Root reads any file whatever its mode: the program must run as an
  // unprivileged user to meet the permission check. It runs from a copy in
  // the scratch directory, since the build tree may lie where that user
  // cannot reach.
  std::string program = HUFFDUMP_PATH;
  RunOptions options;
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

  // The same user reads the readable twin, so the failure below is the
  // permission's and not the set-up's.
  const ProcessResult readable = RunProcess(program, {"--steps", "0", open}, options);
  EXPECT_EQ(readable.exitStatus, 0) << readable.err;
  EXPECT_EQ(readable.out, "[64]1\n[63]1\n[72]2\n[62]2\n[61]5\n");

  const ProcessResult r = RunProcess(program, {locked}, options);
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, ExpectedFailure(locked, EACCES));
}

// ---------------------------------------------------------------------------
// Inputs that hold no bytes.

struct EmptyCase {
  const char* name;
  std::function<std::string(const ScratchDir&)> make;
};

class HuffdumpEmptyInput : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(HuffdumpEmptyInput, SucceedsAndPrintsNothing) {
  const ScratchDir dir;
  const std::string path = GetParam().make(dir);
  if (IsSkipped()) return;
  for (std::vector<std::string> args :
       {std::vector<std::string>{}, std::vector<std::string>{"--codes"},
        std::vector<std::string>{"--steps", "3"}}) {
    args.push_back(path);
    const ProcessResult r = RunProcess(HUFFDUMP_PATH, args);
    EXPECT_EQ(r.exitStatus, 0) << ::testing::PrintToString(args);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, HuffdumpEmptyInput,
    ::testing::Values(EmptyCase{"EmptyFile", [](const ScratchDir& d) { return d.File("e", ""); }},
                      EmptyCase{"NullDevice",
                                [](const ScratchDir& d) { return NullDevice(d.Path("null")); }}),
    [](const ::testing::TestParamInfo<EmptyCase>& param) { return param.param.name; });

// ---------------------------------------------------------------------------
// A named pipe: no size, bytes arrive in pieces, the end comes when the
// writer closes.

struct PipeCase {
  const char* name;
  std::string payload;
};

class HuffdumpNamedPipe : public ::testing::TestWithParam<PipeCase> {};

TEST_P(HuffdumpNamedPipe, CountsEveryByteTheWriterSent) {
  const IgnoreSigpipe ignoreSigpipe;
  const ScratchDir dir;
  const std::string path = dir.Path("fifo");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
  const std::string& payload = GetParam().payload;

  FifoWriter writer(path, payload);
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--codes", path});
  EXPECT_EQ(writer.Finish(), payload.size());
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.err, "");
  if (payload.empty()) {
    EXPECT_EQ(r.out, "");
    return;
  }
  const std::optional<CodeTable> table = ParseCodeTable(r.out);
  ASSERT_TRUE(table) << r.out;
  EXPECT_EQ(table->total, payload.size());
  EXPECT_EQ(table->counts, CountsOf(payload));
}

INSTANTIATE_TEST_SUITE_P(BadInput, HuffdumpNamedPipe,
                         ::testing::Values(PipeCase{"Nothing", ""},
                                           PipeCase{"OneWord", "abracadabra"},
                                           // Several times the pipe's buffer, so the writer
                                           // has to wait for the reader again and again.
                                           PipeCase{"Megabyte", MixedBytes((1 << 20) + 3)}),
                         [](const ::testing::TestParamInfo<PipeCase>& param) {
                           return param.param.name;
                         });

// ---------------------------------------------------------------------------
// A file that grows or shrinks while it is read. The file is made of blocks,
// block k filled with byte value k, so the counts show exactly which prefix
// of the content was read; whatever the timing, it must be one prefix,
// counted in full, at least as long as the file was at its shortest while the
// reader ran and at most as long as at its longest.

struct ChangingCase {
  const char* name;
  std::size_t startBlocks;
  int direction;  // +1: blocks are appended; -1: the file is cut back a block at a time.
};

class HuffdumpChangingFile : public ::testing::TestWithParam<ChangingCase> {};

TEST_P(HuffdumpChangingFile, CountsOnePrefixInFull) {
  const ScratchDir dir;
  const std::string path = dir.Path("changing.bin");
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  for (std::size_t k = 0; k < GetParam().startBlocks; ++k) WriteBlock(fd, k);

  // The reader starts only once the file has begun to change.
  BlockChanger changer(fd, GetParam().startBlocks, GetParam().direction);
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--codes", path});
  const std::size_t blocks = changer.Stop();
  close(fd);

  const std::uint64_t startSize = GetParam().startBlocks * kBlock;
  const std::uint64_t endSize = blocks * kBlock;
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
                         ::testing::Values(ChangingCase{"Growing", 64, +1},
                                           ChangingCase{"Shrinking", kMaxBlocks, -1}),
                         [](const ::testing::TestParamInfo<ChangingCase>& param) {
                           return param.param.name;
                         });

// ---------------------------------------------------------------------------
// Special files whose size reads 0 but which have content.

TEST(BadInput, SpecialFileOfSizeZeroIsCountedInFull) {
  // The kernel's version line is the same for every reader, so the test's
  // own reading gives the exact counts expected.
  const std::string path = "/proc/version";
  ExpectSizeReadsZero(path);
  const std::string content = ReadWhole(path);
  ASSERT_FALSE(content.empty());

  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--codes", path});
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.err, "");
  const std::optional<CodeTable> table = ParseCodeTable(r.out);
  ASSERT_TRUE(table) << r.out;
  EXPECT_EQ(table->total, content.size());
  EXPECT_EQ(table->counts, CountsOf(content));
}

TEST(BadInput, PerProcessSpecialFileIsCountedInFull) {
  // /proc/self/status describes whichever process reads it, so its exact
  // bytes differ between the test and huffdump; what they share is the
  // layout: every line "Name:\tvalue", the first naming the reader.
  const std::string path = "/proc/self/status";
  ExpectSizeReadsZero(path);
  const std::string mine = ReadWhole(path);
  ASSERT_FALSE(mine.empty());

  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--codes", path});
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
