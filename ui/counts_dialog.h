// The dialog of the 回数を入力… command: a table of counts as a textbook
// gives them, typed row by row or pasted as text, made into a tree; it stays
// open, so that a count can be changed and the tree rebuilt ("what if").
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "lesson/lesson_document.h"
#include "model/symbol_unit.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// "回数を入力", not modal: a table (object name "countsTable") of rows
// 記号 | 回数 with the buttons 行を追加 ("addRow") and 行を削除 ("removeRow");
// a paste field ("countsText") that takes every form of ReadCountsText; a
// read-only field ("problem") that says what is wrong with the input, in one
// sentence naming the line (the table's row, or the paste field's line);
// and the buttons 作成 ("create"), 適用 ("apply") and キャンセル ("cancel").
//
// The table and the paste field show the same counts: an edit of one that
// reads as counts rewrites the other (the paste field in the form
// "a:45 b:13"); one that does not says why in "problem" and leaves the other
// alone. 作成 and 適用 read the one edited last; counts that do not read
// are said in "problem" and nothing is built. 適用 is enabled once 作成 has
// built a tree. キャンセル hides the dialog, which keeps what it holds.
class CountsDialog : public QDialog {
 public:
  // Builds the forest of `counts` in `unit`: at its first step (作成,
  // keepStep false) or at the step on view as far as it exists (適用).
  using Build =
      std::function<void(const std::vector<LessonCount>& counts, SymbolUnit unit, bool keepStep)>;

  CountsDialog(QWidget* parent, Build build);

 private:
  // The table's rows as text, one `symbol<TAB>count` line per row (an empty
  // row an empty line), so that a line number is a row number.
  QString TableText() const;
  void FillTable(const std::vector<LessonCount>& counts, SymbolUnit unit);
  void TableEdited();
  void PasteEdited();
  // Reads what was edited last and builds it; when it does not read, says
  // why and builds nothing.
  void Submit(bool keepStep);
  // Says `problem` (empty: nothing wrong).
  void SetProblem(const QString& problem);

  Build build_;
  QTableWidget* table_ = nullptr;
  QPlainTextEdit* paste_ = nullptr;
  QLineEdit* problem_ = nullptr;
  QPushButton* apply_ = nullptr;
  bool pasteEditedLast_ = false;
  bool syncing_ = false;  // One field is being rewritten from the other.
};
