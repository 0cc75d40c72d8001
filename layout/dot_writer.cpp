#include "layout/dot_writer.h"

#include <cstddef>
#include <string>

#include "layout/palette.h"
#include "model/symbol_text.h"

namespace {

// A DOT double-quoted string. A backslash is doubled so that Graphviz does
// not read it as the start of an escape such as \n or \N.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

std::string Name(std::size_t index) { return "n" + std::to_string(index); }

}  // namespace

void WriteDot(std::ostream& out, const ForestSnapshot& snapshot, Orientation orientation) {
  out << "digraph huffman {\n"
         "  ordering=out;\n";
  if (orientation == Orientation::kRight) out << "  rankdir=LR;\n";
  out << "  node [fontname=\"DejaVu Sans Mono\", fontsize=11];\n"
         "  edge [fontname=\"DejaVu Sans\", fontsize=10, fontcolor=\""
      << kBitColour << "\"];\n";
  for (std::size_t i = 0; i < snapshot.nodes.size(); ++i) {
    const SnapshotNode& node = snapshot.nodes[i];
    out << "  " << Name(i) << " [label=" << Quoted(node.label)
        << (node.IsLeaf() ? ", shape=box" : ", shape=ellipse");
    // The character beside its code, where there is one to see.
    if (node.IsLeaf() && ShowsAsCharacter(node.symbol, node.unit)) {
      out << ", tooltip=" << Quoted(SymbolName(node.symbol, node.unit));
    }
    const ShapePalette palette =
        ShapePaletteOf(node.IsLeaf(), node.parent < 0, node.newest, node.merged);
    out << ", style=filled, fillcolor=\"" << palette.fill << "\", color=\"" << palette.stroke
        << '"';
    if (node.newest) out << ", penwidth=2";
    out << "];\n";
  }
  for (std::size_t i = 0; i < snapshot.nodes.size(); ++i) {
    const SnapshotNode& node = snapshot.nodes[i];
    if (node.IsLeaf()) continue;
    out << "  " << Name(i) << " -> " << Name(static_cast<std::size_t>(node.left))
        << " [label=\"0\"];\n";
    out << "  " << Name(i) << " -> " << Name(static_cast<std::size_t>(node.right))
        << " [label=\"1\"];\n";
  }
  out << "}\n";
}
