#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/byte_count.h"
#include "tests/tools/run_process.h"
#include "tools/run_dump.h"

namespace {

// A file with the given bytes in a fresh temporary directory.
class InputFile {
 public:
  explicit InputFile(const std::string& bytes) {
    char dir[] = "/tmp/huffdump-input-XXXXXX";
    dir_ = mkdtemp(dir);
    path_ = dir_ + "/input.bin";
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~InputFile() {
    std::remove(path_.c_str());
    rmdir(dir_.c_str());
  }
  const std::string& path() const { return path_; }

 private:
  std::string dir_;
  std::string path_;
};

struct DumpCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> options;
  std::string out;
};

class HuffdumpOutput : public ::testing::TestWithParam<DumpCase> {};

TEST_P(HuffdumpOutput, PrintsExactlyTheExpectedLines) {
  const InputFile file(GetParam().bytes);
  std::vector<std::string> args = GetParam().options;
  args.push_back(file.path());
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, args);
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.out, GetParam().out);
  EXPECT_EQ(r.err, "");
}

const char kAbracadabraTree[] =
    "[ROOT]11\n  0[61]5\n  1[NODE]6\n    10[62]2\n    11[NODE]4\n"
    "      110[NODE]2\n        1100[64]1\n        1101[63]1\n      111[72]2\n";

INSTANTIATE_TEST_SUITE_P(
    HuffdumpTest, HuffdumpOutput,
    ::testing::Values(
        DumpCase{"CompleteTree", "abracadabra", {}, kAbracadabraTree},
        DumpCase{"ZeroStepsListsTheLeaves",
                 "abracadabra",
                 {"--steps", "0"},
                 "[64]1\n[63]1\n[72]2\n[62]2\n[61]5\n"},
        DumpCase{"TwoSteps",
                 "abracadabra",
                 {"--steps", "2"},
                 "[62]2\n[ROOT]4\n  0[NODE]2\n    00[64]1\n    01[63]1\n  1[72]2\n[61]5\n"},
        DumpCase{"ClicksPastCompletionChangeNothing",
                 "abracadabra",
                 {"--steps", "18446744073709551615"},
                 kAbracadabraTree},
        // Two roots: the leaves' paths are still empty, and a forest has no
        // canonical codes and no total.
        DumpCase{"OptionsInAnyOrder",
                 "AAB",
                 {"--codes", "--steps", "0"},
                 "41\t2\t0\t\t-\n42\t1\t0\t\t-\n"},
        DumpCase{"CodeTable",
                 "abracadabra",
                 {"--codes"},
                 "61\t5\t1\t0\t0\n62\t2\t2\t10\t10\n63\t1\t4\t1101\t1110\n"
                 "64\t1\t4\t1100\t1111\n72\t2\t3\t111\t110\n"
                 "total\t11\t23\t2.090909\t2.040373\n"},
        DumpCase{"OneValueHasAnEmptyCode",
                 std::string(3, '\0'),
                 {"--codes"},
                 "00\t3\t0\t\t\ntotal\t3\t0\t0.000000\t0.000000\n"},
        DumpCase{"EmptyFilePrintsNothing", "", {}, ""},
        DumpCase{"EmptyFileHasNoCodeTable", "", {"--codes"}, ""},
        DumpCase{"DashDashEndsOptions", "A", {"--"}, "[41]1\n"},
        // Characters: ASCII text gives the tree of its bytes; others are
        // labelled by code point and coded as one symbol each.
        DumpCase{"Utf8AsciiIsTheByteTree", "abracadabra", {"--symbols=utf8"}, kAbracadabraTree},
        DumpCase{"Utf8Japanese",
                 "すもももももももものうち",
                 {"--symbols", "utf8"},
                 "[ROOT]12\n  0[NODE]4\n    00[NODE]2\n      000[U+3061]1\n"
                 "      001[U+306E]1\n    01[NODE]2\n      010[U+3046]1\n"
                 "      011[U+3059]1\n  1[U+3082]8\n"},
        DumpCase{"Utf8CodeTable",
                 "éée",
                 {"--symbols=utf8", "--codes"},
                 "65\t1\t1\t0\t0\nE9\t2\t1\t1\t1\ntotal\t3\t3\t1.000000\t0.918296\n"},
        DumpCase{"Utf8Steps", "aもも", {"--symbols=utf8", "--steps=0"}, "[61]1\n[U+3082]2\n"},
        DumpCase{
            "BytesStayTheDefault", "éé", {"--symbols=bytes"}, "[ROOT]4\n  0[A9]2\n  1[C3]2\n"}),
    [](const ::testing::TestParamInfo<DumpCase>& param) { return param.param.name; });

// Text that is not UTF-8 is one line naming the offset of the first bad
// sequence, with nothing on standard output.
TEST(HuffdumpTest, InvalidUtf8IsNamedByItsOffset) {
  const InputFile file("abc\xE3\x81");
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--symbols=utf8", file.path()});
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "huffdump: " + file.path() + ": not UTF-8 text: invalid byte sequence at offset 3\n");
  const ProcessResult json = RunProcess(HUFFDUMP_PATH, {"--symbols=utf8", "--json", file.path()});
  EXPECT_EQ(json.exitStatus, 1);
  EXPECT_EQ(json.out, "");
}

TEST(HuffdumpTest, NamesTheFileAndTheReasonWhenItCannotBeOpened) {
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"/nonexistent/input.bin"});
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "huffdump: /nonexistent/input.bin: No such file or directory\n");
}

// What each form of the command line does: its exit status, and which of
// standard output and standard error it writes to.
TEST(HuffdumpTest, CommandLinesFollowTheConventionsOfGnuTools) {
  const InputFile file("abracadabra");
  const std::string& f = file.path();
  const std::string tryHelp = "Try 'huffdump --help'.\n";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string outStart;  // what standard output starts with
    std::string err;       // all of standard error
  };
  const Case cases[] = {
      {{"--help"}, 0, "Usage: huffdump [OPTION]... FILE\n", ""},
      {{"-h"}, 0, "Usage: huffdump [OPTION]... FILE\n", ""},
      {{f, "-h", "--bogus"}, 0, "Usage: huffdump", ""},
      {{"--version"}, 0, "huffdump (huffview) ", ""},
      {{"--steps=2", f}, 0, "[62]2\n[ROOT]4\n", ""},
      {{"--steps", "2", f}, 0, "[62]2\n[ROOT]4\n", ""},
      {{f, "--steps", "2"}, 0, "[62]2\n[ROOT]4\n", ""},
      {{"--", "--steps=2"}, 1, "", "huffdump: --steps=2: No such file or directory\n"},
      {{"-"}, 0, "[ROOT]11\n  0[61]5\n", ""},
      {{}, 2, "", "huffdump: missing FILE operand\n" + tryHelp},
      {{f, f}, 2, "", "huffdump: extra operand '" + f + "'\n" + tryHelp},
      {{"--steps"}, 2, "", "huffdump: option '--steps' requires an argument\n" + tryHelp},
      {{"--steps=", f}, 2, "", "huffdump: invalid number of steps ''\n" + tryHelp},
      {{"--steps", "-1", f}, 2, "", "huffdump: invalid number of steps '-1'\n" + tryHelp},
      {{"--steps", "x", f}, 2, "", "huffdump: invalid number of steps 'x'\n" + tryHelp},
      {{"--steps", "99999999999999999999", f},
       2,
       "",
       "huffdump: invalid number of steps '99999999999999999999'\n" + tryHelp},
      {{"--bogus", f}, 2, "", "huffdump: unrecognized option '--bogus'\n" + tryHelp},
      {{"-x", f}, 2, "", "huffdump: invalid option -- 'x'\n" + tryHelp},
      {{"--codes=x", f}, 2, "", "huffdump: option '--codes' doesn't allow an argument\n" + tryHelp},
      {{"--help=", f}, 2, "", "huffdump: option '--help' doesn't allow an argument\n" + tryHelp},
      {{"--max-length=3", f}, 0, "61\t5\t1\t0\t0\n", ""},
      {{"--json", "--max-length", "3", f}, 0, "{\n", ""},
      {{"--max-length=2", f},
       2,
       "",
       "huffdump: --max-length 2 is too short for 5 byte values; the least that works is 3\n" +
           tryHelp},
      {{"--max-length=x", f}, 2, "", "huffdump: invalid code length limit 'x'\n" + tryHelp},
      {{"--svg", "--steps=2", f}, 0, "<?xml", ""},
      {{"--dot", f}, 0, "digraph", ""},
      {{"--dot", "--orient=right", f},
       0,
       "digraph huffman {\n  ordering=out;\n  rankdir=LR;\n",
       ""},
      {{"--dot", "--orient", "down", f}, 0, "digraph huffman {\n  ordering=out;\n  node", ""},
      {{"--svg", "--orient=right", f}, 0, "<?xml", ""},
      {{"--svg", "--orient=up", f},
       2,
       "",
       "huffdump: invalid orientation 'up' (down or right)\n" + tryHelp},
      {{"--svg", "--dot", f},
       2,
       "",
       "huffdump: --dot cannot be combined with another output\n" + tryHelp},
      {{"--svg", "--max-length=3", f},
       2,
       "",
       "huffdump: --max-length needs the code table (--codes or --json)\n" + tryHelp},
      {{"--json", "--codes", f},
       2,
       "",
       "huffdump: --codes cannot be combined with another output\n" + tryHelp},
      // Control characters in what is named are escaped, so that a message
      // stays one line.
      {{"a\nb"}, 1, "", "huffdump: a\\nb: No such file or directory\n"},
      {{"--steps=1\t2", f}, 2, "", "huffdump: invalid number of steps '1\\t2'\n" + tryHelp},
      {{"--x\r\x1b"}, 2, "", "huffdump: unrecognized option '--x\\r\\x1b'\n" + tryHelp},
      {{"-\n", f}, 2, "", "huffdump: invalid option -- '\\n'\n" + tryHelp},
      {{f, "\x7f\n"}, 2, "", "huffdump: extra operand '\\x7f\\n'\n" + tryHelp},
      {{"--svg", "--orient=o\n", f},
       2,
       "",
       "huffdump: invalid orientation 'o\\n' (down or right)\n" + tryHelp},
  };
  RunOptions withInput;
  withInput.input = f;
  for (const Case& c : cases) {
    const ProcessResult r = RunProcess(HUFFDUMP_PATH, c.args, withInput);
    const std::string shown = ::testing::PrintToString(c.args);
    EXPECT_EQ(r.exitStatus, c.status) << shown;
    EXPECT_EQ(r.out.rfind(c.outStart, 0), 0u) << shown << " printed:\n" << r.out;
    if (c.outStart.empty()) {
      EXPECT_EQ(r.out, "") << shown;
    }
    EXPECT_EQ(r.err, c.err) << shown;
  }
}

// Memory that runs out while the file is counted, at each of the census's
// block allocations: status 1 and one line naming the file, nothing on
// standard output.
class HuffdumpOutOfMemory : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override { FailBlockAllocationsAfter(-1); }
};

TEST_P(HuffdumpOutOfMemory, EndsWithStatusOneAndOneLine) {
  const InputFile file(std::string(std::size_t{3} << 20, 'a') + "bc");
  DumpOptions options;
  options.output = DumpOutput::kCodes;
  options.file = file.path();
  std::ostringstream out, err;
  FailBlockAllocationsAfter(GetParam());
  EXPECT_EQ(RunDump(options, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "huffdump: " + file.path() + ": " + std::strerror(ENOMEM) + "\n");
}

INSTANTIATE_TEST_SUITE_P(HuffdumpTest, HuffdumpOutOfMemory, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "AfterBlocks" + std::to_string(param.param);
                         });

}  // namespace
