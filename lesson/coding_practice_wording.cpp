/*
 * Words a practice round: the task, the reason why there is none, and the result of a check. Tasks
 * and results are worded by the task's kind, where everything but kDecoding counts as encoding.
 * PracticeWordText() spells the word for both, so the pupil sees it written the same way in the
 * question and in the result.
 */
#include "lesson/coding_practice_wording.h"

#include "lesson/message_coding.h"
#include "lesson/translatable.h"
#include "model/symbol_text.h"

namespace {

std::string Pattern(const Translator& translator, const char* source) {
  return translator("CodingPractice", source);
}

// The wrong places, numbered from 1 and separated by ", ".
std::string PlacesText(const PracticeCheck& check) {
  std::string places;
  for (const WrongPlace& place : check.wrong) {
    if (!places.empty()) places += ", ";
    // Items count from 0 but readers from 1: wrong items 0 and 2 give "1, 3".
    places += std::to_string(place.item + 1);
  }
  return places;
}

}  // namespace

std::string PracticeWordText(const PracticeTask& task, SymbolUnit unit) {
  bool byCode = false;
  for (const int symbol : task.symbols) {
    // One symbol that does not show as a character makes the whole word spaced, so that its
    // spelling cannot run into its neighbours. A space is exempt and does not switch this on by
    // itself.
    if (symbol != ' ' && !ShowsAsCharacter(symbol, unit)) byCode = true;
  }
  std::string text;
  for (const int symbol : task.symbols) {
    if (byCode && !text.empty()) text += ' ';
    text += SymbolText(symbol, unit);
  }
  return text;
}

std::string PracticeTaskText(const PracticeTask& task, SymbolUnit unit,
                             const Translator& translator) {
  // Only the bits are shown here, because the word is what the pupil has to find.
  if (task.kind == ExercisePractice::kDecoding) {
    return FillPattern(Pattern(translator, QT_TRANSLATE_NOOP("CodingPractice",
                                                             "復号の練習: ビット列 %1 を木で"
                                                             "たどって、その文字を入力してくだ"
                                                             "さい。")),
                       {task.bits});
  }
  return FillPattern(Pattern(translator, QT_TRANSLATE_NOOP("CodingPractice",
                                                           "符号化の練習: 「%1」の符号を木で"
                                                           "調べて、そのビットを入力してくださ"
                                                           "い。")),
                     {PracticeWordText(task, unit)});
}

std::string NoPracticeText(const ForestSnapshot& tree, const Translator& translator) {
  // Meant for a tree that CanPractise() refuses. One root then means the tree is complete but has
  // fewer than two leaves; otherwise it is not complete yet.
  if (tree.roots.size() == 1) {
    return Pattern(translator, QT_TRANSLATE_NOOP("CodingPractice",
                                                 "記号が1つだけの木には符号のビットがないので、"
                                                 "練習はできません。"));
  }
  return Pattern(translator, QT_TRANSLATE_NOOP("CodingPractice",
                                               "練習には完成した木が必要です。「完成した木」"
                                               "(Ctrl+End) で木を完成させてください。"));
}

std::string PracticeCheckText(const PracticeTask& task, const PracticeCheck& check, SymbolUnit unit,
                              const Translator& translator) {
  const bool encoding = task.kind != ExercisePractice::kDecoding;
  // Comes first so that an empty answer is not called wrong and the solution is not given away.
  // For encoding, blanks are not counted as typed, so an answer of spaces alone ends here too.
  if (check.typed == 0) {
    return Pattern(translator, QT_TRANSLATE_NOOP("CodingPractice", "答えを入力してください。"));
  }
  const std::string word = PracticeWordText(task, unit);
  if (check.right) {
    // Both patterns get the same arguments; the numbered places let the decoding one put the bits
    // before the word.
    return FillPattern(
        Pattern(translator,
                encoding ? QT_TRANSLATE_NOOP("CodingPractice", "正解です。「%1」の符号は %2 です。")
                         : QT_TRANSLATE_NOOP("CodingPractice", "正解です。%2 は「%1」です。")),
        {word, task.bits});
  }
  // At least one reason follows, and both can. For the bits 0110 and a typed 00, bit 2 is wrong
  // and 2 bits are missing. Bits or symbols past the end are already among the wrong places.
  std::string text = Pattern(translator, QT_TRANSLATE_NOOP("CodingPractice", "不正解です。"));
  if (!check.wrong.empty()) {
    text += FillPattern(
        Pattern(
            translator,
            encoding
                ? QT_TRANSLATE_NOOP("CodingPractice", "%1 ビット目が違います（印を付けました）。")
                : QT_TRANSLATE_NOOP("CodingPractice", "%1 文字目が違います（印を付けました）。")),
        {PlacesText(check)});
  }
  if (check.typed < check.wanted) {
    text += FillPattern(
        Pattern(translator, encoding
                                ? QT_TRANSLATE_NOOP("CodingPractice", "ビットが %1 個足りません。")
                                : QT_TRANSLATE_NOOP("CodingPractice", "文字が %1 個足りません。")),
        {std::to_string(check.wanted - check.typed)});
  }
  // The encoding pattern takes only the bits, %2, and the decoding one only the word, %1.
  text += FillPattern(
      Pattern(translator, encoding
                              ? QT_TRANSLATE_NOOP("CodingPractice", "正しい符号は %2 です。")
                              : QT_TRANSLATE_NOOP("CodingPractice", "正しい答えは「%1」です。")),
      {word, task.bits});
  return text;
}
