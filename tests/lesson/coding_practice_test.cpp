// 符号化の練習 and 復号の練習 without a window: the tasks drawn from a seed on
// the textbook's tree (the same every time, words of 3 to 6 of its leaves,
// coded with its codes), typed answers checked bit by bit and symbol by
// symbol with the place of each wrong one, the marks under them, and the
// sentences that say the verdict.
#include "lesson/coding_practice.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "lesson/coding_practice_wording.h"
#include "model/census.h"
#include "model/generation.h"
#include "tests/lesson/english_patterns.h"
#include "tests/lesson/lesson_fixtures.h"

namespace {

// The textbook's tree: a 0, c 100, b 101, d 111, f 1100, e 1101.
ForestSnapshot TextbookTree() {
  Forest forest;
  BuildLeaves(forest, TextbookCounts());
  // Passing false runs the merging to the end; NeedsACompleteTreeOfTwoLeaves below shows that a
  // run with true can leave a forest that CanPractise refuses.
  RunGeneration(forest, false);
  return TakeSnapshot(forest);
}

// Written out by hand instead of being read from the snapshot, so a wrong code in the tree or in a
// drawn task shows as a difference. The keys are int because the tasks hold their symbols as int.
const std::map<int, std::string> kTextbookCodes = {{'a', "0"},   {'b', "101"},  {'c', "100"},
                                                   {'d', "111"}, {'e', "1101"}, {'f', "1100"}};

// Keeps the item index of each wrong place in the order the check lists them, so comparing the
// result pins their number and order too. Where the marks stand is checked apart, through
// CaretLine.
std::vector<std::size_t> Items(const PracticeCheck& check) {
  std::vector<std::size_t> items;
  for (const WrongPlace& place : check.wrong) items.push_back(place.item);
  return items;
}

// Draws 100 tasks of each kind from one seed and rebuilds word and bits from the symbols alone, so
// the three fields of a task are held to agree with each other and with the hand-written codes.
TEST(PracticeTaskTest, IsAWordOfTheTreesLeavesCodedWithItsCodes) {
  const ForestSnapshot tree = TextbookTree();
  ASSERT_TRUE(CanPractise(tree));
  std::set<std::size_t> lengths;
  std::set<int> drawn;
  for (const ExercisePractice kind : {ExercisePractice::kEncoding, ExercisePractice::kDecoding}) {
    for (int number = 0; number < 100; ++number) {
      const PracticeTask task = DrawPracticeTask(tree, kind, 77, number);
      EXPECT_EQ(task.kind, kind);
      ASSERT_GE(task.symbols.size(), static_cast<std::size_t>(kMinPracticeWord));
      ASSERT_LE(task.symbols.size(), static_cast<std::size_t>(kMaxPracticeWord));
      lengths.insert(task.symbols.size());
      std::string word;
      std::string bits;
      for (const int symbol : task.symbols) {
        // Must be an ASSERT: a symbol outside the table would make the at() below throw.
        ASSERT_EQ(kTextbookCodes.count(symbol), 1u) << symbol;
        drawn.insert(symbol);
        word += static_cast<char>(symbol);
        bits += kTextbookCodes.at(symbol);
      }
      EXPECT_EQ(task.word, word);
      EXPECT_EQ(task.bits, bits);
    }
  }
  // Every length and every leaf, the first and the last among them, comes up.
  EXPECT_EQ(lengths.size(), static_cast<std::size_t>(kMaxPracticeWord - kMinPracticeWord + 1));
  // The assertion in the loop lets in nothing but keys of the table, so equal sizes mean that the
  // two sets are the same.
  EXPECT_EQ(drawn.size(), kTextbookCodes.size());
}

TEST(PracticeTaskTest, SameSeedGivesTheSameTasksAndOthersDiffer) {
  const ForestSnapshot tree = TextbookTree();
  // Pinned, so that a change of the drawing shows: the same seed must give
  // the same tasks on every machine and in every version.
  EXPECT_EQ(DrawPracticeTask(tree, ExercisePractice::kEncoding, 1234, 0).word, "eecd");
  // By the textbook's codes these bits read 101 101 1100 101, the word "bbfb".
  EXPECT_EQ(DrawPracticeTask(tree, ExercisePractice::kDecoding, 1234, 0).bits, "1011011100101");
  // These count the draws whose word changes when just the number, the seed or the kind changes;
  // each comparison adds 0 or 1.
  int otherNumber = 0;
  int otherSeed = 0;
  int otherKind = 0;
  for (int number = 0; number < 20; ++number) {
    const PracticeTask task = DrawPracticeTask(tree, ExercisePractice::kEncoding, 5, number);
    // The tree is built afresh here, so the task has to follow from the tree's content, the kind,
    // the seed and the number, not from one snapshot object.
    EXPECT_EQ(DrawPracticeTask(TextbookTree(), ExercisePractice::kEncoding, 5, number).word,
              task.word);
    otherNumber +=
        DrawPracticeTask(tree, ExercisePractice::kEncoding, 5, number + 1).word != task.word;
    otherSeed += DrawPracticeTask(tree, ExercisePractice::kEncoding, 6, number).word != task.word;
    otherKind += DrawPracticeTask(tree, ExercisePractice::kDecoding, 5, number).word != task.word;
  }
  // Not all 20 have to differ, since two separate draws may happen to give the same short word.
  EXPECT_GE(otherNumber, 15);
  EXPECT_GE(otherSeed, 15);
  EXPECT_GE(otherKind, 15);
}

TEST(PracticeTaskTest, NeedsACompleteTreeOfTwoLeaves) {
  Forest forest;
  ByteCounts counts{};
  counts['a'] = 2;
  counts['b'] = 1;
  counts['c'] = 1;
  BuildLeaves(forest, counts);
  EXPECT_FALSE(CanPractise(TakeSnapshot(forest)));
  // Three leaves need two merges before one root is left. This run does not get that far, and the
  // next one, with false, goes on from the same forest to the end.
  RunGeneration(forest, true);
  EXPECT_FALSE(CanPractise(TakeSnapshot(forest)));
  RunGeneration(forest, false);
  EXPECT_TRUE(CanPractise(TakeSnapshot(forest)));
  // A single leaf is its own root and needs no merge, so there is no branch to give it a bit and
  // nothing to practise.
  Forest single;
  ByteCounts one{};
  one['a'] = 3;
  BuildLeaves(single, one);
  RunGeneration(single, false);
  EXPECT_FALSE(CanPractise(TakeSnapshot(single)));
}

// Makes a task without a tree. Nothing here checks that symbols, word and bits fit together, so
// the caller has to keep them consistent wherever a test reads more than one of them.
PracticeTask Task(ExercisePractice kind, std::vector<int> symbols, std::string word,
                  std::string bits) {
  PracticeTask task;
  task.kind = kind;
  task.symbols = std::move(symbols);
  task.word = std::move(word);
  task.bits = std::move(bits);
  return task;
}

struct CheckCase {
  const char* name;
  const char* typed;
  // Stated apart from wrongItems, because an answer that is too short has no wrong item and is
  // still not right.
  bool right;
  std::size_t typedItems;
  // Indexes from 0 among the typed items, not columns. In "0 111 1101" the wrong bit is item 2,
  // but its mark stands in column 3 because the space takes a column.
  std::vector<std::size_t> wrongItems;
  const char* marks;  // CaretLine
};

// "abe" in the textbook's code: 0 101 1101.
TEST(CheckEncodingTest, MarksEveryWrongBitWhereItWasTyped) {
  const PracticeTask task = Task(ExercisePractice::kEncoding, {'a', 'b', 'e'}, "abe", "01011101");
  // Spaces are skipped as grouping, items past the wanted end are wrong, and missing ones get no
  // mark. The full-width literal is split because a hex escape takes in every hex digit after it,
  // so the "0" that follows would become part of it.
  const std::vector<CheckCase> cases = {
      {"exact", "01011101", true, 8, {}, ""},
      {"grouped by symbol", "0 101 1101", true, 8, {}, ""},
      {"one bit flipped", "01001101", false, 8, {3}, "   ^"},
      {"flipped, grouped", "0 111 1101", false, 8, {2}, "   ^"},
      {"two flipped", "11011100", false, 8, {0, 7}, "^      ^"},
      {"too short", "010111", false, 6, {}, ""},
      {"too long", "010111011", false, 9, {8}, "        ^"},
      {"not a bit", "01x11101", false, 8, {2}, "  ^"},
      // A full-width digit is one character of three bytes: the next mark
      // still stands under its own character.
      {"full-width digit",
       "0\xEF\xBC\x91"
       "0x1101",
       false,
       8,
       {1, 3},
       " ^ ^"},
      {"nothing", "", false, 0, {}, ""},
      {"spaces only", "  ", false, 0, {}, ""},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeCheck check = CheckEncoding(task, c.typed);
    EXPECT_EQ(check.right, c.right);
    EXPECT_EQ(check.typed, c.typedItems);
    EXPECT_EQ(check.wanted, 8u);
    EXPECT_EQ(Items(check), c.wrongItems);
    EXPECT_EQ(CaretLine(check), c.marks);
  }
}

TEST(CheckDecodingTest, MarksEveryWrongSymbolWhereItWasTyped) {
  const PracticeTask bytes = Task(ExercisePractice::kDecoding, {'a', 'b', 'e'}, "abe", "01011101");
  // Symbols are compared place by place, with no realigning: in "a be" the extra space shifts b
  // and e, so both are wrong too. Spaces count here, unlike in the encoding answers. The literal
  // with "be" is split because b and e are hex digits.
  const std::vector<CheckCase> cases = {
      {"exact", "abe", true, 3, {}, ""},
      {"one wrong", "abc", false, 3, {2}, "  ^"},
      {"another case", "aBe", false, 3, {1}, " ^"},
      {"too short", "ab", false, 2, {}, ""},
      {"too long", "abee", false, 4, {3}, "   ^"},
      {"a space is a symbol", "a be", false, 4, {1, 2, 3}, " ^^^"},
      // In a tree of bytes "é" is two symbols of one character: both are
      // marked under it.
      {"two bytes of one character",
       "\xC3\xA9"
       "be",
       false,
       4,
       {0, 1, 2, 3},
       "^^^"},
      {"nothing", "", false, 0, {}, ""},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeCheck check = CheckDecoding(bytes, c.typed, SymbolUnit::kBytes);
    EXPECT_EQ(check.right, c.right);
    EXPECT_EQ(check.typed, c.typedItems);
    EXPECT_EQ(check.wanted, 3u);
    EXPECT_EQ(Items(check), c.wrongItems);
    EXPECT_EQ(CaretLine(check), c.marks);
  }
  // In a tree of characters "も" is one symbol.
  const PracticeTask characters = Task(ExercisePractice::kDecoding, {0x3082, 'a'},
                                       "\xE3\x82\x82"
                                       "a",
                                       "01");
  EXPECT_TRUE(CheckDecoding(characters,
                            "\xE3\x82\x82"
                            "a",
                            SymbolUnit::kCharacters)
                  .right);
  // The wrong b comes after three bytes but is item 1, and its mark stands in column 1, so both
  // count characters here.
  const PracticeCheck wrong = CheckDecoding(characters,
                                            "\xE3\x82\x82"
                                            "b",
                                            SymbolUnit::kCharacters);
  EXPECT_EQ(Items(wrong), std::vector<std::size_t>{1});
  EXPECT_EQ(CaretLine(wrong), " ^");
}

TEST(PracticeWordingTest, SaysTheTaskAndTheVerdictWithTheAnswer) {
  const PracticeTask encoding =
      Task(ExercisePractice::kEncoding, {'a', 'b', 'e'}, "abe", "01011101");
  const PracticeTask decoding =
      Task(ExercisePractice::kDecoding, {'a', 'b', 'e'}, "abe", "01011101");
  const SymbolUnit unit = SymbolUnit::kBytes;
  EXPECT_EQ(PracticeTaskText(encoding, unit, Untranslated),
            "符号化の練習: 「abe」の符号を木で調べて、そのビットを入力してください。");
  EXPECT_EQ(PracticeTaskText(decoding, unit, Untranslated),
            "復号の練習: ビット列 01011101 を木でたどって、その文字を入力してください。");
  // The task is held by reference, so the two tasks above have to outlive the table.
  struct Case {
    const char* name;
    const PracticeTask& task;
    const char* typed;
    const char* said;
  };
  // The sentences count places from 1, the checks from 0. "1111" against 01011101 is wrong at
  // items 0 and 2, said as 1 and 3, and 8 - 4 = 4 bits are missing. An empty answer gets a request
  // to type one instead of a verdict.
  const std::vector<Case> cases = {
      {"coded right", encoding, "0 101 1101", "正解です。「abe」の符号は 01011101 です。"},
      {"coded wrong and short", encoding, "1111",
       "不正解です。1, 3 ビット目が違います（印を付けました）。ビットが 4 "
       "個足りません。正しい符号は "
       "01011101 です。"},
      {"coded short", encoding, "0101",
       "不正解です。ビットが 4 個足りません。正しい符号は 01011101 です。"},
      {"decoded right", decoding, "abe", "正解です。01011101 は「abe」です。"},
      {"decoded wrong", decoding, "abd",
       "不正解です。3 文字目が違います（印を付けました）。正しい答えは「abe」です。"},
      {"nothing typed", decoding, "", "答えを入力してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeCheck check = c.task.kind == ExercisePractice::kEncoding
                                    ? CheckEncoding(c.task, c.typed)
                                    : CheckDecoding(c.task, c.typed, unit);
    EXPECT_EQ(PracticeCheckText(c.task, check, unit, Untranslated), c.said);
  }
  // The last bit, item 7, is flipped and is named as bit 8; nothing is missing, so the sentence
  // has no part about length.
  EXPECT_EQ(PracticeCheckText(encoding, CheckEncoding(encoding, "01011100"), unit, EnglishPattern),
            "Not right. Wrong bits: 8 (marked). The right code is 01011101.");
}

TEST(PracticeWordingTest, NamesSymbolsThatCannotBeSeenByTheirCodes) {
  // The bits are left empty because these cases look at the wording of the word alone. A space
  // gets a visible sign and joins its neighbours, while a line feed becomes its hex code, set off
  // by spaces.
  EXPECT_EQ(PracticeWordText(Task(ExercisePractice::kEncoding, {'a', ' ', 'b'}, "a b", ""),
                             SymbolUnit::kBytes),
            "a␣b");
  EXPECT_EQ(PracticeWordText(Task(ExercisePractice::kEncoding, {'a', '\n', 'b'}, "a\nb", ""),
                             SymbolUnit::kBytes),
            "a 0A b");
}

// Covers two of the states CanPractise refuses, each with its own reason: leaves not yet merged,
// and a finished tree of one symbol. Searching for a phrase leaves the rest of each sentence free
// to change.
TEST(PracticeWordingTest, SaysWhyThereIsNoTask) {
  Forest forest;
  ByteCounts counts{};
  counts['a'] = 2;
  counts['b'] = 1;
  BuildLeaves(forest, counts);
  EXPECT_NE(NoPracticeText(TakeSnapshot(forest), Untranslated).find("完成した木が必要"),
            std::string::npos);
  Forest single;
  ByteCounts one{};
  one['a'] = 3;
  BuildLeaves(single, one);
  RunGeneration(single, false);
  EXPECT_NE(NoPracticeText(TakeSnapshot(single), Untranslated).find("記号が1つだけ"),
            std::string::npos);
}

}  // namespace
