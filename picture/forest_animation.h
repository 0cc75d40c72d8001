// The picture's move from one step to the next: the nodes glide from the
// places they had on screen to their places in the new layout, a node that
// was not drawn before fades in, and the edges follow their nodes.
//
// Only places are interpolated: the targets are the items' own positions,
// which the layout gave them, so the picture always ends exactly as a
// picture drawn without animation.
#pragma once

#include <QHash>
#include <QPointF>
#include <QVariantAnimation>
#include <functional>
#include <vector>

#include "picture/forest_scene.h"

class EdgeItem;
class NodeItem;

class ForestAnimation {
 public:
  // The time a step takes when nothing asks for less.
  static constexpr int kDurationMs = 300;

  // Where each node is on screen now, by NodePool slot.
  using Places = QHash<int, QPointF>;
  static Places PlacesOf(const ForestItems& items);

  ForestAnimation();
  ForestAnimation(const ForestAnimation&) = delete;
  ForestAnimation& operator=(const ForestAnimation&) = delete;
  // Leaves the items as they are: they may be gone already.
  ~ForestAnimation();

  // REQUIRES: every item of `items` stands at its target, and stays alive
  // until Abandon() or Finish() is called or the animation has ended.
  //
  // Moves the nodes whose slots `from` holds from there to their targets,
  // and fades the others in, over `durationMs`. An edge between two moving
  // nodes is carried along with them; an edge that touches a node fading in
  // fades in as the move ends. Returns false, leaving everything at its
  // target, when no node of `items` is in `from` (another forest: nothing
  // to move from).
  bool Start(const ForestItems& items, const Places& from, int durationMs);
  // Puts every item at its target at once, and stops.
  void Finish();
  // Stops without touching the items, for when they are about to go.
  void Abandon();
  bool Running() const;

  // Places every item for `progress` (0: where the move starts, 1: the
  // targets), already eased: one frame of the move.
  void SetProgress(double progress);

  // Called when the move has reached its targets by itself.
  std::function<void()> onFinished;

 private:
  struct Node {
    NodeItem* item;
    QPointF from;
    QPointF to;
    bool fades;  // Not drawn before: fades in at its target.
  };
  struct Edge {
    EdgeItem* item;
    int parent;  // Indexes into nodes_.
    int child;
    bool fades;
  };

  QVariantAnimation animation_;
  std::vector<Node> nodes_;
  std::vector<Edge> edges_;
};
