#include "platform/ansi_string.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

struct FormatCase {
  const char* name;
  std::function<AnsiString()> format;
  std::string expected;
};

TEST(AnsiStringTest, SprintfFormatsLikePrintf) {
  const std::string longText(300, 'x');
  const FormatCase cases[] = {
      {"signed 16-bit, parent", [] { return AnsiString().sprintf("%hd", std::int16_t{-1}); }, "-1"},
      {"signed 16-bit, high byte", [] { return AnsiString().sprintf("%hd", std::int16_t{200}); },
       "200"},
      {"unsigned 64-bit past 2^32", [] { return AnsiString().sprintf("%llu", 4294967296ULL); },
       "4294967296"},
      {"longer than any small buffer",
       [&] { return AnsiString().sprintf("<%s>", longText.c_str()); }, "<" + longText + ">"},
      {"replaces the old content", [] { return AnsiString("old text").sprintf("%d", 7); }, "7"},
      {"empty result", [] { return AnsiString("old").sprintf("%s", ""); }, ""},
  };
  for (const FormatCase& c : cases) {
    const AnsiString result = c.format();
    EXPECT_EQ(result.str(), c.expected) << c.name;
    EXPECT_EQ(result.Length(), static_cast<int>(c.expected.size())) << c.name;
  }
}

TEST(AnsiStringTest, JoinsAndComparesBytes) {
  const AnsiString head("ファイル「");
  const AnsiString joined = head + "a.bin" + "」";
  EXPECT_EQ(joined, AnsiString("ファイル「a.bin」"));
  EXPECT_NE(joined, head);
  EXPECT_EQ(AnsiString(static_cast<const char*>(nullptr)), AnsiString(""));
  EXPECT_TRUE(AnsiString().IsEmpty());
  // Length counts bytes: each of these three characters is three in UTF-8.
  EXPECT_EQ(AnsiString("生成木").Length(), 9);
}

}  // namespace
