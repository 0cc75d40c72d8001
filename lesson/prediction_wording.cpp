/*
 * Turns the records of a prediction round into sentences for the learner, holding no state of its
 * own. RoundText is the entry for a whole feedback line: it looks at what the round says and hands
 * over to the prompt, the picks, the verdict or the answer. Those look up a translated pattern and
 * fill its numbered places with node names, counts and positions. Nodes arrive as snapshot
 * indexes, so an index has to be passed together with the snapshot it was taken from.
 */
#include "lesson/prediction_wording.h"

#include "lesson/step_narration.h"
#include "lesson/translatable.h"
#include "model/symbol_text.h"

namespace {

// The pattern of `source` in the prediction's context.
std::string Pattern(const Translator& translator, const char* source) {
  // The context here has to match the one in the QT_TRANSLATE_NOOP marks below, or the lookup
  // misses the translation.
  return translator("PredictionMode", source);
}

// Source text, translated at each use since the translator is known only there. The prompt, the
// verdict and the answer share it.
const char* const kComplete =
    QT_TRANSLATE_NOOP("PredictionMode", "木は完成しています。併合する根はありません。");

// `index` is used without a bounds check, so callers sort out -1 and empty picks first. A leaf
// fills two places, symbol and count; a parent's label goes into a pattern with one.
std::string NameOf(const ForestSnapshot& forest, int index, const Translator& translator) {
  const SnapshotNode& node = forest.nodes[static_cast<std::size_t>(index)];
  if (!node.IsLeaf()) {
    return FillPattern(Pattern(translator, QT_TRANSLATE_NOOP("PredictionMode", "「%1」")),
                       {LabelAsRoot(node)});
  }
  return FillPattern(Pattern(translator, QT_TRANSLATE_NOOP("PredictionMode", "「%1」(%2回)")),
                     {SymbolName(node.symbol, node.unit), std::to_string(node.count)});
}

// `pick` is 0 or 1, the position among the picks and not a node index. Places are stored from 0
// and told from 1: a stored 2 reads as 3.
std::string Places(const PredictionCheck& check, std::size_t pick) {
  return std::to_string(check.pickedPlaces[pick] + 1);
}

}  // namespace

std::string PredictionPrompt(const ForestSnapshot& forest, const Translator& translator) {
  // A forest without roots gets this sentence too.
  if (forest.roots.size() < 2) return Pattern(translator, kComplete);
  return Pattern(translator,
                 QT_TRANSLATE_NOOP("PredictionMode",
                                   "次に併合されると思う根を2つクリックし（木の一覧では "
                                   "Ctrl+クリック）、確定 (Return) を押してください。"));
}

// Names the first two picks in the order picked; the empty case has to leave before picked[0] is
// read.
std::string PickedText(const ForestSnapshot& forest, const std::vector<int>& picked,
                       const Translator& translator) {
  if (picked.empty()) return PredictionPrompt(forest, translator);
  if (picked.size() == 1) {
    return FillPattern(
        Pattern(translator,
                QT_TRANSLATE_NOOP("PredictionMode", "%1 を選びました。もう1つ選んでください。")),
        {NameOf(forest, picked[0], translator)});
  }
  return FillPattern(
      Pattern(translator,
              QT_TRANSLATE_NOOP("PredictionMode",
                                "%1 と %2 を選びました。確定 (Return) で答え合わせをします。")),
      {NameOf(forest, picked[0], translator), NameOf(forest, picked[1], translator)});
}

// `picked` and the indexes inside `check` must both belong to `forest`, since both go through
// NameOf.
std::string PredictionFeedback(const PredictionCheck& check, const ForestSnapshot& forest,
                               const std::vector<int>& picked, const Translator& translator) {
  const auto name = [&](int index) { return NameOf(forest, index, translator); };
  switch (check.verdict) {
    case PredictionVerdict::kRight:
      return FillPattern(
          Pattern(translator,
                  QT_TRANSLATE_NOOP("PredictionMode", "正解です。%1 と %2 が併合されます。")),
          {name(check.merging[0]), name(check.merging[1])});
    // Reads two picks without testing the size. The order of the arguments is fixed by the
    // pattern: picks, roots the tool merges, places of the picks. With roots counted 1, 2, 2 and
    // the first and third picked, the places read 1 and 3.
    case PredictionVerdict::kRightCounts:
      return FillPattern(
          Pattern(translator,
                  QT_TRANSLATE_NOOP(
                      "PredictionMode",
                      "回数は正解です。%1 と %2 を併合しても、木の合計ビット数は同じです。"
                      "ただしツールは %3 と %4 を併合します。根は回数の少ない順に並び、同じ"
                      "回数の根は並べ替えが残した順に並んでいて、ツールはその先頭の2つを併合"
                      "するからです（選んだ根は %5 番目と %6 番目）。")),
          {name(picked[0]), name(picked[1]), name(check.merging[0]), name(check.merging[1]),
           Places(check, 0), Places(check, 1)});
    // Names the two right roots, not the picks. The marks it mentions are set by the round, not
    // here.
    case PredictionVerdict::kWrong:
      return FillPattern(
          Pattern(translator,
                  QT_TRANSLATE_NOOP("PredictionMode",
                                    "不正解です。回数の最も少ない2つの根は %1 と %2 です（回数"
                                    " %3 と %4、印を付けました）。もう一度選ぶか、答えを見てく"
                                    "ださい。")),
          {name(check.merging[0]), name(check.merging[1]), std::to_string(check.leastCounts[0]),
           std::to_string(check.leastCounts[1])});
    case PredictionVerdict::kSameRootTwice:
      // A single pick is checked as the same root twice, so both cases arrive with this verdict
      // and the number of picks tells them apart.
      return Pattern(translator,
                     picked.size() < 2
                         ? QT_TRANSLATE_NOOP("PredictionMode", "根をもう1つ選んでください。")
                         : QT_TRANSLATE_NOOP("PredictionMode",
                                             "同じ根を2回選んでいます。別の根を選んでください。"));
    case PredictionVerdict::kNotARoot:
      // A negative index means there is no node to name, and NameOf would read outside the
      // snapshot.
      if (check.notARoot < 0) {
        return Pattern(translator, QT_TRANSLATE_NOOP("PredictionMode", "根を2つ選んでください。"));
      }
      return FillPattern(
          Pattern(translator,
                  QT_TRANSLATE_NOOP(
                      "PredictionMode",
                      "%1 は根ではありません。木の一番上のノード（根）を選んでください。")),
          {name(check.notARoot)});
    case PredictionVerdict::kNothingToMerge:
      break;
  }
  return Pattern(translator, kComplete);
}

std::string RevealText(const PredictionCheck& check, const ForestSnapshot& forest,
                       const Translator& translator) {
  // Has to come first: without a next merge there are no two roots to name from `merging`.
  if (check.verdict == PredictionVerdict::kNothingToMerge) return Pattern(translator, kComplete);
  return FillPattern(
      Pattern(translator, QT_TRANSLATE_NOOP("PredictionMode",
                                            "答え: 次に併合されるのは %1 と %2 "
                                            "です（回数の最も少ない2つの根、印を付けました）。")),
      {NameOf(forest, check.merging[0], translator), NameOf(forest, check.merging[1], translator)});
}

std::string ScoreText(const PredictionScore& score, const Translator& translator) {
  return FillPattern(Pattern(translator, QT_TRANSLATE_NOOP("PredictionMode", "正解 %1 / %2")),
                     {std::to_string(score.correct), std::to_string(score.checked)});
}

// Picks still open are named from `forest`, a finished check from `checked`. After a correct
// prediction's step the two differ, and the check's indexes would name other nodes in the newer
// snapshot.
std::string RoundText(const PredictionRound& round, const ForestSnapshot& forest,
                      const ForestSnapshot& checked, const Translator& translator) {
  switch (round.Saying()) {
    case PredictionSaying::kNothing:
      return {};
    case PredictionSaying::kPrompt:
      return PredictionPrompt(forest, translator);
    case PredictionSaying::kPicked:
      // The round keeps pool slots, while PickedText takes snapshot indexes.
      return PickedText(forest, IndexesOfSlots(forest, round.PickedSlots()), translator);
    case PredictionSaying::kVerdict:
      return PredictionFeedback(round.LastCheck(), checked, round.CheckedPicks(), translator);
    case PredictionSaying::kAnswer:
      return RevealText(round.LastCheck(), checked, translator);
  }
  return {};
}
