#include "picture/picture_view.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "picture/node_item.h"

PictureView::PictureView(QWidget* parent) : QGraphicsView(parent) {
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  setBackgroundBrush(Qt::white);
  setTransformationAnchor(AnchorViewCenter);
  setDragMode(NoDrag);
  // Every command draws the whole scene anew, so the whole viewport is
  // painted anyway; painting it once, when the event loop gets to it, is
  // cheaper than letting each scroll to the last merge paint at once.
  setViewportUpdateMode(FullViewportUpdate);
  // Ctrl+wheel zooms about the point under the mouse, which the view learns
  // from the mouse's moves.
  viewport()->setMouseTracking(true);
}

QRectF PictureView::VisibleSceneRect() const {
  return mapToScene(viewport()->rect()).boundingRect();
}

void PictureView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QGraphicsView::wheelEvent(event);
    return;
  }
  // One notch (120 eighths of a degree) zooms by 15 %; touchpads send less.
  const double notches = event->angleDelta().y() / 120.0;
  if (notches != 0 && onWheelZoom) {
    setTransformationAnchor(AnchorUnderMouse);
    onWheelZoom(std::pow(1.15, notches));
    setTransformationAnchor(AnchorViewCenter);
  }
  event->accept();
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  const auto* node = qgraphicsitem_cast<NodeItem*>(itemAt(event->pos()));
  if (event->button() == Qt::LeftButton && node == nullptr) {
    panning_ = true;
    lastPan_ = event->pos();
    viewport()->setCursor(Qt::ClosedHandCursor);
    event->accept();
    return;
  }
  // The press may redraw the picture (selecting tells the main window), so
  // the slot is taken before it.
  const int slot = node != nullptr ? node->Slot() : -1;
  QGraphicsView::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && slot >= 0 && onNodeClicked) onNodeClicked(slot);
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
  if (!panning_) {
    QGraphicsView::mouseMoveEvent(event);
    return;
  }
  const QPoint moved = event->pos() - lastPan_;
  lastPan_ = event->pos();
  horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
  verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
  event->accept();
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
  if (!panning_) {
    QGraphicsView::mouseReleaseEvent(event);
    return;
  }
  panning_ = false;
  viewport()->unsetCursor();
  event->accept();
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event) {
  const auto* node = qgraphicsitem_cast<NodeItem*>(itemAt(event->pos()));
  if (event->button() == Qt::LeftButton && node != nullptr && onNodeDoubleClicked) {
    onNodeDoubleClicked(node->Slot());
    event->accept();
    return;
  }
  QGraphicsView::mouseDoubleClickEvent(event);
}

void PictureView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  if (onResized) onResized();
}
