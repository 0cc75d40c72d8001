#include "picture/pdf_table.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "picture/node_style.h"

namespace {

constexpr double kShortestRowMm = 4.2;
constexpr double kLongestRowMm = 8;
constexpr double kBandGapMm = 4;

void DrawBand(QPainter& painter, const QRectF& band, const PageTable& table, std::size_t first,
              std::size_t count, double rowHeight) {
  double total = 0;
  for (const double w : table.widths) total += w;
  std::vector<double> left;
  double x = band.left();
  for (const double w : table.widths) {
    left.push_back(x);
    x += band.width() * w / total;
  }
  left.push_back(band.right());
  // Text about half the row's height, in points.
  QFont font = LatinFirst(QGuiApplication::font());
  font.setPointSizeF(rowHeight * 72.0 / table.resolution * 0.5);
  const double inset = table.resolution / 25.4;
  painter.setPen(QPen(Qt::black, table.resolution / 25.4 * 0.2));
  const auto drawRow = [&](double top, const QStringList& cells, bool header) {
    font.setBold(header);
    painter.setFont(font);
    if (header) {
      painter.fillRect(QRectF(band.left(), top, band.width(), rowHeight), QColor(235, 235, 235));
    }
    for (std::size_t c = 0; c + 1 < left.size(); ++c) {
      const QRectF cell(left[c], top, left[c + 1] - left[c], rowHeight);
      painter.drawRect(cell);
      if (c < static_cast<std::size_t>(cells.size())) {
        painter.drawText(cell.adjusted(inset, 0, -inset, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         cells[static_cast<qsizetype>(c)]);
      }
    }
  };
  drawRow(band.top(), table.headers, true);
  for (std::size_t r = 0; r < count; ++r) {
    drawRow(band.top() + rowHeight * static_cast<double>(r + 1), table.rows[first + r], false);
  }
}

}  // namespace

TablePart DrawTablePart(QPainter& painter, const QRectF& area, const PageTable& table,
                        std::size_t first) {
  const double mm = table.resolution / 25.4;
  const std::size_t remaining = table.rows.size() - std::min(first, table.rows.size());
  if (remaining == 0) return {table.rows.size(), 0};
  const double shortest = kShortestRowMm * mm;
  const double longest = kLongestRowMm * mm;
  const double gap = kBandGapMm * mm;
  // Rows of a band at the shortest height, and bands that fit the width.
  const auto perBandAtMost =
      static_cast<std::size_t>(std::max(1.0, std::floor(area.height() / shortest) - 1));
  const auto bandsFit = static_cast<std::size_t>(
      std::max(1.0, std::floor((area.width() + gap) / (table.minBandWidth + gap))));
  const std::size_t bandsNeeded = (remaining + perBandAtMost - 1) / perBandAtMost;
  std::size_t bands = std::min(bandsNeeded, bandsFit);
  std::size_t drawn = std::min(remaining, bands * perBandAtMost);
  if (drawn < remaining) {
    // The rest goes on further pages, which hold at least as many: the
    // rows are shared evenly among the pages needed, so that no page is
    // left with a lone row or two.
    const std::size_t capacity = drawn;
    const std::size_t pages = (remaining + capacity - 1) / capacity;
    drawn = (remaining + pages - 1) / pages;
    bands = std::min(bands, (drawn + perBandAtMost - 1) / perBandAtMost);
  }
  const std::size_t perBand = (drawn + bands - 1) / bands;
  const double rowHeight =
      std::clamp(area.height() / static_cast<double>(perBand + 1), shortest, longest);
  const double bandWidth =
      (area.width() - gap * static_cast<double>(bands - 1)) / static_cast<double>(bands);
  for (std::size_t b = 0; b < bands; ++b) {
    const std::size_t from = first + b * perBand;
    const std::size_t to = std::min(first + drawn, from + perBand);
    if (from >= to) break;
    const QRectF band(area.left() + static_cast<double>(b) * (bandWidth + gap), area.top(),
                      bands == 1 ? area.width() : bandWidth, area.height());
    DrawBand(painter, band, table, from, to - from, rowHeight);
  }
  return {first + drawn, rowHeight * static_cast<double>(perBand + 1)};
}
