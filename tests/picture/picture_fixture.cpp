#include "picture_fixture.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>

#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "model/generation.h"
#include "picture/animation_setting.h"
#include "picture/edge_item.h"
#include "picture/node_item.h"
#include "tests/model/test_files.h"

void PictureTest::SetUp() {
  // Items stand at their places at once; the tests of the animation turn
  // it on.
  SetAnimationEnabled(false);
  window = std::make_unique<PictureWindow>();
  window->onNodeSelected = [this](int slot) { selections.push_back(slot); };
  window->onGoToStep = [this](ForestStep step) {
    stepCalls.push_back(step);
    return std::optional<ForestSnapshot>();
  };
  window->resize(1000, 700);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

void PictureTest::TearDown() { window.reset(); }

void PictureTest::Open(const std::string& bytes) {
  OpenBytes(forest, bytes);
  window->ShowForest(TakeSnapshot(forest));
}

void PictureTest::Step(int clicks) {
  for (int i = 0; i < clicks; ++i) ClickGenerate(forest, true);
  window->ShowForest(TakeSnapshot(forest));
}

void PictureTest::Complete() {
  ClickGenerate(forest, false);
  window->ShowForest(TakeSnapshot(forest));
}

std::vector<NodeItem*> PictureTest::NodeItems() const {
  std::vector<NodeItem*> nodes;
  for (QGraphicsItem* item : window->Scene()->items()) {
    if (auto* node = qgraphicsitem_cast<NodeItem*>(item)) nodes.push_back(node);
  }
  return nodes;
}

std::vector<EdgeItem*> PictureTest::EdgeItems() const {
  std::vector<EdgeItem*> edges;
  for (QGraphicsItem* item : window->Scene()->items()) {
    if (auto* edge = qgraphicsitem_cast<EdgeItem*>(item)) edges.push_back(edge);
  }
  return edges;
}

QRectF PictureTest::Visible() const {
  const QGraphicsView* view = window->View();
  return view->mapToScene(view->viewport()->rect()).boundingRect();
}

std::string AllByteValues() {
  std::vector<std::pair<int, int>> counts;
  unsigned state = 2024;
  for (int v = 0; v < 256; ++v) {
    state = state * 1103515245u + 12345u;
    counts.emplace_back(v, 1 + static_cast<int>((state >> 16) % 120));
  }
  return BytesWithCounts(counts);
}
