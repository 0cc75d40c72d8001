#include "model/text_sink.h"

#include <string>

TreeItem TextSink::AppendItem(TreeItem parent, const std::string& label, NodeLink /*link*/) {
  const int depth = parent == nullptr ? 0 : *static_cast<int*>(parent) + 1;
  out_ << std::string(2 * static_cast<std::size_t>(depth), ' ') << label << '\n';
  depths_.push_back(depth);
  return &depths_.back();
}
