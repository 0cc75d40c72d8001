// The walk that gives every leaf its code and lists the forest into a sink.
//
// Items come in pre-order: a node's item, then everything under its left
// ("0") child, then everything under its right ("1") child. Labels:
//   parent at the top level:  <path>[ROOT]<count>
//   parent below a node:      <path>[NODE]<count>
//   leaf:                     <path>[<symbol>]<count>
// where <path> is the node's code from its root (empty for a root), the
// count is unsigned decimal, and <symbol> is the leaf's value as
// SymbolTag() writes it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/forest.h"
#include "model/tree_sink.h"

// The kind tags of a parent's label: a root's, and a parent's below
// another node.
inline constexpr std::string_view kRootTag = "[ROOT]";
inline constexpr std::string_view kNodeTag = "[NODE]";

// Lists every root of `forest`, first to last, with its whole tree, into
// `sink`, which the caller has emptied. Every leaf reached gets its path as
// its `code`; parents' codes stay empty. The walk's state is its own: two
// forests can be listed at once, and a sink that throws leaves nothing
// behind for the next listing.
void ListRoots(Forest& forest, TreeSink& sink);

// Lists the node that `link` refers to, and everything below it, under
// `parentItem` (null at the top level). `path` is the node's path from its
// root on entry, and is left as it was found on return, even when the sink
// throws.
void ListNode(NodeLink link, TreeItem parentItem, TreeSink& sink, std::string& path);

// The text between the brackets of a leaf's label: two uppercase hex digits
// below 0x100 (a byte, or a character below U+0100), "U+" and four to six
// uppercase hex digits above ("U+3082").
std::string SymbolTag(std::int32_t value);

// The label the listing gives `node` at `path`; `topLevel` when it is
// listed as a root.
std::string NodeLabel(const HuffNode& node, const std::string& path, bool topLevel);
