// The picture window's insides, shared by the files that make it: the
// window itself (picture_window.cpp), its actions (picture_actions.cpp) and
// saving (picture_saving.cpp). Not for other windows: they compose a
// ForestPane of their own.
#pragma once

#include <QByteArray>
#include <QTimer>
#include <optional>

#include "layout/export_formats.h"
#include "model/forest_snapshot.h"
#include "picture/forest_animation.h"
#include "picture/picture_actions.h"
#include "picture/picture_print.h"
#include "picture/picture_window.h"
#include "picture/practice_panel.h"
#include "picture/prediction_mode.h"

class ForestPane;
class QAction;
class QPlainTextEdit;
class StepPlayer;

class PictureWindowPrivate {
 public:
  explicit PictureWindowPrivate(PictureWindow* window);
  PictureWindowPrivate(const PictureWindowPrivate&) = delete;
  PictureWindowPrivate& operator=(const PictureWindowPrivate&) = delete;

  // The actions' handlers, as the table in picture_actions.cpp binds them;
  // `on` is a checkable action's new state.
  void FirstStep(bool on);
  void BackStep(bool on);
  void ForwardStep(bool on);
  void CompleteTree(bool on);
  void ZoomIn(bool on);
  void ZoomOut(bool on);
  void FitToWindow(bool on);
  void FitToWidth(bool on);
  void Landscape(bool on);
  void FocusFind(bool on);
  void PrintPreview(bool on);
  void Copy(bool on);
  void PlayOrPause(bool on);
  void AnimateSteps(bool on);
  void EnterMessage(bool on);
  void EnterCounts(bool on);
  void ShowCoding(bool on);
  void Predict(bool on);
  void Confirm(bool on);
  void Reveal(bool on);
  void ShowStats(bool on);

  // Enables every action for the forest on view, the zoom, playing and
  // predicting, and words 再生 / 一時停止: the one place that does.
  void UpdateActions();
  // Draws `next`, narrates it and moves the picture from the one on view
  // when it is a step of the same forest.
  void Show(ForestSnapshot next);
  // Ends playing, and goes to `target` through onGoToStep.
  void GoTo(const std::optional<ForestStep>& target);
  // One played step: true while there is another.
  bool PlayStep();
  // Saves in `format` through the save dialog titled `caption` (the save
  // action's text), asking first at what scale for a raster image.
  void SaveAs(const ExportFormat& format, const QString& caption);
  // What saving in `format` writes: the document, or the drawn scene at
  // `scale`; nothing when it could not be drawn.
  std::optional<QByteArray> Bytes(const ExportFormat& format, int scale) const;
  // What a printout of the picture says of itself.
  PrintCaption Caption() const;
  QAction* Action(PictureAction which) const {
    // cppcheck reads Qt without its headers and takes the array's element
    // for an integer: it holds QAction pointers.
    // cppcheck-suppress CastIntegerToAddressAtReturn
    return actions[static_cast<std::size_t>(which)];
  }
  // Marks the prediction's picks and answer in the picture.
  void ShowMarks();
  // Moves the picture from the places its nodes had, when the animation is
  // on and the window can be seen.
  void Animate(const ForestAnimation::Places& from);

  PictureWindow* const q;
  ForestPane* const pane;
  StepPlayer* const player;
  QPlainTextEdit* const narration;
  PredictionMode prediction;
  PracticePanel practice;
  PictureActions actions;
  // Set while the step a right prediction asked for is shown: its feedback
  // stays.
  bool predictedStep = false;
  QString sourceName;
  // Draws `pending` once the event loop runs again, for a ShowForest()
  // that came while drawing was not safe.
  QTimer redraw;
  ForestSnapshot pending;
};
