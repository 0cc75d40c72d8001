// The picture window's actions, defined once in one table: each action's
// text, shortcuts, icon, whether it is checkable, its handler and its place
// on the tool bars and in the picture's context menu.
#pragma once

#include <QString>
#include <array>

#include "picture/picture_window.h"

class PictureWindowPrivate;
class QAction;
class QToolBar;
class QWidget;

// Counted from the last enumerator of PictureAction, which stays last.
constexpr std::size_t kPictureActionCount =
    static_cast<std::size_t>(PictureAction::EnterCounts) + 1;

using PictureActions = std::array<QAction*, kPictureActionCount>;

// The action `which` as the table describes it (text, shortcuts, tool tip,
// icon, checkable), owned by `owner` and added to it, so that its shortcuts
// work anywhere in its window. Not connected: for a window that binds it to
// a handler of its own.
QAction* MakePictureAction(PictureAction which, QWidget* owner);

// A tool bar of actions shown by their texts, called `name` by screen
// readers, whose button for what does not fit has a name too.
QToolBar* MakePictureBar(QWidget* window, const QString& name);

// The picture window's tool bars, top to bottom.
struct PictureBars {
  QToolBar* steps;   // The steps, zoom and orientation.
  QToolBar* play;    // 再生, its pace, the animation and the other windows.
  QToolBar* output;  // Finding, saving, printing and copying.
};

// Makes every action of the table, owned by the window, connects each to its
// handler and places it: on its tool bar (with the find field and the pace
// control where they belong), on the prediction's bar, and in the picture's
// context menu. Step shortcuts avoid the plain arrow and page keys, which
// scroll the view.
PictureBars BuildPictureActions(PictureWindowPrivate& window);
