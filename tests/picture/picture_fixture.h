// The picture window on a model opened from given bytes, shown offscreen at
// a fixed size, with its calls to the main window recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/forest.h"
#include "model/history.h"
#include "picture/picture_window.h"

class EdgeItem;
class NodeItem;

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens `bytes` as the Open command does and shows the forest.
  void Open(const std::string& bytes);
  // `clicks` Generate clicks in step mode, then shows the forest.
  void Step(int clicks);
  // One Generate click without step mode, then shows the forest.
  void Complete();

  std::vector<NodeItem*> NodeItems() const;
  std::vector<EdgeItem*> EdgeItems() const;
  // The part of the scene the view shows.
  QRectF Visible() const;

  // The model the window shows, the test's own.
  Forest forest;
  std::unique_ptr<PictureWindow> window;
  std::vector<int> selections;        // Every onNodeSelected call's slot.
  std::vector<ForestStep> stepCalls;  // Every onGoToStep call's step.
};

// Every byte value, with uneven counts (ties included) from a fixed
// pseudo-random sequence.
std::string AllByteValues();
