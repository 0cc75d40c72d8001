// One node of the picture: its box (a rectangle for a leaf, a capsule for a
// parent) with two lines of text, marked when the last merge made or joined
// it, outlined when selected.
#pragma once

#include <QGraphicsItem>

#include "layout/forest_layout.h"
#include "picture/node_text.h"

class NodeStyle;

class NodeItem : public QGraphicsItem {
 public:
  enum { Type = UserType + 1 };

  // Places the item at the box's centre. `style` must outlive the item.
  NodeItem(const SnapshotNode& node, const NodeBox& box, const NodeStyle& style);

  int type() const override { return Type; }
  // The box with room for the selection outline around it.
  QRectF boundingRect() const override;
  // The box's own shape: only clicks on it select the node.
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  // Marks on top of the node's own colours (NodeStyle::PathColours,
  // WalkColours, PickColours and AnswerColours): a root picked for a
  // prediction, and the two roots of least counts shown as the answer.
  // kWalk wins over kAnswer, kAnswer over kPicked, kPicked over kPath.
  enum Highlight { kNone = 0, kPath = 1, kWalk = 2, kPicked = 4, kAnswer = 8 };
  void SetHighlight(int highlight);
  int HighlightOf() const { return highlight_; }

  int Slot() const { return slot_; }
  bool IsLeaf() const { return leaf_; }
  bool IsNewest() const { return newest_; }
  bool IsMerged() const { return merged_; }
  const BoxLines& Lines() const { return lines_; }
  // Shows the node as a folded subtree: its first line becomes the number
  // of leaves below it ("葉 12"), and a second outline behind the box marks
  // that more is hidden. The count line stays: it is their total count.
  void SetFolded(int leaves);
  bool IsFolded() const { return folded_; }
  // The box in scene coordinates, without the selection room.
  QRectF SceneBox() const { return box_.translated(pos()); }

 protected:
  // One node at a time is selected: Ctrl+click selects like a plain click
  // instead of adding to the selection.
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  QPainterPath Outline(const QRectF& rect) const;

  const NodeStyle& style_;
  QRectF box_;  // Centred on the item's position.
  BoxLines lines_;
  int slot_;
  bool leaf_;
  bool root_;
  bool newest_;
  bool merged_;
  int highlight_ = kNone;
  bool folded_ = false;
};
