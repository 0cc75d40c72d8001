// How the picture draws its nodes and edges: the font, the size of each
// node's box, the layout's spacing, and the colours that mark the last merge.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include "layout/forest_layout.h"
#include "layout/palette.h"
#include "picture/node_text.h"

// The look of a node's shape in one of its states.
struct ShapeColours {
  QColor fill;
  QColor stroke;
  double strokeWidth = 1;
};

// `font` with a Latin font first and its own families after it: a Japanese
// font draws the backslash as a yen sign, which a node or information line
// must not do; Japanese characters still come from the font after it.
QFont LatinFirst(const QFont& font);

class NodeStyle {
 public:
  // Room kept around each box for the selection outline; the layout's gaps
  // are larger, so outlines of neighbours never meet.
  static constexpr double kSelectionMargin = 4;

  // How leaves are labelled: as the listing names them (the window), or
  // as a pupil knows them (a worksheet's key).
  enum class Labels { kListing, kPupil };

  // Draws with `font` at the size in pixels it has on the screen, so that
  // the picture looks the same on any device.
  explicit NodeStyle(const QFont& font, Labels labels = Labels::kListing);

  const QFont& Font() const { return font_; }
  double LineHeight() const { return lineHeight_; }
  // Every box has this height, leaves and parents alike, so the levels of
  // every forest are equally far apart and a subtree keeps its shape from
  // one step to the next.
  double BoxHeight() const { return boxHeight_; }

  // The box `node` needs for its two lines (BoxLinesOf) in Font(), with room
  // around them; a parent's box is a capsule with round ends, wider than a
  // leaf's rectangle for the same text. Looks only at the node's own byte
  // value, count and being a parent, never at its path, so a node keeps its
  // size wherever a merge puts it.
  BoxSize SizeOf(const SnapshotNode& node) const;
  // The two lines inside `node`'s box, by the style's labels.
  BoxLines LinesOf(const SnapshotNode& node) const;

  // The layout's spacing, with rows of trees at most `rowWidth` wide.
  LayoutOptions Options(double rowWidth) const;

  // Leaves blue, parents grey (roots with a stronger outline), the parent
  // of the last merge amber and its two children light amber.
  static ShapeColours ColoursOf(bool leaf, bool root, bool newest, bool merged);
  // A node on the highlighted path from a root to a leaf (green outline),
  // and the node a walk is at (filled green), drawn over the colours above.
  static ShapeColours PathColours() {
    return {QColor(0xd8, 0xf3, 0xdc), QColor(0x1b, 0x7a, 0x3a), 3};
  }
  static ShapeColours WalkColours() {
    return {QColor(0x4c, 0xc2, 0x6a), QColor(0x0d, 0x4d, 0x22), 4};
  }
  // A root picked for a prediction (violet), and the two roots of least
  // counts shown after a wrong one (red).
  static ShapeColours PickColours() {
    return {QColor(0xe8, 0xdc, 0xfa), QColor(0x5b, 0x2a, 0x9e), 4};
  }
  static ShapeColours AnswerColours() {
    return {QColor(0xfd, 0xde, 0xdc), QColor(0xb3, 0x1b, 0x1b), 4};
  }
  // All from layout/palette.h, which the SVG and DOT writers use too.
  static QColor TextColour() { return QColor(QLatin1String(kTextColour)); }
  static QColor SelectionColour() { return QColor(QLatin1String(kSelectionColour)); }
  static QColor EdgeColour(bool lastMerge) { return QColor(QLatin1String(EdgePalette(lastMerge))); }
  static double EdgeWidth(bool lastMerge) { return EdgeWidthOf(lastMerge); }
  static QColor BitColour() { return QColor(QLatin1String(kBitColour)); }

 private:
  double TextWidth(const QString& text) const;

  QFont font_;
  Labels labels_;
  QFontMetricsF metrics_;
  double lineHeight_;
  double boxHeight_;
  double parentKindWidth_;
  // Text widths measured so far: a forest repeats few distinct texts, and
  // measuring is the costly part of sizing a box.
  mutable QHash<QString, double> widths_;
};
