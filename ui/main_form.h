// TForm1: the program's one window. Its controls, their settings and the
// bindings of its handlers come from its stored description
// (main_form_description.cpp); the class only names them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "lesson/exercise.h"
#include "lesson/lesson_document.h"
#include "model/byte_count.h"
#include "model/character_census.h"
#include "model/forest_snapshot.h"
#include "model/history.h"
#include "model/model_state.h"
#include "model/symbol_unit.h"
#include "picture/compare_way.h"
#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/form_description.h"
#include "platform/label.h"
#include "platform/open_dialog.h"
#include "platform/tree_view.h"
#include "ui/forest_document.h"
#include "ui/message_source.h"
#include "ui/view_tree_sink.h"

class CodingWindow;
class CompareWindow;
class CountsDialog;
struct HandedInput;
class PictureWindow;
class StatsWindow;
class QString;

class TForm1 : public TForm {
 public:
  TTreeView* Huff_TV = nullptr;        // the forest or the finished tree
  TOpenDialog* OpenDialog1 = nullptr;  // file chooser of the Open command
  TButton* FileOpen_BT = nullptr;      // starts the Open command
  TEdit* Node_Chr_ED = nullptr;        // read-out: byte value of the selected node
  TEdit* Node_Code_ED = nullptr;       // read-out: code of the selected node
  TEdit* Node_Cnt_ED = nullptr;        // read-out: count of the selected node
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TCheckBox* STEP_C = nullptr;     // step mode of the Generate command
  TButton* GENERATE_BT = nullptr;  // starts the Generate command

  // The Open command: reset the model, ask for a file, count its bytes and
  // show its leaves.
  void FileOpen_BTClick(TObject* Sender);
  // The read-out of the node that `Node` shows (nothing when Node is null).
  void Huff_TVChange(TObject* Sender, TTreeNode* Node);
  // The Generate command: merge all the way, or once in step mode, and show
  // the result.
  void GENERATE_BTClick(TObject* Sender);
  // Keeps the tree view sized to the window.
  void FormResize(TObject* Sender);

  // The Open command for a file named without the dialog (on the command
  // line): everything after the dialog happens as if `name` was chosen.
  void OpenFile(const AnsiString& name);

  // Undo and redo of Generate clicks and step changes (Ctrl+Z; Ctrl+Shift+Z
  // and Ctrl+Y): the forest is rebuilt from the file's leaves, never read
  // again.
  void UndoClick(TObject* Sender);
  void RedoClick(TObject* Sender);
  // Opens the picture window (the tree view's context menu).
  void ShowPictureClick(TObject* Sender);

  // メッセージを入力… (Ctrl+T): asks for a message, offering the last one,
  // and makes its forest (OpenMessage).
  void EnterMessageClick(TObject* Sender);
  // 回数を入力… (the tree view's context menu and the picture window's tool
  // bar): shows the dialog of a table of counts, which stays open and
  // keeps what it holds; its 作成 and 適用 call OpenCounts.
  void EnterCountsClick(TObject* Sender);
  // Builds the forest of `counts` exactly as a text (bytes: a file) with
  // those counts would, named "回数表" in titles and exports; with
  // `keepStep`, then goes to the step that was on view, as far as the new
  // tree has it. A new model, listing, history and picture.
  void OpenCounts(const std::vector<LessonCount>& counts, SymbolUnit unit, bool keepStep);
  // Ctrl+V: a file on the clipboard (copied in a file manager) is opened as
  // with Open; text becomes a message.
  void PasteClick(TObject* Sender);
  // Opens the encode/decode window (the tree view's context menu).
  void ShowCodingClick(TObject* Sender);
  // Opens the 統計 window (the tree view's context menu and the picture
  // window's tool bar).
  void ShowStatsClick(TObject* Sender);
  // Opens the 比較 window (the tree view's context menu).
  void ShowCompareClick(TObject* Sender);

  // Builds the forest of `text`, of its characters or of the bytes of its
  // UTF-8; the forest of its bytes is exactly that of a file holding them.
  // A new model, listing, history and picture, empty read-outs. The picture
  // window's title names "メッセージ". The text is counted off the window's
  // thread as a file is read; a count that is cancelled changes nothing.
  // `name` (UTF-8), when given, names the message instead of "メッセージ".
  // Returns false when the count was cancelled.
  bool OpenMessage(const QString& text, SymbolUnit unit = SymbolUnit::kBytes,
                   const std::string& name = {});

  // 練習問題を作る… (the tree view's context menu): asks for the number of
  // symbols, the seed and how counts are drawn, offering the last ones, and
  // opens the exercise (OpenExercise).
  void MakeExerciseClick(TObject* Sender);
  // Opens the exercise exactly as a typed message whose letters have its
  // counts, named "練習 SEED" in titles and exports.
  void OpenExercise(const ExerciseSettings& settings);
  // 課題シートを作る… (the tree view's context menu): writes the worksheet
  // and its answer key for the forest on view to a PDF chosen in a file
  // dialog, which offers "NAME-worksheet.pdf".
  void MakeWorksheetClick(TObject* Sender);
  // 文字として開く… (the tree view's context menu): as Open, but the file is
  // read as UTF-8 text and its characters become the leaves. Text that is
  // not UTF-8 is said in a message box that offers to take it as bytes.
  void OpenAsTextClick(TObject* Sender);
  // 答え合わせ… (the tree view's context menu): checks a pupil's answer, typed
  // or pasted, against the counts of the forest on view.
  void CheckAnswerClick(TObject* Sender);
  // 授業ファイルを保存… (the tree view's context menu): writes the lesson on
  // view (lesson_file.h) to a file chosen in a save dialog: a typed message
  // as its text, anything else (a file, counts) as its counts, so that the
  // lesson opens without the file; with the tie rule, the step and whether
  // the picture predicts.
  void SaveLessonClick(TObject* Sender);
  // Opens `lesson`, read from the file named `name` (UTF-8, no folder): its
  // leaves by its tie rule (checked in the menu, not remembered), at its
  // step as far as the tree has it, with the picture predicting when it
  // says so.
  void OpenLesson(const LessonDocument& lesson, const std::string& name);

  // The picture window, once it has been opened; owned by the form's window.
  PictureWindow* Picture = nullptr;
  // The encode/decode window, once it has been opened; owned likewise.
  CodingWindow* Coding = nullptr;
  // The 統計 window, once it has been opened; owned likewise.
  StatsWindow* Stats = nullptr;
  // The 比較 window, once it has been opened; owned likewise.
  CompareWindow* Compare = nullptr;
  // The 回数を入力 dialog, once it has been opened; owned likewise.
  CountsDialog* CountsInput = nullptr;

  // Files and text dropped onto the window are taken as by PasteClick.
  explicit TForm1(TComponent* Owner);

 protected:
  void Loaded() override;

 private:
  // The context menu's 言語 submenu: the language of the next start.
  void AddLanguageMenu();
  // The context menu's 同じ回数の扱い submenu: the document's tie rule, as
  // last chosen, and remembered when changed.
  void AddTieRuleMenu();
  // The views of the main window itself: the tree view's listing, the
  // read-out, and undo and redo greyed out while there is nothing to take
  // back or redo.
  void SubscribeMainViews();
  // Each other window follows the document once it is opened.
  void SubscribePicture();
  void SubscribeCoding();
  void SubscribeStats();
  void SubscribeCompare();

  // Reads the file named in OpenDialog1 (as bytes, or as UTF-8 text for
  // `unit` kCharacters) and lists its leaves; a read that
  // is cancelled leaves everything empty. Returns the errno when the file
  // could not be opened (nothing else changed then), else 0.
  int ReadChosenFile(SymbolUnit unit = SymbolUnit::kBytes);
  // When the file `name` is a lesson file (by its content), opens it and
  // returns true; a damaged one throws the Exception that names it and
  // why, before anything changes. False for any other file, also one that
  // cannot be read: the caller reads it as a file.
  bool OpenIfLesson(const AnsiString& name);
  // Builds the forest of `counts` named `name`, as OpenCounts does.
  void OpenCountLeaves(const std::vector<LessonCount>& counts, SymbolUnit unit,
                       const std::string& name);
  // Checks `rule` in the 同じ回数の扱い menu and builds by it.
  void UseTieRule(TieRule rule);
  // Drops the forest on view, as the Open command does before it reads.
  void StartOpen();
  // The item that shows NodePool slot `slot`, or null.
  TTreeNode* ItemOfSlot(int slot) const;
  // A file or text handed over by paste or drop: opened, or made a message.
  void OpenHandedInput(const HandedInput& input);
  // Wires the picture window's requests and drops to this form.
  void ConnectPicture();

  // Everything the windows show of the model, and the one notice of its
  // changes.
  ForestDocument Document{MainForest};
  // The tree view's side of the document's listing; made with the controls.
  std::unique_ptr<TreeViewListing> Listing;
};

// The window, once TApplication::CreateForm has made it.
extern TForm1* Form1;

// The stored description of TForm1.
extern const FormDescription Form1Description;

template <>
inline const FormDescription& FormDescriptionOf<TForm1>() {
  return Form1Description;
}
