// The worksheet's coding tasks: words drawn from the key's own symbols that
// a pupil can see, the same for the same key, their bits the key's codes,
// and a decoding task that is not the encoding task read back.
#include "lesson/sheet_tasks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "lesson/answer_key.h"
#include "model/byte_count.h"
#include "model/census.h"
#include "model/character_census.h"
#include "model/forest.h"
#include "model/symbol_text.h"

namespace {

// The key comes from the leaf census alone: no merge is made on the forest here before its leaves
// and symbols are handed on. The cast to unsigned char keeps a byte of 0x80 or more from becoming
// a negative index where plain char is signed.
AnswerKey KeyOfBytes(const std::string& text) {
  ByteCounts counts{};
  for (const char c : text) ++counts[static_cast<unsigned char>(c)];
  Forest forest;
  BuildLeaves(forest, counts);
  return AnswerKeyOf(WorksheetForestsOf(forest.CensusLeaves, forest.Symbols));
}

// Reads `bits` back with the key's code table, symbol by symbol; nothing
// left over.
std::vector<int> Decoded(const AnswerKey& key, const std::string& bits) {
  std::map<std::string, int> symbols;
  for (const AnswerRow& row : key.rows) symbols[row.code] = row.symbol;
  std::vector<int> word;
  std::string pending;
  for (const char bit : bits) {
    pending += bit;
    const auto found = symbols.find(pending);
    // No code matches yet, so the bits stay in `pending` and the next one is added to them.
    if (found == symbols.end()) continue;
    word.push_back(found->second);
    pending.clear();
  }
  // Bits that end inside a code fail the test here, yet the word read so far is still returned, so
  // the caller's comparison reports too.
  EXPECT_TRUE(pending.empty()) << bits;
  return word;
}

// The texts run from two symbols, the fewest that give tasks, to sixty, each once. Each task is
// checked against the key's rows directly and then by decoding its bits.
TEST(SheetTasksTest, WordsAreTheKeysVisibleSymbolsAndTheirBitsItsCodes) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"two letters", "ab"},
      {"abracadabra", "abracadabra"},
      {"with spaces and line ends", "a b  c\n\n d e f g\n"},
      {"all alike but one", "aaaaaaaaaaaaaaaaaaab"},
      {"sixty symbols", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AnswerKey key = KeyOfBytes(c.text);
    const std::optional<SheetTasks> tasks = SheetTasksOf(key, SymbolUnit::kBytes);
    // An assertion that ends the test, since the optional is dereferenced from here on.
    ASSERT_TRUE(tasks);
    for (const SheetTask* task : {&tasks->encode, &tasks->decode}) {
      // Both lengths must hold before the loop below indexes the two vectors up to
      // kSheetTaskLength.
      ASSERT_EQ(task->symbols.size(), kSheetTaskLength);
      ASSERT_EQ(task->codes.size(), kSheetTaskLength);
      std::string bits;
      for (std::size_t i = 0; i < kSheetTaskLength; ++i) {
        EXPECT_TRUE(ShowsAsCharacter(task->symbols[i], SymbolUnit::kBytes)) << task->symbols[i];
        // Without this flag a symbol missing from the key would pass unnoticed, because the row
        // loop would skip every row and compare nothing.
        bool found = false;
        for (const AnswerRow& row : key.rows) {
          if (row.symbol != task->symbols[i]) continue;
          found = true;
          EXPECT_EQ(task->codes[i], row.code);
        }
        EXPECT_TRUE(found) << task->symbols[i];
        bits += task->codes[i];
      }
      EXPECT_EQ(task->bits, bits);
      // The pupil's answer is fixed: the bits read back give the word.
      EXPECT_EQ(Decoded(key, task->bits), task->symbols);
    }
    // Must hold even for "ab", where both words can draw on two symbols only.
    EXPECT_NE(tasks->decode.symbols, tasks->encode.symbols);
    // The same key, the same tasks.
    const std::optional<SheetTasks> again = SheetTasksOf(KeyOfBytes(c.text), SymbolUnit::kBytes);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->encode.symbols, tasks->encode.symbols);
    EXPECT_EQ(again->decode.bits, tasks->decode.bits);
  }
}

TEST(SheetTasksTest, OtherCountsDrawOtherWords) {
  // Not a fixed word for every sheet: of ten tables of counts, the words
  // are not all the same.
  std::vector<std::vector<int>> words;
  // The eight symbols stay the same and only the count of 'h' changes, from 1 to 10, so a
  // difference between words comes from the counts.
  for (int extra = 0; extra < 10; ++extra) {
    const std::optional<SheetTasks> tasks =
        SheetTasksOf(KeyOfBytes("abcdefgh" + std::string(static_cast<std::size_t>(extra), 'h')),
                     SymbolUnit::kBytes);
    ASSERT_TRUE(tasks);
    words.push_back(tasks->encode.symbols);
  }
  bool differ = false;
  // Comparing with the first word is enough: if every word equals it, all are alike.
  for (const std::vector<int>& word : words) differ = differ || word != words.front();
  EXPECT_TRUE(differ);
}

TEST(SheetTasksTest, InvisibleSymbolsOnlyWhenNothingElseIsThere) {
  // Four symbols, none of them visible: line feed twice, tab and space once, carriage return three
  // times. Tasks must still come out at full length, not be refused.
  const AnswerKey key = KeyOfBytes(std::string("\n\n\t \r\r\r"));
  const std::optional<SheetTasks> tasks = SheetTasksOf(key, SymbolUnit::kBytes);
  ASSERT_TRUE(tasks);
  EXPECT_EQ(tasks->encode.symbols.size(), kSheetTaskLength);
  EXPECT_NE(tasks->decode.symbols, tasks->encode.symbols);
  EXPECT_EQ(Decoded(key, tasks->decode.bits), tasks->decode.symbols);
}

TEST(SheetTasksTest, OneSymbolHasNoTasks) {
  // Four bytes but one distinct symbol; the result is an empty optional, not a task with empty
  // words.
  EXPECT_FALSE(SheetTasksOf(KeyOfBytes("aaaa"), SymbolUnit::kBytes));
}

TEST(SheetTasksTest, CharactersOfAJapaneseText) {
  Forest forest;
  BuildCharacterLeaves(forest, CountCharacters("すもももももももものうち"));
  const AnswerKey key = AnswerKeyOf(WorksheetForestsOf(forest.CensusLeaves, forest.Symbols));
  const std::optional<SheetTasks> tasks = SheetTasksOf(key, SymbolUnit::kCharacters);
  ASSERT_TRUE(tasks);
  // Hiragana lie above U+3000, so a symbol that was a single byte of the UTF-8 text, at most 0xFF,
  // would fail here.
  for (const int symbol : tasks->encode.symbols) EXPECT_GE(symbol, 0x3000) << symbol;
  EXPECT_EQ(Decoded(key, tasks->encode.bits), tasks->encode.symbols);
}

// One symbol that cannot be shown spells the whole word apart, with spaces between all its
// symbols, so the visible 'a' and 'b' around a space are separated too. The unit picks the form of
// the hidden one: U+0020 for characters, 0x0A for bytes.
TEST(SheetWordTextTest, CharactersTogetherElseSpelledApart) {
  const struct {
    std::vector<int> symbols;
    SymbolUnit unit;
    const char* text;
  } cases[] = {
      {{'A', 'B', 'B', 'A'}, SymbolUnit::kBytes, "ABBA"},
      {{0x3059, 0x3082, 0x3082}, SymbolUnit::kCharacters, "すもも"},
      {{'a', ' ', 'b'}, SymbolUnit::kCharacters, "a U+0020 b"},
      {{'\n', 'x'}, SymbolUnit::kBytes, "0x0A x"},
      {{0xE3, 'x'}, SymbolUnit::kBytes, "0xE3 x"},
  };
  for (const auto& c : cases) EXPECT_EQ(SheetWordText(c.symbols, c.unit), c.text);
}

}  // namespace
