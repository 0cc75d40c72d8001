// The walk that gives every leaf its code and lists the forest into a sink.
//
// Items come in pre-order: a node's item, then everything under its left
// ("0") child, then everything under its right ("1") child. Labels:
//   parent at the top level:  <path>[ROOT]<count>
//   parent below a node:      <path>[NODE]<count>
//   leaf:                     <path>[<two uppercase hex digits>]<count>
// where <path> is the node's code from its root (empty for a root) and the
// count is unsigned decimal.
#pragma once

#include <cstdint>

#include "model/tree_sink.h"

// The path of the node being listed: '0'/'1' at 0..CodeDepth-1, then a NUL.
extern char CodeBuffer[1024];
// Depth of the node being listed; 0 whenever no listing is in progress.
extern std::int32_t CodeDepth;
// Scratch text for a leaf's two hexadecimal digits.
extern char HexText[256];

// Lists every root, first to last, with its whole tree, into `sink`, which
// the caller has emptied. Every leaf reached gets its path as its `code`;
// parents' codes stay empty. Starts and ends with CodeDepth at 0, even when
// the sink throws part-way.
void ListRoots(TreeSink& sink);

// Lists the node that `link` refers to, and everything below it, under
// `parentItem` (null at the top level). Leaves CodeDepth as it found it.
void ListNode(NodeLink link, TreeItem parentItem, TreeSink& sink);
