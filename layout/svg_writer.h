// The forest as one standalone SVG document, for browsers and for scripts.
//
// What a script may rely on:
//   - Each tree is a <g class="tree">, in RootList order, holding first its
//     edges, then its nodes in listing order (pre-order).
//   - Each node is a <g> whose class is "node", then "leaf" or "parent",
//     then "root" for a root, "newest" for the parent the last merge made and
//     "merged" for that parent's two children. Attributes: data-path (the
//     node's path code, empty for a root), data-count (decimal), data-byte
//     (0..255 for a leaf, -1 for a parent).
//   - The node's first child element is its shape, a <rect> for a leaf and
//     an <ellipse> for a parent, whose geometry is the node's layout box in
//     user units; nothing inside a node has a transform. The next is a
//     <text> whose text is the node's label as the listing shows it.
//   - Each parent-child edge is a <g class="edge"> with data-bit ("0" or
//     "1"), data-parent and data-child (the two nodes' data-path), holding a
//     <polyline> from the bottom centre of the parent's box to the top
//     centre of the child's (down, across, down) and a <text> with the bit.
//     Laid out to the right, the polyline runs from the middle of the
//     parent's right side to the middle of the child's left side (right,
//     up or down, right).
//     The edges from the newest parent also have the class "last-merge".
#pragma once

#include <ostream>

#include "layout/forest_layout.h"
#include "model/forest_snapshot.h"

// The box a node's label needs in the document's font (12 px monospace),
// with room around it; an ellipse for a parent is wider than a rectangle.
BoxSize SvgBoxSize(const SnapshotNode& node);

// Writes the document for `snapshot` laid out as `layout`, of the layout's
// picture size. Text is escaped for XML; numbers are written with at most
// two decimals, independent of the locale.
// REQUIRES: layout.boxes has one box per snapshot node (as LayOutForest()
// makes it for this snapshot).
void WriteSvg(std::ostream& out, const ForestSnapshot& snapshot, const ForestLayout& layout);

// The layout options of the document: the defaults in `orientation`, with
// narrower gaps between the columns of the right orientation.
LayoutOptions SvgLayoutOptions(Orientation orientation);

// Lays out `snapshot` with SvgBoxSize() and SvgLayoutOptions() in
// `orientation`, and writes it: what huffdump --svg prints.
void WriteSvgPicture(std::ostream& out, const ForestSnapshot& snapshot,
                     Orientation orientation = Orientation::kDown);
