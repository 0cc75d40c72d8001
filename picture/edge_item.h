// One parent-child edge of the picture: a line from the bottom of the
// parent's box down, across and down into the top of the child's, with its
// bit, "0" or "1", beside the last piece (left of a 0-edge, right of a
// 1-edge), next to the child it leads to.
#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QPolygonF>

#include "layout/forest_layout.h"

class EdgeItem : public QGraphicsItem {
 public:
  enum { Type = UserType + 2 };

  // `bit` is '0' or '1'; `lastMerge` marks the edges from the parent the
  // last merge made. The boxes are in scene coordinates. Laid out to the
  // right, the line runs from the middle of the parent's right side across
  // to x = `elbow`, up or down, and into the middle of the child's left
  // side, with the bit above a 0-edge's last piece and below a 1-edge's.
  EdgeItem(const NodeBox& parent, const NodeBox& child, char bit, bool lastMerge, const QFont& font,
           int parentSlot, int childSlot, Orientation orientation = Orientation::kDown,
           double elbow = 0);

  int type() const override { return Type; }
  QRectF boundingRect() const override { return bounds_; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  // Drawn in the path's colour (NodeStyle::PathColours), a little thicker,
  // while on a highlighted path; within the bounds an edge always has.
  void SetHighlighted(bool on);
  bool IsHighlighted() const { return highlighted_; }

  char Bit() const { return bit_; }
  bool IsLastMerge() const { return lastMerge_; }
  int ParentSlot() const { return parentSlot_; }
  int ChildSlot() const { return childSlot_; }
  // Where the bit is written, in scene coordinates.
  QRectF BitRect() const { return bitRect_; }

 private:
  QPolygonF line_;
  QRectF bitRect_;
  QRectF bounds_;
  QFont font_;
  char bit_;
  bool lastMerge_;
  int parentSlot_;
  int childSlot_;
  bool highlighted_ = false;
};
