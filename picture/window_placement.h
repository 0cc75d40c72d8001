// Keeping a top-level window on the screen.
#pragma once

class QWidget;

// Shrinks `window` to fit the available area (without task bars and panels)
// of the screen it is on, or of the primary screen, and moves it so that
// all of it lies inside that area.
void KeepInsideAvailableScreen(QWidget* window);
