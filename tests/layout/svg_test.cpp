#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "layout/svg_writer.h"
#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "tests/layout/forest_cases.h"
#include "tests/layout/layout_checks.h"
#include "tests/layout/xml_reader.h"

namespace {

// A plain decimal number, the whole attribute and nothing else.
double Number(const XmlElement& element, const std::string& key) {
  const std::optional<double> value = element.Number(key);
  if (!value) {
    ADD_FAILURE() << "<" << element.name << " " << key << "=\"" << element.Attribute(key)
                  << "\"> is not a number";
    return std::nan("");
  }
  return *value;
}

// The coordinates a <line> or <polyline> passes through: x1 y1 x2 y2 ...
std::vector<double> Points(const XmlElement& line) {
  if (line.name == "line") {
    return {Number(line, "x1"), Number(line, "y1"), Number(line, "x2"), Number(line, "y2")};
  }
  std::string text = line.Attribute("points");
  for (char& c : text) {
    if (c == ',') c = ' ';
  }
  std::istringstream in(text);
  std::vector<double> points;
  for (double value = 0; in >> value;) points.push_back(value);
  EXPECT_TRUE(in.eof()) << "points=\"" << line.Attribute("points") << "\" is not a list of numbers";
  EXPECT_EQ(points.size() % 2, 0U) << "points=\"" << line.Attribute("points") << "\"";
  return points;
}

// The box of a node's shape, or a failure when the node does not start with
// one.
NodeBox ShapeBox(const XmlElement& node, const std::string& at) {
  NodeBox box;
  if (node.children.empty()) {
    ADD_FAILURE() << at << ": node without elements";
    return box;
  }
  const XmlElement& shape = node.children.front();
  if (shape.name == "rect") {
    box.width = Number(shape, "width");
    box.height = Number(shape, "height");
    box.x = Number(shape, "x") + box.width / 2;
    box.y = Number(shape, "y") + box.height / 2;
  } else if (shape.name == "ellipse") {
    box.x = Number(shape, "cx");
    box.y = Number(shape, "cy");
    box.width = 2 * Number(shape, "rx");
    box.height = 2 * Number(shape, "ry");
  } else if (shape.name == "circle") {
    box.x = Number(shape, "cx");
    box.y = Number(shape, "cy");
    box.width = box.height = 2 * Number(shape, "r");
  } else {
    ADD_FAILURE() << at << ": first element is <" << shape.name << ">, not a shape";
  }
  return box;
}

void ExpectNoTransforms(const XmlElement& element) {
  EXPECT_FALSE(element.Has("transform")) << "<" << element.name << "> has a transform";
  for (const XmlElement& child : element.children) ExpectNoTransforms(child);
}

// Every <g> whose class holds "node" or "edge", in document order.
void Collect(const XmlElement& element, const char* cls, std::vector<const XmlElement*>& out) {
  if (element.name == "g" && element.HasClass(cls)) out.push_back(&element);
  for (const XmlElement& child : element.children) Collect(child, cls, out);
}

using Edge = std::tuple<int, std::string, std::string, std::string>;  // tree, parent, child, bit

// Checks `document` against the listing of `forest` as it stands: the same
// nodes with the same attributes and labels, the same edges, the last merge
// marked, and boxes that obey the layout's rules.
void ExpectSvgShowsTheForest(Forest& forest, const std::string& document,
                             const std::string& where) {
  XmlElement svg;
  try {
    svg = ReadXml(document);
  } catch (const std::exception& e) {
    FAIL() << where << ": " << e.what();
  }
  ASSERT_EQ(svg.name, "svg") << where;
  EXPECT_EQ(svg.Attribute("xmlns"), "http://www.w3.org/2000/svg") << where;
  const double width = Number(svg, "width");
  const double height = Number(svg, "height");
  EXPECT_EQ(svg.Attribute("viewBox"),
            "0 0 " + svg.Attribute("width") + " " + svg.Attribute("height"))
      << where;
  ExpectNoTransforms(svg);

  const std::vector<ListedItem> items = ListForest(forest);
  const std::size_t leaves = (forest.NodePool.size() + 1) / 2;
  const HuffNode* newest = static_cast<std::size_t>(forest.UsedSlots) > leaves
                               ? &forest.NodePool[static_cast<std::size_t>(forest.UsedSlots - 1)]
                               : nullptr;

  std::vector<const XmlElement*> allNodes;
  Collect(svg, "node", allNodes);
  ASSERT_EQ(allNodes.size(), items.size()) << where;

  // Nodes, tree by tree; within a tree, a node's parent is the node whose
  // path is one bit shorter.
  std::vector<PlacedNode> placed(items.size());
  std::set<Edge> drawnEdges;
  std::size_t next = 0;
  int treeIndex = -1;
  for (const XmlElement& tree : svg.children) {
    if (!tree.HasClass("tree")) continue;
    ++treeIndex;
    std::map<std::string, int> byPath;
    for (const XmlElement& child : tree.children) {
      if (!child.HasClass("node")) continue;
      ASSERT_LT(next, items.size()) << where;
      const ListedItem& item = items[next];
      const HuffNode* record = item.node;
      const bool leaf = record->left == nullptr;
      const std::string at = where + ", node " + std::to_string(next) + " " + item.label;
      const std::string path = child.Attribute("data-path");
      EXPECT_EQ(path, PathOf(item.label)) << at;
      EXPECT_EQ(child.Attribute("data-count"), std::to_string(record->cnt)) << at;
      EXPECT_EQ(child.Attribute("data-byte"), std::to_string(leaf ? record->chr : -1)) << at;
      EXPECT_EQ(child.HasClass("newest"), record == newest) << at;
      EXPECT_EQ(child.HasClass("merged"),
                newest != nullptr && (newest->left == record || newest->right == record))
          << at;
      EXPECT_EQ(child.HasClass("leaf"), leaf) << at;
      EXPECT_EQ(child.HasClass("parent"), !leaf) << at;
      ASSERT_GE(child.children.size(), 2U) << at;
      EXPECT_EQ(child.children[1].name, "text") << at;
      EXPECT_EQ(child.children[1].AllText(), item.label) << at;
      // A leaf with a character to see carries it in a title after its text.
      const bool printable = leaf && record->chr > 0x20 && record->chr < 0x7F;
      ASSERT_EQ(child.children.size(), printable ? 3U : 2U) << at;
      if (printable) {
        EXPECT_EQ(child.children[2].name, "title") << at;
        EXPECT_EQ(child.children[2].AllText(),
                  "'" + std::string(1, static_cast<char>(record->chr)) + "'(" +
                      item.label.substr(item.label.find('[') + 1, 2) + ")")
            << at;
      }

      PlacedNode& node = placed[next];
      node.box = ShapeBox(child, at);
      if (path.empty()) {
        EXPECT_EQ(item.parent, -1) << at << ": a root in the listing";
      } else {
        const auto up = byPath.find(path.substr(0, path.size() - 1));
        ASSERT_NE(up, byPath.end()) << at << ": no parent before it";
        EXPECT_EQ(up->second, item.parent) << at;
        node.parent = up->second;
        (path.back() == '0' ? placed[static_cast<std::size_t>(up->second)].left
                            : placed[static_cast<std::size_t>(up->second)].right) =
            static_cast<int>(next);
      }
      EXPECT_TRUE(byPath.emplace(path, static_cast<int>(next)).second) << at << ": path twice";
      ++next;
    }
    for (const XmlElement& child : tree.children) {
      if (!child.HasClass("edge")) continue;
      const std::string from = child.Attribute("data-parent");
      const std::string to = child.Attribute("data-child");
      const std::string bit = child.Attribute("data-bit");
      const std::string at = where + ", edge to " + to;
      drawnEdges.insert({treeIndex, from, to, bit});
      EXPECT_EQ(child.AllText(), bit) << at;
      const auto up = byPath.find(from);
      const auto down = byPath.find(to);
      ASSERT_TRUE(up != byPath.end() && down != byPath.end()) << at << ": to no node";
      const XmlElement* line = nullptr;
      for (const XmlElement& part : child.children) {
        if (part.name == "polyline" || part.name == "line") line = &part;
      }
      ASSERT_NE(line, nullptr) << at;
      const std::vector<double> points = Points(*line);
      ASSERT_GE(points.size(), 4U) << at;
      const NodeBox& a = placed[static_cast<std::size_t>(up->second)].box;
      const NodeBox& b = placed[static_cast<std::size_t>(down->second)].box;
      EXPECT_NEAR(points[0], a.x, 0.02) << at << ": does not start below the parent";
      EXPECT_NEAR(points[1], a.Bottom(), 0.02) << at << ": does not start below the parent";
      EXPECT_NEAR(points[points.size() - 2], b.x, 0.02) << at << ": does not end above the child";
      EXPECT_NEAR(points.back(), b.Top(), 0.02) << at << ": does not end above the child";
    }
  }
  ASSERT_EQ(next, items.size()) << where << ": nodes outside <g class=\"tree\">";

  std::vector<const XmlElement*> allEdges;
  Collect(svg, "edge", allEdges);
  EXPECT_EQ(allEdges.size(), drawnEdges.size()) << where << ": an edge drawn twice";
  std::set<Edge> listedEdges;
  treeIndex = -1;
  for (const ListedItem& item : items) {
    if (item.parent < 0) {
      ++treeIndex;
      continue;
    }
    const std::string path = PathOf(item.label);
    listedEdges.insert(
        {treeIndex, path.substr(0, path.size() - 1), path, std::string(1, path.back())});
  }
  EXPECT_EQ(drawnEdges, listedEdges) << where;

  // Coordinates are written to hundredths: comparisons allow for that.
  const LayoutOptions options;
  PictureRules rules;
  rules.nodeGap = options.nodeGap;
  rules.treeGap = options.treeGap;
  rules.rowGap = options.rowGap;
  rules.maxRowWidth = options.maxRowWidth;
  rules.width = width;
  rules.height = height;
  rules.tolerance = 0.05;
  ExpectTidyTrees(placed, rules, where);
  ExpectNoOverlap(placed, where);
  ExpectRowsOfTrees(placed, rules, where);
}

class SvgOfEveryStep : public ::testing::TestWithParam<ForestCase> {};

TEST_P(SvgOfEveryStep, ShowsTheListedNodesAndEdgesInATidyPicture) {
  Forest forest;
  ForEachStep(forest, GetParam().bytes, [&](int step) {
    std::ostringstream out;
    WriteSvgPicture(out, TakeSnapshot(forest));
    ExpectSvgShowsTheForest(forest, out.str(), "step " + std::to_string(step));
  });
}

INSTANTIATE_TEST_SUITE_P(Forests, SvgOfEveryStep, ::testing::ValuesIn(ForestCases()),
                         [](const auto& c) { return c.param.name; });

// A locale that writes 12345.5 as "12.345,5".
class CommaDecimals : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(SvgTest, WritesPlainNumbersWhateverTheStreamsLocale) {
  // Large counts and a picture more than a thousand units across.
  for (const ForestCase& c : ForestCases()) {
    if (c.name != "FibonacciCounts") continue;
    Forest forest;
    ForEachStep(forest, c.bytes, [&](int step) {
      std::ostringstream out;
      out.imbue(std::locale(std::locale::classic(), new CommaDecimals));
      WriteSvgPicture(out, TakeSnapshot(forest));
      ExpectSvgShowsTheForest(forest, out.str(), "step " + std::to_string(step));
    });
  }
}

TEST(SvgTest, EscapesLabelsAndPathsForXml) {
  ForestSnapshot snapshot = SnapshotOfShape("(. .)");
  snapshot.nodes[0].label = "<ROOT> & \"all\" 'of' it";
  snapshot.nodes[1].label = "a&amp;b";
  snapshot.nodes[2].path = "1\"<&>";
  std::ostringstream out;
  WriteSvgPicture(out, snapshot);
  const XmlElement svg = ReadXml(out.str());
  std::vector<const XmlElement*> nodes;
  Collect(svg, "node", nodes);
  ASSERT_EQ(nodes.size(), 3U);
  EXPECT_EQ(nodes[0]->AllText(), snapshot.nodes[0].label);
  EXPECT_EQ(nodes[1]->AllText(), snapshot.nodes[1].label);
  EXPECT_EQ(nodes[2]->Attribute("data-path"), snapshot.nodes[2].path);
  std::vector<const XmlElement*> edges;
  Collect(svg, "edge", edges);
  ASSERT_EQ(edges.size(), 2U);
  EXPECT_EQ(edges[1]->Attribute("data-child"), snapshot.nodes[2].path);
}

// Before any file is opened there is nothing to draw, but the document is
// still a picture a browser shows.
TEST(SvgTest, OfAnEmptyModelIsAnEmptyPicture) {
  const Forest forest;
  std::ostringstream out;
  WriteSvgPicture(out, TakeSnapshot(forest));
  const XmlElement svg = ReadXml(out.str());
  EXPECT_EQ(svg.name, "svg");
  EXPECT_GT(Number(svg, "width"), 0);
  EXPECT_GT(Number(svg, "height"), 0);
  std::vector<const XmlElement*> nodes;
  Collect(svg, "node", nodes);
  EXPECT_TRUE(nodes.empty());
}

}  // namespace
