#include "model/code_figures.h"

#include <algorithm>
#include <utility>

namespace {

void SortByValue(CodeFigures& figures) {
  std::sort(figures.symbols.begin(), figures.symbols.end(),
            [](const SymbolFigure& a, const SymbolFigure& b) { return a.value < b.value; });
}

}  // namespace

CodeFigures FiguresOf(const Forest& forest) {
  CodeFigures figures;
  figures.unit = forest.Symbols;
  figures.complete = forest.RootList.size() == 1;
  // Depth-first with an explicit stack: a tree of many characters may be
  // deeper than recursion should go.
  std::vector<std::pair<const HuffNode*, int>> stack;
  for (const HuffNode* root : forest.RootList) stack.emplace_back(root, 0);
  while (!stack.empty()) {
    const auto [node, depth] = stack.back();
    stack.pop_back();
    if (node->left == nullptr && node->right == nullptr) {
      figures.symbols.push_back({node->chr, node->cnt, depth});
      continue;
    }
    if (node->left != nullptr) stack.emplace_back(node->left, depth + 1);
    if (node->right != nullptr) stack.emplace_back(node->right, depth + 1);
  }
  SortByValue(figures);
  return figures;
}

CodeFigures FiguresOf(const ForestSnapshot& snapshot) {
  CodeFigures figures;
  figures.unit = snapshot.unit;
  figures.complete = snapshot.roots.size() == 1;
  for (const SnapshotNode& node : snapshot.nodes) {
    if (node.IsLeaf()) figures.symbols.push_back({node.symbol, node.count, node.Depth()});
  }
  SortByValue(figures);
  return figures;
}
