// The dialog of the メッセージを入力… command.
#pragma once

#include <QString>

#include "model/symbol_unit.h"

class QWidget;

// Shows the modal dialog "メッセージを入力" over `parent`: a multi-line
// text field (accessible name "メッセージ") holding `text`, the choice
// "記号の単位" between "バイト" and "文字 (UTF-8)" set to `unit`, and the
// buttons "作成" (the default; Ctrl+Return too) and "キャンセル". Returns
// true and sets `text` and `unit` to what the dialog holds when 作成 was
// chosen; returns false and leaves both alone otherwise.
bool AskForMessage(QWidget* parent, QString& text, SymbolUnit& unit);
