#include "picture/forest_animation.h"

#include <QEasingCurve>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "picture/edge_item.h"
#include "picture/node_item.h"

namespace {

// An edge that fades in waits until the nodes it joins are nearly in place:
// drawn earlier, it would point where they are going, not where they are.
constexpr double kEdgeFadeStart = 0.6;

QPointF Between(const QPointF& from, const QPointF& to, double progress) {
  return from + (to - from) * progress;
}

// The scale and shift along one axis that take the edge's two ends from
// their targets to where its nodes are now; a plain shift when the targets
// do not tell the ends apart along that axis, or the ends would swap sides.
void AxisMap(double parentTo, double childTo, double parentNow, double childNow, double* scale,
             double* shift) {
  const double span = childTo - parentTo;
  const double now = childNow - parentNow;
  *scale = std::abs(span) > 1e-6 && now / span > 0 ? now / span : 1;
  *shift = *scale == 1 ? childNow - childTo : parentNow - *scale * parentTo;
}

}  // namespace

ForestAnimation::Places ForestAnimation::PlacesOf(const ForestItems& items) {
  Places places;
  places.reserve(static_cast<qsizetype>(items.nodes.size()));
  for (const NodeItem* item : items.nodes) places.insert(item->Slot(), item->pos());
  return places;
}

ForestAnimation::ForestAnimation() {
  animation_.setStartValue(0.0);
  animation_.setEndValue(1.0);
  animation_.setEasingCurve(QEasingCurve::InOutCubic);
  QObject::connect(&animation_, &QVariantAnimation::valueChanged,
                   [this](const QVariant& value) { SetProgress(value.toDouble()); });
  QObject::connect(&animation_, &QVariantAnimation::finished, [this] {
    SetProgress(1);
    nodes_.clear();
    edges_.clear();
    if (onFinished) onFinished();
  });
}

ForestAnimation::~ForestAnimation() { Abandon(); }

bool ForestAnimation::Start(const ForestItems& items, const Places& from, int durationMs) {
  Abandon();
  QHash<int, int> indexOfSlot;
  bool anyMoves = false;
  for (NodeItem* item : items.nodes) {
    const auto place = from.constFind(item->Slot());
    const bool fades = place == from.cend();
    anyMoves = anyMoves || !fades;
    indexOfSlot.insert(item->Slot(), static_cast<int>(nodes_.size()));
    nodes_.push_back({item, fades ? item->pos() : *place, item->pos(), fades});
  }
  if (!anyMoves) {
    nodes_.clear();
    return false;
  }
  for (EdgeItem* item : items.edges) {
    const int parent = indexOfSlot.value(item->ParentSlot(), -1);
    const int child = indexOfSlot.value(item->ChildSlot(), -1);
    if (parent < 0 || child < 0) continue;
    const bool fades = nodes_[static_cast<std::size_t>(parent)].fades ||
                       nodes_[static_cast<std::size_t>(child)].fades;
    edges_.push_back({item, parent, child, fades});
  }
  SetProgress(0);
  animation_.setDuration(std::max(1, durationMs));
  animation_.start();
  return true;
}

void ForestAnimation::Finish() {
  if (!Running()) return;
  animation_.stop();
  SetProgress(1);
  nodes_.clear();
  edges_.clear();
}

void ForestAnimation::Abandon() {
  animation_.stop();
  nodes_.clear();
  edges_.clear();
}

bool ForestAnimation::Running() const { return animation_.state() == QAbstractAnimation::Running; }

void ForestAnimation::SetProgress(double progress) {
  const bool end = progress >= 1;
  for (const Node& node : nodes_) {
    if (node.fades) {
      node.item->setOpacity(end ? 1 : progress);
    } else {
      node.item->setPos(end ? node.to : Between(node.from, node.to, progress));
    }
  }
  for (const Edge& edge : edges_) {
    if (end) {
      edge.item->resetTransform();
      edge.item->setOpacity(1);
      continue;
    }
    if (edge.fades) {
      edge.item->setOpacity(std::max(0.0, (progress - kEdgeFadeStart) / (1 - kEdgeFadeStart)));
    }
    // The edge was drawn between its nodes' targets: map those two points
    // onto where the nodes are now.
    const Node& parent = nodes_[static_cast<std::size_t>(edge.parent)];
    const Node& child = nodes_[static_cast<std::size_t>(edge.child)];
    const QPointF parentNow = parent.item->pos();
    const QPointF childNow = child.item->pos();
    double sx = 1;
    double dx = 0;
    double sy = 1;
    double dy = 0;
    AxisMap(parent.to.x(), child.to.x(), parentNow.x(), childNow.x(), &sx, &dx);
    AxisMap(parent.to.y(), child.to.y(), parentNow.y(), childNow.y(), &sy, &dy);
    edge.item->setTransform(QTransform(sx, 0, 0, sy, dx, dy));
  }
}
