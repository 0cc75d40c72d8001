#include "model/listing.h"

#include <cstdio>

namespace {

// Descends one level with `bit` on the path, and climbs back on the way out
// whether or not the sink threw.
class PathStep {
 public:
  PathStep(std::string& path, char bit) : path_(path) { path_.push_back(bit); }
  ~PathStep() { path_.pop_back(); }
  PathStep(const PathStep&) = delete;
  PathStep& operator=(const PathStep&) = delete;

 private:
  std::string& path_;
};

}  // namespace

std::string SymbolTag(std::int32_t value) {
  char text[16];
  if (value < 0x100) {
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(value));
  } else {
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(value));
  }
  return text;
}

std::string NodeLabel(const HuffNode& node, const std::string& path, bool topLevel) {
  if (node.left != nullptr || node.right != nullptr) {
    return path + std::string(topLevel ? kRootTag : kNodeTag) + std::to_string(node.cnt);
  }
  return path + "[" + SymbolTag(node.chr) + "]" + std::to_string(node.cnt);
}

void ListNode(NodeLink link, TreeItem parentItem, TreeSink& sink, std::string& path) {
  HuffNode* const node = *link;
  const std::string label = NodeLabel(*node, path, parentItem == nullptr);
  if (node->left != nullptr || node->right != nullptr) {
    TreeItem item = sink.AppendItem(parentItem, label, link);
    if (node->left != nullptr) {
      PathStep step(path, '0');
      ListNode(&node->left, item, sink, path);
    }
    if (node->right != nullptr) {
      PathStep step(path, '1');
      ListNode(&node->right, item, sink, path);
    }
    return;
  }
  sink.AppendItem(parentItem, label, link);
  node->code = path;
}

void ListRoots(Forest& forest, TreeSink& sink) {
  std::string path;
  for (HuffNode* const& root : forest.RootList) ListNode(&root, nullptr, sink, path);
}
