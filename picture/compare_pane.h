// One side of 比較: a ForestPane under a tool bar of its own that goes
// through the pane's steps, zooms, turns it and finds in it. The bar's keys
// work where the focus is, so that two panes in one window do not clash;
// turning a pane is its own matter, remembered by nobody.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>

#include "model/forest_snapshot.h"
#include "model/history.h"
#include "picture/picture_window.h"

class ForestPane;
class QAction;

class ComparePane : public QWidget {
 public:
  // `name` is what screen readers call the pane and its picture.
  ComparePane(const QString& name, QWidget* parent);

  // Draws `snapshot` (see ForestPane::Show) and enables the steps it has.
  void ShowForest(ForestSnapshot snapshot);
  // A new name, not empty, is another source: no folds, the whole in view.
  void SetSourceName(const QString& name);
  // "ステップ k / N".
  QString StepText() const;
  ForestPane* Pane() const { return pane_; }

  // Called for the bar's steps (first, back one merge, forward one merge,
  // complete tree) with the step to go to; answers the forest as it then
  // is, which the pane shows, or nothing when the step was not made.
  std::function<std::optional<ForestSnapshot>(ForestStep step)> onGoToStep;

 private:
  void GoTo(const std::optional<ForestStep>& target);
  void UpdateActions();

  ForestPane* const pane_;
  QString sourceName_;
  // The steps, zoom, fitting, orientation and find.
  std::map<PictureAction, QAction*> actions_;
};
