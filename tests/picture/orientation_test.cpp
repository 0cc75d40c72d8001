// The right orientation in the window: the action 横向き, remembered for the
// next window, and the complete tree of every byte value fitted to the width
// of a large window with every label readable.
#include <QAction>
#include <QFontMetricsF>
#include <QGraphicsView>
#include <QScrollBar>
#include <QSettings>

#include "model/forest.h"
#include "picture/edge_item.h"
#include "picture/node_item.h"
#include "picture_fixture.h"

namespace {

class OrientationTest : public PictureTest {
 protected:
  void SetUp() override {
    QSettings().remove(QStringLiteral("picture/orientation"));
    PictureTest::SetUp();
  }
  void TearDown() override {
    PictureTest::TearDown();
    QSettings().remove(QStringLiteral("picture/orientation"));
  }
};

TEST_F(OrientationTest, LandscapeActionTurnsTheTreeAndIsRemembered) {
  QAction* landscape = window->Action(PictureAction::Landscape);
  ASSERT_TRUE(landscape->isCheckable());
  EXPECT_FALSE(landscape->isChecked());
  Open("abracadabra");
  Complete();
  landscape->trigger();
  EXPECT_EQ(window->LayoutOrientation(), Orientation::kRight);
  // The root on the left, each 0-child above its 1-child, one column right
  // of the parent; the edges leave the parent's right side.
  for (const EdgeItem* edge : EdgeItems()) {
    const QRectF parent = window->ItemOfSlot(edge->ParentSlot())->SceneBox();
    const QRectF child = window->ItemOfSlot(edge->ChildSlot())->SceneBox();
    EXPECT_GT(child.left(), parent.right());
    const HuffNode& node = forest.NodePool[static_cast<std::size_t>(edge->ParentSlot())];
    const QRectF zero =
        window->ItemOfSlot(static_cast<int>(node.left - forest.NodePool.data()))->SceneBox();
    const QRectF one =
        window->ItemOfSlot(static_cast<int>(node.right - forest.NodePool.data()))->SceneBox();
    EXPECT_LT(zero.bottom(), one.top());
    EXPECT_NEAR(parent.center().y(), (zero.center().y() + one.center().y()) / 2, 1e-6);
  }

  PictureWindow next;
  EXPECT_TRUE(next.Action(PictureAction::Landscape)->isChecked());
  EXPECT_EQ(next.LayoutOrientation(), Orientation::kRight);
  landscape->trigger();
  EXPECT_EQ(window->LayoutOrientation(), Orientation::kDown);
  PictureWindow third;
  EXPECT_FALSE(third.Action(PictureAction::Landscape)->isChecked());
}

// Every label is drawn in the window's font at the view's zoom: at least
// 9 px high once the picture's width fills a 1600 x 1000 window.
TEST_F(OrientationTest, CompleteTreeOfEveryValueFitsTheWidthReadably) {
  window->resize(1600, 1000);
  Open(AllByteValues());
  Complete();
  window->SetOrientation(Orientation::kRight);
  window->Action(PictureAction::FitToWidth)->trigger();
  const double labelHeight = QFontMetricsF(window->font()).height() * window->Zoom();
  EXPECT_GE(labelHeight, 9.0) << "zoom " << window->Zoom();
  EXPECT_EQ(window->View()->horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(window->View()->verticalScrollBar()->maximum(), 0);
  std::printf("label height at fit to width: %.2f px (zoom %.3f, picture %.0f x %.0f)\n",
              labelHeight, window->Zoom(), window->Scene()->sceneRect().width(),
              window->Scene()->sceneRect().height());
}

}  // namespace
