// The picture window's actions: their texts, shortcuts and tool tips.
#pragma once

#include <array>

#include "picture/picture_window.h"

constexpr std::size_t kPictureActionCount = static_cast<std::size_t>(PictureAction::ShowStats) + 1;

using PictureActions = std::array<QAction*, kPictureActionCount>;

// Makes one action per PictureAction, in that order, owned by `owner` and
// added to it, so that their shortcuts work anywhere in its window. Step
// shortcuts avoid the plain arrow and page keys, which scroll the view.
// Nothing is connected yet.
PictureActions MakePictureActions(QWidget* owner);
