/*
 * Words a step as a run of complete sentences, joined without a separator. NarrationSentences
 * chooses them from the record: where the forest went, unless it went one step forward, then what
 * the step did, then the totals if the tree is complete. The helpers look up their Japanese source
 * text through the translator and let FillPattern put in names and numbers. Names are worded and
 * quoted first, then placed in the sentence as finished text. No state is kept between calls.
 */
#include "lesson/narration_wording.h"

#include "lesson/translatable.h"
#include "model/symbol_text.h"

namespace {

// The pattern of `source` in the narration's context.
std::string Pattern(const Translator& translator, const char* source) {
  // The context must equal the one in the QT_TRANSLATE_NOOP marks of this file, or the lookup
  // misses the translation.
  return translator("Narration", source);
}

std::string Quoted(const Translator& translator, const std::string& label) {
  // The quotation marks are a pattern too, so a translation can use those of its own language.
  return FillPattern(Pattern(translator, QT_TRANSLATE_NOOP("Narration", "「%1」")), {label});
}

// A root as the narration names it, quoted: a parent by its label as a
// root, a leaf by its character and code, then its count.
std::string RootName(const NarratedRoot& root, SymbolUnit unit, const Translator& translator) {
  if (!root.leaf) return Quoted(translator, root.label);
  return FillPattern(Pattern(translator, QT_TRANSLATE_NOOP("Narration", "%1(%2回)")),
                     {Quoted(translator, SymbolName(root.symbol, unit, root.drawable)),
                      std::to_string(root.count)});
}

// Where the forest went, when it did not go one step forward.
std::string Move(const StepNarration& told, const Translator& translator) {
  // A phrase to be set into either sentence below. The space at the end of the step pattern parts
  // the number from what follows: with 3 merges the result is "1つ前のステップ 3 に戻りました。".
  const std::string where =
      told.to.done
          ? Pattern(translator, QT_TRANSLATE_NOOP("Narration", "完成した木"))
          : FillPattern(Pattern(translator, QT_TRANSLATE_NOOP("Narration", "ステップ %1 ")),
                        {std::to_string(told.to.merges)});
  if (told.move == StepMove::kOneBack) {
    return FillPattern(
        Pattern(translator, QT_TRANSLATE_NOOP("Narration", "1つ前の%1に戻りました。")), {where});
  }
  // Other moves also name the step left behind: from 2 to 5 reads "ステップ 2 からステップ 5 に移りました。".
  return FillPattern(
      Pattern(translator, QT_TRANSLATE_NOOP("Narration", "ステップ %1 から%2に移りました。")),
      {std::to_string(told.from.merges), where});
}

std::string Merge(const StepNarration& told, const Translator& translator) {
  // The order fixes what %1, %2 and %3 mean, and both patterns below rely on it: left root, right
  // root, new root.
  const std::vector<std::string> roots = {RootName(told.left, told.unit, translator),
                                          RootName(told.right, told.unit, translator),
                                          Quoted(translator, told.parent)};
  // After any other move the learner did not just see this merge happen, so it is told as the last
  // one made, without the account of the sorted list.
  if (told.move != StepMove::kForward) {
    return FillPattern(
        Pattern(translator,
                QT_TRANSLATE_NOOP("Narration",
                                  "最後の組み合わせでは、その時点で数の最も少ない2つの根"
                                  "%1と%2から%3を作りました。")),
        roots);
  }
  return FillPattern(
      Pattern(translator,
              QT_TRANSLATE_NOOP("Narration",
                                "根を数の少ない順に並べた一覧（同じ数の根は並べ替えが残した順"
                                "）で先頭の2つ、つまり数の最も少ない2つの根%1と%2を組み合わせ"
                                "て、%3を作りました。")),
      roots);
}

std::string Totals(const StepNarration& told, const Translator& translator) {
  // The macro only marks the text and the lookup happens in Pattern, so the choice here is between
  // source texts. Both must take the total as %1 and the average as %2.
  const char* const pattern =
      told.unit == SymbolUnit::kCharacters
          ? QT_TRANSLATE_NOOP("Narration",
                              "木が完成しました。符号化すると合計 %1 ビット、平均符号長は 1 "
                              "文字あたり %2 ビットです。")
          : QT_TRANSLATE_NOOP("Narration",
                              "木が完成しました。符号化すると合計 %1 ビット、平均符号長は 1 "
                              "バイトあたり %2 ビットです。");
  // The total is exact up to 2^64 bits, more than a double holds.
  return FillPattern(Pattern(translator, pattern),
                     {FixedDecimals(told.totalBits, 0), FixedDecimals(told.averageBits, 3)});
}

std::string Leaves(const StepNarration& told, const Translator& translator) {
  const bool characters = told.unit == SymbolUnit::kCharacters;
  // This sentence has its number written out and no %1, so it needs no filling.
  if (told.event == StepEvent::kOneLeaf) {
    return Pattern(translator,
                   characters ? QT_TRANSLATE_NOOP("Narration",
                                                  "出現する文字は 1 種類だけなので、組み合わせ"
                                                  "るまでもなく、その葉がそのまま木です。")
                              : QT_TRANSLATE_NOOP("Narration",
                                                  "出現するバイト値は 1 種類だけなので、組み合"
                                                  "わせるまでもなく、その葉がそのまま木です。"));
  }
  const char* const pattern =
      characters ? QT_TRANSLATE_NOOP("Narration",
                                     "出現する文字は %1 種類で、それぞれが1つの葉として根の一覧に"
                                     "数の少ない順に並んでいます。")
                 : QT_TRANSLATE_NOOP("Narration",
                                     "出現するバイト値は %1 種類で、それぞれが1つの葉として根の"
                                     "一覧に数の少ない順に並んでいます。");
  return FillPattern(Pattern(translator, pattern), {std::to_string(told.leaves)});
}

}  // namespace

std::string NarrationSentences(const StepNarration& told, const Translator& translator) {
  // Leaves before Move is reached, so an empty model stays silent even after a jump.
  if (told.event == StepEvent::kNothing) return {};
  std::string text;
  if (told.move != StepMove::kForward) text += Move(told, translator);
  switch (told.event) {
    case StepEvent::kOneLeaf:
    case StepEvent::kLeaves:
      text += Leaves(told, translator);
      break;
    case StepEvent::kMerge:
      text += Merge(told, translator);
      break;
    case StepEvent::kNothing:
      break;
  }
  // Tested apart from the event, so the totals can follow the one-leaf sentence as well as a
  // merge.
  if (told.complete) text += Totals(told, translator);
  return text;
}
