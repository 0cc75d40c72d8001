// The lesson the web page shows: one forest made from a message, stepped
// by a tie rule, with the undo history of its steps, the selected node and
// what the last change did, for the narration. Standard library only: the
// page compiled to WebAssembly drives it, and the tests drive it natively.
//
// Invariants: the snapshot is the forest as it is (retaken after every
// change); the selection is a snapshot index of the forest as it is, or -1,
// and every step clears it, as the window's tree view is listed again.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "lesson/lesson_document.h"
#include "lesson/prediction_round.h"
#include "lesson/step_narration.h"
#include "lesson/step_navigation.h"
#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "model/history.h"
#include "model/symbol_unit.h"
#include "model/tie_rules.h"

class WebLesson {
 public:
  // Drops what is on view and builds the leaves of `message` (UTF-8) in
  // `unit`, stepped by `rule`, at step 0 with an empty history. An empty
  // message leaves the forest empty. A message that is not UTF-8 text can
  // only be counted as bytes: it is, and Unit() says so.
  void OpenMessage(const std::string& message, SymbolUnit unit, TieRule rule);

  // Drops what is on view and builds the leaves of `counts` (symbols of
  // `unit`, distinct, each count at least 1), exactly as a text with those
  // counts would (BuildCountLeaves), as OpenMessage does.
  void OpenCounts(const std::vector<LessonCount>& counts, SymbolUnit unit, TieRule rule);

  // Opens what `lesson` holds at its step, as a new forest (no history); a
  // step beyond the tree shows the complete tree. False when it was beyond.
  bool OpenLesson(const LessonDocument& lesson);
  // The lesson on view, at its step, with the page's modes.
  LessonDocument Lesson(bool predict, const std::string& lang) const;

  // The same leaves stepped by another rule: back to step 0, history
  // cleared, as a new forest.
  void SetTieRule(TieRule rule);

  // A Generate click: all the merges, or one in step mode, as one step that
  // can be undone. False when there was nothing to merge.
  bool Generate(bool stepMode);
  // Moves to `step` (one of Targets()) as one step that can be undone.
  bool GoTo(ForestStep step);
  bool Undo();
  bool Redo();

  // Selects the node at snapshot index `index` (-1 or out of range: none).
  void Select(int index);
  int Selected() const { return selected_; }

  const ForestSnapshot& Snapshot() const { return snapshot_; }
  const StepHistory& History() const { return history_; }
  StepTargets Targets() const;
  // What the last change did, for the narration line: the forest as it is,
  // reached from the step shown before (nothing after an open).
  StepNarration Narration() const;

  // 次の併合を予想: picks are snapshot indexes of the forest as it is.
  void SetPredicting(bool on);
  void Pick(int index);
  // Checks the picks; a correct prediction makes the tool's step, one merge
  // forward, and the feedback stays.
  PredictionCheck Confirm();
  void Reveal();
  const PredictionRound& Prediction() const { return round_; }
  // The forest the last check or answer was made on.
  const ForestSnapshot& CheckedForest() const { return checked_; }

  const std::string& Message() const { return message_; }
  SymbolUnit Unit() const { return forest_.Symbols; }
  TieRule Rule() const { return rule_; }

 private:
  // Moves the forest to `step` by the rule and retakes the snapshot,
  // remembering where it came from.
  void Show(ForestStep step);
  // Step 0 of the leaves just built, as a new forest.
  void StartAtZero();
  void Retake(std::optional<ForestStep> from);

  Forest forest_;
  ForestSnapshot snapshot_;
  StepHistory history_;
  std::string message_;
  std::vector<LessonCount> counts_;  // What the leaves came from, when not a message.
  TieRule rule_ = TieRule::kSort;
  std::optional<ForestStep> from_;
  int selected_ = -1;
  PredictionRound round_;
  ForestSnapshot checked_;
  bool predictedStep_ = false;
};
