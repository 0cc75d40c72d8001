// The 比較 window: the same counts built two ways, side by side. On the
// left the tool's own tree (the sort rule); on the right the two-queue
// method with leaves or parents first on equal counts, or the canonical code
// of an optimal length-limited code drawn as a tree. Both are drawn as the
// picture window draws, with its zoom, find and fold; a table lists every
// symbol's code length in each and the two totals.
#pragma once

#include <QWidget>
#include <memory>

#include "model/forest.h"

class QTableWidget;
class PictureWindow;
class CompareWindowPrivate;

enum class CompareWay {
  kLeavesFirst,   // two queues, leaves first on equal counts
  kParentsFirst,  // two queues, parents first on equal counts
  kLengthLimit,   // the canonical code of the optimal code of lengths <= L
};

class CompareWindow : public QWidget {
 public:
  explicit CompareWindow(QWidget* parent = nullptr);
  ~CompareWindow() override;

  // Builds both trees from the census of `forest` (its leaves as counted;
  // the forest itself is not changed) and redraws. An empty forest empties
  // the window.
  void ShowCensus(const Forest& forest);
  void SetSourceName(const QString& name);

  // The second way, and the limit for kLengthLimit (clamped to the range
  // that works, from the least up to the sort tree's longest code).
  void SetSecondWay(CompareWay way, int maxLength = 0);

  QTableWidget* Table() const;
  // The read-only line that states the two totals and what they mean.
  QString TotalsText() const;
  PictureWindow* Left() const;
  PictureWindow* Right() const;

 private:
  std::unique_ptr<CompareWindowPrivate> d;
};
