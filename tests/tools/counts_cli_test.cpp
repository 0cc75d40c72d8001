// huffdump --counts through the program: a table of counts gives, in every
// output, exactly what a text (or a file of bytes) with those counts gives;
// a bad table is one line naming its line; the usage errors of the option.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lesson/counts_text.h"
#include "tests/support/file_bytes.h"
#include "tests/tools/run_process.h"
#include "tools/counts_input.h"

namespace {

// Files in a fresh temporary directory, removed with it.
class Scratch {
 public:
  // mkdtemp writes the generated name over the X's of the array it is given, so the template is a
  // writable local array and not a literal. dir_ copies the result, because the array is gone when
  // the constructor returns.
  Scratch() {
    char dir[] = "/tmp/huffdump-counts-XXXXXX";
    dir_ = mkdtemp(dir);
  }
  // The files go first, since rmdir removes a directory only when it is empty. A file made there
  // without File() would not be in paths_ and would keep the directory alive.
  ~Scratch() {
    for (const std::string& path : paths_) std::remove(path.c_str());
    rmdir(dir_.c_str());
  }
  // Writes the bytes to a file of that name in the directory. The path is recorded before the file
  // is made, so the destructor knows of it from the start.
  std::string File(const std::string& name, const std::string& bytes) {
    paths_.push_back(dir_ + "/" + name);
    return MakeFile(paths_.back(), bytes);
  }

 private:
  std::string dir_;
  std::vector<std::string> paths_;
};

// The counts add up to 100, the weight the root must show.
const char kTextbook[] = "a:45 b:13 c:12 d:16 e:9 f:5";
const std::string kTryHelp = "Try 'huffdump --help'.\n";

// The merges are 5+9=14, 12+13=25, 14+16=30, 25+30=55 and 45+55=100. In each, the smaller weight
// takes the 0 side, which puts a (61) at 0 and f (66) at 1100.
TEST(HuffdumpCountsTest, TheTextbookCountsGiveTheTextbookTree) {
  Scratch scratch;
  const ProcessResult r =
      RunProcess(HUFFDUMP_PATH, {"--counts=" + scratch.File("counts.txt", kTextbook)});
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.out,
            "[ROOT]100\n  0[61]45\n  1[NODE]55\n    10[NODE]25\n      100[63]12\n"
            "      101[62]13\n    11[NODE]30\n      110[NODE]14\n        1100[66]5\n"
            "        1101[65]9\n      111[64]16\n");
  EXPECT_EQ(r.err, "");
}

// The part of a --stats document that a table of counts has: all but the
// blocks of the file.
std::string WithoutBlocks(const std::string& stats) {
  // The cut falls before the comma that leads into the blocks, and the closing brace is put back,
  // so this expects the blocks to be the last member. Output without that marker, such as a
  // listing or a picture, comes back unchanged, which lets the caller pass every mode through
  // here.
  const std::size_t blocks = stats.find(",\n  \"blocks\"");
  return blocks == std::string::npos ? stats : stats.substr(0, blocks) + "\n}\n";
}

TEST(HuffdumpCountsTest, EveryOutputIsThatOfATextWithTheSameCounts) {
  Scratch scratch;
  // Ties and characters above U+00FF, so that the order of equal counts
  // matters; and the same counts as bytes.
  const std::string table = "も:3 a:3 U+0020:3 す:2 z:2 😀:1\nü,2\nZ\t1";
  // These 17 characters must keep the counts of the table: three each of も, a and the space, two
  // each of す, z and ü, one each of 😀 and Z. The table also varies its separators (colon, comma,
  // tab, line break), so one run covers them all.
  const std::string text = "もaaす z😀ü もzaüす Zも";
  const std::string byteTable = "0x00:3 0xFF:3 0x41:2 0x0A:1";
  // The length is passed because a string built from the literal alone would end at its first zero
  // byte. The literal is split after the last \xFF because a hex escape takes in all hex digits
  // that follow, and the two A's would become part of it. The 9 bytes are 3 + 3 + 2 + 1, as in
  // byteTable.
  const std::string bytes = std::string(
      "\0\0\0\xFF\xFF\xFF"
      "AA\n",
      9);
  const std::string counts = "--counts=" + scratch.File("counts.txt", table);
  const std::string byteCounts = "--counts=" + scratch.File("bytes.txt", byteTable);
  const std::string textFile = scratch.File("text.txt", text);
  const std::string byteFile = scratch.File("bytes.bin", bytes);
  const std::vector<std::vector<std::string>> modes = {
      {},
      {"--steps=0"},
      {"--steps=3"},
      {"--codes"},
      {"--steps=2", "--codes"},
      {"--json"},
      {"--svg"},
      {"--dot", "--orient=right"},
      {"--tie=leaves-first"},
      {"--tie=parents-first", "--codes"},
      {"--max-length=3"},
      {"--stats"},
      {"--stats", "--tie=parents-first"},
  };
  for (const std::vector<std::string>& mode : modes) {
    std::vector<std::string> fromCounts = mode;
    fromCounts.push_back(counts);
    std::vector<std::string> fromText = mode;
    // Only the text run names its unit: --symbols beside --counts is a usage error, as UsageErrors
    // checks.
    fromText.insert(fromText.end(), {"--symbols=utf8", textFile});
    const ProcessResult c = RunProcess(HUFFDUMP_PATH, fromCounts);
    const ProcessResult t = RunProcess(HUFFDUMP_PATH, fromText);
    const std::string name = mode.empty() ? "(listing)" : mode.front();
    EXPECT_EQ(c.exitStatus, 0) << name << c.err;
    // Two empty outputs would compare equal below, so the run from counts must have printed
    // something.
    EXPECT_FALSE(c.out.empty()) << name;
    // Only the text's output is trimmed. The output from counts is compared as it stands, so a
    // list of blocks in it would fail here.
    EXPECT_EQ(c.out, WithoutBlocks(t.out)) << name;
    EXPECT_EQ(c.err, "") << name;

    std::vector<std::string> fromByteCounts = mode;
    fromByteCounts.push_back(byteCounts);
    std::vector<std::string> fromBytes = mode;
    fromBytes.push_back(byteFile);
    const ProcessResult bc = RunProcess(HUFFDUMP_PATH, fromByteCounts);
    EXPECT_EQ(bc.exitStatus, 0) << name << bc.err;
    // The byte table is held against a run without --symbols, since bytes are the default unit.
    EXPECT_EQ(bc.out, WithoutBlocks(RunProcess(HUFFDUMP_PATH, fromBytes).out)) << name;
  }
}

TEST(HuffdumpCountsTest, StandardInputIsDash) {
  Scratch scratch;
  RunOptions options;
  // The table arrives as standard input, with a space between symbol and count and with CRLF line
  // ends; neither may leak into the symbols or the counts.
  options.input = scratch.File("counts.txt", "a 2\r\nb 1\r\n");
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--counts=-", "--codes"}, options);
  EXPECT_EQ(r.exitStatus, 0);
  // b, the rarer one, is 0 in the tree, while the canonical column gives 0 to a, the lower value.
  EXPECT_EQ(r.out, "61\t2\t1\t1\t0\n62\t1\t1\t0\t1\ntotal\t3\t3\t1.000000\t0.918296\n");
}

// One bad table and its message. The name also serves as the name of the scratch file, so it must
// be unique and fit for a path.
struct BadCase {
  const char* name;
  std::string table;
  std::string err;  // After "huffdump: FILE: ".
};

TEST(HuffdumpCountsTest, ABadTableIsOneLineNamingItsLine) {
  const BadCase cases[] = {
      {"Empty", "\n\n", "The table of counts is empty. Write at least one symbol and its count.\n"},
      {"Zero", "a:1\nb:0", "Line 2: the count is 0. A count is at least 1.\n"},
      {"Negative", "a:-1", "Line 1: the count “-1” is negative.\n"},
      {"NotWhole", "a:1\n\nb:1.5", "Line 3: the count “1.5” is not a whole number.\n"},
      {"TooLarge", "a:9223372036854775808",
       "Line 1: the count “9223372036854775808” is too large. A count is at most 2^63-1.\n"},
      {"Twice", "A:1 U+0041:2", "Line 1: the symbol “U+0041” is given twice.\n"},
      {"Mixed", "0x41:1\nb:2",
       "Line 2: “b” mixes bytes (0xNN) with characters. Use only one of them.\n"},
      {"Unreadable", "ab:1",
       "Line 1: the symbol “ab” cannot be read. A symbol is one character, U+XXXX or 0xNN.\n"},
      {"NoCount", "a", "Line 1: the symbol “a” has no count.\n"},
      {"ControlCharacterEscaped", "\x01x:1",
       "Line 1: the symbol “\\x01x” cannot be read. A symbol is one character, U+XXXX or 0xNN.\n"},
  };
  Scratch scratch;
  for (const BadCase& c : cases) {
    const std::string file = scratch.File(std::string(c.name) + ".txt", c.table);
    for (const char* output : {"--codes", "--stats"}) {
      const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--counts=" + file, output});
      EXPECT_EQ(r.exitStatus, 1) << c.name;
      // Nothing may be printed before the table has been read in full, whichever output was asked
      // for.
      EXPECT_EQ(r.out, "") << c.name;
      EXPECT_EQ(r.err, "huffdump: " + file + ": " + c.err) << c.name;
    }
  }
  const ProcessResult missing = RunProcess(HUFFDUMP_PATH, {"--counts=/nonexistent/counts.txt"});
  EXPECT_EQ(missing.exitStatus, 1);
  EXPECT_EQ(missing.err, "huffdump: /nonexistent/counts.txt: No such file or directory\n");
}

// A wrong combination of options ends with status 2 and the hint to --help, while a table that
// cannot be read or used ends with 1. A FILE operand is tried on both sides of --counts, because
// the order must not matter. An empty name and a missing argument have different messages.
TEST(HuffdumpCountsTest, UsageErrors) {
  Scratch scratch;
  const std::string file = scratch.File("counts.txt", kTextbook);
  const std::string counts = "--counts=" + file;
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{counts, file}, "--counts cannot be combined with FILE '" + file + "'"},
      {{file, counts}, "--counts cannot be combined with FILE '" + file + "'"},
      {{counts, "--encode"}, "--counts cannot be combined with --encode"},
      {{"--decode", counts}, "--counts cannot be combined with --decode"},
      {{counts, "--symbols=utf8"},
       "--counts cannot be combined with --symbols (the counts name their unit)"},
      {{counts, "--stats", "--block-size=4K"}, "--block-size cannot be combined with --counts"},
      {{"--counts="}, "--counts needs a file name"},
      {{"--counts"}, "option '--counts' requires an argument"},
  };
  for (const auto& c : cases) {
    const ProcessResult r = RunProcess(HUFFDUMP_PATH, c.args);
    EXPECT_EQ(r.exitStatus, 2) << c.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "huffdump: " + c.err + "\n" + kTryHelp);
  }
}

// huffdump's English words each error as the window's English translation
// does: each pattern's translation in translations/huffview_en.ts.
TEST(HuffdumpCountsTest, EnglishIsTheWindowsTranslation) {
  const std::string ts = ReadWhole(std::string(HUFF_SOURCE_DIR) + "/translations/huffview_en.ts");
  ASSERT_FALSE(ts.empty());
  const std::size_t context = ts.find("<name>CountsText</name>");
  ASSERT_NE(context, std::string::npos);
  // The search is kept to the CountsText context, so an equal source text in another context
  // cannot be picked up.
  const std::string block = ts.substr(context, ts.find("</context>", context) - context);
  // The loop steps through the enumerators as integers, so it relies on their values being
  // consecutive and on these two being the first and the last. A kind added after the last one is
  // checked only once this bound is moved.
  for (int kind = static_cast<int>(CountsTextErrorKind::kEmpty);
       kind <= static_cast<int>(CountsTextErrorKind::kBytesAndCharacters); ++kind) {
    const std::string source = CountsTextPattern(static_cast<CountsTextErrorKind>(kind));
    const std::size_t at = block.find("<source>" + source + "</source>");
    ASSERT_NE(at, std::string::npos) << source;
    // The first translation after the matched source belongs to it. The tag is matched without
    // attributes, so an entry whose tag has some is passed over and the comparison would be made
    // with a later text.
    const std::size_t start = block.find("<translation>", at) + std::string("<translation>").size();
    const std::string english = block.substr(start, block.find("</translation>", start) - start);
    EXPECT_EQ(CountsTextEnglish("CountsText", source.c_str()), english) << source;
  }
}

}  // namespace
