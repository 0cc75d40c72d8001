// The dialog of the メッセージを入力… command.
#pragma once

#include <QString>

class QWidget;

// Shows the modal dialog "メッセージを入力" over `parent`: a multi-line
// text field (accessible name "メッセージ") holding `text`, and the buttons
// "作成" (the default; Ctrl+Return too) and "キャンセル". Returns true and
// sets `text` to what the field holds when 作成 was chosen; returns false
// and leaves `text` alone otherwise.
bool AskForMessage(QWidget* parent, QString& text);
