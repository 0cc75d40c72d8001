#include "model/unit_comparison.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The figures of "ãあa" (bytes C3 A3 E3 81 82 61): the byte E3 and the
// character U+00E3 have the same value and must still be told apart.
CodeFigures Bytes() {
  return {SymbolUnit::kBytes,
          {{0x61, 1, 3}, {0x81, 1, 3}, {0x82, 1, 3}, {0xA3, 1, 3}, {0xC3, 1, 2}, {0xE3, 1, 2}},
          true};
}
CodeFigures Characters() {
  return {SymbolUnit::kCharacters, {{0x61, 1, 1}, {0xE3, 1, 2}, {0x3042, 1, 2}}, true};
}

std::vector<std::string> Names(const std::vector<UnitRow>& rows) {
  std::vector<std::string> names;
  for (const UnitRow& row : rows) names.push_back(UnitRowName(row));
  return names;
}

TEST(JoinUnitsTest, SharesOnlyTheSymbolsBelow0x80) {
  const std::vector<UnitRow> rows = JoinUnits(Bytes(), Characters());
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"[61] U+0061 'a'", "[81]", "[82]", "[A3]",
                                                   "[C3]", "[E3]", "U+00E3 'ã'", "U+3042 'あ'"}));
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0].leftLength, 3);
  EXPECT_EQ(rows[0].rightLength, 1);
  EXPECT_EQ(rows[5].leftLength, 2);  // The byte E3 ...
  EXPECT_FALSE(rows[5].rightLength);
  EXPECT_FALSE(rows[6].leftLength);  // ... and the character U+00E3.
  EXPECT_EQ(rows[6].rightLength, 2);

  // The other way round: the left tree's own symbols are the characters.
  const std::vector<UnitRow> turned = JoinUnits(Characters(), Bytes());
  EXPECT_EQ(Names(turned), (std::vector<std::string>{"[61] U+0061 'a'", "U+00E3 'ã'", "U+3042 'あ'",
                                                     "[81]", "[82]", "[A3]", "[C3]", "[E3]"}));
  EXPECT_EQ(turned[0].leftLength, 1);
  EXPECT_EQ(turned[0].rightLength, 3);
  EXPECT_EQ(turned[1].leftLength, 2);
  EXPECT_FALSE(turned[1].rightLength);
}

TEST(UnitRowNameTest, NamesBytesAndCharactersApart) {
  struct Case {
    std::int32_t value;
    bool isByte, isCharacter;
    const char* name;
  } const cases[] = {
      {0x0A, true, true, "[0A] U+000A"},  // Shared, but draws nothing.
      {0x20, true, true, "[20] U+0020"}, {0x7E, true, true, "[7E] U+007E '~'"},
      {0x80, true, false, "[80]"},       {0xFF, true, false, "[FF]"},
      {0x80, false, true, "U+0080"},     {0xE9, false, true, "U+00E9 'é'"},
      {0x3000, false, true, "U+3000"},   {0x1F600, false, true, "U+1F600 '😀'"},
  };
  for (const Case& c : cases) {
    UnitRow row;
    row.value = c.value;
    row.isByte = c.isByte;
    row.isCharacter = c.isCharacter;
    EXPECT_EQ(UnitRowName(row), c.name) << c.value;
  }
}

}  // namespace
