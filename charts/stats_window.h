// The 統計 window: charts of the counts and the code of the forest on view,
// each with its numbers in a table beside it, and the entropy along the
// file. It follows the source: ShowFigures redraws everything.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "model/code_figures.h"
#include "model/entropy_ladder.h"

class QTableView;
class StatsWindowPrivate;

// Where the block entropies come from: a file's ladder counted as it was
// read, whose block size the window chooses, or a message's list of a fixed
// block size (64 bytes). Neither: nothing to show.
struct StatsBlocks {
  std::shared_ptr<const EntropyLadder> ladder;
  std::shared_ptr<const BlockSeries> fixed;
};

class StatsWindow : public QWidget {
 public:
  explicit StatsWindow(QWidget* parent = nullptr);
  ~StatsWindow() override;

  // The figures of the forest on view and the blocks of its source; the
  // length charts need the complete tree and say so before it.
  void ShowFigures(const CodeFigures& figures, const StatsBlocks& blocks);
  void SetSourceName(const QString& name);

  // The tab on view, 0..3: counts, code lengths, cost of a limit, along the
  // file; and its table.
  void SetPage(int page);
  QTableView* PageTable(int page) const;

  // Export of the chart on view: as SVG or PNG, or its table as CSV.
  // Return false when the file could not be written.
  bool SaveSvg(const QString& path) const;
  bool SavePng(const QString& path) const;
  bool SaveCsv(const QString& path) const;

 private:
  std::unique_ptr<StatsWindowPrivate> d;
};
