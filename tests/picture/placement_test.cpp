// Every window that keeps itself on the screen opens inside the screen's
// available area, however small the screen and however much room its
// content would like.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "picture/coding_window.h"
#include "picture/picture_window.h"

namespace {

struct PlacedWindow {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
  // The size the window takes where the screen has room for it. When given,
  // the offscreen screen must be smaller, or the case would test nothing.
  std::optional<QSize> usualSize;
};

void PrintTo(const PlacedWindow& c, std::ostream* os) { *os << c.name; }

const PlacedWindow kPlacedWindows[] = {
    {"Picture", [] { return std::unique_ptr<QWidget>(new PictureWindow); }, QSize(1000, 700)},
    // However tall its rows would like to be.
    {"Coding", [] { return std::unique_ptr<QWidget>(new CodingWindow); }, std::nullopt},
};

class WindowPlacement : public ::testing::TestWithParam<PlacedWindow> {};

TEST_P(WindowPlacement, OpensInsideTheAvailableAreaOfTheScreen) {
  const std::unique_ptr<QWidget> window = GetParam().make();
  const QScreen* screen = window->screen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  if (const std::optional<QSize> usual = GetParam().usualSize) {
    ASSERT_TRUE(area.width() < usual->width() || area.height() < usual->height())
        << "screen " << area.width() << "x" << area.height();
  }
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const QRect frame = window->frameGeometry();
  EXPECT_TRUE(area.contains(frame))
      << "window " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
      << " minimum " << window->minimumSizeHint().width() << "x"
      << window->minimumSizeHint().height() << " screen " << area.width() << "x" << area.height();
}

INSTANTIATE_TEST_SUITE_P(Placement, WindowPlacement, ::testing::ValuesIn(kPlacedWindows),
                         [](const ::testing::TestParamInfo<PlacedWindow>& param) {
                           return param.param.name;
                         });

}  // namespace
