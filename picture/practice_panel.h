// 符号化の練習 and 復号の練習 beside the tree: the task, the answer typed,
// the marks under its wrong bits or symbols, the verdict in words and the
// score, all in standard widgets (the task, the marks, the verdict and the
// score in read-only fields, so that screen readers read them). The tasks
// come from a seed; a new source starts the score at 0 and the tasks at the
// first.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "lesson/coding_practice.h"
#include "lesson/merge_prediction.h"
#include "model/forest_snapshot.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class PracticePanel {
 public:
  // Makes the panel, hidden until Start().
  explicit PracticePanel(QWidget* window);
  // Its widgets belong to the window; one window's panel is never copied.
  PracticePanel(const PracticePanel&) = delete;
  PracticePanel& operator=(const PracticePanel&) = delete;

  QWidget* Panel() const { return panel_; }
  bool On() const { return kind_ != ExercisePractice::kNone; }
  ExercisePractice Kind() const { return kind_; }

  // Shows the panel for tasks of `kind` drawn from `seed` on `tree`, from
  // the first task, with a new score; kNone (or its button 練習を終える)
  // hides it.
  void Start(ExercisePractice kind, std::uint32_t seed, const ForestSnapshot& tree);

  // The tree on view changed: a complete tree gets the task of the current
  // number (drawn again, the same while the leaves are), any other says
  // that the tree is to be completed.
  void ForestChanged(const ForestSnapshot& tree);
  // Another source: the score starts at 0 and the tasks at the first.
  void NewSource();

  // 答え合わせ: checks the answer field against the task and counts it,
  // once per task. 次の問題: the next task, with the answer field emptied.
  void Check();
  void Next();
  // True while the answer field has the keys: Return there checks the
  // answer, whatever else the window does with Return.
  bool AnswerHasFocus() const;

  QString TaskText() const;
  QString ResultText() const;
  QString MarksText() const;
  QString ScoreText() const;

 private:
  void ShowTask();
  void ShowScore();

  QWidget* const panel_;
  QLineEdit* const task_;
  QLineEdit* const answer_;
  QLineEdit* const marks_;
  QPushButton* const check_;
  QPushButton* const next_;
  QPushButton* const end_;
  QLineEdit* const scoreField_;
  QPlainTextEdit* const result_;

  ExercisePractice kind_ = ExercisePractice::kNone;
  std::uint32_t seed_ = 0;
  int number_ = 0;
  ForestSnapshot tree_;
  std::optional<PracticeTask> current_;
  bool checked_ = false;
  PredictionScore score_;
};
