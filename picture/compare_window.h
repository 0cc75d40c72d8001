// The 比較 window: the same counts built two ways, side by side. On the
// left the tool's own tree (the sort rule); on the right the two-queue
// method with leaves or parents first on equal counts, the canonical code
// of an optimal length-limited code drawn as a tree, or the tool's own tree
// of the same text counted in the other unit (its characters for a forest
// of bytes, its bytes for one of characters). Each is a pane drawn as the
// picture window draws, with its own steps, zoom, orientation, find and
// fold; a table lists every symbol's code length in each and the two totals.
#pragma once

#include <QWidget>
#include <memory>

#include "model/forest.h"
#include "picture/compare_way.h"

class QTableWidget;
class ComparePane;
class CompareWindowPrivate;

class CompareWindow : public QWidget {
 public:
  explicit CompareWindow(QWidget* parent = nullptr);
  ~CompareWindow() override;

  // Builds both trees from the census of `forest` (its leaves as counted;
  // the forest itself is not changed) and redraws. An empty forest empties
  // the window. The text's census in the other unit is `otherUnit`'s (a
  // census of the same text, the other unit's symbols), or missing for the
  // reason `why`: the choice kOtherUnit is then disabled and says why.
  void ShowCensus(const Forest& forest, NoOtherUnit why = NoOtherUnit::kNotCounted);
  void ShowCensus(const Forest& forest, const Forest& otherUnit);
  void SetSourceName(const QString& name);

  // The second way, and the limit for kLengthLimit (clamped to the range
  // that works, from the least up to the sort tree's longest code).
  void SetSecondWay(CompareWay way, int maxLength = 0);

  QTableWidget* Table() const;
  // The read-only line that states the two totals and what they mean.
  QString TotalsText() const;
  // The two panes, each with its own steps, zoom, orientation and find.
  ComparePane* Left() const;
  ComparePane* Right() const;

 private:
  std::unique_ptr<CompareWindowPrivate> d;
};
