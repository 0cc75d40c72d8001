// The dialog of the 答え合わせ… command.
#pragma once

#include "model/forest.h"

class QWidget;

// Shows the modal dialog "答え合わせ" over `parent`: a multi-line field for
// the pupil's answer (accessible name "答え"; a code table of "symbol code"
// lines or a listing of the tree), the button "確認", a read-only field for
// the report (accessible name "結果", so that a screen reader reads it) and
// "閉じる". Each 確認 checks the answer as it then stands against the counts
// of `forest`'s leaves and shows the report, or the one line that says what
// is wrong with the answer, in the window's language.
// REQUIRES: `forest` holds a census (or is empty) and does not change while
// the dialog is open.
void ShowAnswerCheck(QWidget* parent, const Forest& forest);
