/*
 * Makes quiz questions from one exercise. MakeQuiz builds the exercise's counts and answer key
 * once, then starts a fresh random generator for each question and lets one of four makers fill it
 * in. Three makers read answers straight from the key, while the next-merge maker rebuilds the
 * forest from the counts and steps through it. The sequence of random draws within a maker is part
 * of the result: adding or reordering a draw changes the questions that a seed gives.
 */
#include "lesson/quiz.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "lesson/answer_key.h"
#include "lesson/merge_prediction.h"
#include "lesson/narration_wording.h"
#include "lesson/step_narration.h"
#include "lesson/translatable.h"
#include "model/byte_count.h"
#include "model/census.h"
#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "model/history.h"

namespace {

std::string Pattern(const Translator& translator, const char* source) {
  return translator("Quiz", source);
}

std::string Letter(int symbol) { return std::string(1, static_cast<char>(symbol)); }

// The exercise's leaves, and its complete tree's codes and totals.
struct ExerciseTree {
  // Starts at zero, as TreeOf only increments.
  ByteCounts counts{};
  AnswerKey key;
};

// Counts the letters of the exercise's message instead of taking its counts directly, so the
// leaves are built from byte counts. The cast to unsigned char keeps a negative char from becoming
// an index outside the table.
ExerciseTree TreeOf(const ExerciseSettings& settings) {
  ExerciseTree tree;
  for (const char letter : ExerciseMessage(ExerciseCountsOf(settings))) {
    ++tree.counts[static_cast<unsigned char>(letter)];
  }
  Forest forest;
  BuildLeaves(forest, tree.counts);
  // A row holds its symbol, count and code together, so the sort below changes no code. It does
  // decide which row a random index means in CodeOfLetter and Decoding.
  tree.key = AnswerKeyOf(WorksheetForestsOf(forest.CensusLeaves, SymbolUnit::kBytes));
  // Alphabetical, as a pupil looks letters up.
  std::sort(tree.key.rows.begin(), tree.key.rows.end(),
            [](const AnswerRow& a, const AnswerRow& b) { return a.symbol < b.symbol; });
  return tree;
}

// "A: 5、B: 3、…": every letter with its count.
std::string LeavesLine(const ExerciseTree& tree, const Translator& translator) {
  std::string list;
  for (const AnswerRow& row : tree.key.rows) {
    // The separator goes through the translator too, since lists are punctuated differently
    // between languages.
    if (!list.empty()) list += Pattern(translator, QT_TRANSLATE_NOOP("Quiz", "、"));
    list += Letter(row.symbol) + ": " + std::to_string(row.count);
  }
  return FillPattern(Pattern(translator, QT_TRANSLATE_NOOP("Quiz", "文字と回数: %1")), {list});
}

// The rule that builds the tree, fixed for an exercise whose counts never
// tie: a pupil follows it by hand.
std::string RuleLine(const Translator& translator) {
  return Pattern(translator, QT_TRANSLATE_NOOP("Quiz",
                                               "回数の最も少ない2つの根を併合することを、根が1つに"
                                               "なるまで繰り返します。回数の少ないほうが 0 の側、"
                                               "多いほうが 1 の側です。"));
}

// A root named by the letters below it, alphabetically, and its count:
// "A (5)", "{B, C} (7)".
std::string RootName(const ForestSnapshot& forest, int index) {
  const SnapshotNode& root = forest.nodes[static_cast<std::size_t>(index)];
  std::vector<int> letters;
  // A node's descendants directly follow it, as deep as it is or deeper.
  for (std::size_t i = static_cast<std::size_t>(index); i < forest.nodes.size(); ++i) {
    const SnapshotNode& node = forest.nodes[i];
    // The scan starts at the root itself, so a root that is a leaf yields its own letter, and the
    // first test keeps the root from ending its own scan. With depths 0, 1, 1, 0 from index 0, it
    // reads three nodes and stops at the next root.
    if (i > static_cast<std::size_t>(index) && node.Depth() <= root.Depth()) break;
    if (node.IsLeaf()) letters.push_back(node.symbol);
  }
  std::sort(letters.begin(), letters.end());
  std::string name;
  for (const int letter : letters) name += (name.empty() ? "" : ", ") + Letter(letter);
  // Braces mark a merged root; a single letter stands bare.
  if (letters.size() > 1) name = "{" + name + "}";
  return name + " (" + std::to_string(root.count) + ")";
}

std::string PairName(const ForestSnapshot& forest, int a, int b, const Translator& translator) {
  std::string first = RootName(forest, a);
  std::string second = RootName(forest, b);
  // Ordered by text, so a pair reads the same whichever root is passed first, and the merge order
  // does not show. A brace sorts after letters in ASCII, which puts a single letter ahead of a
  // group.
  if (second < first) std::swap(first, second);
  return FillPattern(Pattern(translator, QT_TRANSLATE_NOOP("Quiz", "%1 と %2")), {first, second});
}

// Stops the forest at a random step, asks which two roots merge next, then makes that merge to get
// its narration as feedback. The right answer is put first, followed by up to three wrong ones.
QuizQuestion NextMerge(const ExerciseTree& tree, SplitMix64& random, const Translator& translator) {
  Forest forest;
  BuildLeaves(forest, tree.counts);
  // Five leaves need 4 merges, so the draw gives 0, 1 or 2 merges done and leaves 5, 4 or 3 roots.
  // With fewer than two merges in all, the draw is skipped, because its bound would be zero or
  // wrap around.
  const std::size_t last = MergesToComplete(forest);
  // At least three roots, so that there are wrong answers to offer.
  const std::size_t merges = last >= 2 ? random.Below(last - 1) : 0;
  GoToStep(forest, {merges, false});
  const ForestSnapshot before = TakeSnapshot(forest);
  // The two -1 stand for no picks: what is wanted here is which roots merge and their counts. The
  // indexes in `check` belong to `before`, so names must be taken from that snapshot even after
  // the forest moves on.
  const PredictionCheck check = CheckPrediction(before, -1, -1);

  QuizQuestion question;
  question.kind = QuizKind::kNextMerge;
  std::vector<int> roots = before.roots;
  // In the forest's own order the two roots to merge stand first, which would give the answer
  // away; sorting by name hides it.
  std::sort(roots.begin(), roots.end(),
            [&](int a, int b) { return RootName(before, a) < RootName(before, b); });
  std::string list;
  for (const int root : roots) {
    if (!list.empty()) list += Pattern(translator, QT_TRANSLATE_NOOP("Quiz", "、"));
    list += RootName(before, root);
  }
  question.text = {
      FillPattern(
          Pattern(translator, QT_TRANSLATE_NOOP("Quiz",
                                                "ハフマン木を作っている途中で、根は次の %1 個です"
                                                "（かっこ内は回数）: %2")),
          {std::to_string(roots.size()), list}),
      Pattern(translator, QT_TRANSLATE_NOOP("Quiz", "次に併合される2つの根はどれですか。"))};

  // The forest goes one merge further so that the narration can tell the very merge asked about.
  // The flag is true when that merge is the last one.
  GoToStep(forest, {merges + 1, merges + 1 == last});
  const ForestSnapshot after = TakeSnapshot(forest);
  const std::string told =
      NarrationSentences(NarrateStep(after, after.step, ForestStep{merges, false}), translator);
  question.answers.push_back(
      {PairName(before, check.merging[0], check.merging[1], translator), 100, told});
  // Wrong answers: pairs whose counts are not the two least.
  std::vector<QuizAnswer> wrong;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    for (std::size_t j = i + 1; j < roots.size(); ++j) {
      // The roots are in name order here, so the two counts are sorted before they are compared.
      // With A (6), B (3) and C (2), the least counts are 2 and 3: B with C is skipped as the
      // right pair, while A with B gives 3 and 6 and is kept as wrong. Comparing counts instead of
      // indexes also leaves out a pair that would be equally right.
      std::array<Count, 2> counts = {before.nodes[static_cast<std::size_t>(roots[i])].count,
                                     before.nodes[static_cast<std::size_t>(roots[j])].count};
      std::sort(counts.begin(), counts.end());
      if (counts == check.leastCounts) continue;
      wrong.push_back(
          {PairName(before, roots[i], roots[j], translator), 0,
           FillPattern(
               Pattern(translator, QT_TRANSLATE_NOOP("Quiz",
                                                     "回数 %1 と %2 は最も少ない2つではあり"
                                                     "ません。最も少ないのは %3 と %4 です。")),
               {std::to_string(counts[0]), std::to_string(counts[1]),
                std::to_string(check.leastCounts[0]), std::to_string(check.leastCounts[1])})});
    }
  }
  // Three of them, drawn without repeats.
  for (std::size_t taken = 0; taken < 3 && !wrong.empty(); ++taken) {
    // The drawn entry is moved out and erased at once, so it cannot be drawn again. Three roots
    // give three pairs, one of them right, so such a question ends up with two wrong answers.
    const std::size_t pick = random.Below(wrong.size());
    question.answers.push_back(std::move(wrong[pick]));
    wrong.erase(wrong.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  question.generalFeedback = told;
  return question;
}

QuizQuestion CodeOfLetter(const ExerciseTree& tree, SplitMix64& random,
                          const Translator& translator) {
  // Needs at least one row, as the draw is bounded by the number of rows.
  const AnswerRow& row = tree.key.rows[random.Below(tree.key.rows.size())];
  QuizQuestion question;
  question.kind = QuizKind::kCode;
  question.text = {
      LeavesLine(tree, translator), RuleLine(translator),
      FillPattern(Pattern(translator, QT_TRANSLATE_NOOP("Quiz",
                                                        "完成した木で %1 の符号は何ですか"
                                                        "（0 と 1 で書きます）。")),
                  {Letter(row.symbol)})};
  // The code's length is the number of branches from the root: 101 takes three. The code stays a
  // string throughout, which keeps its leading zeros.
  const std::string feedback = FillPattern(
      Pattern(translator,
              QT_TRANSLATE_NOOP("Quiz", "%1 の符号は %2 です。根から %3 回枝をたどります。")),
      {Letter(row.symbol), row.code, std::to_string(row.code.size())});
  question.answers.push_back({row.code, 100, feedback});
  question.generalFeedback = feedback;
  return question;
}

// Takes no generator: the answer belongs to the whole tree, so there is nothing to draw.
QuizQuestion TotalBits(const ExerciseTree& tree, const Translator& translator) {
  QuizQuestion question;
  question.kind = QuizKind::kTotalBits;
  question.text = {
      LeavesLine(tree, translator), RuleLine(translator),
      Pattern(translator, QT_TRANSLATE_NOOP("Quiz",
                                            "すべての文字をこの木の符号で書くと、全部で何"
                                            "ビットになりますか。"))};
  std::string sum;
  for (const AnswerRow& row : tree.key.rows) {
    if (!sum.empty()) sum += " + ";
    // Writes out the sum for the feedback, while the total itself comes from the key. Counts 6, 3
    // and 2 with code lengths 1, 2 and 2 read "6×1 + 3×2 + 2×2", and the total is 16.
    sum += std::to_string(row.count) + "×" + std::to_string(row.code.size());
  }
  const std::string feedback = FillPattern(
      Pattern(translator,
              QT_TRANSLATE_NOOP("Quiz", "回数 × 符号の長さ の合計です: %1 = %2 ビット。")),
      {sum, std::to_string(tree.key.totalBits)});
  question.answers.push_back({std::to_string(tree.key.totalBits), 100, feedback});
  question.generalFeedback = feedback;
  return question;
}

QuizQuestion Decoding(const ExerciseTree& tree, SplitMix64& random, const Translator& translator) {
  // Three to five letters; the same letter may be drawn more than once.
  const std::size_t length = 3 + random.Below(3);
  std::string word;
  std::string bits;
  std::string split;
  for (std::size_t i = 0; i < length; ++i) {
    const AnswerRow& row = tree.key.rows[random.Below(tree.key.rows.size())];
    word += Letter(row.symbol);
    bits += row.code;
    // The bars appear only in the feedback, to show where one code ends. With A = 1, B = 01 and C
    // = 00, the word ACB gives the bits 10001 and the split 1|00|01. The question needs no bars,
    // since no Huffman code is the beginning of another and the bits can be read in one way.
    split += (split.empty() ? "" : "|") + row.code;
  }
  // The question states the full code table, so it can be solved without building the tree.
  std::string table;
  for (const AnswerRow& row : tree.key.rows) {
    if (!table.empty()) table += Pattern(translator, QT_TRANSLATE_NOOP("Quiz", "、"));
    table += Letter(row.symbol) + " = " + row.code;
  }
  QuizQuestion question;
  question.kind = QuizKind::kDecoding;
  question.text = {
      FillPattern(Pattern(translator, QT_TRANSLATE_NOOP("Quiz", "符号表: %1")), {table}),
      FillPattern(
          Pattern(translator, QT_TRANSLATE_NOOP("Quiz",
                                                "ビット列 %1 を復号すると、どんな文字列になり"
                                                "ますか（文字だけを続けて書きます）。")),
          {bits})};
  const std::string feedback =
      FillPattern(Pattern(translator, QT_TRANSLATE_NOOP("Quiz", "%1 と区切ると、%2 になります。")),
                  {split, word});
  question.answers.push_back({word, 100, feedback});
  question.generalFeedback = feedback;
  return question;
}

}  // namespace

std::vector<QuizQuestion> MakeQuiz(const ExerciseSettings& settings, int count,
                                   const Translator& translator) {
  const ExerciseTree tree = TreeOf(settings);
  std::vector<QuizQuestion> quiz;
  // No draws carry over from one question to the next, so a larger count appends questions and
  // leaves the earlier ones as they were.
  for (int number = 1; number <= count; ++number) {
    // Each question's draws depend only on the seed and its number.
    SplitMix64 random((std::uint64_t{settings.seed} << 32) ^ static_cast<std::uint64_t>(number));
    QuizQuestion question;
    const char* title = nullptr;
    // Numbers count from 1, hence the subtraction: 1 and 5 ask for a merge, 4 and 8 for a
    // decoding.
    switch ((number - 1) % 4) {
      case 0:
        question = NextMerge(tree, random, translator);
        title = QT_TRANSLATE_NOOP("Quiz", "問 %1 次の併合");
        break;
      case 1:
        question = CodeOfLetter(tree, random, translator);
        title = QT_TRANSLATE_NOOP("Quiz", "問 %1 文字の符号");
        break;
      case 2:
        question = TotalBits(tree, translator);
        title = QT_TRANSLATE_NOOP("Quiz", "問 %1 全体のビット数");
        break;
      default:
        question = Decoding(tree, random, translator);
        title = QT_TRANSLATE_NOOP("Quiz", "問 %1 復号");
        break;
    }
    // The switch leaves an untranslated title, which is looked up here; the number in it keeps
    // names distinct within the quiz.
    question.name = FillPattern(Pattern(translator, title), {std::to_string(number)});
    quiz.push_back(std::move(question));
  }
  return quiz;
}
