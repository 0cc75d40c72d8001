// The picture window: the current forest drawn as a tree diagram that
// follows every command, with the last merge marked, selection kept in step
// with the main window's tree view, zoom, steps and export.
//
// The window is a ForestPane (forest_pane.h: the picture, its selection,
// zoom, find, folds and orientation, with the step and information lines)
// under three tool bars built from one table of actions
// (picture_actions.h), with the step player, the prediction panel and the
// narration line below it. Its methods about the picture are the pane's.
//
// What the graphics view draws is not exposed to screen readers; the
// information line, the step line and the narration are read-only fields,
// and the view's accessible description sums the forest up, so that the
// same facts reach them (the main window's tree view lists every node as
// well).
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "layout/forest_layout.h"
#include "lesson/exercise.h"
#include "model/forest_snapshot.h"
#include "model/history.h"

class ForestAnimation;
class NodeItem;
class PictureWindowPrivate;
class QAction;
class QGraphicsScene;
class QGraphicsView;
class QPrinter;

// The window's actions; picture_actions.cpp gives each its text, shortcuts
// and place. The save actions, one per export format, come from the format
// rows (layout/export_formats.h) and stand before 印刷….
enum class PictureAction {
  FirstStep,     // 最初のステップ   Ctrl+Home
  BackStep,      // 1つ戻る          Alt+Left
  ForwardStep,   // 1つ進む          Alt+Right
  CompleteTree,  // 完成した木       Ctrl+End
  ZoomIn,        // 拡大             Ctrl++, Ctrl+=, +, =
  ZoomOut,       // 縮小             Ctrl+-, -
  FitToWindow,   // 全体を表示       Ctrl+0
  FitToWidth,    // 幅に合わせる     Ctrl+9
  Landscape,     // 横向き (checkable: the root on the left)
  Find,          // 検索             Ctrl+F
  Print,         // 印刷…            Ctrl+P
  Copy,          // コピー           Ctrl+C
  Play,          // 再生 / 一時停止  Space
  Animate,       // アニメーション (on or off, remembered)
  EnterMessage,  // メッセージを入力…  (Ctrl+T in the main window's actions)
  ShowCoding,    // 符号化と復号を表示
  Predict,       // 次の併合を予想 (checkable; also in the picture's context menu)
  Confirm,       // 確定             Return, Enter (while predicting)
  Reveal,        // 答えを見る        (while predicting)
  ShowStats,     // 統計を表示
  EnterCounts,   // 回数を入力…  (the last: kPictureActionCount counts from it)
};

class PictureWindow : public QWidget {
 public:
  // A top-level window titled "ハフマン木の図" even when `parent` is given.
  // It shows an empty picture, without reading the model, until the first
  // ShowForest().
  explicit PictureWindow(QWidget* parent = nullptr);
  ~PictureWindow() override;

  // Draws `snapshot` afresh, marks the parent made by the last merge and its
  // two children, scrolls to them, and updates the step label
  // ("ステップ k / N") and the step actions. Call after every command that
  // changed the forest; it ends playing. Keeps the selected node selected
  // when it still exists. Called from onNodeSelected, it draws once that
  // handler has returned to the event loop.
  void ShowForest(ForestSnapshot snapshot);

  // Names what the picture shows: a file's name without its folder (as
  // "word.txt"), or "メッセージ" for a typed message; empty for nothing.
  // The title becomes "ハフマン木の図 — NAME", and file names offered when
  // saving start from it.
  void SetSourceName(const QString& name);
  QString SourceName() const;

  // Selects the node in NodePool slot `slot` (-1: none) and shows it in the
  // information line, without calling onNodeSelected; scrolls to it when it
  // was not selected already. A slot not drawn selects nothing.
  void SelectSlot(int slot);
  // The NodePool slot of the selected node, or -1.
  int SelectedSlot() const;

  // Highlights the path from the root down to the node in `slot` (a
  // symbol chosen in the encode/decode window), and the one node in `slot`
  // (where a decoding walk is); -1 removes the highlight. Kept while the
  // forest is redrawn, for the nodes still drawn.
  void HighlightPath(int slot);
  void HighlightNode(int slot);
  int HighlightedPath() const;
  int HighlightedNode() const;

  // The information line's text (for the selected node; empty for none).
  QString InformationText() const;
  QString StepText() const;
  // The narration line's text: what the last step did, and why.
  QString NarrationText() const;

  // True while 再生 plays the steps. Playing stops at the complete tree, and
  // at any ShowForest() that is not for the step it took.
  bool IsPlaying() const;

  // Saving the picture as it is drawn now. Return false when the file could
  // not be written. SVG and DOT are the documents huffdump --svg and --dot
  // write for the same forest and orientation (so without the selection or
  // folds); PNG is the drawn scene at `scale` pixels per unit.
  bool SaveSvg(const QString& fileName) const;
  bool SavePng(const QString& fileName, int scale = 1) const;
  bool SaveDot(const QString& fileName) const;
  QByteArray SvgDocument() const;
  // The name offered when saving with `suffix`: from SourceName() and the
  // step, as "word-step3.svg" or "word-tree.png".
  QString DefaultFileName(const QString& suffix) const;
  // The picture on one page of `printer`, fitted, landscape when wider than
  // high. False when the printer could not be started.
  bool Print(QPrinter& printer) const;
  // The picture on the clipboard as an image and as the SVG document.
  void CopyToClipboard() const;

  // Down (the root on top) or right (the root on the left, the action
  // 横向き checked); remembered for the next window.
  Orientation LayoutOrientation() const;
  void SetOrientation(Orientation orientation);

  // Finds the node `text` names (see find_query.h: 41, 0x41, #65, 'A' or a
  // code), unfolds what hides it, selects it as a click would (calling
  // onNodeSelected when the selection changes) and scrolls to it. When none
  // matches, the information line says so and false is returned.
  bool Find(const QString& text);

  // Folding, a matter of the drawing only: a folded parent shows the number
  // of leaves below it and their total count, its subtree hidden. Toggling
  // a leaf or a slot not drawn does nothing. A new source unfolds all.
  bool IsFolded(int slot) const;
  void ToggleFold(int slot);

  // Zoom: the factor of the view (1 = 100 %), and fitting the whole picture
  // into the window. SetZoom keeps the factor within 1 % .. 800 %; fitting
  // may go below that for a picture too large for it, and enlarges at most
  // to 800 %.
  double Zoom() const;
  void SetZoom(double factor);
  void FitToWindow();
  // Zooms so that the picture's width fills the view's; it then scrolls up
  // and down.
  void FitToWidth();

  // The view, its scene and the item drawing the node in `slot` (null when
  // there is none), as drawn by the last ShowForest(); and the actions.
  QGraphicsView* View() const;
  QGraphicsScene* Scene() const;
  NodeItem* ItemOfSlot(int slot) const;
  QAction* Action(PictureAction which) const;
  // The move from the previous picture to this one (running only while the
  // animation is on and a step is being shown).
  ForestAnimation* Animation() const;

  // 次の併合を予想: while on, a click on a node picks it (again: unpicks it),
  // and 確定 checks the two picks against the next merge. A right
  // prediction, or one right by its counts, makes the step as 1つ進む does;
  // a wrong one marks the two roots of least counts and stays. The feedback
  // is PredictionText(), the score ScoreText() ("正解 k / n").
  bool IsPredicting() const;
  // A node picked from elsewhere (a Ctrl+click in the main window's tree
  // view), as a click on it in the picture would. Ignored while the picture
  // itself is reporting a selection, which the click already picked.
  void PickForPrediction(int slot);
  std::vector<int> PickedSlots() const;
  // The two roots marked as the answer (after a wrong prediction or
  // 答えを見る); empty otherwise.
  std::vector<int> MarkedSlots() const;
  QString PredictionText() const;
  QString ScoreText() const;

  // Another source is on view (a file, a message, a counts table or an
  // exercise): the prediction's and the practice's scores start at 0, and
  // the practice at its first task. Call before ShowForest() of it.
  void StartNewSource();

  // 符号化の練習 and 復号の練習 beside the tree: tasks of `kind` drawn from
  // `seed` on the complete tree on view (kNone ends the practice). The
  // task, the verdict, the marks under the wrong places and the score
  // ("正解 k / n") are the panel's read-only fields.
  void StartPractice(ExercisePractice kind, std::uint32_t seed);
  ExercisePractice Practice() const;
  QString PracticeTaskText() const;
  QString PracticeResultText() const;
  QString PracticeMarksText() const;
  QString PracticeScoreText() const;

  // Called when the user selects a node in the picture, with its NodePool
  // slot (-1 when the selection was cleared).
  std::function<void(int slot)> onNodeSelected;
  // Called when the user asks for another step (first, back one merge,
  // forward one merge, complete tree) or playing makes one, with the step to
  // go to. Answers the forest as it then is, which the picture shows; nothing
  // when the step was not made.
  std::function<std::optional<ForestSnapshot>(ForestStep step)> onGoToStep;
  // Called for the toolbar's メッセージを入力… and 符号化と復号を表示.
  std::function<void()> onEnterMessage;
  // Called for the toolbar's 回数を入力….
  std::function<void()> onEnterCounts;
  std::function<void()> onShowCoding;
  std::function<void()> onShowStats;

 private:
  PictureWindowPrivate* const d_;
};
