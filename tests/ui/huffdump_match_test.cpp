// The window lists the same items as huffdump for the same file and the
// same clicks.
#include <string>

#include "command_fixture.h"

namespace {

struct MatchCase {
  const char* name;
  QByteArray content;
  int steps;  // Generate clicks in step mode; -1: one click, step mode off
};

using HuffdumpMatchTest = CommandTest;

TEST_F(HuffdumpMatchTest, WindowListsWhatHuffdumpPrints) {
  QByteArray manyValues;
  for (int i = 0; i < 5000; ++i) manyValues.append(char((i * i + 3 * i) % 251));
  QByteArray tiedCounts;
  for (int value = 0; value < 40; ++value) tiedCounts.append(3, char(value * 5));
  const MatchCase cases[] = {
      {"abracadabra, complete", "abracadabra", -1},
      {"hello world, complete", "hello world", -1},
      {"hello world, right after opening", "hello world", 0},
      {"hello world, after three steps", "hello world", 3},
      {"251 values, complete", manyValues, -1},
      {"40 equal counts, complete", tiedCounts, -1},
      {"40 equal counts, after 17 steps", tiedCounts, 17},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const std::string file = WriteFile("input.bin", c.content);
    SetStepMode(c.steps >= 0);
    Open(file);
    if (c.steps < 0) {
      ClickGenerate();
    } else {
      for (int click = 0; click < c.steps; ++click) ClickGenerate();
    }
    const std::string window = Listing();
    ASSERT_FALSE(window.empty());
    EXPECT_EQ(window, HuffdumpListing(file, c.steps));
  }
}

}  // namespace
