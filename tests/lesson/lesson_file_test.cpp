// Lesson files without a window: which files the window takes for a lesson
// (by what they hold, not their name), and the counts a lesson of a file
// keeps, which build exactly the file's forest again.
#include "lesson/lesson_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson/count_leaves.h"
#include "lesson/lesson_document.h"
#include "model/census.h"
#include "model/character_census.h"
#include "model/forest.h"

namespace {

TEST(LessonFileTest, ALessonIsAnObjectThatNamesTheFormat) {
  const struct {
    const char* start;
    bool lesson;
  } cases[] = {
      {R"({"format":"huffview-lesson","version":1,"message":"a"})", true},
      {"\xEF\xBB\xBF \r\n\t{\"format\": \"huffview-lesson\"", true},  // mark, white space, cut
      {R"({"version":2,"format":"huffview-lesson"})", true},  // refused later, still a lesson
      {R"({"format":"other","version":1})", false},
      {R"(["huffview-lesson"])", false},             // not an object
      {R"(x{"format":"huffview-lesson"})", false},   // something before it
      {R"({"format":"huffview-lesson-2"})", false},  // another name
      {"", false},
      {"huffview-lesson", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LooksLikeLessonFile(c.start), c.lesson) << c.start;
  }
  // What WriteLesson writes is one.
  LessonDocument document;
  document.counts = {{65, 3}};
  EXPECT_TRUE(LooksLikeLessonFile(WriteLesson(document)));
}

// Ties everywhere, in both units, with characters beyond a byte: the counts
// kept build the same leaves in the same order, and so the same tree.
TEST(LessonFileTest, TheCountsOfAForestBuildItAgain) {
  {
    ByteCounts bytes{};
    for (const unsigned char byte : std::string("zzyyxxwwvu\x01\x01\xFF")) ++bytes[byte];
    Forest file;
    BuildLeaves(file, bytes);
    const std::vector<LessonCount> counts = LessonCountsOf(file.CensusLeaves);
    ASSERT_EQ(counts.size(), 8u);
    EXPECT_EQ(counts.front(), (LessonCount{1, 2}));  // by symbol
    Forest again;
    BuildCountLeaves(again, counts, SymbolUnit::kBytes);
    ASSERT_EQ(again.CensusLeaves.size(), file.CensusLeaves.size());
    for (std::size_t i = 0; i < file.CensusLeaves.size(); ++i) {
      EXPECT_EQ(again.CensusLeaves[i].chr, file.CensusLeaves[i].chr) << i;
      EXPECT_EQ(again.CensusLeaves[i].cnt, file.CensusLeaves[i].cnt) << i;
    }
  }
  {
    CharacterCounts characters;
    characters.low['a'] = 2;
    characters.low['b'] = 2;
    for (const std::int32_t point : {0x3042, 0x3044, 0x1F600, 0x4E00}) characters.high[point] = 2;
    characters.high[0x3046] = 1;
    Forest text;
    BuildCharacterLeaves(text, characters);
    Forest again;
    BuildCountLeaves(again, LessonCountsOf(text.CensusLeaves), SymbolUnit::kCharacters);
    ASSERT_EQ(again.CensusLeaves.size(), 7u);
    for (std::size_t i = 0; i < text.CensusLeaves.size(); ++i) {
      EXPECT_EQ(again.CensusLeaves[i].chr, text.CensusLeaves[i].chr) << i;
      EXPECT_EQ(again.CensusLeaves[i].cnt, text.CensusLeaves[i].cnt) << i;
    }
  }
}

}  // namespace
