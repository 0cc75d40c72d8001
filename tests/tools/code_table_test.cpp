#include "tools/code_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "model/forest.h"
#include "tests/model/test_files.h"
#include "tests/tools/listed_model.h"

namespace {

struct TableCase {
  const char* name;
  std::function<void(Forest& forest)> list;
  CodeTableOptions options;
  std::string text;
};

class CodeTableText : public ::testing::TestWithParam<TableCase> {};

TEST_P(CodeTableText, WritesExactlyTheExpectedLines) {
  Forest forest;
  GetParam().list(forest);
  EXPECT_EQ(TableText(forest, GetParam().options), GetParam().text);
}

constexpr Count k62 = Count{1} << 62;

// abracadabra: a 5, b 2, r 2, c 1, d 1. The tree gives a 0, b 10, r 111,
// d 1100, c 1101; by (length, value) the canonical codes are a 0, b 10,
// r 110, c 1110, d 1111.
const char kAbracadabra[] =
    "61\t5\t1\t0\t0\n62\t2\t2\t10\t10\n63\t1\t4\t1101\t1110\n64\t1\t4\t1100\t1111\n"
    "72\t2\t3\t111\t110\ntotal\t11\t23\t2.090909\t2.040373\n";

// Counts 1, 1, 2, 4 for A..D, entropy 1/8*3 * 2 + 1/4*2 + 1/2*1 = 1.75.
// Within 2 bits only 2, 2, 2, 2 fits: 16 bits, 2 more than the optimal 14
// (lengths 3, 3, 2, 1), which is 14.285714 percent.
const char kFourValues[] = "ABCCDDDD";
const char kFourValuesWithinTwo[] =
    "41\t1\t2\t00\t00\n42\t1\t2\t01\t01\n43\t2\t2\t10\t10\n44\t4\t2\t11\t11\n"
    "total\t8\t16\t2.000000\t1.750000\ncost\t2\t14.285714\n";
const char kFourValuesUnbound[] =
    "41\t1\t3\t110\t110\n42\t1\t3\t111\t111\n43\t2\t2\t10\t10\n44\t4\t1\t0\t0\n"
    "total\t8\t14\t1.750000\t1.750000\ncost\t0\t0.000000\n";

INSTANTIATE_TEST_SUITE_P(
    CodeTableTest, CodeTableText,
    ::testing::Values(
        TableCase{"CompleteTreeAddsTheCanonicalColumn",
                  [](Forest& forest) { ListAfterClicks(forest, "abracadabra", -1); },
                  {},
                  kAbracadabra},
        // Two values of one length: canonical order follows the byte value,
        // while the tree put the rarer B on the 0 side.
        TableCase{"CanonicalCodesFollowTheValueNotTheTree",
                  [](Forest& forest) { ListAfterClicks(forest, "AAB", -1); },
                  {},
                  "41\t2\t1\t1\t0\n42\t1\t1\t0\t1\ntotal\t3\t3\t1.000000\t0.918296\n"},
        // After two clicks the forest is b, (d c | r), a: its paths are the
        // codes, and several roots have neither canonical codes nor a total.
        TableCase{
            "ForestShowsItsPathsWithoutCanonicalCodesOrTotal",
            [](Forest& forest) { ListAfterClicks(forest, "abracadabra", 2); },
            {},
            "61\t5\t0\t\t-\n62\t2\t0\t\t-\n63\t1\t2\t01\t-\n64\t1\t2\t00\t-\n72\t2\t1\t1\t-\n"},
        TableCase{"LeavesRightAfterOpeningHaveEmptyPaths",
                  [](Forest& forest) { ListAfterClicks(forest, "AAB", 0); },
                  {},
                  "41\t2\t0\t\t-\n42\t1\t0\t\t-\n"},
        TableCase{"OneValueHasEmptyCodes",
                  [](Forest& forest) { ListAfterClicks(forest, std::string(3, '\0'), -1); },
                  {},
                  "00\t3\t0\t\t\ntotal\t3\t0\t0.000000\t0.000000\n"},
        TableCase{"OneValueIsATreeRightAfterOpening",
                  [](Forest& forest) { ListAfterClicks(forest, std::string(3, '\0'), 0); },
                  {},
                  "00\t3\t0\t\t\ntotal\t3\t0\t0.000000\t0.000000\n"},
        TableCase{"OneValueUnderALimitOfZero",
                  [](Forest& forest) { ListAfterClicks(forest, std::string(3, '\0'), -1); },
                  {0},
                  "00\t3\t0\t\t\ntotal\t3\t0\t0.000000\t0.000000\ncost\t0\t0.000000\n"},
        TableCase{"EmptyFileWritesNothing",
                  [](Forest& forest) { ListAfterClicks(forest, "", -1); },
                  {},
                  ""},
        TableCase{"EmptyFileWritesNothingUnderALimit",
                  [](Forest& forest) { ListAfterClicks(forest, "", 0); },
                  {3},
                  ""},
        TableCase{"LimitBelowTheLongestCodeCostsBits",
                  [](Forest& forest) { ListAfterClicks(forest, kFourValues, -1); },
                  {2},
                  kFourValuesWithinTwo},
        // The limited code comes from the counts alone, whatever the step.
        TableCase{"LimitedCodeRightAfterOpening",
                  [](Forest& forest) { ListAfterClicks(forest, kFourValues, 0); },
                  {2},
                  kFourValuesWithinTwo},
        TableCase{"LimitedCodeOfAForest",
                  [](Forest& forest) { ListAfterClicks(forest, kFourValues, 1); },
                  {2},
                  kFourValuesWithinTwo},
        TableCase{"LimitAtTheLongestCodeCostsNothing",
                  [](Forest& forest) { ListAfterClicks(forest, kFourValues, -1); },
                  {3},
                  kFourValuesUnbound},
        TableCase{"LimitAboveTheLongestCodeCostsNothing",
                  [](Forest& forest) { ListAfterClicks(forest, kFourValues, -1); },
                  {10},
                  kFourValuesUnbound},
        // Within 3 bits, 1, 3, 3, 3, 3 is the only code as cheap as the
        // tree's 23 bits (2, 2, 2, 3, 3 costs 24): a shorter limit that costs
        // nothing.
        TableCase{"LimitBelowTheLongestCodeMayCostNothing",
                  [](Forest& forest) { ListAfterClicks(forest, "abracadabra", -1); },
                  {3},
                  "61\t5\t1\t0\t0\n62\t2\t3\t100\t100\n63\t1\t3\t101\t101\n64\t1\t3\t110\t110\n"
                  "72\t2\t3\t111\t111\ntotal\t11\t23\t2.090909\t2.040373\ncost\t0\t0.000000\n"},
        // 2^62, 2^62 and 2^63 - 1 bytes: lengths 2, 2, 1 give 3 x 2^63 - 1
        // bits, beyond 64 bits and beyond a long double's 64-bit mantissa.
        TableCase{
            "TotalsBeyondSixtyFourBitsStayExact",
            [](Forest& forest) {
              ListCompleteTreeOfCounts(forest, {{0x80, k62}, {0x81, k62}, {0x82, 2 * k62 - 1}});
            },
            {},
            "80\t4611686018427387904\t2\t10\t10\n81\t4611686018427387904\t2\t11\t11\n"
            "82\t9223372036854775807\t1\t0\t0\n"
            "total\t18446744073709551615\t27670116110564327423\t1.500000\t1.500000\n"}),
    [](const ::testing::TestParamInfo<TableCase>& param) { return param.param.name; });

int LongestPath(const CodeTable& table) {
  std::size_t longest = 0;
  for (const CodeRow& row : table.rows) longest = std::max(longest, row.path.size());
  return static_cast<int>(longest);
}

// On a real file: any limit the tree already meets gives the tree's total,
// which is also the unlimited optimum; each tighter limit keeps every length
// within it and costs at least as much as the next looser one.
TEST(CodeTableTest, LimitsCostNothingUntilTheyCutTheTreesLongestCode) {
  Forest forest;
  ListThisProgram(forest, -1);
  const CodeTable tree = BuildCodeTable(forest, {});
  ASSERT_TRUE(tree.treeBits.has_value());
  const int longest = LongestPath(tree);
  for (const int limit : {longest, longest + 1, 64}) {
    const CodeTable table = BuildCodeTable(forest, {limit});
    EXPECT_EQ(DecimalText(*table.limitedBits), DecimalText(*tree.treeBits)) << "limit " << limit;
    EXPECT_EQ(DecimalText(*table.optimalBits), DecimalText(*tree.treeBits)) << "limit " << limit;
  }

  WideCount looser = *tree.treeBits;
  for (int limit = longest - 1; limit >= LeastMaxLength(forest); --limit) {
    SCOPED_TRACE("limit " + std::to_string(limit));
    const CodeTable table = BuildCodeTable(forest, {limit});
    for (const CodeRow& row : table.rows) EXPECT_LE(row.limited->size(), std::size_t(limit));
    EXPECT_GE(*table.limitedBits, looser);
    looser = *table.limitedBits;
    const std::string text = TableText(forest, {limit});
    const std::string costLine = text.substr(text.rfind("cost\t"));
    EXPECT_EQ(costLine.substr(0, costLine.find('\t', 5)),
              "cost\t" + DecimalText(*table.limitedBits - *tree.treeBits));
  }
}

TEST(CodeTableTest, LeastMaxLengthIsTheLeastLimitAccepted) {
  struct Case {
    std::string bytes;
    int least;
  };
  for (const Case& c :
       {Case{"", 0}, Case{"aaa", 0}, Case{"AAB", 1}, Case{"abracadabra", 3}, Case{"ABCCDDDD", 2}}) {
    SCOPED_TRACE(c.bytes);
    Forest forest;
    ListAfterClicks(forest, c.bytes, -1);
    EXPECT_EQ(LeastMaxLength(forest), c.least);
    EXPECT_NO_THROW(TableText(forest, {c.least}));
    EXPECT_THROW(TableText(forest, {c.least - 1}), std::invalid_argument);
  }
}

}  // namespace
