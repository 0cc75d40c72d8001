#include "picture/key_tree.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "picture/forest_scene.h"

namespace {

double PointsAt(double scale, const NodeStyle& style, int resolution) {
  return style.Font().pixelSize() * scale * 72.0 / resolution;
}

double FitScale(const ForestLayout& layout, QSizeF area) {
  return std::min(area.width() / layout.width, area.height() / layout.height);
}

int PartsAlong(double length, double room, double overlap) {
  if (length <= room) return 1;
  return 1 + static_cast<int>(std::ceil((length - room) / std::max(1.0, room - overlap)));
}

}  // namespace

KeyTree::KeyTree(const ForestSnapshot& complete, QSizeF keyArea, QSizeF pageArea, int resolution)
    : style_(LatinFirst(QGuiApplication::font()), NodeStyle::Labels::kPupil) {
  const Orientation ways[2] = {Orientation::kDown, Orientation::kRight};
  for (int i = 0; i < 2; ++i) {
    layouts_[i] = LayOutPicture(complete, style_, 1e9, ways[i]);
    FillScene(scenes_[i], complete, layouts_[i], style_);
  }
  for (const NodeBox& box : layouts_[0].boxes) {
    overlapX_ = std::max(overlapX_, box.width + 2 * NodeStyle::kSelectionMargin);
  }
  overlapY_ = style_.BoxHeight() + 2 * NodeStyle::kSelectionMargin;
  const auto planIn = [&](QSizeF area, bool own) {
    KeyTreePlan best;
    for (int i = 0; i < 2; ++i) {
      const double scale = FitScale(layouts_[i], area);
      if (i == 0 || scale > best.scale) {
        best.orientation = ways[i];
        best.scale = scale;
      }
    }
    best.labelPoints = PointsAt(best.scale, style_, resolution);
    best.ownPages = own;
    return best;
  };
  plan_ = planIn(keyArea, false);
  if (plan_.labelPoints >= kLeastKeyLabelPoints) return;
  plan_ = planIn(pageArea, true);
  if (plan_.labelPoints >= kLeastKeyLabelPoints) return;
  // Spread at the least size over as few pages as either way needs.
  const double scale = kLeastKeyLabelPoints * resolution / 72.0 / style_.Font().pixelSize();
  int fewest = 0;
  for (int i = 0; i < 2; ++i) {
    const ForestLayout& layout = layouts_[i];
    const int columns = PartsAlong(layout.width * scale, pageArea.width(), overlapX_ * scale);
    const int rows = PartsAlong(layout.height * scale, pageArea.height(), overlapY_ * scale);
    if (fewest == 0 || columns * rows < fewest) {
      fewest = columns * rows;
      plan_.orientation = ways[i];
      plan_.columns = columns;
      plan_.rows = rows;
    }
  }
  plan_.scale = scale;
  plan_.labelPoints = PointsAt(scale, style_, resolution);
}

void KeyTree::Draw(QPainter& painter, const QRectF& area, int part) const {
  const int way = plan_.orientation == Orientation::kDown ? 0 : 1;
  const ForestLayout& layout = layouts_[way];
  const double s = plan_.scale;
  // The part's piece of the picture, in picture units.
  const double wide = std::min(layout.width, area.width() / s);
  const double high = std::min(layout.height, area.height() / s);
  const int column = part % plan_.columns;
  const int row = part / plan_.columns;
  const double left = std::min(layout.width - wide, column * (wide - overlapX_));
  const double top = std::min(layout.height - high, row * (high - overlapY_));
  const QRectF source(std::max(0.0, left), std::max(0.0, top), wide, high);
  const QRectF target(area.left() + (area.width() - wide * s) / 2, area.top(), wide * s, high * s);
  painter.save();
  painter.setClipRect(target);
  scenes_[way].render(&painter, target, source);
  painter.restore();
}
