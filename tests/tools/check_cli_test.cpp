// huffdump --check through the program: for each answer of a table, the
// report's text, its JSON document and the exit status; unreadable answers,
// characters, standard input, and the usage errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/tools/run_process.h"

namespace {

using nlohmann::json;

// A folder of the test's own with the counts' text and the answer.
class CheckFiles {
 public:
  CheckFiles(const std::string& text, const std::string& answer) {
    char dir[] = "/tmp/huffdump-check-XXXXXX";
    dir_ = mkdtemp(dir);
    std::ofstream(Text(), std::ios::binary) << text;
    std::ofstream(Answer(), std::ios::binary) << answer;
  }
  ~CheckFiles() {
    std::remove(Text().c_str());
    std::remove(Answer().c_str());
    rmdir(dir_.c_str());
  }
  std::string Text() const { return dir_ + "/text"; }
  std::string Answer() const { return dir_ + "/answer"; }

 private:
  std::string dir_;
};

// a 45, b 13, c 12, d 16, e 9, f 5: all counts differ, so every rule builds
// a 0, c 100, b 101, d 111, f 1100, e 1101, 224 bits.
std::string Textbook() {
  return std::string(45, 'a') + std::string(13, 'b') + std::string(12, 'c') + std::string(16, 'd') +
         std::string(9, 'e') + std::string(5, 'f');
}

// a 1, b 1, c 2, d 2: leaves-first gives every symbol 2 bits, parents-first
// a 3, b 3, c 2, d 1, and the sort a 3, b 3, c 1, d 2 (12 bits each).
const char kTies[] = "abccdd";

struct CheckCase {
  const char* name;
  std::string text;
  std::string answer;
  int status;
  std::string report;  // The text report's lines that tell this case apart.
  json document;       // What --json gives.
};

class HuffdumpCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(HuffdumpCheck, ReportsTextAndJsonWithTheSameExitStatus) {
  const CheckCase& c = GetParam();
  const CheckFiles files(c.text, c.answer);
  const ProcessResult text = RunProcess(HUFFDUMP_PATH, {"--check=" + files.Answer(), files.Text()});
  EXPECT_EQ(text.exitStatus, c.status);
  EXPECT_EQ(text.err, "");
  EXPECT_NE(text.out.find(c.report), std::string::npos) << text.out;
  // One line per point, the verdict last.
  const std::size_t last = text.out.rfind('\n', text.out.size() - 2);
  EXPECT_EQ(text.out.compare(last + 1, 8, "判定: "), 0) << text.out;

  const ProcessResult document =
      RunProcess(HUFFDUMP_PATH, {"--json", "--check", files.Answer(), files.Text()});
  EXPECT_EQ(document.exitStatus, c.status);
  EXPECT_EQ(json::parse(document.out), c.document);
}

json Document(json missing, json extra, json prefixPair, const char* kraft, json bits,
              std::uint64_t leastBits, bool optimal, json tieRules) {
  const bool prefixFree = prefixPair.is_null();
  return json{{"missing", missing},
              {"extra", extra},
              {"prefixFree", prefixFree},
              {"prefixPair", prefixPair},
              {"kraft", kraft},
              {"complete", std::string(kraft) == "1/1"},
              {"bits", bits},
              {"leastBits", leastBits},
              {"optimal", optimal},
              {"tieRules", tieRules}};
}

const json kNone = json::array();

INSTANTIATE_TEST_SUITE_P(
    HuffdumpCheckTest, HuffdumpCheck,
    ::testing::Values(
        CheckCase{"TheTreesCodeIsRight", Textbook(), "a 0\nb 101\nc 100\nd 111\ne 1101\nf 1100\n",
                  0, "判定: 正解です。",
                  Document(kNone, kNone, nullptr, "1/1", 224, 224, true,
                           {"sort", "leaves-first", "parents-first"})},
        CheckCase{
            "AMissingAndAnExtraSymbol", Textbook(), "a 0\nb 101\nc 100\nd 111\ne 1101\ng 1100\n", 1,
            "記号: 符号のない記号があります: 「f」。\n記号: 回数にない記号があります: 「g」。",
            Document({"f"}, {"g"}, nullptr, "1/1", nullptr, 224, false, kNone)},
        CheckCase{"APrefixPairOverFull", Textbook(), "a 0\nb 10\nc 100\nd 111\ne 1101\nf 1100\n", 1,
                  "「b」の符号 10 は「c」の符号 100 の先頭です（2 行目と 3 行目）",
                  Document(kNone, kNone, {"b", "c"}, "9/8", nullptr, 224, false, kNone)},
        CheckCase{"AnIncompleteCode", Textbook(), "a 0\nb 101\nc 100\nd 1110\ne 1101\nf 1100\n", 1,
                  "合計: 240 ビット。最小の合計 224 ビットより 16 ビット多いです。",
                  Document(kNone, kNone, nullptr, "15/16", 240, 224, false, kNone)},
        CheckCase{"ACompleteCodeOfMoreThanTheLeast", Textbook(),
                  "a 00\nb 01\nc 100\nd 101\ne 110\nf 111\n", 1,
                  "合計: 242 ビット。最小の合計 224 ビットより 18 ビット多いです。",
                  Document(kNone, kNone, nullptr, "1/1", 242, 224, false, kNone)},
        CheckCase{"LeavesFirstsTree", kTies, "a 00\nb 01\nc 10\nd 11\n", 0,
                  "符号の長さは葉を先に (leaves-first)の木と同じです。",
                  Document(kNone, kNone, nullptr, "1/1", 12, 12, true, {"leaves-first"})},
        CheckCase{"ParentsFirstsTree", kTies, "d 0\nc 10\na 110\nb 111\n", 0,
                  "符号の長さは親を先に (parents-first)の木と同じです。",
                  Document(kNone, kNone, nullptr, "1/1", 12, 12, true, {"parents-first"})},
        CheckCase{"TheSortsTree", kTies, "c 0\nd 10\na 110\nb 111\n", 0,
                  "符号の長さは整列 (sort)の木と同じです。",
                  Document(kNone, kNone, nullptr, "1/1", 12, 12, true, {"sort"})},
        // a 1, b 1, c 2, d 2, e 4: a 3, b 3, c 3, d 3, e 1 is as short as
        // every rule's tree, and no rule builds it.
        CheckCase{"AnOptimalCodeNoRuleGives", "abccddeeee", "e 0\na 100\nb 101\nc 110\nd 111\n", 0,
                  "タイ規則: どのタイ規則の木とも符号の長さが違います。",
                  Document(kNone, kNone, nullptr, "1/1", 22, 22, true, kNone)},
        // huffdump's own listing of the tree is an answer too; b, r and
        // c, d tie, and only the sort builds this tree.
        CheckCase{"TheListingOfTheTree", "abracadabra",
                  "[ROOT]11\n  0[61]5\n  1[NODE]6\n    10[62]2\n    11[NODE]4\n"
                  "      110[NODE]2\n        1100[64]1\n        1101[63]1\n      111[72]2\n",
                  0, "合計: 23 ビット。最小の合計 23 ビットと同じです。",
                  Document(kNone, kNone, nullptr, "1/1", 23, 23, true, {"sort"})}),
    [](const ::testing::TestParamInfo<CheckCase>& param) { return param.param.name; });

TEST(HuffdumpCheckTest, CharactersAreSpelledAsTheAnswerWritesThem) {
  // も 3, a space 1, a line feed 1: the answer leaves the line feed out and
  // gives あ, which has no count.
  const CheckFiles files("もも も\n", "も 0\n  10\nあ 11\n");
  const ProcessResult r = RunProcess(
      HUFFDUMP_PATH, {"--check=" + files.Answer(), "--json", "--symbols=utf8", files.Text()});
  EXPECT_EQ(r.exitStatus, 1);
  const json document = json::parse(r.out);
  EXPECT_EQ(document["missing"], json({"U+000A"}));
  EXPECT_EQ(document["extra"], json({"あ"}));
  // In bytes the same answer gives the space (0x20) but none of the bytes
  // of も (E3 82 82) nor the line feed; も and あ have no count.
  const ProcessResult bytes =
      RunProcess(HUFFDUMP_PATH, {"--check=" + files.Answer(), "--json", files.Text()});
  const json byteDocument = json::parse(bytes.out);
  EXPECT_EQ(byteDocument["missing"], json({"0x0A", "0x82", "0xE3"}));
  EXPECT_EQ(byteDocument["extra"], json({"も", "あ"}));
}

TEST(HuffdumpCheckTest, AnUnreadableAnswerIsOneLineNamingItsLine) {
  const CheckFiles files(Textbook(), "a 0\nb 101\nc 1O0\n");
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--check=" + files.Answer(), files.Text()});
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "huffdump: " + files.Answer() +
                       ": 3 行目: 符号「1O0」に 0 と 1 以外の文字があります。\n");
}

TEST(HuffdumpCheckTest, ReadsTheAnswerFromStandardInput) {
  const CheckFiles files(Textbook(), "a 0\nb 101\nc 100\nd 111\ne 1101\nf 1100\n");
  RunOptions piped;
  piped.input = files.Answer();
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--check=-", files.Text()}, piped);
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_NE(r.out.find("判定: 正解です。"), std::string::npos);
}

// A table of counts checks as the text with those counts does.
TEST(HuffdumpCheckTest, ChecksAgainstATableOfCounts) {
  const CheckFiles files("a:45 b:13 c:12 d:16 e:9 f:5",
                         "a 0\nb 101\nc 100\nd 111\ne 1101\nf 1011\n");
  const ProcessResult fromCounts = RunProcess(
      HUFFDUMP_PATH, {"--json", "--check=" + files.Answer(), "--counts=" + files.Text()});
  const CheckFiles text(Textbook(), "a 0\nb 101\nc 100\nd 111\ne 1101\nf 1011\n");
  const ProcessResult fromText =
      RunProcess(HUFFDUMP_PATH, {"--json", "--check=" + text.Answer(), text.Text()});
  EXPECT_EQ(fromCounts.exitStatus, 1) << "f 1011 has b's code as its prefix";
  EXPECT_EQ(fromCounts.exitStatus, fromText.exitStatus);
  EXPECT_EQ(json::parse(fromCounts.out), json::parse(fromText.out));
  const ProcessResult both = RunProcess(HUFFDUMP_PATH, {"--check=-", "--counts=-"});
  EXPECT_EQ(both.exitStatus, 2);
  EXPECT_EQ(both.err,
            "huffdump: --check=- and --counts=- cannot both be standard input\nTry 'huffdump "
            "--help'.\n");
}

TEST(HuffdumpCheckTest, UsageErrorsNameTheProblem) {
  const struct {
    std::vector<std::string> args;
    std::string problem;
  } cases[] = {
      {{"--check=answer"}, "missing FILE operand"},
      {{"--check=answer", "--codes", "file"},
       "--check cannot be combined with an output other than --json"},
      {{"--check=answer", "--svg", "file"},
       "--check cannot be combined with an output other than --json"},
      {{"--check=answer", "--steps=2", "file"}, "--check cannot be combined with --steps"},
      {{"--check=answer", "--max-length=4", "file"},
       "--check cannot be combined with --max-length"},
      {{"--check=answer", "--tie=sort", "file"}, "--check cannot be combined with --tie"},
      {{"--check=-", "-"}, "--check=- and FILE - cannot both be standard input"},
  };
  for (const auto& c : cases) {
    const ProcessResult r = RunProcess(HUFFDUMP_PATH, c.args);
    EXPECT_EQ(r.exitStatus, 2) << c.problem;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "huffdump: " + c.problem + "\nTry 'huffdump --help'.\n");
  }
}

}  // namespace
