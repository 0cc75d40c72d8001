// huffdump --encode and --decode as a user runs them: round trips through the
// program, the code lengths it chooses, -o and its atomic replacement, usage
// errors, and files of format version 1: they still decode, and each kind of
// damage in them is named on one line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <future>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/pipe_reader.h"
#include "tests/tools/run_process.h"

namespace fs = std::filesystem;

namespace {

// Each test starts the program as a child process on files made in its own scratch folder, then
// compares exit status, standard output and standard error with what is expected. The fixture
// makes the folder before a test and removes it after, and its listing of names shows whether a
// run left extra files behind. The parameterized tests keep their cases in tables: one edits
// stored encodings in memory before decoding them, the other passes option lists that must be
// refused. The usage tests work without the folder, since they need no files of their own. Status
// 1 stands for a failed run and 2 for a wrong command line.
class CodingCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so the template has to be a writable array; the path
    // is copied into `dir_` only after that.
    char templ[] = "/tmp/huffdump-coding-XXXXXX";
    // A fatal failure in SetUp keeps the test body from running, so no test works with an empty
    // `dir_`.
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
  }
  void TearDown() override {
    std::error_code ignored;
    // The overload with an error code does not throw, so a folder that cannot be removed fails no
    // test. When SetUp failed, `dir_` is empty and nothing is removed.
    fs::remove_all(dir_, ignored);
  }

  // Writes the file and hands back a path, so that a call can stand right inside an argument list.
  std::string File(const std::string& name, const std::string& bytes) const {
    return MakeFile(Path(name), bytes);
  }
  // Only forms the name and creates nothing, which is why it also serves for outputs and for
  // inputs that must be missing.
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // The names in the scratch folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // Symbolic links are listed under their own names, even when they lead nowhere, and the
    // iterator leaves out "." and "..".
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    // A directory is read in no particular order; sorting lets callers compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::string Encoded(const std::string& path) {
    const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--encode", path});
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and so fit only
    // void functions.
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    return r.out;
  }

 private:
  fs::path dir_;
};

// Repeatable skewed bytes, the same on every run: a longer result begins with the shorter one.
std::string Binary(std::size_t size) {
  std::string bytes;
  std::uint32_t state = 301;
  for (std::size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    // ANDing two pieces of the state leaves each bit set about one time in four, so the values are
    // uneven and worth coding. The first state is 0x562A in its upper half: 0x2A & 0x56 gives the
    // first byte, 0x02.
    bytes += static_cast<char>((state >> 16) & (state >> 24));
  }
  return bytes;
}

TEST_F(CodingCliTest, FilesRoundTripThroughStandardInputAndOutput) {
  std::string all;
  for (int v = 0; v < 256; ++v) all += static_cast<char>(v);
  // Edge cases first: no bytes, one byte, one value repeated, then each value once. The 256
  // equally frequent values need 256 codes, which is exactly what a limit of 8 bits allows (2^8),
  // so that input sits on the edge of --max-length 8.
  const std::vector<std::string> inputs = {"",
                                           "q",
                                           std::string(5000, '\0'),
                                           all,
                                           "abracadabra",
                                           ReadWhole(std::string(SOURCE_DIR) + "/README.md"),
                                           Binary(100000)};
  for (const std::string& input : inputs) {
    // The first entry spells out its type, from which the type of the whole list is deduced. The
    // limit is given once as two arguments and once with '=', so both spellings are run.
    for (const std::vector<std::string>& options : {std::vector<std::string>{"--encode"},
                                                    {"--encode", "--max-length", "8"},
                                                    {"--encode", "--one-code"},
                                                    {"--encode", "--one-code", "--max-length=8"}}) {
      // The last option alone tells the four sets apart: "--encode", "8", "--one-code" and
      // "--max-length=8".
      SCOPED_TRACE(options.back());
      SCOPED_TRACE(input.size());
      std::vector<std::string> args = options;
      args.push_back(File("in", input));
      const ProcessResult encoded = RunProcess(HUFFDUMP_PATH, args);
      // Stops here on failure, since decoding the output of a failed run would only add misleading
      // errors.
      ASSERT_EQ(encoded.exitStatus, 0) << encoded.err;
      EXPECT_EQ(encoded.err, "");
      RunOptions fromFile;
      fromFile.input = File("in.hd", encoded.out);
      const ProcessResult decoded = RunProcess(HUFFDUMP_PATH, {"--decode", "-"}, fromFile);
      EXPECT_EQ(decoded.exitStatus, 0) << decoded.err;
      // Compared inside EXPECT_TRUE so that a mismatch does not print up to 100,000 bytes of
      // binary data.
      EXPECT_TRUE(decoded.out == input);
      EXPECT_EQ(decoded.err, "");
    }
  }
}

// A file shorter than a block is one block with its own code: its length
// bytes, behind the 9 bytes of header and the record's kind, length and
// bitmap, are exactly the length column of --codes, in the same (ascending
// value) order; with --max-length, that of the limited table.
TEST_F(CodingCliTest, EncodesWithTheLengthsTheCodeTableShows) {
  const std::string input = File("in", ReadWhole(std::string(SOURCE_DIR) + "/README.md"));
  // The first pass has no limit, the second one of 9 bits; the same options go to both commands,
  // so table and container describe the same code.
  for (const std::vector<std::string>& limit :
       {std::vector<std::string>{}, std::vector<std::string>{"--max-length", "9"}}) {
    std::vector<std::string> codes = {"--codes"};
    std::vector<std::string> encode = {"--encode"};
    codes.insert(codes.end(), limit.begin(), limit.end());
    encode.insert(encode.end(), limit.begin(), limit.end());
    codes.push_back(input);
    encode.push_back(input);
    const ProcessResult table = RunProcess(HUFFDUMP_PATH, codes);
    const std::string container = RunProcess(HUFFDUMP_PATH, encode).out;
    std::istringstream lines(table.out);
    std::string line;
    std::string lengths;
    // Collects the third column as raw bytes, the form in which the container stores the lengths.
    while (std::getline(lines, line)) {
      std::istringstream fields(line);
      std::string value;
      std::uint64_t count = 0;
      int length = 0;
      fields >> value >> count >> length;
      // The third field of the "total" and "cost" lines is no code length, so taking it in would
      // lengthen the expected string.
      if (value != "total" && value != "cost") lengths += static_cast<char>(length);
    }
    // Without this an empty table would pass: the comparison below would then be between two empty
    // strings.
    ASSERT_GT(lengths.size(), 10u);
    // The bitmap has one bit for each of the 256 byte values, hence 32 bytes, and the first length
    // byte is at 46.
    constexpr std::size_t kLengthsAt = 9 + 1 + 4 + 32;
    // Also keeps the substr below within the container, where a start beyond the end would throw.
    ASSERT_GT(container.size(), kLengthsAt + lengths.size());
    // Kind 1 is a block that carries its own code; the only block of a file has none before it to
    // refer to.
    EXPECT_EQ(container[9], '\x01');
    EXPECT_EQ(container.substr(kLengthsAt, lengths.size()), lengths);
  }
}

// A file of format version 1 written before --encode moved to version 2.
std::string Version1(const std::string& name) {
  // The name is used as it stands: with ".v1" it is an encoded file, without it the original to
  // compare with.
  return ReadWhole(std::string(SOURCE_DIR) + "/tests/coding/v1/" + name);
}

TEST_F(CodingCliTest, Version1FilesStillDecodeFromFilesAndPipes) {
  for (const char* name : {"abracadabra", "zzz", "empty", "mixed"}) {
    SCOPED_TRACE(name);
    const std::string original = Version1(name);
    // The encoded bytes are copied into the scratch folder, so the stored files themselves are
    // never handed to the program.
    const std::string encoded = File("in.v1", Version1(std::string(name) + ".v1"));
    const ProcessResult fromFile = RunProcess(HUFFDUMP_PATH, {"--decode", encoded});
    EXPECT_EQ(fromFile.exitStatus, 0) << fromFile.err;
    EXPECT_TRUE(fromFile.out == original);
    RunOptions piped;
    piped.input = encoded;
    const ProcessResult fromPipe = RunProcess(HUFFDUMP_PATH, {"--decode", "-"}, piped);
    EXPECT_TRUE(fromPipe.out == original);
  }
  // The limit of 9 mattered only when encoding: the lengths are in the file, so --decode takes no
  // option for it and the result equals the original of the unlimited file.
  const ProcessResult limited =
      RunProcess(HUFFDUMP_PATH, {"--decode", File("l.v1", Version1("mixed-limit9.v1"))});
  EXPECT_EQ(limited.exitStatus, 0) << limited.err;
  EXPECT_TRUE(limited.out == Version1("mixed"));
}

// One way to damage a stored encoding, and the complaint expected for it without the program and
// file names in front.
struct DamageCase {
  // Becomes the end of the test's name, so it must be unique in the table and made of letters,
  // digits and underscores.
  const char* name;
  const char* file;  // The version 1 file that is damaged.
  // A plain function pointer, which a lambda converts to only if it captures nothing. It edits the
  // string in place and may change its length.
  void (*damage)(std::string& encoded);
  const char* message;
};

// Takes the scratch folder from the fixture and adds only the parameter interface; TestWithParam
// would bring in ::testing::Test a second time.
class DamagedInput : public CodingCliTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedInput, NamesTheDamageOnOneLineWithExitStatus1) {
  std::string encoded = Version1(GetParam().file);
  // The two length cases move the sum of 2^-length away from 1. For 1 2 4 4 3 it is 1/2 + 1/4 +
  // 1/16 + 1/16 + 1/8 = 1. Making the first length 2 gives 3/4, so codes stay unused; making the
  // last one 2 gives 9/8, more than there is room for.
  GetParam().damage(encoded);
  const std::string bad = File("bad.hd", encoded);
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--decode", bad});
  EXPECT_EQ(r.exitStatus, 1);
  // Comparing the whole text, newline included, also proves that nothing else was printed.
  EXPECT_EQ(r.err, "huffdump: " + bad + ": " + GetParam().message + "\n");
  // Holds for the CRC-32 case as well, where all bytes were decoded: nothing of a version 1 file
  // is output before its checks have passed.
  EXPECT_EQ(r.out, "");
}

// "abracadabra" encodes to 49 header bytes, its 5 length bytes (a b c d r:
// 1 2 4 4 3), 24 bytes of stream lengths and the streams 58 70 F4 C0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedInput,
    ::testing::Values(
        DamageCase{"WrongMagic", "abracadabra.v1", [](std::string& e) { e[0] = 'h'; },
                   "not an encoded file (wrong magic number)"},
        DamageCase{"WrongVersion", "abracadabra.v1", [](std::string& e) { e[4] = 3; },
                   "unsupported format version 3"},
        DamageCase{"HeaderCutShort", "abracadabra.v1", [](std::string& e) { e.resize(30); },
                   "the header ends too early"},
        DamageCase{"LengthsLeaveCodesUnused", "abracadabra.v1", [](std::string& e) { e[49] = 2; },
                   "the code lengths form no prefix code (code lengths leave part of the code "
                   "space unused)"},
        DamageCase{"LengthsOverfill", "abracadabra.v1", [](std::string& e) { e[53] = 2; },
                   "the code lengths form no prefix code (code lengths overfill the code space)"},
        DamageCase{"StreamTooShort", "abracadabra.v1", [](std::string& e) { e.pop_back(); },
                   "the bit stream ends too early"},
        DamageCase{"StreamLengthBeyondTheFile", "abracadabra.v1",
                   [](std::string& e) { e[54] = 100; }, "the bit stream ends too early"},
        DamageCase{"BytesLeftOver", "abracadabra.v1", [](std::string& e) { e += '\0'; },
                   "bytes left over after the bit stream"},
        DamageCase{"PaddingNotZero", "abracadabra.v1", [](std::string& e) { e.back() |= 1; },
                   "padding bits after the bit stream are not zero"},
        DamageCase{"CrcMismatch", "abracadabra.v1", [](std::string& e) { e[13] ^= 1; },
                   "CRC-32 mismatch (stored 17eaf9b6, decoded bytes give 17eaf9b7)"},
        DamageCase{"LengthWithoutValues", "empty.v1", [](std::string& e) { e[5] = 5; },
                   "no byte value has a code, yet the original length is 5"},
        DamageCase{"BytesAfterAOneValueHeader", "zzz.v1", [](std::string& e) { e += 'z'; },
                   "bytes left over after the header"}),
    [](const ::testing::TestParamInfo<DamageCase>& param) {
      // Without this function the tests would be numbered, and a failure would not say which
      // damage it was.
      return std::string(param.param.name);
    });

TEST_F(CodingCliTest, OutputFileIsWrittenWholeAndNoScratchFileStays) {
  const std::string input = Binary(70000);
  const std::string in = File("in", input);
  const std::string encoded = Path("out.hd");
  ASSERT_EQ(RunProcess(HUFFDUMP_PATH, {"--encode", in, "-o", encoded}).exitStatus, 0);
  // Here -o stands before the mode and above after the file, so both positions are covered.
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"-o", Path("back"), "--decode", encoded});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(ReadWhole(Path("back")) == input);
  // The listing is exact, so a temporary file left by either run would show up as an extra name.
  EXPECT_EQ(Names(), (std::vector<std::string>{"back", "in", "out.hd"}));
}

TEST_F(CodingCliTest, FailureLeavesAnExistingOutputFileAsItWas) {
  const std::string out = File("out", "keep me");
  // Made by the program itself, so this is the current format and not one of the stored version 1
  // files.
  std::string damaged = Encoded(File("in", "abracadabra"));
  damaged.back() ^= 1;  // The whole CRC-32: checked only at the very end
  const std::string bad = File("bad.hd", damaged);
  // The first run fails after all its data was decoded, when output already exists somewhere; the
  // other two fail for want of an input.
  const std::vector<std::vector<std::string>> failures = {
      {"--decode", bad, "-o", out},
      {"--decode", Path("missing"), "-o", out},
      {"--encode", Path("missing"), "-o", out},
  };
  for (const auto& args : failures) {
    const ProcessResult r = RunProcess(HUFFDUMP_PATH, args);
    // `args[1]` is the input, which tells the three runs apart.
    EXPECT_EQ(r.exitStatus, 1) << args[1];
    EXPECT_EQ(ReadWhole(out), "keep me");
  }
  // Neither a temporary file nor the missing input has appeared.
  EXPECT_EQ(Names(), (std::vector<std::string>{"bad.hd", "in", "out"}));
}

// A device or a named pipe cannot be replaced by a renamed file without
// taking its place (/dev/null, written by root, for the whole machine): it
// is written to directly, and stays what it was.
TEST_F(CodingCliTest, OutputThatIsNoPlainFileIsWrittenToAndStays) {
  const std::string in = File("in", Binary(300000));
  const std::string pipePath = Path("pipe");
  ASSERT_EQ(mkfifo(pipePath.c_str(), 0600), 0) << std::strerror(errno);
  // Opening a named pipe for writing waits for a reader, so the reading end is opened before the
  // program starts.
  const int readEnd = OpenPipeToRead(pipePath);
  // A pipe holds only a limited amount, so the program may have to wait for the test to read;
  // running it in another thread lets both go on. With std::launch::async left out the call could
  // be deferred, and the wait below would then never report it as ready.
  std::future<ProcessResult> run = std::async(std::launch::async, [&] {
    return RunProcess(HUFFDUMP_PATH, {"--encode", in, "-o", pipePath});
  });
  // A timeout of zero asks whether the program has ended without waiting for it, so reading is not
  // held up.
  const std::string written = ReadPipeUntil(readEnd, [&run] {
    return run.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  const ProcessResult r = run.get();
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.out, "");
  // The reference is a second encoding, to standard output this time, so the test also relies on
  // equal input giving equal bytes.
  EXPECT_TRUE(written == Encoded(in)) << written.size() << " bytes written";
  struct stat after {};
  // lstat describes the name itself, so a link put in the pipe's place would be noticed too.
  ASSERT_EQ(lstat(pipePath.c_str(), &after), 0);
  EXPECT_TRUE(S_ISFIFO(after.st_mode)) << "the pipe was replaced";
  EXPECT_EQ(Names(), (std::vector<std::string>{"in", "pipe"}));
}

// A symbolic link is written through, as the shell's `>` writes: the file it
// leads to is replaced whole, or made when the link dangles, and the link
// stays (replacing it would, for /dev/stdout as root, break the machine).
TEST_F(CodingCliTest, OutputThroughSymbolicLinksReplacesTheFileTheyLeadTo) {
  const std::string in = File("in", Binary(5000));
  const std::string encoded = Encoded(in);
  // `targetThere` decides whether the file exists before the run, `twoLinks` whether a second link
  // is put in front of the first.
  struct Case {
    const char* name;
    bool targetThere;
    bool twoLinks;
  };
  for (const Case& c : {Case{"ToAFile", true, false}, Case{"Dangling", false, false},
                        Case{"ThroughAnotherLink", true, true}}) {
    SCOPED_TRACE(c.name);
    const std::string target = Path(std::string("target-") + c.name);
    // The old content differs from the encoding, so a run that wrote elsewhere would be found out.
    if (c.targetThere) File(std::string("target-") + c.name, "old");
    const std::string link = Path(std::string("link-") + c.name);
    // `first` is the name given to -o. With two links the path is link-X-first, then link-X, then
    // target-X; with one, both variables hold the same name.
    const std::string first = c.twoLinks ? link + "-first" : link;
    // Relative, as most links are: they lead from the link's own folder.
    ASSERT_EQ(symlink(fs::path(target).filename().c_str(), link.c_str()), 0);
    if (c.twoLinks) {
      ASSERT_EQ(symlink(fs::path(link).filename().c_str(), first.c_str()), 0);
    }

    const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--encode", in, "-o", first});
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    // Read under its own name, not through the link, to show where the bytes went.
    EXPECT_TRUE(ReadWhole(target) == encoded);
    for (const std::string& each : {link, first}) {
      struct stat st {};
      // stat would follow the link and describe the target, so only lstat can tell that the link
      // is still one.
      ASSERT_EQ(lstat(each.c_str(), &st), 0);
      EXPECT_TRUE(S_ISLNK(st.st_mode)) << each << " was replaced";
    }
  }
  // "target-Dangling" was made by the program alone, and a temporary file in this folder would
  // break the equality.
  EXPECT_EQ(Names(),
            (std::vector<std::string>{
                "in", "link-Dangling", "link-ThroughAnotherLink", "link-ThroughAnotherLink-first",
                "link-ToAFile", "target-Dangling", "target-ThroughAnotherLink", "target-ToAFile"}));
}

TEST_F(CodingCliTest, OutputThroughALoopOfLinksFailsAndLeavesThem) {
  const std::string a = Path("a");
  const std::string b = Path("b");
  // Each link names the other, so following them never reaches a file and the system gives up with
  // ELOOP.
  ASSERT_EQ(symlink("b", a.c_str()), 0);
  ASSERT_EQ(symlink("a", b.c_str()), 0);
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--encode", File("in", "ab"), "-o", a});
  EXPECT_EQ(r.exitStatus, 1);
  // The message names the path the user gave, not the link at which the search stopped.
  EXPECT_EQ(r.err, "huffdump: " + a + ": Too many levels of symbolic links\n");
  for (const std::string& each : {a, b}) {
    struct stat st {};
    ASSERT_EQ(lstat(each.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << each << " was replaced";
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "in"}));
}

// A name of the program's own standard output writes to it, through the
// descriptor: here a file the runner has already removed, which no rename
// could reach.
TEST_F(CodingCliTest, OutputNamingStandardOutputGoesToIt) {
  const std::string in = File("in", Binary(5000));
  const std::string encoded = Encoded(in);
  // On Linux the first two lead through links to the third, so the program must recognize its own
  // output rather than follow them to a file to replace.
  for (const char* name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
    SCOPED_TRACE(name);
    const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--encode", in, "-o", name});
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_TRUE(r.out == encoded) << r.out.size() << " bytes on standard output";
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"in"}));
}

TEST_F(CodingCliTest, OutputFolderThatCannotBeWrittenIsNamed) {
  const std::string out = Path("no-such-folder/out");
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--encode", File("in", "ab"), "-o", out});
  EXPECT_EQ(r.exitStatus, 1);
  // The complaint is about the output name as given, not about a temporary name beside it.
  EXPECT_EQ(r.err, "huffdump: " + out + ": No such file or directory\n");
}

// `args` leaves out the file, which the test adds; `problem` is the text between the program's
// name and the hint about --help.
struct UsageCase {
  std::vector<std::string> args;
  const char* problem;
};

// Names the case by its arguments in test listings and failures.
void PrintTo(const UsageCase& c, std::ostream* os) {
  // GoogleTest finds this function by the argument's namespace, so it has to stay in the same one
  // as UsageCase.
  for (const std::string& arg : c.args) *os << arg << ' ';
}

class CodingUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CodingUsage, IsAUsageError) {
  std::vector<std::string> args = GetParam().args;
  // A readable file comes last, so that the options are the only thing to complain about. In the
  // case {"--encode", "-o"} the option takes /dev/null as its own value, and that is what leaves
  // FILE missing.
  args.push_back("/dev/null");
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, args);
  EXPECT_EQ(r.exitStatus, 2);
  EXPECT_EQ(r.err, std::string("huffdump: ") + GetParam().problem + "\nTry 'huffdump --help'.\n");
  EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    HuffdumpTest, CodingUsage,
    ::testing::Values(
        UsageCase{{"--encode", "--codes"}, "--codes cannot be combined with another output"},
        UsageCase{{"--json", "--encode"}, "--encode cannot be combined with another output"},
        UsageCase{{"--encode", "--svg"}, "--svg cannot be combined with another output"},
        UsageCase{{"--encode", "--dot"}, "--dot cannot be combined with another output"},
        UsageCase{{"--encode", "--decode"}, "--decode cannot be combined with another output"},
        UsageCase{{"--encode", "--steps", "3"}, "--steps cannot be combined with --encode"},
        UsageCase{{"--decode", "--steps=0"}, "--steps cannot be combined with --decode"},
        UsageCase{{"--decode", "--max-length", "8"},
                  "--max-length cannot be combined with --decode"},
        UsageCase{{"-o", "out"}, "-o needs --encode or --decode"},
        UsageCase{{"--codes", "-o", "out"}, "-o needs --encode or --decode"},
        UsageCase{{"--encode", "-o"}, "missing FILE operand"},
        UsageCase{{"--encode", "--block-size", "63K"}, "invalid block size '63K' (64K to 64M)"},
        UsageCase{{"--encode", "--block-size=65M"}, "invalid block size '65M' (64K to 64M)"},
        UsageCase{{"--encode", "--block-size=1G"}, "invalid block size '1G' (64K to 64M)"},
        UsageCase{{"--encode", "--block-size=K"}, "invalid block size 'K' (64K to 64M)"},
        UsageCase{{"--decode", "--block-size=1M"}, "--block-size needs --encode or --stats"},
        UsageCase{{"--decode", "--one-code"}, "--one-code needs --encode"},
        UsageCase{{"--encode", "--threads=0"}, "invalid number of threads '0' (1 to 256)"},
        UsageCase{{"--decode", "--threads=257"}, "invalid number of threads '257' (1 to 256)"},
        UsageCase{{"--codes", "--threads=2"}, "--threads needs --encode or --decode"}));

// Kept out of the table because the test there appends /dev/null, while here "-" must be the
// operand.
TEST(CodingUsageTest, OneCodeOnStandardInputIsAUsageError) {
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--encode", "--one-code", "-"});
  EXPECT_EQ(r.exitStatus, 2);
  EXPECT_EQ(r.err,
            "huffdump: --one-code reads FILE twice, which standard input cannot be\n"
            "Try 'huffdump --help'.\n");
}

// One bit gives just two codes, too few for the README's characters. It counts as a usage error
// although only the file's content shows it.
TEST(CodingUsageTest, MaxLengthTooShortForTheFileIsAUsageError) {
  const ProcessResult r = RunProcess(
      HUFFDUMP_PATH, {"--encode", "--max-length", "1", std::string(SOURCE_DIR) + "/README.md"});
  EXPECT_EQ(r.exitStatus, 2);
  // The least length depends on the README's text, so only the wording before the number is
  // compared.
  EXPECT_NE(r.err.find("the least that works is"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

}  // namespace
