#include "layout/svg_writer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "layout/palette.h"
#include "layout/tidy_tree.h"
#include "model/symbol_text.h"
#include "model/xml_text.h"

namespace {

constexpr double kFontSize = 12;
// DejaVu Sans Mono and the usual monospace faces advance about 0.6 em per
// character; a little more leaves room for wider fallbacks.
constexpr double kCharWidth = 0.62 * kFontSize;
constexpr double kLeafHeight = 22;
constexpr double kParentHeight = 28;
// Half the height of a line of digits, to centre text on a box's middle
// without relying on dominant-baseline, which not every renderer honours.
constexpr double kBaselineDrop = 0.36 * kFontSize;

// Hundredths, rounded, written with the fewest digits: "12", "12.5", "-0.25".
// Formatted by hand so that no locale can turn the point into a comma.
std::string Num(double value) {
  const long long hundredths = std::llround(value * 100);
  const bool negative = hundredths < 0;
  const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(hundredths)
                                                : static_cast<unsigned long long>(hundredths);
  std::string text = (negative ? "-" : "") + std::to_string(magnitude / 100);
  const unsigned long long fraction = magnitude % 100;
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

std::string NodeClass(const SnapshotNode& node) {
  std::string classes = node.IsLeaf() ? "node leaf" : "node parent";
  if (node.parent < 0) classes += " root";
  if (node.newest) classes += " newest";
  if (node.merged) classes += " merged";
  return classes;
}

void WriteNode(std::ostream& out, const SnapshotNode& node, const NodeBox& box) {
  const ShapePalette colours =
      ShapePaletteOf(node.IsLeaf(), node.parent < 0, node.newest, node.merged);
  out << "<g class=\"" << NodeClass(node) << "\" data-path=\"" << XmlEscaped(node.path)
      << "\" data-count=\"" << std::to_string(node.count) << "\" data-byte=\""
      << std::to_string(node.symbol) << "\">";
  if (node.IsLeaf()) {
    out << "<rect x=\"" << Num(box.Left()) << "\" y=\"" << Num(box.Top()) << "\" width=\""
        << Num(box.width) << "\" height=\"" << Num(box.height) << "\" rx=\"4\"";
  } else {
    out << "<ellipse cx=\"" << Num(box.x) << "\" cy=\"" << Num(box.y) << "\" rx=\""
        << Num(box.width / 2) << "\" ry=\"" << Num(box.height / 2) << "\"";
  }
  out << " fill=\"" << colours.fill << "\" stroke=\"" << colours.stroke << "\" stroke-width=\""
      << Num(colours.strokeWidth) << "\"/>";
  out << "<text x=\"" << Num(box.x) << "\" y=\"" << Num(box.y + kBaselineDrop)
      << "\" text-anchor=\"middle\"" << (node.newest ? " font-weight=\"bold\"" : "") << ">"
      << XmlEscaped(node.label) << "</text>";
  // The character beside its code, for a leaf that has one to see, as the
  // node's tooltip; the label stays the listing's.
  if (node.IsLeaf() && ShowsAsCharacter(node.symbol, node.unit)) {
    out << "<title>" << XmlEscaped(SymbolName(node.symbol, node.unit)) << "</title>";
  }
  out << "</g>\n";
}

// Down, an edge runs down from the parent to halfway to the child's level,
// across to above the child, and down into it, so that even the long edges
// near the root of a wide tree stay easy to follow; the bit's label sits
// beside the last, vertical piece (left of a 0-edge, right of a 1-edge),
// next to the child it leads to. Right, the same turned: from the parent's
// right side to `elbow` (the x halfway to the nearer child's column edge),
// up or down, and right into the child's left side, the bit above a 0-edge
// and below a 1-edge.
void WriteEdge(std::ostream& out, const SnapshotNode& parent, const NodeBox& from,
               const SnapshotNode& child, const NodeBox& to, char bit, Orientation orientation,
               double elbow) {
  const bool zero = bit == '0';
  out << "<g class=\"edge" << (parent.newest ? " last-merge" : "") << "\" data-bit=\"" << bit
      << "\" data-parent=\"" << XmlEscaped(parent.path) << "\" data-child=\""
      << XmlEscaped(child.path) << "\">";
  out << "<polyline points=\"";
  if (orientation == Orientation::kDown) {
    const double middle = (from.Bottom() + to.Top()) / 2;
    out << Num(from.x) << ',' << Num(from.Bottom()) << ' ' << Num(from.x) << ',' << Num(middle)
        << ' ' << Num(to.x) << ',' << Num(middle) << ' ' << Num(to.x) << ',' << Num(to.Top());
  } else {
    out << Num(from.Right()) << ',' << Num(from.y) << ' ' << Num(elbow) << ',' << Num(from.y) << ' '
        << Num(elbow) << ',' << Num(to.y) << ' ' << Num(to.Left()) << ',' << Num(to.y);
  }
  out << "\" fill=\"none\" stroke=\"" << EdgePalette(parent.newest) << "\" stroke-width=\""
      << Num(EdgeWidthOf(parent.newest)) << "\"/>";
  if (orientation == Orientation::kDown) {
    const double middle = (from.Bottom() + to.Top()) / 2;
    out << "<text x=\"" << Num(zero ? to.x - 4 : to.x + 4) << "\" y=\""
        << Num((middle + to.Top()) / 2 + kBaselineDrop) << "\" text-anchor=\""
        << (zero ? "end" : "start") << "\"";
  } else {
    out << "<text x=\"" << Num((elbow + to.Left()) / 2) << "\" y=\""
        << Num(zero ? to.y - 4 : to.y + 4 + 2 * kBaselineDrop) << "\" text-anchor=\"middle\"";
  }
  out << " fill=\"" << kBitColour << "\">" << bit << "</text></g>\n";
}

}  // namespace

BoxSize SvgBoxSize(const SnapshotNode& node) {
  const double text = static_cast<double>(node.label.size()) * kCharWidth;
  // An ellipse of half-height ry holds a line of half-height h (about 5.5
  // for the 12 px font, brackets included) across 1 / sqrt(1 - h^2 / ry^2)
  // of its width: its half-width must be about 9% more than the text's.
  if (node.IsLeaf()) return {text + 14, kLeafHeight};
  return {text * 1.09 + 10, kParentHeight};
}

void WriteSvg(std::ostream& out, const ForestSnapshot& snapshot, const ForestLayout& layout) {
  const std::string width = Num(layout.width);
  const std::string height = Num(layout.height);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << width
      << "\" height=\"" << height << "\" viewBox=\"0 0 " << width << ' ' << height
      << "\" font-family=\"DejaVu Sans Mono, Menlo, Consolas, monospace\" font-size=\""
      << Num(kFontSize) << "\">\n";
  out << "<title>Huffman forest: " << std::to_string(snapshot.roots.size())
      << (snapshot.roots.size() == 1 ? " root after " : " roots after ")
      << std::to_string(snapshot.merges) << " of "
      << std::to_string(snapshot.leaves > 0 ? snapshot.leaves - 1 : 0) << " merges</title>\n";
  out << "<rect class=\"background\" x=\"0\" y=\"0\" width=\"" << width << "\" height=\"" << height
      << "\" fill=\"#ffffff\"/>\n";
  for (const int root : snapshot.roots) {
    const std::size_t end = static_cast<std::size_t>(SubtreeEnd(snapshot, root));
    out << "<g class=\"tree\">\n";
    for (std::size_t i = static_cast<std::size_t>(root); i < end; ++i) {
      const SnapshotNode& node = snapshot.nodes[i];
      if (node.IsLeaf()) continue;
      const auto left = static_cast<std::size_t>(node.left);
      const auto right = static_cast<std::size_t>(node.right);
      const double elbow = (layout.boxes[i].Right() +
                            std::min(layout.boxes[left].Left(), layout.boxes[right].Left())) /
                           2;
      WriteEdge(out, node, layout.boxes[i], snapshot.nodes[left], layout.boxes[left], '0',
                layout.orientation, elbow);
      WriteEdge(out, node, layout.boxes[i], snapshot.nodes[right], layout.boxes[right], '1',
                layout.orientation, elbow);
    }
    for (std::size_t i = static_cast<std::size_t>(root); i < end; ++i) {
      WriteNode(out, snapshot.nodes[i], layout.boxes[i]);
    }
    out << "</g>\n";
  }
  out << "</svg>\n";
}

void WriteSvgPicture(std::ostream& out, const ForestSnapshot& snapshot, Orientation orientation) {
  WriteSvg(out, snapshot, LayOutForest(snapshot, SvgBoxSize, SvgLayoutOptions(orientation)));
}

LayoutOptions SvgLayoutOptions(Orientation orientation) {
  LayoutOptions options;
  options.orientation = orientation;
  // Across columns an edge needs room only for its bend and the bit beside
  // it; the labels, which carry the path, are long already.
  if (orientation == Orientation::kRight) options.levelGap = 20;
  return options;
}
