// The picture window opens inside the screen's available area, however
// small the screen.
#include <QScreen>
#include <QTest>

#include "picture/coding_window.h"
#include "picture/picture_window.h"
#include "picture_fixture.h"

namespace {

TEST(PlacementTest, WindowOpensInsideTheAvailableAreaOfTheScreen) {
  PictureWindow window;
  const QScreen* screen = window.screen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  // The offscreen screen is smaller than the window's usual 1000 x 700.
  ASSERT_TRUE(area.width() < 1000 || area.height() < 700)
      << "screen " << area.width() << "x" << area.height();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(area.contains(window.frameGeometry()))
      << "window " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
      << window.frameGeometry().width() << "x" << window.frameGeometry().height();
}

}  // namespace

namespace {

// The encode/decode window too, however tall its rows would like to be.
TEST(PlacementTest, CodingWindowOpensInsideTheAvailableAreaOfTheScreen) {
  CodingWindow window;
  const QScreen* screen = window.screen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(area.contains(window.frameGeometry()))
      << "window " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
      << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " minimum "
      << window.minimumSizeHint().width() << "x" << window.minimumSizeHint().height() << " screen "
      << area.width() << "x" << area.height();
}

}  // namespace
