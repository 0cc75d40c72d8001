#include "picture/node_item.h"

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include "picture/node_style.h"

namespace {

// The context of this file's texts in the translations.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(PictureWindow)
};

}  // namespace

NodeItem::NodeItem(const SnapshotNode& node, const NodeBox& box, const NodeStyle& style)
    : style_(style),
      box_(-box.width / 2, -box.height / 2, box.width, box.height),
      lines_(style.LinesOf(node)),
      slot_(node.slot),
      leaf_(node.IsLeaf()),
      root_(node.parent < 0),
      newest_(node.newest),
      merged_(node.merged) {
  setPos(box.x, box.y);
  setFlag(ItemIsSelectable);
  setZValue(1);  // Above the edges.
}

void NodeItem::SetHighlight(int highlight) {
  if (highlight == highlight_) return;
  highlight_ = highlight;
  update();
}

QRectF NodeItem::boundingRect() const {
  const double m = NodeStyle::kSelectionMargin;
  return box_.adjusted(-m, -m, m, m);
}

QPainterPath NodeItem::Outline(const QRectF& rect) const {
  QPainterPath path;
  const double radius = leaf_ ? 4 : rect.height() / 2;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

QPainterPath NodeItem::shape() const { return Outline(box_); }

void NodeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                     QWidget* /*widget*/) {
  const ShapeColours colours = (highlight_ & kWalk) != 0     ? NodeStyle::WalkColours()
                               : (highlight_ & kAnswer) != 0 ? NodeStyle::AnswerColours()
                               : (highlight_ & kPicked) != 0 ? NodeStyle::PickColours()
                               : (highlight_ & kPath) != 0
                                   ? NodeStyle::PathColours()
                                   : NodeStyle::ColoursOf(leaf_, root_, newest_, merged_);
  painter->setRenderHint(QPainter::Antialiasing);
  // The stroke lies inside the box, so that a thick one does not reach a
  // neighbour or the selection outline.
  const double inset = colours.strokeWidth / 2;
  painter->setPen(QPen(colours.stroke, colours.strokeWidth));
  painter->setBrush(colours.fill);
  if (folded_) {
    // A second box peeking out below and to the right: a stack of nodes.
    const double shift = NodeStyle::kSelectionMargin - 1;
    painter->drawPath(
        Outline(box_.adjusted(inset + shift, inset + shift, shift - inset, shift - inset)));
  }
  painter->drawPath(Outline(box_.adjusted(inset, inset, -inset, -inset)));

  painter->setPen(NodeStyle::TextColour());
  painter->setFont(style_.Font());
  const double line = style_.LineHeight();
  const QRectF firstLine(box_.left(), -line, box_.width(), line);
  const QRectF secondLine(box_.left(), 0, box_.width(), line);
  painter->drawText(firstLine, Qt::AlignCenter, lines_.first);
  painter->drawText(secondLine, Qt::AlignCenter, lines_.count);

  if (option->state & QStyle::State_Selected) {
    const double m = NodeStyle::kSelectionMargin - 1;
    painter->setPen(QPen(NodeStyle::SelectionColour(), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(Outline(box_.adjusted(-m, -m, m, m)));
  }
}

void NodeItem::SetFolded(int leaves) {
  folded_ = true;
  lines_.first = Text::tr("葉 %1").arg(leaves);
  update();
}

void NodeItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  event->setModifiers(event->modifiers() & ~Qt::ControlModifier);
  QGraphicsItem::mousePressEvent(event);
}

void NodeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  event->setModifiers(event->modifiers() & ~Qt::ControlModifier);
  QGraphicsItem::mouseReleaseEvent(event);
}
