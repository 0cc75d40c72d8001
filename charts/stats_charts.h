// The four charts of the 統計 window, drawn with Qt Charts from the records
// of model/chart_figures. Each returns a new chart that the caller owns.
#pragma once

#include <QString>
#include <cstddef>
#include <vector>

#include "model/chart_figures.h"

class QChart;

// A block size as the block size menu and the chart titles name it:
// "64 KiB", "16 MiB", "64 バイト".
QString BlockSizeText(std::size_t size);

// One bar per symbol, in the order given.
QChart* CountsChart(const std::vector<SymbolFigure>& symbols);
// The tree's and the limited code's symbols per length, side by side; a
// chart with its title only unless lengths.state is kShown.
QChart* LengthsChart(const LengthChart& lengths, int limit);
// The extra bits in percent per limit, the chosen limit marked; a chart
// with its title only when there are no costs.
QChart* LimitsChart(const LimitChart& limits);
// The entropy of each block as steps along the offset, with the whole
// source's entropy as a line; `message` names the source a message.
QChart* BlocksChart(const BlockSeries& series, bool message);
