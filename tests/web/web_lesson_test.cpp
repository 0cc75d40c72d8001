// The lesson the web page shows, driven as the page's buttons drive it: the
// listing after each command is the window's (the model listed into a text
// sink, as huffdump prints it), and undo, the step targets, the selection
// and the narration's record follow the commands.
#include "web/web_lesson.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "model/byte_count.h"
#include "model/census.h"
#include "model/character_census.h"
#include "model/listing.h"
#include "model/text_sink.h"

namespace {

// The page's listing as huffdump prints it: two spaces per level.
std::string Listed(const WebLesson& lesson) {
  std::string text;
  // Nodes are taken in the snapshot's own order, so the indent alone shows which parent a node
  // hangs from. A leaf at depth 2 labelled 00[62]1 is printed after four spaces.
  for (const SnapshotNode& node : lesson.Snapshot().nodes) {
    text += std::string(2 * static_cast<std::size_t>(node.Depth()), ' ') + node.label + "\n";
  }
  return text;
}

// The window's listing of `message` after `clicks` Generate clicks.
std::string WindowListing(const std::string& message, SymbolUnit unit, TieRule rule, int clicks,
                          bool stepMode) {
  // The forest is built afresh on each call and the clicks are replayed from the leaves, so an
  // expected listing never depends on an earlier one.
  Forest forest;
  if (unit == SymbolUnit::kCharacters) {
    BuildCharacterLeaves(forest, CountCharacters(message));
  } else {
    ByteCounts counts{};
    // Where char is signed, a byte from 0x80 up would be a negative index without the cast; the
    // Japanese messages have such bytes.
    for (const char c : message) ++counts[static_cast<unsigned char>(c)];
    BuildLeaves(forest, counts);
  }
  // For the other two rules the forest is first taken to step 0 by that rule, so that a listing
  // after 0 clicks already has the order the rule gives the leaves.
  if (rule != TieRule::kSort) GoToStepBy(forest, ForestStep{0, false}, rule);
  for (int k = 0; k < clicks; ++k) ClickGenerateBy(forest, stepMode, rule);
  std::ostringstream out;
  TextSink sink(out);
  ListRoots(forest, sink);
  return out.str();
}

// One message to be listed under a unit and a tie rule. The message becomes a std::string from a
// bare pointer, so it would end at its first NUL byte.
struct ListingCase {
  const char* name;
  const char* message;
  SymbolUnit unit;
  TieRule rule;
};

// Each case compares the lesson with a forest built apart from it: at the leaves, after each of
// four single steps, and once complete.
TEST(WebLessonTest, EveryStepListsAsTheWindowListsIt) {
  const ListingCase cases[] = {
      {"ascii", "abracadabra", SymbolUnit::kCharacters, TieRule::kSort},
      {"japanese", "すもももももももものうち", SymbolUnit::kCharacters, TieRule::kSort},
      {"japanese bytes", "すもももももももものうち", SymbolUnit::kBytes, TieRule::kSort},
      {"skin tone", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\xF0\x9F\x91\x8D", SymbolUnit::kCharacters,
       TieRule::kSort},
      {"one symbol", "aaaa", SymbolUnit::kCharacters, TieRule::kSort},
      {"ties, leaves first", "abcdeffgg", SymbolUnit::kCharacters, TieRule::kLeavesFirst},
      {"ties, parents first", "abcdeffgg", SymbolUnit::kBytes, TieRule::kParentsFirst},
  };
  for (const ListingCase& c : cases) {
    WebLesson lesson;
    lesson.OpenMessage(c.message, c.unit, c.rule);
    EXPECT_EQ(Listed(lesson), WindowListing(c.message, c.unit, c.rule, 0, true)) << c.name;
    // Four steps exactly finish the five symbols of abracadabra, leave two of the six merges of
    // abcdeffgg to do, and go past the end for aaaa, which has nothing to merge. Extra clicks must
    // leave both sides with the same listing.
    for (int clicks = 1; clicks <= 4; ++clicks) {
      lesson.Generate(true);
      EXPECT_EQ(Listed(lesson), WindowListing(c.message, c.unit, c.rule, clicks, true))
          << c.name << " after " << clicks;
    }
    lesson.Generate(false);
    // The expected tree is made by a single click from the leaves, while the lesson stepped first
    // and then finished. Both ways must end in the same tree.
    EXPECT_EQ(Listed(lesson), WindowListing(c.message, c.unit, c.rule, 1, false)) << c.name;
    EXPECT_TRUE(lesson.Snapshot().step.done) << c.name;
  }
}

// The history here runs from the leaves to one merge and then to the complete tree, and is then
// walked back and partly forward.
TEST(WebLessonTest, UndoRedoAndTheStepTargetsFollowTheCommands) {
  WebLesson lesson;
  lesson.OpenMessage("abracadabra", SymbolUnit::kCharacters, TieRule::kSort);
  const std::string atStart = Listed(lesson);
  EXPECT_FALSE(lesson.Targets().first);
  EXPECT_FALSE(lesson.History().CanUndo());
  ASSERT_TRUE(lesson.Generate(true));
  const std::string afterOne = Listed(lesson);
  // The target is dereferenced unchecked, which holds because three of the four merges are still
  // to be made.
  ASSERT_TRUE(lesson.GoTo(*lesson.Targets().complete));
  EXPECT_TRUE(lesson.Snapshot().step.done);
  EXPECT_FALSE(lesson.Generate(true)) << "nothing is left to merge";
  EXPECT_FALSE(lesson.Targets().forward);
  // One undo leads from the complete tree to the first merge, so the refused Generate before it
  // left no entry in the history.
  ASSERT_TRUE(lesson.Undo());
  EXPECT_EQ(Listed(lesson), afterOne);
  ASSERT_TRUE(lesson.Undo());
  EXPECT_EQ(Listed(lesson), atStart);
  EXPECT_FALSE(lesson.Undo());
  ASSERT_TRUE(lesson.Redo());
  EXPECT_EQ(Listed(lesson), afterOne);
  // Going back by a target is a new command, unlike Undo. The jump to the complete tree was still
  // waiting to be redone, and this command drops it.
  ASSERT_TRUE(lesson.GoTo(*lesson.Targets().back));
  EXPECT_EQ(Listed(lesson), atStart);
  EXPECT_FALSE(lesson.History().CanRedo()) << "a new step drops the redo list";
}

TEST(WebLessonTest, AStepClearsTheSelectionAndTheNarrationSaysHowItCame) {
  WebLesson lesson;
  lesson.OpenMessage("abracadabra", SymbolUnit::kCharacters, TieRule::kSort);
  EXPECT_EQ(lesson.Narration().event, StepEvent::kLeaves);
  EXPECT_EQ(lesson.Narration().leaves, 5);
  lesson.Select(2);
  EXPECT_EQ(lesson.Selected(), 2);
  // An index outside the nodes clears the earlier selection instead of keeping node 2.
  lesson.Select(99);
  EXPECT_EQ(lesson.Selected(), -1) << "no such node";
  // A node is selected again so that the -1 after the step comes from the step, not from the bad
  // index above.
  lesson.Select(1);
  lesson.Generate(true);
  EXPECT_EQ(lesson.Selected(), -1);
  StepNarration told = lesson.Narration();
  EXPECT_EQ(told.event, StepEvent::kMerge);
  EXPECT_EQ(told.move, StepMove::kForward);
  // The counts are 5, 2, 2, 1 and 1, so the first merge joins the two single letters into a root
  // of 2.
  EXPECT_EQ(told.parent, "[ROOT]2");
  lesson.Generate(true);
  lesson.GoTo(*lesson.Targets().back);
  EXPECT_EQ(lesson.Narration().move, StepMove::kOneBack);
  lesson.GoTo(*lesson.Targets().complete);
  told = lesson.Narration();
  EXPECT_EQ(told.move, StepMove::kJump);
  // The step back left one merge, and the jump from there makes the other three at once, so the
  // narration keeps where it started.
  EXPECT_EQ(told.from.merges, 1u);
  EXPECT_TRUE(told.complete);
}

TEST(WebLessonTest, AnotherTieRuleOrAnEmptyMessageStartsOver) {
  WebLesson lesson;
  lesson.OpenMessage("abcdeffgg", SymbolUnit::kCharacters, TieRule::kSort);
  // The tree is completed first, so that the 0 merges and empty history below can only come from
  // the change of rule.
  lesson.Generate(false);
  lesson.SetTieRule(TieRule::kParentsFirst);
  EXPECT_EQ(lesson.Rule(), TieRule::kParentsFirst);
  EXPECT_EQ(lesson.Snapshot().step.merges, 0u);
  EXPECT_FALSE(lesson.History().CanUndo());
  EXPECT_EQ(Listed(lesson),
            WindowListing("abcdeffgg", SymbolUnit::kCharacters, TieRule::kParentsFirst, 0, true));

  lesson.OpenMessage("", SymbolUnit::kCharacters, TieRule::kSort);
  EXPECT_TRUE(lesson.Snapshot().nodes.empty());
  EXPECT_FALSE(lesson.Generate(false));
  // With no leaves even step 0, where the lesson already stands, is refused.
  EXPECT_FALSE(lesson.GoTo(ForestStep{0, false}));
  EXPECT_EQ(lesson.Narration().event, StepEvent::kNothing);
}

TEST(WebLessonTest, TextThatIsNotUtf8IsCountedAsBytes) {
  WebLesson lesson;
  // The literal is split because a hex escape takes every hex digit after it: unsplit, the last a
  // would be read as part of the escape. The byte FF never occurs in UTF-8, so the lesson falls
  // back to bytes though characters were asked for.
  lesson.OpenMessage(
      "a\xFF"
      "a",
      SymbolUnit::kCharacters, TieRule::kSort);
  EXPECT_EQ(lesson.Unit(), SymbolUnit::kBytes);
  EXPECT_EQ(Listed(lesson), "[FF]1\n[61]2\n");
}

// A lesson written from what is on view opens the same listing at the same
// step, for a message and for counts; a step beyond the tree shows the
// complete tree and says so.
TEST(WebLessonTest, ALessonOpensTheSameTreeAtTheSameStep) {
  WebLesson shown;
  shown.OpenMessage("abcdeffgg", SymbolUnit::kCharacters, TieRule::kLeavesFirst);
  shown.Generate(true);
  shown.Generate(true);
  const LessonDocument lesson = shown.Lesson(true, "en");
  EXPECT_EQ(lesson.step, 2u);
  EXPECT_TRUE(lesson.predict);
  EXPECT_EQ(lesson.lang, "en");
  // The lesson goes through its link text and back, so the opened tree rests only on what the link
  // carries.
  const LessonResult read = ReadLessonFragment(LessonLinkFragment(lesson));
  ASSERT_TRUE(read.ok());
  WebLesson opened;
  EXPECT_TRUE(opened.OpenLesson(read.document));
  EXPECT_EQ(Listed(opened), Listed(shown));
  EXPECT_EQ(opened.Rule(), TieRule::kLeavesFirst);
  EXPECT_FALSE(opened.History().CanUndo()) << "a link starts a new history";

  LessonDocument counts;
  counts.counts = {{0x3042, 3}, {'a', 1}, {'b', 1}};
  counts.step = 9;
  WebLesson byCounts;
  EXPECT_FALSE(byCounts.OpenLesson(counts)) << "step 9 is beyond a tree of 2 merges";
  // The two counts of 1 merge into 2, which sorts before the 3 and so takes branch 0; together
  // they make 5.
  EXPECT_EQ(Listed(byCounts), "[ROOT]5\n  0[NODE]2\n    00[62]1\n    01[61]1\n  1[U+3042]3\n");
  EXPECT_TRUE(byCounts.Snapshot().step.done);
  EXPECT_EQ(byCounts.Lesson(false, "").counts, counts.counts);
  byCounts.SetTieRule(TieRule::kParentsFirst);
  EXPECT_EQ(byCounts.Snapshot().leaves, 3) << "another rule keeps the counts";
}

// The prediction as the page plays it: a correct check makes the tool's
// step and keeps its feedback; a wrong one marks the answer and stays.
TEST(WebLessonTest, ACorrectPredictionStepsAndAWrongOneStays) {
  WebLesson lesson;
  lesson.OpenMessage("abracadabra", SymbolUnit::kCharacters, TieRule::kSort);
  lesson.SetPredicting(true);
  lesson.Pick(4);  // [61]5, the largest: wrong with any other
  lesson.Pick(0);
  EXPECT_EQ(lesson.Confirm().verdict, PredictionVerdict::kWrong);
  EXPECT_EQ(lesson.Snapshot().step.merges, 0u);
  EXPECT_EQ(lesson.Prediction().MarkedSlots().size(), 2u);
  // Asked with no node picked, the check still names the two roots that merge next. It is made
  // outside the lesson, so it doesn't add to the score.
  const PredictionCheck answer = CheckPrediction(lesson.Snapshot(), -1, -1);
  // The pair is picked in reverse, since the order of the picks must not matter.
  lesson.Pick(answer.merging[1]);
  lesson.Pick(answer.merging[0]);
  EXPECT_EQ(lesson.Confirm().verdict, PredictionVerdict::kRight);
  EXPECT_EQ(lesson.Snapshot().step.merges, 1u) << "the tool made the step";
  EXPECT_EQ(lesson.Prediction().Saying(), PredictionSaying::kVerdict) << "the feedback stays";
  EXPECT_EQ(lesson.Prediction().Score().correct, 1);
  // The wrong check and the right one both count as checked, only the second as correct.
  EXPECT_EQ(lesson.Prediction().Score().checked, 2);
  // The tree on view already has one merge, but the feedback still needs the forest as it was
  // before that step.
  EXPECT_EQ(lesson.CheckedForest().step.merges, 0u) << "worded of the forest it was made on";
  lesson.Undo();
  EXPECT_EQ(lesson.Prediction().Saying(), PredictionSaying::kPrompt);
}

}  // namespace
