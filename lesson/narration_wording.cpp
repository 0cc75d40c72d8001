#include "lesson/narration_wording.h"

#include "lesson/translatable.h"
#include "model/symbol_text.h"

namespace {

// The pattern of `source` in the narration's context.
std::string Pattern(const Translator& translator, const char* source) {
  return translator("Narration", source);
}

std::string Quoted(const Translator& translator, const std::string& label) {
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
  const std::string where =
      told.to.done
          ? Pattern(translator, QT_TRANSLATE_NOOP("Narration", "完成した木"))
          : FillPattern(Pattern(translator, QT_TRANSLATE_NOOP("Narration", "ステップ %1 ")),
                        {std::to_string(told.to.merges)});
  if (told.move == StepMove::kOneBack) {
    return FillPattern(
        Pattern(translator, QT_TRANSLATE_NOOP("Narration", "1つ前の%1に戻りました。")), {where});
  }
  return FillPattern(
      Pattern(translator, QT_TRANSLATE_NOOP("Narration", "ステップ %1 から%2に移りました。")),
      {std::to_string(told.from.merges), where});
}

// One front taken by a two-queue rule, and why, in words a pupil can
// follow by hand: the two fronts compared, or the other queue empty.
std::string Take(const NarratedRoot& taken, const QueueTake& take, TieRule rule, SymbolUnit unit,
                 const Translator& translator) {
  const bool leaf = take.from == TieQueue::kLeaves;
  const std::string name = RootName(taken, unit, translator);
  if (take.otherEmpty) {
    return FillPattern(
        Pattern(
            translator,
            leaf ? QT_TRANSLATE_NOOP("Narration", "親の列は空なので、葉の列の先頭%1を取ります。")
                 : QT_TRANSLATE_NOOP("Narration", "葉の列は空なので、親の列の先頭%1を取ります。")),
        {name});
  }
  const std::string other = RootName(take.otherFront, unit, translator);
  // Always the leaves' front first, the parents' second.
  const std::vector<std::string> fronts =
      leaf ? std::vector<std::string>{name, other} : std::vector<std::string>{other, name};
  const char* pattern = nullptr;
  if (taken.count != take.otherFront.count) {
    pattern = leaf ? QT_TRANSLATE_NOOP("Narration",
                                       "葉の列の先頭%1は親の列の先頭%2より数が少ないので、"
                                       "葉の列から取ります。")
                   : QT_TRANSLATE_NOOP("Narration",
                                       "親の列の先頭%2は葉の列の先頭%1より数が少ないので、"
                                       "親の列から取ります。");
  } else {
    pattern = rule == TieRule::kParentsFirst
                  ? QT_TRANSLATE_NOOP("Narration",
                                      "葉の列の先頭%1と親の列の先頭%2は数が同じなので、"
                                      "親を先に取ります。")
                  : QT_TRANSLATE_NOOP("Narration",
                                      "葉の列の先頭%1と親の列の先頭%2は数が同じなので、"
                                      "葉を先に取ります。");
  }
  return FillPattern(Pattern(translator, pattern), fronts);
}

// A merge by a two-queue rule: each of the two takes, then the parent made.
std::string QueueMerge(const StepNarration& told, const Translator& translator) {
  return FillPattern(Pattern(translator, QT_TRANSLATE_NOOP("Narration", "まず、%1")),
                     {Take(told.left, told.leftTake, told.rule, told.unit, translator)}) +
         FillPattern(Pattern(translator, QT_TRANSLATE_NOOP("Narration", "次に、%1")),
                     {Take(told.right, told.rightTake, told.rule, told.unit, translator)}) +
         FillPattern(
             Pattern(translator, QT_TRANSLATE_NOOP("Narration",
                                                   "取った順に%1を 0 の側、%2を 1 の側にして%3を作"
                                                   "り、親の列の最後に加えました。")),
             {RootName(told.left, told.unit, translator),
              RootName(told.right, told.unit, translator), Quoted(translator, told.parent)});
}

std::string Merge(const StepNarration& told, const Translator& translator) {
  if (told.rule != TieRule::kSort) return QueueMerge(told, translator);
  const std::vector<std::string> roots = {RootName(told.left, told.unit, translator),
                                          RootName(told.right, told.unit, translator),
                                          Quoted(translator, told.parent)};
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

// How a two-queue rule takes the roots, said once, with the leaves.
std::string QueueRule(TieRule rule, const Translator& translator) {
  return Pattern(translator,
                 rule == TieRule::kParentsFirst
                     ? QT_TRANSLATE_NOOP("Narration",
                                         "同じ回数の扱いは「親を先に」です。葉は数の少ない順（同じ"
                                         "数は記号の値の小さい順）に葉の列に並び、作った親は親の列"
                                         "の最後に加わります。組み合わせるたびに、2つの列の先頭の"
                                         "うち数の少ないほうを取ることを2回行い、数が同じなら親の"
                                         "列から取ります。")
                     : QT_TRANSLATE_NOOP("Narration",
                                         "同じ回数の扱いは「葉を先に」です。葉は数の少ない順（同じ"
                                         "数は記号の値の小さい順）に葉の列に並び、作った親は親の列"
                                         "の最後に加わります。組み合わせるたびに、2つの列の先頭の"
                                         "うち数の少ないほうを取ることを2回行い、数が同じなら葉の"
                                         "列から取ります。"));
}

std::string Leaves(const StepNarration& told, const Translator& translator) {
  const bool characters = told.unit == SymbolUnit::kCharacters;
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
  std::string text = FillPattern(Pattern(translator, pattern), {std::to_string(told.leaves)});
  if (told.rule != TieRule::kSort) text += QueueRule(told.rule, translator);
  return text;
}

}  // namespace

std::string NarrationSentences(const StepNarration& told, const Translator& translator) {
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
  if (told.complete) text += Totals(told, translator);
  return text;
}
