/*
 * Decides how a tree is laid on paper and paints it through a QPainter. The constructor lays the
 * forest out both downwards and to the right, fills one scene for each, then tries the key's area,
 * a page of its own and finally a spread over several pages at the least label size. The plan
 * chooses the scene, and sources_ holds the pieces of it to draw. PartsByPage and Draw only read
 * these results, so nothing is laid out again while drawing.
 */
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

// The first part covers `room`, each further one only `room - overlap` more: length 250, room 100
// and overlap 20 give 1 + ceil(150 / 80) = 3. The divisor is kept at 1 or more for an overlap that
// uses up the room.
int PartsAlong(double length, double room, double overlap) {
  if (length <= room) return 1;
  return 1 + static_cast<int>(std::ceil((length - room) / std::max(1.0, room - overlap)));
}

}  // namespace

KeyTree::KeyTree(const ForestSnapshot& complete, QSizeF keyArea, QSizeF pageArea, int resolution)
    : style_(LatinFirst(QGuiApplication::font()), NodeStyle::Labels::kPupil),
      pageHeight_(pageArea.height()) {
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
      // Strictly greater, so a tie keeps the tree growing downwards.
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
  if (plan_.labelPoints < kLeastKeyLabelPoints) plan_ = planIn(pageArea, true);
  if (plan_.labelPoints >= kLeastKeyLabelPoints) {
    const ForestLayout& layout = layouts_[plan_.orientation == Orientation::kDown ? 0 : 1];
    sources_.emplace_back(0, 0, layout.width, layout.height);
    return;
  }
  // Spread at the least size over as few pages as either way needs.
  const double scale = kLeastKeyLabelPoints * resolution / 72.0 / style_.Font().pixelSize();
  int fewest = 0;
  for (int i = 0; i < 2; ++i) {
    const ForestLayout& layout = layouts_[i];
    const int columns = PartsAlong(layout.width * scale, pageArea.width(), overlapX_ * scale);
    const int rows = PartsAlong(layout.height * scale, pageArea.height(), overlapY_ * scale);
    // This counts the whole grid, including pieces dropped below for holding no node.
    if (fewest == 0 || columns * rows < fewest) {
      fewest = columns * rows;
      plan_.orientation = ways[i];
      plan_.columns = columns;
      plan_.rows = rows;
    }
  }
  plan_.scale = scale;
  plan_.labelPoints = PointsAt(scale, style_, resolution);
  plan_.ownPages = true;
  const ForestLayout& layout = layouts_[plan_.orientation == Orientation::kDown ? 0 : 1];
  const double wide = std::min(layout.width, pageArea.width() / scale);
  const double high = std::min(layout.height, pageArea.height() / scale);
  for (int row = 0; row < plan_.rows; ++row) {
    for (int column = 0; column < plan_.columns; ++column) {
      // Neighbours start one overlap less than a piece apart, and the last is pulled back to the
      // picture's edge: width 250, pieces of 100 and overlap 20 start at 0, 80 and 150, not 160.
      const QRectF source(std::max(0.0, std::min(layout.width - wide, column * (wide - overlapX_))),
                          std::max(0.0, std::min(layout.height - high, row * (high - overlapY_))),
                          wide, high);
      // A deep tree runs across the pages diagonally: a piece without a
      // node would be an empty page.
      const bool holdsNode =
          std::any_of(layout.boxes.begin(), layout.boxes.end(), [&source](const NodeBox& box) {
            return source.intersects(QRectF(box.Left(), box.Top(), box.width, box.height));
          });
      if (holdsNode) sources_.push_back(source);
    }
  }
}

std::vector<std::vector<int>> KeyTree::PartsByPage(double gap) const {
  std::vector<std::vector<int>> pages;
  double used = 0;
  for (int part = 0; part < Parts(); ++part) {
    const double height = sources_[static_cast<std::size_t>(part)].height() * plan_.scale;
    // The tolerance absorbs rounding, so a part that exactly fills the rest still fits. With a
    // page of 100, a gap of 10 and parts of 40, two take 90 and the third opens a new page.
    if (pages.empty() || used + gap + height > pageHeight_ + 1e-6) {
      pages.emplace_back();
      used = height;
    } else {
      used += gap + height;
    }
    pages.back().push_back(part);
  }
  return pages;
}

double KeyTree::Draw(QPainter& painter, const QRectF& area, int part) const {
  const int way = plan_.orientation == Orientation::kDown ? 0 : 1;
  const double s = plan_.scale;
  const QRectF& source = sources_[static_cast<std::size_t>(part)];
  const QRectF target(area.left() + std::max(0.0, area.width() - source.width() * s) / 2,
                      area.top(), source.width() * s, source.height() * s);
  painter.save();
  // Boxes cut by the piece's edge must not paint beyond it; the save and restore keep this clip
  // from the caller's later drawing.
  painter.setClipRect(target);
  scenes_[way].render(&painter, target, source);
  painter.restore();
  return target.height();
}
