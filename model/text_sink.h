// A tree sink that writes the listing as indented text lines.
#pragma once

#include <deque>
#include <ostream>

#include "model/tree_sink.h"

// Writes each appended item as one line: two spaces per depth level, then
// the label exactly as the tree view shows it.
class TextSink : public TreeSink {
 public:
  explicit TextSink(std::ostream& out) : out_(out) {}

  TreeItem AppendItem(TreeItem parent, const std::string& label, NodeLink link) override;

 private:
  std::ostream& out_;
  // One depth per item handed out; a deque keeps their addresses stable, so
  // an item can simply be the address of its depth.
  std::deque<int> depths_;
};
