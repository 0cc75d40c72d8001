/*
 * Draws one parent-child edge as a bent line with its bit beside the last piece. The constructor
 * computes the line, the bit's rectangle and the bounds once, from two laid-out boxes; after that
 * only the highlight flag changes. paint() reads those stored shapes and picks colour and width
 * from the flag and the last-merge mark.
 */
#include "picture/edge_item.h"

#include <QFontMetricsF>
#include <QPainter>

#include "picture/node_style.h"

EdgeItem::EdgeItem(const NodeBox& parent, const NodeBox& child, char bit, bool lastMerge,
                   const QFont& font, int parentSlot, int childSlot, Orientation orientation,
                   double elbow)
    : font_(font),
      bit_(bit),
      lastMerge_(lastMerge),
      parentSlot_(parentSlot),
      childSlot_(childSlot) {
  // Set before the metrics are taken, so the bit is measured in the same bold font paint() draws
  // it with.
  font_.setBold(true);
  const QFontMetricsF metrics(font_);
  const QSizeF size(metrics.horizontalAdvance(QLatin1Char(bit)) + 2, metrics.height());
  const double gap = 3;
  if (orientation == Orientation::kDown) {
    const double middle = (parent.Bottom() + child.Top()) / 2;
    line_ << QPointF(parent.x, parent.Bottom()) << QPointF(parent.x, middle)
          << QPointF(child.x, middle) << QPointF(child.x, child.Top());
    // The bit sits in the middle of the last, vertical piece, a little aside.
    const double x = bit == '0' ? child.x - gap - size.width() : child.x + gap;
    bitRect_ = QRectF(QPointF(x, (middle + child.Top()) / 2 - size.height() / 2), size);
  } else {
    line_ << QPointF(parent.Right(), parent.y) << QPointF(elbow, parent.y)
          << QPointF(elbow, child.y) << QPointF(child.Left(), child.y);
    // The bit sits over or under the middle of the last, horizontal piece.
    const double x = (elbow + child.Left()) / 2 - size.width() / 2;
    // With child.y 50 and a height of 12, a 0 gets y 36.5 and ends at 48.5, while a 1 starts at
    // 51.5.
    const double y = bit == '0' ? child.y - gap / 2 - size.height() : child.y + gap / 2;
    bitRect_ = QRectF(QPointF(x, y), size);
  }

  const double pen = NodeStyle::EdgeWidth(lastMerge);
  // A stroke reaches half its width past the line, so this margin holds the 2.4 highlight stroke
  // as long as EdgeWidth is at least 1.2.
  bounds_ = line_.boundingRect().adjusted(-pen, -pen, pen, pen).united(bitRect_);
  setAcceptedMouseButtons(Qt::NoButton);
}

void EdgeItem::SetHighlighted(bool on) {
  if (on == highlighted_) return;
  highlighted_ = on;
  // A repaint is enough: bounds_ doesn't depend on the highlight, so prepareGeometryChange() isn't
  // needed.
  update();
}

void EdgeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                     QWidget* /*widget*/) {
  painter->setRenderHint(QPainter::Antialiasing);
  const QColor colour =
      highlighted_ ? NodeStyle::PathColours().stroke : NodeStyle::EdgeColour(lastMerge_);
  const double width = highlighted_ ? 2.4 : NodeStyle::EdgeWidth(lastMerge_);
  painter->setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter->drawPolyline(line_);
  painter->setPen(NodeStyle::BitColour());
  painter->setFont(font_);
  painter->drawText(bitRect_, Qt::AlignCenter, QString(QLatin1Char(bit_)));
}
