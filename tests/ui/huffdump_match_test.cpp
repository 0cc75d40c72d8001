// The window lists the same items as huffdump for the same file and the
// same clicks.
#include <string>

#include "command_fixture.h"

namespace {

struct MatchCase {
  const char* name;
  QByteArray content;
  // 0 compares the listing straight after opening, with step mode on but no click.
  int steps;  // Generate clicks in step mode; -1: one click, step mode off
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

// Gives 126 of the 251 possible remainders, since two values of i often share one: 0 and 248 both
// give 0. The largest sum, about 25 million, fits in an int.
QByteArray ManyValues() {
  QByteArray bytes;
  for (int i = 0; i < 5000; ++i) bytes.append(char((i * i + 3 * i) % 251));
  return bytes;
}

// 40 values, three times each, so the order rests on how ties are broken. 17 steps leave 40 - 17 =
// 23 roots.
QByteArray TiedCounts() {
  QByteArray bytes;
  for (int value = 0; value < 40; ++value) bytes.append(3, char(value * 5));
  return bytes;
}

class HuffdumpMatchTest : public CommandTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(HuffdumpMatchTest, WindowListsWhatHuffdumpPrints) {
  const MatchCase& c = GetParam();
  const std::string file = WriteFile("input.bin", c.content);
  SetStepMode(c.steps >= 0);
  Open(file);
  if (c.steps < 0) {
    ClickGenerate();
  } else {
    for (int click = 0; click < c.steps; ++click) ClickGenerate();
  }
  const std::string window = Listing();
  // Without this, two empty listings would count as a match.
  ASSERT_FALSE(window.empty());
  EXPECT_EQ(window, HuffdumpListing(file, c.steps));
}

// The names are used unchanged, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, HuffdumpMatchTest,
    ::testing::Values(MatchCase{"AbracadabraComplete", "abracadabra", -1},
                      MatchCase{"HelloWorldComplete", "hello world", -1},
                      MatchCase{"HelloWorldRightAfterOpening", "hello world", 0},
                      MatchCase{"HelloWorldAfterThreeSteps", "hello world", 3},
                      MatchCase{"ManyValuesComplete", ManyValues(), -1},
                      MatchCase{"EqualCountsComplete", TiedCounts(), -1},
                      MatchCase{"EqualCountsAfter17Steps", TiedCounts(), 17}),
    [](const ::testing::TestParamInfo<MatchCase>& param) { return param.param.name; });

}  // namespace
