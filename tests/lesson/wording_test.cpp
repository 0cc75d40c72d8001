// Filling translated patterns and writing numbers for the sentences, as
// Qt's QString::arg and QString::number did for the windows: one pass over
// the pattern, a lone '%' kept, and the same digits in every locale.
#include "lesson/wording.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <locale>
#include <string>
#include <vector>

namespace {

struct FillCase {
  const char* name;
  const char* pattern;
  std::vector<std::string> args;
  const char* filled;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

// Several rows tell a single pass from replacing one argument after another: filling "%1 と %2"
// with "'%2'" and "b" in turn would give "'b' と b". In "%%1" the first '%' is kept and "%1" is
// then filled, giving "%x".
const FillCase kFillCases[] = {
    {"InOrder", "%1 と %2 が併合されます。", {"「a」", "「b」"}, "「a」 と 「b」 が併合されます。"},
    {"ReorderedByTheTranslation",
     "Encoding the first %2 of %1 bytes.",
     {"4,100", "4,096"},
     "Encoding the first 4,096 of 4,100 bytes."},
    {"TheSameNumberTwice", "%1-%1", {"x"}, "x-x"},
    {"AnArgumentsPlaceholderIsNotFilledAgain", "%1 と %2", {"'%2'", "b"}, "'%2' と b"},
    {"AnArgumentsPercentBeforeTheNextDigitStays", "%1%2", {"%", "1"}, "%1"},
    {"LonePercentBeforeASpaceStays", "比率 %4 % ／", {"a", "b", "c", "12.5"}, "比率 12.5 % ／"},
    {"DoublePercentStaysDoubled", "%% and %%1", {"x"}, "%% and %x"},
    {"PercentAtTheEndStays", "100%", {"x"}, "100%"},
    {"PercentZeroIsNoPlaceholder", "%0 %1", {"x"}, "%0 x"},
    {"APlaceholderWithoutItsArgumentStays", "%1 %3", {"a", "b"}, "a %3"},
    {"NoArguments", "根を2つ選んでください。", {}, "根を2つ選んでください。"},
    {"NineArguments",
     "%9%8%7%6%5%4%3%2%1",
     {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
     "987654321"},
    {"EmptyArgument", "[%1]", {""}, "[]"},
};

class FillPatternTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillPatternTest, FillsEachPlaceholderOnce) {
  EXPECT_EQ(FillPattern(GetParam().pattern, GetParam().args), GetParam().filled);
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Patterns, FillPatternTest, testing::ValuesIn(kFillCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(UntranslatedTest, KeepsTheJapanese) {
  EXPECT_EQ(Untranslated("Narration", "完成した木"), "完成した木");
}

// Covers both sides of the first comma, 999 and 1,000, and the largest 64-bit value, whose leading
// group has only two digits.
TEST(GroupedDecimalTest, PutsACommaBetweenGroupsOfThree) {
  const std::pair<std::uint64_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {32768, "32,768"},
      {999999, "999,999"},
      {1234567, "1,234,567"},
      {18446744073709551615ULL, "18,446,744,073,709,551,615"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(GroupedDecimal(n), text) << n;
}

// One value with its two expected roundings, which differ only at an exact half-way whose lower
// digit is even: 16.25 gives 16.3 away from zero but 16.2 to even, while 0.75 gives 0.8 by both.
// Away from zero also holds below it, so -0.25 gives -0.3.
struct FixedCase {
  double value;
  int decimals;
  const char* halfAway;  // As QString::number(value, 'f', decimals).
  const char* halfEven;  // As printf("%.*f").
};

// 16.25, 0.25, 1.25 and 2.0625 are exactly half-way as doubles; 0.15 and
// 2.675 are just below half-way, as their doubles are.
const FixedCase kFixedCases[] = {
    {16.25, 1, "16.3", "16.2"},
    {0.25, 1, "0.3", "0.2"},
    {1.25, 1, "1.3", "1.2"},
    {0.75, 1, "0.8", "0.8"},
    {0.15, 1, "0.1", "0.1"},
    {2.675, 2, "2.67", "2.67"},
    {99.95, 1, "100.0", "100.0"},
    {99.96, 1, "100.0", "100.0"},
    {9.5, 0, "10", "10"},
    {2.5, 0, "3", "2"},
    {2.0625, 3, "2.063", "2.062"},
    {0, 1, "0.0", "0.0"},
    {100, 1, "100.0", "100.0"},
    {-0.25, 1, "-0.3", "-0.2"},
    {1e21, 1, "1000000000000000000000.0", "1000000000000000000000.0"},
};

TEST(FixedDecimalsTest, RoundsHalfWayAsQtAndAsPrintfDo) {
  for (const FixedCase& c : kFixedCases) {
    EXPECT_EQ(FixedDecimalsHalfAway(c.value, c.decimals), c.halfAway) << c.value;
    EXPECT_EQ(FixedDecimals(c.value, c.decimals), c.halfEven) << c.value;
  }
}

// A program's global locale that writes a decimal comma and groups digits
// (as a German one does) changes none of the digits.
class CommaPoint : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The byte of value 3, not the digit '3': a group size of three, which repeats for all further
  // groups. A stream using this facet writes 1234.5 as 1.234,5.
  std::string do_grouping() const override { return "\3"; }
};

TEST(FixedDecimalsTest, WritesAPointWhateverTheGlobalLocale) {
  // The new locale owns the facet and deletes it with its last user, so there is no delete here.
  // The call returns the former global locale, kept for restoring.
  const std::locale before =
      std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  // The three results are taken while the comma locale is in force and compared only after it is
  // gone, so the checks and their messages run under the usual one.
  const std::string halfAway = FixedDecimalsHalfAway(1234.5, 1);
  const std::string halfEven = FixedDecimals(2091.25L, 3);
  const std::string grouped = GroupedDecimal(1234567);
  // The global locale belongs to the whole process; left in place, it would reach the tests that
  // run later.
  std::locale::global(before);
  EXPECT_EQ(halfAway, "1234.5");
  EXPECT_EQ(halfEven, "2091.250");
  EXPECT_EQ(grouped, "1,234,567");
}

}  // namespace
