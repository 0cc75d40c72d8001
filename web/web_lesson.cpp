/*
 * Keeps one forest, its snapshot and its undo history in step as the lesson is opened, stepped and
 * predicted on. Opening resets the model, builds leaves and goes through StartAtZero; later moves
 * go through Show, or ClickGenerateBy for a Generate click. Each path ends in Retake, which renews
 * the snapshot that selection, narration and picks read.
 */
#include "web/web_lesson.h"

#include "lesson/count_leaves.h"
#include "model/byte_count.h"
#include "model/census.h"
#include "model/character_census.h"
#include "model/generation.h"
#include "model/snapshot_sink.h"
#include "model/tree_sink.h"

void WebLesson::OpenMessage(const std::string& message, SymbolUnit unit, TieRule rule) {
  ResetModel(forest_);
  history_.Clear();
  message_ = message;
  counts_.clear();
  rule_ = rule;
  bool asBytes = unit == SymbolUnit::kBytes;
  if (!asBytes) {
    try {
      BuildCharacterLeaves(forest_, CountCharacters(message));
    } catch (const InvalidUtf8&) {
      ResetModel(forest_);
      asBytes = true;
    }
  }
  if (asBytes) {
    ByteCounts counts{};
    // Plain char may be signed: byte 0xE3 would then index at -29, where the cast gives 227.
    for (const char byte : message) ++counts[static_cast<unsigned char>(byte)];
    BuildLeaves(forest_, counts);
  }
  StartAtZero();
}

void WebLesson::OpenCounts(const std::vector<LessonCount>& counts, SymbolUnit unit, TieRule rule) {
  ResetModel(forest_);
  history_.Clear();
  message_.clear();
  counts_ = counts;
  rule_ = rule;
  BuildCountLeaves(forest_, counts, unit);
  StartAtZero();
}

void WebLesson::StartAtZero() {
  // Step 0 by a two-queue rule shows the leaves in the order its queue
  // takes them.
  if (!forest_.CensusLeaves.empty() && rule_ != TieRule::kSort) {
    GoToStepBy(forest_, ForestStep{0, false}, rule_);
  }
  Retake(std::nullopt);
}

bool WebLesson::OpenLesson(const LessonDocument& lesson) {
  if (lesson.counts.empty()) {
    OpenMessage(lesson.message, lesson.unit, lesson.tie);
  } else {
    OpenCounts(lesson.counts, lesson.unit, lesson.tie);
  }
  // With no leaves there is no step to go to, so only step 0, not complete, counts as found.
  if (forest_.CensusLeaves.empty()) return lesson.step == 0 && !lesson.complete;
  const std::size_t last = MergesToComplete(forest_);
  const bool beyond = lesson.step > last;
  // With last = 4, step 9 becomes step 4, done, and the result is false; step 4 is done even if
  // the lesson does not say complete. A single leaf has last = 0, so there step 0 is done only
  // when the lesson says so.
  ForestStep step{beyond ? last : lesson.step, beyond || (lesson.complete && lesson.step == last)};
  // The last merge marks the tree complete, as the Generate click does.
  if (step.merges == last && last > 0) step.done = true;
  if (step != CurrentStep(forest_)) {
    GoToStepBy(forest_, step, rule_);
    Retake(std::nullopt);
  }
  return !beyond;
}

// Opening from one source clears the other, so at most one of message and counts is filled, and
// OpenLesson can choose by whether counts is empty.
LessonDocument WebLesson::Lesson(bool predict, const std::string& lang) const {
  LessonDocument lesson;
  lesson.message = message_;
  lesson.counts = counts_;
  lesson.unit = forest_.Symbols;
  lesson.tie = rule_;
  const ForestStep step = CurrentStep(forest_);
  lesson.step = step.merges;
  lesson.complete = step.done;
  lesson.predict = predict;
  lesson.lang = lang;
  return lesson;
}

void WebLesson::SetTieRule(TieRule rule) {
  if (counts_.empty()) {
    // A copy, because OpenMessage takes a reference and rewrites message_ itself.
    const std::string message = message_;
    OpenMessage(message, forest_.Symbols, rule);
  } else {
    const std::vector<LessonCount> counts = counts_;
    OpenCounts(counts, forest_.Symbols, rule);
  }
}

bool WebLesson::Generate(bool stepMode) {
  // Taken before the click changes the forest; a click that merges nothing records nothing and
  // leaves the snapshot alone.
  const ForestStep before = CurrentStep(forest_);
  if (!ClickGenerateBy(forest_, stepMode, rule_)) return false;
  history_.Record(before, CurrentStep(forest_));
  Retake(before);
  return true;
}

bool WebLesson::GoTo(ForestStep step) {
  if (forest_.CensusLeaves.empty()) return false;
  const ForestStep before = CurrentStep(forest_);
  // Recorded here and not in Show, because Undo and Redo also use Show and must not add steps of
  // their own.
  history_.Record(before, step);
  Show(step);
  return true;
}

bool WebLesson::Undo() {
  if (!history_.CanUndo()) return false;
  Show(history_.Undo());
  return true;
}

bool WebLesson::Redo() {
  if (!history_.CanRedo()) return false;
  Show(history_.Redo());
  return true;
}

void WebLesson::Show(ForestStep step) {
  const ForestStep before = CurrentStep(forest_);
  // By the sort rule, going from 2 merges to 3 takes the short way; 3 to 2 or 2 to 4 goes through
  // GoToStepBy.
  if (rule_ == TieRule::kSort && !before.done && step.merges == before.merges + 1) {
    // One merge forward is the merge step itself: the same forest as
    // replaying every merge from the leaves, without the replay.
    MergeStep(forest_);
    forest_.GenerationDone = step.done;
  } else {
    GoToStepBy(forest_, step, rule_);
  }
  Retake(before);
}

void WebLesson::Retake(std::optional<ForestStep> from) {
  // The listing gives the leaves their codes, and copies the forest on the
  // way.
  DiscardingSink sink;
  snapshot_ = ListWithSnapshot(forest_, sink);
  // The narration and the prediction's words follow the rule stepped by.
  snapshot_.tieRule = rule_;
  from_ = from;
  selected_ = -1;
  // Comes after the snapshot is renewed, and tells the round whether a confirmed prediction caused
  // this change.
  round_.ForestChanged(predictedStep_);
}

void WebLesson::Select(int index) {
  const bool inRange = index >= 0 && static_cast<std::size_t>(index) < snapshot_.nodes.size();
  selected_ = inRange ? index : -1;
}

StepTargets WebLesson::Targets() const {
  return StepTargetsFrom(CurrentStep(forest_), MergesToComplete(forest_),
                         forest_.CensusLeaves.empty());
}

StepNarration WebLesson::Narration() const {
  return NarrateStep(snapshot_, CurrentStep(forest_), from_);
}

void WebLesson::SetPredicting(bool on) { round_.SetOn(on); }

void WebLesson::Pick(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= snapshot_.nodes.size()) return;
  // The round keeps slots, not listing indexes, and the page's picks are turned back into indexes
  // of the snapshot on view.
  round_.Pick(snapshot_.nodes[static_cast<std::size_t>(index)].slot, snapshot_);
}

PredictionCheck WebLesson::Confirm() {
  // Copied before GoTo below replaces snapshot_, so the feedback can still describe the forest
  // that was checked.
  checked_ = snapshot_;
  const PredictionCheck check = round_.Confirm(snapshot_);
  const std::optional<ForestStep> forward = Targets().forward;
  if (IsCorrect(check.verdict) && forward) {
    // The tool's own step, as 1つ進む makes it: narrated and undone like
    // any other.
    predictedStep_ = true;
    GoTo(*forward);
    // Retake reads the flag during GoTo; clearing it keeps the next ordinary step from passing as
    // a predicted one.
    predictedStep_ = false;
  }
  return check;
}

void WebLesson::Reveal() {
  checked_ = snapshot_;
  round_.Reveal(snapshot_);
}
