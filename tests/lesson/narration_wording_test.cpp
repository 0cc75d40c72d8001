// The narration line's sentences from narration records: each event and
// move, leaves named by character and count, a character the font lacks,
// the totals of the complete tree, and one narration in English.
#include "lesson/narration_wording.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/lesson/english_patterns.h"

namespace {

// Builds a root that is a single symbol. The sentences name it by its code in hex and its count,
// so Leaf('d', 1) reads 'd'(64) with 1回. Passing false for drawable drops the quoted character and
// leaves the code alone: 0x3082 then reads (U+3082).
NarratedRoot Leaf(int symbol, std::uint64_t count, bool drawable = true) {
  NarratedRoot root;
  root.leaf = true;
  root.symbol = symbol;
  root.count = count;
  root.drawable = drawable;
  return root;
}

// A root made by an earlier merge. Only the label is set, and the sentences quote it as it stands
// with no count after it, since a label such as [ROOT]6 already ends in one.
NarratedRoot Parent(const char* label) {
  NarratedRoot root;
  root.label = label;
  return root;
}

// Leaves unit and the totals at their defaults, which the byte cases rely on; InCharacters and
// Complete wrap the result to change them. The flag in a ForestStep matters for the target of a
// jump: {4, true} as to reads as the complete tree, while the same value as from still reads as
// step 4.
StepNarration Merge(StepMove move, ForestStep from, ForestStep to, NarratedRoot left,
                    NarratedRoot right, const char* parent) {
  StepNarration told;
  told.move = move;
  told.from = from;
  told.to = to;
  told.event = StepEvent::kMerge;
  told.left = std::move(left);
  told.right = std::move(right);
  told.parent = parent;
  return told;
}

// Adds the closing sentence with the totals to whatever record it is given. The average is handed
// in, not derived from the total, so a case must pass two figures that agree.
StepNarration Complete(StepNarration told, long double totalBits, long double averageBits) {
  told.complete = true;
  told.totalBits = totalBits;
  told.averageBits = averageBits;
  return told;
}

// For the records before any merge, where left, right and parent stay unset. The number is that of
// distinct symbols, not of occurrences: "abracadabra" has 11 bytes but 5 leaves.
StepNarration Leaves(StepEvent event, SymbolUnit unit, int leaves) {
  StepNarration told;
  told.event = event;
  told.unit = unit;
  told.leaves = leaves;
  return told;
}

// Changes the noun of the sentences and the average to one per 文字 instead of per バイト. A code
// beyond a byte is then written as U+3082, while '%' still reads (25).
StepNarration InCharacters(StepNarration told) {
  told.unit = SymbolUnit::kCharacters;
  return told;
}

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores; says is the whole expected text.
struct NarrationCase {
  const char* name;
  StepNarration told;
  const char* says;
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside the struct. Without
// it a failure would print the raw bytes of the record.
void PrintTo(const NarrationCase& c, std::ostream* out) { *out << c.name; }

// "abracadabra" (a5 b2 r2 c1 d1) at its steps, and records made to show one
// thing each.
const NarrationCase kCases[] = {
    {"EmptyModel", StepNarration{}, ""},
    {"LeavesOfBytes", Leaves(StepEvent::kLeaves, SymbolUnit::kBytes, 5),
     "出現するバイト値は 5 種類で、それぞれが1つの葉として根の一覧に数の少ない順に並んでいます。"},
    {"LeavesOfCharacters", Leaves(StepEvent::kLeaves, SymbolUnit::kCharacters, 3),
     "出現する文字は 3 種類で、それぞれが1つの葉として根の一覧に数の少ない順に並んでいます。"},
    {"OneLeafIsTheTree", Complete(Leaves(StepEvent::kOneLeaf, SymbolUnit::kBytes, 1), 0, 0),
     "出現するバイト値は 1 種類だけなので、組み合わせるまでもなく、その葉がそのまま木です。"
     "木が完成しました。符号化すると合計 0 ビット、平均符号長は 1 バイトあたり 0.000 ビットです。"},
    {"OneCharacterIsTheTree", Leaves(StepEvent::kOneLeaf, SymbolUnit::kCharacters, 1),
     "出現する文字は 1 種類だけなので、組み合わせるまでもなく、その葉がそのまま木です。"},
    {"MergeForward",
     Merge(StepMove::kForward, {}, {1, false}, Leaf('d', 1), Leaf('c', 1), "[ROOT]2"),
     "根を数の少ない順に並べた一覧（同じ数の根は並べ替えが残した順）で先頭の2つ、つまり数の最も"
     "少ない2つの根「'd'(64)」(1回)と「'c'(63)」(1回)を組み合わせて、「[ROOT]2」を作りました。"},
    {"OneBackTellsTheLastMerge",
     Merge(StepMove::kOneBack, {3, false}, {2, false}, Parent("[ROOT]2"), Leaf('r', 2), "[ROOT]4"),
     "1つ前のステップ 2 に戻りました。最後の組み合わせでは、その時点で数の最も少ない2つの根"
     "「[ROOT]2」と「'r'(72)」(2回)から「[ROOT]4」を作りました。"},
    {"JumpToTheCompleteTree",
     Complete(
         Merge(StepMove::kJump, {1, false}, {4, true}, Leaf('a', 5), Parent("[ROOT]6"), "[ROOT]11"),
         23, 23.0L / 11),
     "ステップ 1 から完成した木に移りました。最後の組み合わせでは、その時点で数の最も少ない2つの"
     "根「'a'(61)」(5回)と「[ROOT]6」から「[ROOT]11」を作りました。木が完成しました。符号化すると"
     "合計 23 ビット、平均符号長は 1 バイトあたり 2.091 ビットです。"},
    {"JumpBackToAStep",
     Merge(StepMove::kJump, {4, true}, {1, false}, Leaf('d', 1), Leaf('c', 1), "[ROOT]2"),
     "ステップ 4 からステップ 1 に移りました。最後の組み合わせでは、その時点で数の最も少ない2つの"
     "根「'd'(64)」(1回)と「'c'(63)」(1回)から「[ROOT]2」を作りました。"},
    {"CharacterTheFontLacksIsNamedByItsCode",
     InCharacters(Merge(StepMove::kForward, {}, {1, false}, Leaf(0x3082, 3, false), Leaf(0x3082, 3),
                        "[ROOT]6")),
     "根を数の少ない順に並べた一覧（同じ数の根は並べ替えが残した順）で先頭の2つ、つまり数の最も"
     "少ない2つの根「(U+3082)」(3回)と「'も'(U+3082)」(3回)を組み合わせて、「[ROOT]6」を作りまし"
     "た。"},
    // More bits than a double holds exactly: the total keeps its last digit.
    {"TotalOfCharactersBeyondADouble",
     Complete(InCharacters(
                  Merge(StepMove::kForward, {}, {1, true}, Leaf('%', 1), Leaf('2', 1), "[ROOT]2")),
              18446744073709551615.0L, 1.0625L),
     "根を数の少ない順に並べた一覧（同じ数の根は並べ替えが残した順）で先頭の2つ、つまり数の最も"
     "少ない2つの根「'%'(25)」(1回)と「'2'(32)」(1回)を組み合わせて、「[ROOT]2」を作りました。"
     "木が完成しました。符号化すると合計 18446744073709551615 ビット、平均符号長は 1 文字あたり "
     "1.062 ビットです。"},
};

class NarrationWordingTest : public testing::TestWithParam<NarrationCase> {};

// Compares the complete string, so a change in spacing, punctuation or rounding fails too.
TEST_P(NarrationWordingTest, SaysTheRecordInJapanese) {
  EXPECT_EQ(NarrationSentences(GetParam().told, Untranslated), GetParam().says);
}

// The generator names each test after its row in place of a running index, so one case can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(Records, NarrationWordingTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(NarrationWordingTest, SaysTheRecordInEnglish) {
  // The record of JumpToTheCompleteTree again. Its total is the sum of the parents' counts, 2 + 4
  // + 6 + 11 = 23, and over 11 bytes that is 2.0909, shown as 2.091.
  const StepNarration told = Complete(
      Merge(StepMove::kJump, {1, false}, {4, true}, Leaf('a', 5), Parent("[ROOT]6"), "[ROOT]11"),
      23, 23.0L / 11);
  EXPECT_EQ(
      NarrationSentences(told, EnglishPattern),
      "Moved from step 1 to the complete tree. The last merge joined 'a'(61) (count 5) and "
      "[ROOT]6, the two roots with the least counts at that point, into [ROOT]11. The tree is "
      "complete. Encoded, it takes 23 bits in total; the average code length is 2.091 bits "
      "per byte.");
}

}  // namespace
