// The answer key's tree on paper, its labels never smaller than a pupil
// can read: turned sideways when that draws it larger, on a page of its
// own when the key's page leaves too little room, and spread over several
// pages when one page would draw it too small.
#pragma once

#include <QGraphicsScene>
#include <QRectF>
#include <QSizeF>
#include <cstddef>
#include <vector>

#include "layout/forest_layout.h"
#include "model/forest_snapshot.h"
#include "picture/node_style.h"

class QPainter;

// The labels' least size on paper, in points.
inline constexpr double kLeastKeyLabelPoints = 7;
// The most leaves whose tree the key draws; above, it gives the table only.
inline constexpr std::size_t kMostKeyTreeLeaves = 64;

struct KeyTreePlan {
  Orientation orientation = Orientation::kDown;
  double scale = 1;        // Device units per unit of the picture.
  double labelPoints = 0;  // The size of the picture's text on paper (one font for all).
  bool ownPages = false;   // Not in the key page's area but on pages of its own.
  int columns = 1;         // Parts across and down, each a page of its own;
  int rows = 1;            // those that hold no node are left out.
};

class KeyTree {
 public:
  // REQUIRES: `complete` is one tree of at most kMostKeyTreeLeaves leaves.
  // `keyArea` is the room on the key's page, `pageArea` that of a page of
  // its own, both in device units of `resolution` dots per inch.
  KeyTree(const ForestSnapshot& complete, QSizeF keyArea, QSizeF pageArea, int resolution);
  KeyTree(const KeyTree&) = delete;
  KeyTree& operator=(const KeyTree&) = delete;

  const KeyTreePlan& Plan() const { return plan_; }
  // The number of parts to draw: 1 when it fits one area, else those of
  // the columns × rows that hold some node.
  int Parts() const { return static_cast<int>(sources_.size()); }
  // The parts on each page of their own, `gap` apart down the page: as
  // many one under the other as the page's room holds (a tree cut into
  // columns that are low enough shares a page), at least one a page.
  std::vector<std::vector<int>> PartsByPage(double gap) const;
  // Draws part `part` (row by row) at the plan's scale, from the top left
  // of `area`, centred across when it is narrower; returns its height.
  double Draw(QPainter& painter, const QRectF& area, int part) const;

 private:
  NodeStyle style_;
  ForestLayout layouts_[2];
  // Mutable: render() builds a scene's index on first use, and drawing
  // changes nothing else.
  mutable QGraphicsScene scenes_[2];
  KeyTreePlan plan_;
  std::vector<QRectF> sources_;  // Per part, the piece of the picture it shows.
  double pageHeight_ = 0;        // The room of a page of its own.
  double overlapX_ = 0;          // Picture units that neighbouring parts share,
  double overlapY_ = 0;          // so that a box cut by one part's edge is whole in the next.
};
