// A table drawn on a page of a document: bands of rows side by side when it
// is long, and what does not fit left for the next page.
#pragma once

#include <QStringList>
#include <cstddef>
#include <vector>

class QPainter;
class QRectF;

struct PageTable {
  QStringList headers;
  std::vector<QStringList> rows;
  std::vector<double> widths;  // Of the columns, in proportion.
  double minBandWidth = 0;     // Device units: a band is never narrower.
  int resolution = 300;        // Dots per inch of the device.
};

struct TablePart {
  std::size_t next = 0;  // The first row not drawn (rows.size(): all drawn).
  double height = 0;     // Device units taken from the area's top.
};

// Draws `table` from row `first` in `area`: rows as high as fits, between
// about 4 and 8 mm, each band under the headers; as many bands side by side
// as are needed and fit at least minBandWidth wide. Text is about half a
// row high. When the rows do not all fit, as many are drawn as leave the
// rest an even share of the further pages, assumed to hold at least as
// many: a table of 50 rows where 48 fit is drawn 25 and 25.
TablePart DrawTablePart(QPainter& painter, const QRectF& area, const PageTable& table,
                        std::size_t first);
