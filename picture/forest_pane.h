// A pane that draws one forest as a tree diagram: the graphics view and its
// scene, the selection, the highlighted path and node, folds, zoom, find and
// the orientation, with the step line and the information line under the
// picture. Windows are composed of panes: the picture window has one, 比較
// has two, and each pane keeps its own selection, zoom and orientation.
//
// What the graphics view draws is not exposed to screen readers; the step
// line and the information line are read-only fields, and the view's
// accessible description sums the forest up, so that the same facts reach
// them.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "layout/forest_layout.h"
#include "lesson/step_navigation.h"
#include "model/forest_snapshot.h"
#include "picture/forest_animation.h"

class ForestPanePrivate;
class NodeItem;
class QGraphicsScene;
class QGraphicsView;
class QLineEdit;

class ForestPane : public QWidget {
 public:
  // An empty picture until the first Show(); the model is not read here.
  // `name` is the view's accessible name.
  ForestPane(const QString& name, QWidget* parent);
  ~ForestPane() override;

  // What Show() replaced, for narrating and animating the step.
  struct Change {
    bool sameSource = false;  // A step of the same file or message (SameLeaves).
    ForestStep previousStep;
    ForestAnimation::Places places;  // Where the previous picture's nodes were.
  };
  // Draws `snapshot` afresh, keeping the selected node selected when it
  // still exists. Another source unfolds everything and fits the whole
  // picture into the view; a step of the same source scrolls to the last
  // merge. REQUIRES: !Reporting() (the clicked item must outlive its click).
  Change Show(ForestSnapshot snapshot);
  const ForestSnapshot& Snapshot() const;
  // Where the step actions lead from the forest shown.
  const StepTargets& Targets() const;
  // Forgets the folds and fits the whole picture: for a new source.
  void StartAfresh();

  // Selects the node in NodePool slot `slot` (-1: none) without calling
  // onNodeSelected, and scrolls to it when it was not selected already. A
  // slot not drawn selects nothing.
  void SelectSlot(int slot);
  int SelectedSlot() const;
  // True while onNodeSelected runs, inside the click on a node's item.
  bool Reporting() const;

  // The path from the root down to `slot`, and the one node in `slot`
  // (-1: none), kept while the forest is redrawn.
  void HighlightPath(int slot);
  void HighlightNode(int slot);
  int HighlightedPath() const;
  int HighlightedNode() const;
  // Nodes marked as picked and as the answer of a prediction.
  void SetMarks(const std::vector<int>& picked, const std::vector<int>& answer);

  // "ステップ k / N", and the selected node's information (empty for none).
  QString StepText() const;
  QString InformationText() const;

  // Down (the root on top) or right (the root on the left): this pane's
  // own, remembered by nobody.
  Orientation LayoutOrientation() const;
  void SetOrientation(Orientation orientation);

  // The find field, for the owner to place (on a tool bar) before the pane
  // is shown: it is in none of the pane's layouts. Return in it finds.
  QLineEdit* FindField() const;
  // Finds the node `text` names (see find_query.h), unfolds what hides it,
  // selects it as a click would (calling onNodeSelected when the selection
  // changes) and scrolls to it. When none matches, the information line
  // says so and false is returned.
  bool Find(const QString& text);

  // A folded parent shows the number of leaves below it and their total
  // count, its subtree hidden. Toggling a leaf or a slot not drawn does
  // nothing; a double click toggles.
  bool IsFolded(int slot) const;
  void ToggleFold(int slot);

  // The view's factor (1 = 100 %), kept within 1 % .. 800 %; fitting may go
  // below that for a picture too large for it, and enlarges at most to 800 %.
  double Zoom() const;
  void SetZoom(double factor);
  void ZoomIn();
  void ZoomOut();
  bool CanZoomIn() const;
  bool CanZoomOut() const;
  void FitToWindow();
  // Zooms so that the picture's width fills the view's; it then scrolls up
  // and down.
  void FitToWidth();

  // Moves the picture from `from`, the places its nodes had, over
  // `durationMs`.
  void Animate(const ForestAnimation::Places& from, int durationMs);
  ForestAnimation* Animation() const;

  QGraphicsView* View() const;
  QGraphicsScene* Scene() const;
  NodeItem* ItemOfSlot(int slot) const;

  // Called when the user selects a node, with its NodePool slot (-1 when
  // the selection was cleared).
  std::function<void(int slot)> onNodeSelected;
  // Called with the slot of a node pressed with the left button, after the
  // press has selected it.
  std::function<void(int slot)> onNodeClicked;
  // Called when the zoom changed.
  std::function<void()> onZoomChanged;

 private:
  ForestPanePrivate* const d_;
};
