#include "lesson/step_narration.h"

#include <iomanip>
#include <locale>
#include <sstream>

#include "model/symbol_text.h"

namespace {

const char kRootTag[] = "[ROOT]";
const char kNodeTag[] = "[NODE]";

std::string Quoted(const std::string& label) { return "「" + label + "」"; }

// The step `to` is the one a single "1つ進む" from `from` reaches.
bool OneForward(ForestStep from, ForestStep to) {
  return (to.merges == from.merges + 1) || (to.merges == from.merges && !from.done && to.done);
}

bool OneBack(ForestStep from, ForestStep to) { return OneForward(to, from); }

// Total bits and average bits per byte of the complete tree, written with a
// decimal point whatever the locale.
std::string Totals(const ForestSnapshot& now) {
  // Exact up to 2^64 bits: the bits of any file a census can count.
  long double bits = 0;
  long double bytes = 0;
  for (const SnapshotNode& node : now.nodes) {
    if (!node.IsLeaf()) continue;
    bits += static_cast<long double>(node.count) * node.Depth();
    bytes += static_cast<long double>(node.count);
  }
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << "木が完成しました。符号化すると合計 " << std::fixed << std::setprecision(0) << bits
       << " ビット、平均符号長は 1 " << (now.unit == SymbolUnit::kCharacters ? "文字" : "バイト")
       << "あたり " << std::setprecision(3) << (bytes > 0 ? bits / bytes : 0.0L) << " ビットです。";
  return text.str();
}

// A root as the narration names it, quoted: a parent by its label as a root
// (「[ROOT]8」), a leaf by its character and code, then its count
// (「'r'(72)」(1回)).
std::string RootName(const ForestSnapshot& now, const SnapshotNode& node,
                     const std::function<bool(int)>& drawable) {
  if (!node.IsLeaf()) return Quoted(LabelAsRoot(node));
  const bool draws = !drawable || drawable(node.symbol);
  return Quoted(SymbolName(node.symbol, now.unit, draws)) + "(" + std::to_string(node.count) +
         "回)";
}

std::string LastMerge(const ForestSnapshot& now, bool told,
                      const std::function<bool(int)>& drawable) {
  int newest = -1;
  for (std::size_t i = 0; i < now.nodes.size(); ++i) {
    if (now.nodes[i].newest) newest = static_cast<int>(i);
  }
  if (newest < 0) return {};
  const SnapshotNode& parent = now.nodes[static_cast<std::size_t>(newest)];
  const std::string left =
      RootName(now, now.nodes[static_cast<std::size_t>(parent.left)], drawable);
  const std::string right =
      RootName(now, now.nodes[static_cast<std::size_t>(parent.right)], drawable);
  if (told) {
    return "最後の組み合わせでは、その時点で数の最も少ない2つの根" + left + "と" + right + "から" +
           Quoted(parent.label) + "を作りました。";
  }
  return "根を数の少ない順に並べた一覧（同じ数の根は並べ替えが残した順）で先頭の2つ、つまり数の最も"
         "少ない2つの根" +
         left + "と" + right + "を組み合わせて、" + Quoted(parent.label) + "を作りました。";
}

}  // namespace

std::string LabelAsRoot(const SnapshotNode& node) {
  std::string label = node.label.substr(node.path.size());
  if (label.compare(0, sizeof kNodeTag - 1, kNodeTag) == 0) {
    label.replace(0, sizeof kNodeTag - 1, kRootTag);
  }
  return label;
}

bool SameLeaves(const ForestSnapshot& a, const ForestSnapshot& b) {
  if (a.leaves == 0 || a.leaves != b.leaves) return false;
  for (int slot = 0; slot < a.leaves; ++slot) {
    const auto s = static_cast<std::size_t>(slot);
    if (s >= a.indexOfSlot.size() || s >= b.indexOfSlot.size()) return false;
    const int i = a.indexOfSlot[s];
    const int j = b.indexOfSlot[s];
    if (i < 0 || j < 0) return false;
    const SnapshotNode& x = a.nodes[static_cast<std::size_t>(i)];
    const SnapshotNode& y = b.nodes[static_cast<std::size_t>(j)];
    if (x.symbol != y.symbol || x.count != y.count) return false;
  }
  return true;
}

std::string NarrateStep(const ForestSnapshot& now, ForestStep step,
                        const std::optional<ForestStep>& from,
                        const std::function<bool(int)>& drawable) {
  if (now.nodes.empty()) return {};
  std::string text;
  const bool jumped = from && *from != step && !OneForward(*from, step);
  if (jumped) {
    const std::string where =
        step.done ? std::string("完成した木") : "ステップ " + std::to_string(step.merges) + " ";
    text += OneBack(*from, step)
                ? "1つ前の" + where + "に戻りました。"
                : "ステップ " + std::to_string(from->merges) + " から" + where + "に移りました。";
  }
  const std::string kind = now.unit == SymbolUnit::kCharacters ? "文字" : "バイト値";
  if (step.merges == 0 && step.done) {
    text +=
        "出現する" + kind + "は 1 種類だけなので、組み合わせるまでもなく、その葉がそのまま木です。";
  } else if (step.merges == 0) {
    text += "出現する" + kind + "は " + std::to_string(now.leaves) +
            " 種類で、それぞれが1つの葉として根の一覧に数の少ない順に並んでいます。";
  } else {
    text += LastMerge(now, jumped, drawable);
  }
  if (step.done) text += Totals(now);
  return text;
}
