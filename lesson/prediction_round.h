// 次の併合を予想 without a window: the picks, the marks, the score and what
// the feedback line is to say, for the picture window and the web page to
// word and show. Nodes are named by their NodePool slot, which stays the
// same node while the forest does not change.
#pragma once

#include <vector>

#include "lesson/merge_prediction.h"
#include "model/forest_snapshot.h"

// What the feedback line says now; the views word it.
enum class PredictionSaying {
  kNothing,  // the mode is off
  kPrompt,   // asks for two roots (or says the tree is complete)
  kPicked,   // names the one or two roots picked so far
  kVerdict,  // the verdict of the last 確定 (Check())
  kAnswer,   // the two roots the next merge joins (答えを見る)
};

class PredictionRound {
 public:
  bool On() const { return on_; }
  // Turning it on starts a new score and asks for two roots; turning it off
  // forgets the picks and marks. Setting what it is changes nothing.
  void SetOn(bool on);

  // A node picked, or unpicked when it was picked already; a third pick
  // replaces the first. A slot that is no node of `forest`, or any pick
  // while the mode is off, changes nothing.
  void Pick(int slot, const ForestSnapshot& forest);

  // Checks the picks against the next merge of `forest` (one pick checks as
  // that root twice, so the learner is asked for another), counts the
  // verdict and says it. A wrong prediction marks the two right roots and
  // clears the picks; a pick that is not a root is dropped. A correct one
  // asks the caller for the tool's step (IsCorrect()).
  PredictionCheck Confirm(const ForestSnapshot& forest);

  // Says which two roots the next merge joins and marks them, without
  // counting; the picks go.
  void Reveal(const ForestSnapshot& forest);

  // The forest changed: the picks and marks go, and the prompt comes back,
  // unless `keepFeedback` (the step a correct prediction asked for).
  void ForestChanged(bool keepFeedback);
  // Another source is on view: the score starts at 0, the mode stays as it
  // is.
  void NewSource() { score_ = PredictionScore{}; }

  const std::vector<int>& PickedSlots() const { return picked_; }
  const std::vector<int>& MarkedSlots() const { return marked_; }
  const PredictionScore& Score() const { return score_; }
  PredictionSaying Saying() const { return saying_; }
  // The check behind kVerdict and kAnswer, and the picks it was given, as
  // snapshot indexes of the forest then, in the order picked.
  const PredictionCheck& LastCheck() const { return check_; }
  const std::vector<int>& CheckedPicks() const { return checkedPicks_; }

 private:
  bool on_ = false;
  std::vector<int> picked_;
  std::vector<int> marked_;
  PredictionScore score_;
  PredictionSaying saying_ = PredictionSaying::kNothing;
  PredictionCheck check_;
  std::vector<int> checkedPicks_;
};

// The snapshot index of the node in NodePool slot `slot`, or -1.
int IndexOfSlot(const ForestSnapshot& forest, int slot);

// The snapshot indexes of the nodes in `slots`, in order.
std::vector<int> IndexesOfSlots(const ForestSnapshot& forest, const std::vector<int>& slots);
