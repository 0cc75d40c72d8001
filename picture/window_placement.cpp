#include "picture/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

void KeepInsideAvailableScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // The frame the window manager adds is not known before the window is
  // shown; keep some room for it.
  const QSize frame = window->frameGeometry().size() - window->geometry().size();
  const QSize room(std::max(32, frame.width()), std::max(48, frame.height()));
  const QSize size(std::min(window->width(), area.width() - room.width()),
                   std::min(window->height(), area.height() - room.height()));
  window->resize(size);
  const QRect wanted(window->pos(), size + room);
  const int x = std::clamp(wanted.left(), area.left(), area.right() + 1 - wanted.width());
  const int y = std::clamp(wanted.top(), area.top(), area.bottom() + 1 - wanted.height());
  window->move(x, y);
}
