// The graphics view of the picture window: scrolls as usual, zooms with
// Ctrl+wheel about the point under the mouse, and pans when dragged on the
// background, which (unlike a click on a node) leaves the selection alone.
#pragma once

#include <QGraphicsView>
#include <functional>

class PictureView : public QGraphicsView {
 public:
  explicit PictureView(QWidget* parent = nullptr);

  // Called with the factor a Ctrl+wheel turn asks for (above 1: closer).
  std::function<void(double factor)> onWheelZoom;
  // Called after the view changed its size.
  std::function<void()> onResized;
  // Called with the NodePool slot of a node pressed with the left button,
  // after the press has selected it.
  std::function<void(int slot)> onNodeClicked;
  // Called with the NodePool slot of a node double-clicked.
  std::function<void(int slot)> onNodeDoubleClicked;

  // The part of the scene the viewport shows.
  QRectF VisibleSceneRect() const;

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool panning_ = false;
  QPoint lastPan_;
};
