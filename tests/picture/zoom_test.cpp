// Zoom: the actions, Ctrl+wheel, the limits, and fitting the whole picture.
#include <QAction>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLayout>
#include <QScrollBar>
#include <QWheelEvent>

#include "picture_fixture.h"

namespace {

void Wheel(QWidget* viewport, Qt::KeyboardModifiers modifiers, int delta) {
  const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
  QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                    modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &event);
}

TEST_F(PictureTest, ZoomActionsEnlargeAndShrink) {
  Open(AllByteValues());
  window->SetZoom(1);  // A new file is fitted to the window.
  ASSERT_DOUBLE_EQ(window->Zoom(), 1);
  window->Action(PictureAction::ZoomIn)->trigger();
  const double in = window->Zoom();
  EXPECT_GT(in, 1);
  window->Action(PictureAction::ZoomOut)->trigger();
  EXPECT_NEAR(window->Zoom(), 1, 1e-9);
  window->Action(PictureAction::ZoomOut)->trigger();
  EXPECT_LT(window->Zoom(), 1);
}

TEST_F(PictureTest, ControlWheelZoomsAndThePlainWheelScrolls) {
  Open(AllByteValues());
  window->SetZoom(1);  // A new file is fitted to the window.
  QWidget* viewport = window->View()->viewport();
  Wheel(viewport, Qt::ControlModifier, 120);
  EXPECT_GT(window->Zoom(), 1);
  const double zoomed = window->Zoom();
  Wheel(viewport, Qt::ControlModifier, -240);
  EXPECT_LT(window->Zoom(), 1);
  EXPECT_LT(window->Zoom(), zoomed);

  const double before = window->Zoom();
  window->SetZoom(1);
  QScrollBar* vertical = window->View()->verticalScrollBar();
  ASSERT_GT(vertical->maximum(), 0) << "the forest should be taller than the window";
  vertical->setValue(0);
  Wheel(viewport, Qt::NoModifier, -120);
  EXPECT_DOUBLE_EQ(window->Zoom(), 1);
  EXPECT_GT(vertical->value(), 0);
  (void)before;
}

TEST_F(PictureTest, ZoomStaysWithinItsLimitsAndTheActionsSaySo) {
  Open(AllByteValues());
  window->SetZoom(1000);
  EXPECT_DOUBLE_EQ(window->Zoom(), 8);
  EXPECT_FALSE(window->Action(PictureAction::ZoomIn)->isEnabled());
  EXPECT_TRUE(window->Action(PictureAction::ZoomOut)->isEnabled());
  window->SetZoom(0);
  EXPECT_DOUBLE_EQ(window->Zoom(), 0.01);
  EXPECT_FALSE(window->Action(PictureAction::ZoomOut)->isEnabled());
  EXPECT_TRUE(window->Action(PictureAction::ZoomIn)->isEnabled());
}

// The complete tree of every byte value is many times wider than the
// window, the forest after Open taller; fitting shows either whole.
TEST_F(PictureTest, FitToWindowShowsTheWholePicture) {
  Open(AllByteValues());
  for (const bool complete : {false, true}) {
    if (complete) Complete();
    window->SetZoom(2);
    window->Action(PictureAction::FitToWindow)->trigger();
    const QRectF picture = window->Scene()->sceneRect();
    EXPECT_TRUE(Visible().contains(picture))
        << (complete ? "complete tree" : "forest") << ": picture " << picture.width() << "x"
        << picture.height() << ", visible " << Visible().width() << "x" << Visible().height();
    EXPECT_LT(window->Zoom(), 1);
  }
}

TEST_F(PictureTest, FitToWindowEnlargesASmallPictureOnlySoFar) {
  // Tall enough for one leaf at 800 % under two rows of tools.
  window->resize(1000, 900);
  Open(std::string(3, 'x'));
  // A view with room for more than eight times the one-leaf picture.
  window->resize(1000, 900);
  window->layout()->activate();
  ASSERT_GT(window->View()->viewport()->height(), 9 * window->Scene()->sceneRect().height());
  window->FitToWindow();
  EXPECT_DOUBLE_EQ(window->Zoom(), 8);
}

}  // namespace
