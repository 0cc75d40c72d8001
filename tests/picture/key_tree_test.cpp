// The worksheet's printed parts: the key's tree never drawn with labels
// under 7 pt up to 64 symbols, leaves labelled as pupils know them, and
// long tables shared evenly among pages.
#include "picture/key_tree.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "lesson/answer_key.h"
#include "model/byte_count.h"
#include "model/census.h"
#include "model/forest.h"
#include "picture/forest_scene.h"
#include "picture/node_style.h"
#include "picture/node_text.h"
#include "picture/pdf_table.h"

namespace {

constexpr int kDpi = 300;
double Mm(double mm) { return mm * kDpi / 25.4; }

// The room on an A4 page inside 15 mm margins, as the worksheet has it.
const QSizeF kPage(Mm(180), Mm(267) - Mm(15));
const QSizeF kKeyArea(Mm(180), (Mm(267) - Mm(15)) * 0.42);

ForestSnapshot CompleteTree(const std::vector<Count>& counts) {
  ByteCounts bytes{};
  for (std::size_t i = 0; i < counts.size(); ++i) bytes[0x21 + i] = counts[i];
  Forest forest;
  BuildLeaves(forest, bytes);
  return WorksheetForestsOf(forest.CensusLeaves, forest.Symbols).complete;
}

std::vector<Count> CountsOf(std::size_t leaves, Count (*count)(std::size_t)) {
  std::vector<Count> counts;
  for (std::size_t i = 0; i < leaves; ++i) counts.push_back(count(i));
  return counts;
}

TEST(KeyTreeTest, LabelsAreAtLeastSevenPointsUpToSixtyFourSymbols) {
  const NodeStyle style(LatinFirst(QGuiApplication::font()), NodeStyle::Labels::kPupil);
  const struct {
    const char* name;
    std::size_t leaves;
    Count (*count)(std::size_t);
  } cases[] = {
      {"six", 6, [](std::size_t i) -> Count { return i * 3 + 1; }},
      {"forty, some alike", 40, [](std::size_t i) -> Count { return i % 7 + 1; }},
      {"sixty-four all alike", 64, [](std::size_t) -> Count { return 5; }},
      {"sixty-four rising", 64, [](std::size_t i) -> Count { return i + 1; }},
      {"sixty-four doubling: a tree 63 deep", 64,
       [](std::size_t i) -> Count { return Count{1} << std::min<std::size_t>(i, 62); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ForestSnapshot complete = CompleteTree(CountsOf(c.leaves, c.count));
    const KeyTree tree(complete, kKeyArea, kPage, kDpi);
    const KeyTreePlan& plan = tree.Plan();
    // The text's size on paper: the font's size in picture units at the
    // scale the tree is drawn with, in points of 1/72 inch.
    const double points = style.Font().pixelSize() * plan.scale * 72.0 / kDpi;
    EXPECT_GE(points, kLeastKeyLabelPoints);
    EXPECT_DOUBLE_EQ(plan.labelPoints, points);
    // Every part of the picture is on some page.
    const ForestLayout layout = LayOutPicture(complete, style, 1e9, plan.orientation);
    const QSizeF room = plan.ownPages ? kPage : kKeyArea;
    EXPECT_GE(plan.columns * room.width() + 1, layout.width * plan.scale);
    EXPECT_GE(plan.rows * room.height() + 1, layout.height * plan.scale);
    EXPECT_LE(tree.Parts(), plan.columns * plan.rows);
    EXPECT_GE(tree.Parts(), std::max(plan.columns, plan.rows));
    // The parts go on pages in order, each once, as many to a page as fit.
    const double gap = Mm(8);
    int expected = 0;
    for (const std::vector<int>& onPage : tree.PartsByPage(gap)) {
      ASSERT_FALSE(onPage.empty());
      double height = -gap;
      for (const int part : onPage) {
        EXPECT_EQ(part, expected++);
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter measure(&scratch);
        height += gap + tree.Draw(measure, QRectF(QPointF(0, 0), room), part);
      }
      if (onPage.size() > 1) {
        EXPECT_LE(height, kPage.height() + 1e-6);
      }
    }
    EXPECT_EQ(expected, tree.Parts());
    // Each part draws some of the tree (on a fifth-size page).
    for (int part = 0; part < tree.Parts(); ++part) {
      QImage page((room / 5).toSize(), QImage::Format_RGB32);
      page.fill(Qt::white);
      QPainter painter(&page);
      painter.scale(0.2, 0.2);
      tree.Draw(painter, QRectF(QPointF(0, 0), room), part);
      painter.end();
      bool drawn = false;
      for (int y = 0; y < page.height() && !drawn; ++y) {
        for (int x = 0; x < page.width() && !drawn; ++x) drawn = page.pixel(x, y) != 0xFFFFFFFFU;
      }
      EXPECT_TRUE(drawn) << "part " << part;
    }
  }
  // Six symbols fit the key's own page; sixty-four never do.
  EXPECT_FALSE(
      KeyTree(CompleteTree(CountsOf(6, cases[0].count)), kKeyArea, kPage, kDpi).Plan().ownPages);
  EXPECT_TRUE(
      KeyTree(CompleteTree(CountsOf(64, cases[3].count)), kKeyArea, kPage, kDpi).Plan().ownPages);
}

SnapshotNode Leaf(int symbol, SymbolUnit unit) {
  SnapshotNode node;
  node.symbol = symbol;
  node.count = 3;
  node.unit = unit;
  return node;
}

TEST(PupilBoxLinesTest, ShowTheCharacterAndTheCodeOnlyOfWhatCannotBeSeen) {
  const struct {
    int symbol;
    SymbolUnit unit;
    const char* listing;
    const char* pupil;
  } cases[] = {
      {'E', SymbolUnit::kBytes, "45 'E'", "E"},       {'E', SymbolUnit::kCharacters, "45 'E'", "E"},
      {' ', SymbolUnit::kCharacters, "20", "U+0020"}, {'\n', SymbolUnit::kBytes, "0A", "0x0A"},
      {0xE3, SymbolUnit::kBytes, "E3", "0xE3"},
  };
  for (const auto& c : cases) {
    const SnapshotNode node = Leaf(c.symbol, c.unit);
    EXPECT_EQ(BoxLinesOf(node).first.toStdString(), c.listing);
    EXPECT_EQ(PupilBoxLinesOf(node).first.toStdString(), c.pupil);
    EXPECT_EQ(PupilBoxLinesOf(node).count, QStringLiteral("3"));
  }
  // A parent keeps its kind.
  SnapshotNode parent;
  parent.left = 1;
  parent.right = 2;
  EXPECT_EQ(PupilBoxLinesOf(parent).first, BoxLinesOf(parent).first);
}

TEST(PageTableTest, RowsThatGoOnAreSharedEvenlyAmongThePages) {
  const double shortest = Mm(4.2);  // The table's least row height.
  const struct {
    std::size_t rows;
    std::size_t fit;  // Rows one page's area holds.
  } cases[] = {{48, 48}, {49, 48}, {50, 48}, {97, 48}, {5, 4}, {31, 10}, {2, 1}};
  QImage image(1200, 4000, QImage::Format_RGB32);
  QPainter painter(&image);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.fit << " to a page");
    PageTable table;
    table.headers = {QStringLiteral("記号"), QStringLiteral("回数")};
    table.widths = {1, 1};
    table.minBandWidth = 1200;  // One band.
    table.resolution = kDpi;
    for (std::size_t r = 0; r < c.rows; ++r) {
      table.rows.push_back({QString::number(r), QString::number(r + 1)});
    }
    // The headers' row and `fit` rows, at the shortest height.
    const QRectF area(0, 0, 1200, shortest * static_cast<double>(c.fit + 1) + 1);
    std::vector<std::size_t> parts;
    for (std::size_t next = 0; next < c.rows;) {
      const TablePart part = DrawTablePart(painter, area, table, next);
      ASSERT_GT(part.next, next);
      EXPECT_LE(part.height, area.height() + 1e-6);
      parts.push_back(part.next - next);
      next = part.next;
    }
    EXPECT_EQ(parts.size(), (c.rows + c.fit - 1) / c.fit);
    const auto [least, most] = std::minmax_element(parts.begin(), parts.end());
    EXPECT_LE(*most - *least, 1U);
    if (c.rows >= 2 * parts.size()) {
      EXPECT_GE(*least, 2U);
    }
  }
}

}  // namespace
