// The dialog of the 練習問題を作る… command.
#pragma once

#include "lesson/exercise.h"

class QWidget;

// Shows the modal dialog "練習問題を作る" over `parent`: the number of
// symbols (3 to 26, the letters A, B, C, …), the seed, both editable, and how
// counts are drawn ("すべて異なる" or "同じ回数あり") and what is offered
// beside the tree ("木だけ", "符号化の練習" or "復号の練習"), set from
// `settings`.
// Returns true and sets `settings` when 作成 was chosen; false otherwise.
bool AskForExercise(QWidget* parent, ExerciseSettings& settings);
