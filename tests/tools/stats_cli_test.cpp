// huffdump --stats and --tie through the program, against numbers worked out
// here from the bytes themselves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/run_process.h"

namespace {

using nlohmann::json;

class InputFile {
 public:
  explicit InputFile(const std::string& bytes) {
    char dir[] = "/tmp/huffdump-stats-XXXXXX";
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

ProcessResult Dump(const std::vector<std::string>& options, const std::string& path) {
  std::vector<std::string> args = options;
  args.push_back(path);
  return RunProcess(HUFFDUMP_PATH, args);
}

double Entropy(const std::string& bytes) {
  std::map<unsigned char, double> counts;
  for (const char c : bytes) ++counts[static_cast<unsigned char>(c)];
  double h = 0;
  for (const auto& [value, count] : counts) {
    const double p = count / bytes.size();
    h -= p * std::log2(p);
  }
  return h;
}

// The code lengths of the tree, per byte value, from the code table's third
// column.
std::vector<int> TableLengths(const std::string& path) {
  const ProcessResult r = Dump({"--codes"}, path);
  std::vector<int> lengths;
  std::istringstream in(r.out);
  std::string value;
  std::string count;
  int length = 0;
  std::string rest;
  while (in >> value >> count >> length && value != "total") {
    lengths.push_back(length);
    std::getline(in, rest);
  }
  return lengths;
}

// The least sum of count x length over every length vector of 1..limit that
// satisfies Kraft's inequality.
std::uint64_t BruteForceBits(const std::vector<std::uint64_t>& counts, int limit) {
  const std::size_t n = counts.size();
  std::vector<int> lengths(n, 1);
  std::uint64_t best = ~std::uint64_t{0};
  for (;;) {
    std::uint64_t used = 0;
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < n; ++i) {
      used += std::uint64_t{1} << (limit - lengths[i]);
      bits += counts[i] * static_cast<std::uint64_t>(lengths[i]);
    }
    if (used <= (std::uint64_t{1} << limit)) best = std::min(best, bits);
    std::size_t i = 0;
    while (i < n && lengths[i] == limit) lengths[i++] = 1;
    if (i == n) return best;
    ++lengths[i];
  }
}

struct StatsCase {
  const char* name;
  std::string bytes;
  std::size_t blockSize;  // 0: the default, 64K.
};

std::string Repeat(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(HuffdumpStatsTest, MatchesNumbersWorkedOutFromTheBytes) {
  const StatsCase cases[] = {
      {"ties", "ABCDEE", 0},
      // Counts 1, 2, 4, 8, 16, 32: codes up to 5 bits, limits 3..5 bind.
      {"powers of two",
       "a" + Repeat("b", 2) + Repeat("c", 4) + Repeat("d", 8) + Repeat("e", 16) + Repeat("f", 32),
       0},
      {"two exact blocks", Repeat("x", 4096) + Repeat("xy", 2048), 4096},
      {"a last short block", Repeat("abcd", 1024) + Repeat("a", 4000) + Repeat("bc", 200) + "dddd",
       4096},
      {"one value", "aaaa", 0},
      {"empty", "", 8192},
  };
  for (const StatsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const InputFile file(c.bytes);
    std::vector<std::string> options = {"--stats"};
    if (c.blockSize != 0) options.push_back("--block-size=" + std::to_string(c.blockSize));
    const ProcessResult r = Dump(options, file.path());
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const json stats = json::parse(r.out);

    // Histogram and Kraft's sum, from the code table's lengths.
    const std::vector<int> lengths = TableLengths(file.path());
    std::map<int, int> bins;
    for (const int l : lengths) ++bins[l];
    json histogram = json::array();
    int longest = 0;
    if (lengths.size() >= 2) {
      for (const auto& [l, k] : bins) histogram.push_back({{"length", l}, {"symbols", k}});
      longest = bins.rbegin()->first;
    }
    EXPECT_EQ(stats["lengths"]["histogram"], histogram);
    if (lengths.size() < 2) {
      EXPECT_TRUE(stats["lengths"]["kraft"].is_null());
    } else {
      std::uint64_t numerator = 0;
      for (const int l : lengths) numerator += std::uint64_t{1} << (longest - l);
      std::uint64_t denominator = std::uint64_t{1} << longest;
      while (numerator % 2 == 0 && denominator > 1) numerator /= 2, denominator /= 2;
      EXPECT_EQ(stats["lengths"]["kraft"],
                std::to_string(numerator) + "/" + std::to_string(denominator));
    }

    // Every limit against the brute force.
    std::map<unsigned char, std::uint64_t> counted;
    for (const char ch : c.bytes) ++counted[static_cast<unsigned char>(ch)];
    std::vector<std::uint64_t> counts;
    for (const auto& [value, count] : counted) counts.push_back(count);
    json limits = json::array();
    if (counts.size() >= 2) {
      const std::uint64_t optimum = BruteForceBits(counts, longest);
      int least = 1;
      while ((std::size_t{1} << least) < counts.size()) ++least;
      for (int limit = least; limit <= longest; ++limit) {
        const std::uint64_t bits = BruteForceBits(counts, limit);
        limits.push_back({{"maxLength", limit}, {"bits", bits}, {"extraBits", bits - optimum}});
      }
    }
    ASSERT_EQ(stats["limits"].size(), limits.size());
    for (std::size_t k = 0; k < limits.size(); ++k) {
      json given = stats["limits"][k];
      const double percent = given["extraPercent"].get<double>();
      given.erase("extraPercent");
      EXPECT_EQ(given, limits[k]);
      EXPECT_NEAR(percent,
                  100.0 * limits[k]["extraBits"].get<double>() /
                      (limits[k]["bits"].get<double>() - limits[k]["extraBits"].get<double>()),
                  1e-9);
    }

    // Block entropies, block by block.
    const std::size_t size = c.blockSize != 0 ? c.blockSize : 65536;
    const json& blocks = stats["blocks"];
    EXPECT_EQ(blocks["blockSize"], size);
    EXPECT_NEAR(blocks["entropy"].get<double>(), c.bytes.empty() ? 0.0 : Entropy(c.bytes), 1e-12);
    const std::size_t count = (c.bytes.size() + size - 1) / size;
    ASSERT_EQ(blocks["list"].size(), count);
    for (std::size_t b = 0; b < count; ++b) {
      const std::string block = c.bytes.substr(b * size, size);
      EXPECT_EQ(blocks["list"][b]["offset"], b * size);
      EXPECT_EQ(blocks["list"][b]["bytes"], block.size());
      EXPECT_NEAR(blocks["list"][b]["entropy"].get<double>(), Entropy(block), 1e-12) << b;
    }
  }
}

TEST(HuffdumpStatsTest, ReadsStandardInputAndCharactersButCountsBlocksInBytes) {
  // "ああい": 9 bytes, 3 characters of 2 values.
  const InputFile file("\xE3\x81\x82\xE3\x81\x82\xE3\x81\x84");
  RunOptions piped;
  piped.input = file.path();
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--stats", "--symbols=utf8", "-"}, piped);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const json stats = json::parse(r.out);
  EXPECT_EQ(stats["lengths"], json::parse(R"({"histogram": [{"length": 1, "symbols": 2}],
                                              "kraft": "1/1"})"));
  EXPECT_EQ(stats["blocks"]["list"].size(), 1u);
  EXPECT_EQ(stats["blocks"]["list"][0]["bytes"], 9);
  EXPECT_NEAR(stats["blocks"]["entropy"].get<double>(),
              Entropy("\xE3\x81\x82\xE3\x81\x82\xE3\x81\x84"), 1e-12);
}

// "ABCDEE" has four counts of 1 and one of 2; the trees are worked out by
// hand in the model's tests.
TEST(HuffdumpTieTest, EachRuleListsItsOwnTree) {
  const InputFile file("DBEACE");
  const std::map<std::string, std::string> listings = {
      {"leaves-first",
       "[ROOT]6\n  0[NODE]2\n    00[43]1\n    01[44]1\n  1[NODE]4\n    10[45]2\n"
       "    11[NODE]2\n      110[41]1\n      111[42]1\n"},
      {"parents-first",
       "[ROOT]6\n  0[45]2\n  1[NODE]4\n    10[NODE]2\n      100[41]1\n      101[42]1\n"
       "    11[NODE]2\n      110[43]1\n      111[44]1\n"},
  };
  for (const auto& [rule, listing] : listings) {
    SCOPED_TRACE(rule);
    const ProcessResult r = Dump({"--tie=" + rule}, file.path());
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_EQ(r.out, listing);
  }
  // After two merges in step mode, leaves-first waits with E before the
  // parents, parents-first with E after them.
  EXPECT_EQ(Dump({"--tie=leaves-first", "--steps=2"}, file.path()).out,
            "[45]2\n[ROOT]2\n  0[41]1\n  1[42]1\n[ROOT]2\n  0[43]1\n  1[44]1\n");
  EXPECT_EQ(Dump({"--tie=parents-first", "--steps=2"}, file.path()).out,
            "[ROOT]2\n  0[41]1\n  1[42]1\n[ROOT]2\n  0[43]1\n  1[44]1\n[45]2\n");
}

TEST(HuffdumpTieTest, SortIsTheDefaultInEveryOutputAndTheTotalsAgree) {
  // Many ties: the sort, the leaves-first and the parents-first trees differ.
  const InputFile file("the quick brown fox jumps over the lazy dog, twice over.");
  for (const std::string output : {"--codes", "--json", "--svg", "--dot", "--steps=7"}) {
    SCOPED_TRACE(output);
    const ProcessResult plain = Dump({output}, file.path());
    const ProcessResult sorted = Dump({output, "--tie=sort"}, file.path());
    EXPECT_EQ(plain.exitStatus, 0);
    EXPECT_EQ(sorted.out, plain.out);
  }
  std::vector<json> totals;
  std::vector<json> roots;
  std::vector<std::string> pictures;
  for (const std::string rule : {"sort", "leaves-first", "parents-first"}) {
    const json report = json::parse(Dump({"--json", "--tie=" + rule}, file.path()).out);
    totals.push_back(report["totals"]);
    roots.push_back(report["roots"]);
    pictures.push_back(Dump({"--svg", "--tie=" + rule}, file.path()).out);
    EXPECT_NE(pictures.back().find("</svg>"), std::string::npos) << rule;
  }
  EXPECT_EQ(totals[1], totals[0]);
  EXPECT_EQ(totals[2], totals[0]);
  EXPECT_NE(roots[1], roots[0]);
  EXPECT_NE(roots[2], roots[1]);
  EXPECT_NE(pictures[1], pictures[0]);
}

TEST(HuffdumpStatsTest, UsageErrorsNameTheProblem) {
  const InputFile file("abc");
  const struct {
    std::vector<std::string> args;
    std::string problem;
  } cases[] = {
      {{"--stats", "--steps=1"}, "--stats cannot be combined with --steps"},
      {{"--stats", "--svg"}, "--svg cannot be combined with another output"},
      {{"--dot", "--stats"}, "--stats cannot be combined with another output"},
      {{"--stats", "--encode"}, "--encode cannot be combined with another output"},
      {{"--stats", "--block-size=2K"}, "invalid block size '2K' (4K to 16M)"},
      {{"--stats", "--block-size=17M"}, "invalid block size '17M' (4K to 16M)"},
      {{"--codes", "--block-size=64K"}, "--block-size needs --encode or --stats"},
      {{"--tie=random"}, "invalid tie rule 'random' (sort, leaves-first or parents-first)"},
      {{"--tie=sort", "--encode"}, "--tie cannot be combined with --encode"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    const ProcessResult r = Dump(c.args, file.path());
    EXPECT_EQ(r.exitStatus, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "huffdump: " + c.problem + "\nTry 'huffdump --help'.\n");
  }
  // The suffixes and the edges of the range are taken.
  for (const std::string size : {"4K", "4096", "16M"}) {
    EXPECT_EQ(Dump({"--stats", "--block-size=" + size}, file.path()).exitStatus, 0) << size;
  }
}

}  // namespace
