// 次の併合を予想: the learner picks the two roots they expect to merge next,
// confirms, and is told whether the model merges them. This holds the picks,
// the marks, the feedback field and the score; the picture window makes the
// step for a right prediction.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "lesson/merge_prediction.h"
#include "lesson/prediction_round.h"
#include "model/forest_snapshot.h"

class QLineEdit;
class QPlainTextEdit;
class QToolBar;
class QWidget;

class PredictionMode {
 public:
  // Makes the panel: a tool bar (to which the window adds 確定 and 答えを見る)
  // with the score field, and under it the feedback field 予想の結果, both
  // read-only; hidden until the mode is turned on.
  explicit PredictionMode(QWidget* window);
  // Its widgets belong to the window; one window's panel is never copied.
  PredictionMode(const PredictionMode&) = delete;
  PredictionMode& operator=(const PredictionMode&) = delete;

  QWidget* Panel() const { return panel_; }
  QToolBar* Bar() const { return bar_; }
  QPlainTextEdit* ResultField() const { return result_; }
  QLineEdit* ScoreField() const { return scoreField_; }

  bool On() const { return round_.On(); }
  // Turning it on starts a new score and asks for two roots.
  void SetOn(bool on, const ForestSnapshot& forest);

  // A node clicked in the picture or Ctrl+clicked in the tree view: picked,
  // or unpicked when it was picked already. A third pick replaces the first.
  void Pick(int slot, const ForestSnapshot& forest);
  const std::vector<int>& PickedSlots() const { return round_.PickedSlots(); }
  // The two roots marked as those of least counts after a wrong prediction.
  const std::vector<int>& MarkedSlots() const { return round_.MarkedSlots(); }

  // Checks the picks against the next merge of `forest`, counts the verdict
  // and says what it means. A right prediction (or one right by its counts)
  // asks the window for the step; the picks are then cleared by the forest
  // that step shows.
  PredictionCheck Confirm(const ForestSnapshot& forest);
  // Says which two roots the model merges next, without counting.
  void Reveal(const ForestSnapshot& forest);

  // The forest changed (a step, an undo, another source): the picks and
  // marks go. `keepFeedback` keeps the text, for the step a prediction made.
  void ForestChanged(const ForestSnapshot& forest, bool keepFeedback);

  const PredictionScore& Score() const { return round_.Score(); }
  // Another source: the score starts at 0.
  void NewSource();

 private:
  void Say(const std::string& text);
  void ShowScore();
  // Says what the round says now, of `forest`.
  void SayRound(const ForestSnapshot& forest);

  QWidget* const panel_;
  QToolBar* const bar_;
  QPlainTextEdit* const result_;
  QLineEdit* const scoreField_;
  PredictionRound round_;
};
