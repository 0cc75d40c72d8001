#include "picture/node_style.h"

#include <QFontInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "layout/palette.h"
#include "picture/node_text.h"

namespace {

constexpr double kHorizontalPadding = 7;
constexpr double kVerticalPadding = 4;

}  // namespace

namespace {

// The font sized in pixels, that is in scene units: a font sized in points
// would grow with the resolution of the device the scene is drawn on, and a
// printer's 1200 dots per inch would draw every label twelve times too large
// for its box.
QFont InSceneUnits(const QFont& font) {
  QFont scaled = font;
  scaled.setPixelSize(QFontInfo(font).pixelSize());
  return scaled;
}

}  // namespace

QFont LatinFirst(const QFont& font) {
  QFont latin = font;
  QStringList families = font.families();
  if (families.isEmpty()) families << font.family();
  families.prepend(QStringLiteral("DejaVu Sans"));
  latin.setFamilies(families);
  return latin;
}

NodeStyle::NodeStyle(const QFont& font, Labels labels)
    : font_(InSceneUnits(font)),
      labels_(labels),
      metrics_(font_),
      lineHeight_(metrics_.height()),
      boxHeight_(2 * lineHeight_ + 2 * kVerticalPadding),
      parentKindWidth_(0) {
  for (const QString& kind : ParentKindTexts()) {
    parentKindWidth_ = std::max(parentKindWidth_, TextWidth(kind));
  }
}

double NodeStyle::TextWidth(const QString& text) const {
  const auto found = widths_.constFind(text);
  if (found != widths_.constEnd()) return *found;
  const double width = metrics_.horizontalAdvance(text);
  widths_.insert(text, width);
  return width;
}

BoxLines NodeStyle::LinesOf(const SnapshotNode& node) const {
  return labels_ == Labels::kPupil ? PupilBoxLinesOf(node) : BoxLinesOf(node);
}

BoxSize NodeStyle::SizeOf(const SnapshotNode& node) const {
  const BoxLines lines = LinesOf(node);
  const double first = node.IsLeaf() ? TextWidth(lines.first) : parentKindWidth_;
  const double text = std::max(first, TextWidth(lines.count));
  if (node.IsLeaf()) return {text + 2 * kHorizontalPadding, boxHeight_};
  // A capsule's round ends have radius r = height / 2. The text's corners lie
  // a line height above and below the middle, where a round end reaches
  // only sqrt(r^2 - lineHeight^2) beyond the straight part; the ends must
  // make up the rest.
  const double r = boxHeight_ / 2;
  const double reach = std::sqrt(std::max(0.0, r * r - lineHeight_ * lineHeight_));
  return {text + 2 * (r - reach) + 2 * kHorizontalPadding, boxHeight_};
}

LayoutOptions NodeStyle::Options(double rowWidth) const {
  LayoutOptions options;
  options.nodeGap = 14;
  options.levelGap = 36;
  options.treeGap = 28;
  options.rowGap = 44;
  options.margin = 20;
  options.maxRowWidth = rowWidth;
  return options;
}

ShapeColours NodeStyle::ColoursOf(bool leaf, bool root, bool newest, bool merged) {
  const ShapePalette palette = ShapePaletteOf(leaf, root, newest, merged);
  return {QColor(QLatin1String(palette.fill)), QColor(QLatin1String(palette.stroke)),
          palette.strokeWidth};
}
