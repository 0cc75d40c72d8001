// Fuzz target for the SVG, DOT and JSON writers: for any forest at any step,
// each document must be well formed and must read back to the listing, item
// by item: the same nodes in the same order with the same labels, counts
// and byte values, the same parent-child edges with their bits, and the
// last merge marked where the model made it.
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_forest.h"
#include "layout/dot_writer.h"
#include "layout/svg_writer.h"
#include "model/forest_snapshot.h"
#include "model/generation.h"
#include "model/listing.h"
#include "model/model_state.h"
#include "tests/layout/xml_reader.h"
#include "tools/code_table.h"
#include "tools/json_report.h"

namespace {

// One listed item, with what the model says about its node.
struct Item {
  int parent = -1;  // Index of the parent's item; -1 for a root.
  std::string label;
  std::string path;
  const HuffNode* node = nullptr;
};

class RecordingSink : public TreeSink {
 public:
  TreeItem AppendItem(TreeItem parent, const std::string& label, NodeLink link) override {
    Item item;
    item.parent = parent == nullptr ? -1 : *static_cast<int*>(parent);
    item.label = label;
    item.path = label.substr(0, label.find('['));
    item.node = *link;
    items.push_back(item);
    indexes_.push_back(static_cast<int>(items.size()) - 1);
    return &indexes_.back();
  }
  std::vector<Item> items;

 private:
  std::deque<int> indexes_;  // Stable addresses, one per item.
};

using Edge = std::tuple<std::string, std::string, std::string>;  // parent path, child path, bit

// The edges of the listing's trees, tree by tree.
std::vector<std::set<Edge>> ListedEdges(const std::vector<Item>& items) {
  std::vector<std::set<Edge>> trees;
  for (const Item& item : items) {
    if (item.parent < 0) {
      trees.emplace_back();
      continue;
    }
    const std::string& parent = items[static_cast<std::size_t>(item.parent)].path;
    trees.back().insert({parent, item.path, item.path.substr(item.path.size() - 1)});
  }
  return trees;
}

const HuffNode* Newest() {
  const std::size_t leaves = (MainForest.NodePool.size() + 1) / 2;
  return static_cast<std::size_t>(MainForest.UsedSlots) > leaves
             ? &MainForest.NodePool[static_cast<std::size_t>(MainForest.UsedSlots - 1)]
             : nullptr;
}

bool IsMerged(const HuffNode* node) {
  const HuffNode* newest = Newest();
  return newest != nullptr && (newest->left == node || newest->right == node);
}

double Number(const XmlElement& element, const std::string& key) {
  const std::optional<double> value = element.Number(key);
  FUZZ_REQUIRE(value.has_value() && std::isfinite(*value), "an SVG number is a plain number");
  return *value;
}

void CheckSvg(const std::vector<Item>& items, Orientation orientation) {
  std::ostringstream out;
  WriteSvgPicture(out, TakeSnapshot(MainForest), orientation);
  XmlElement svg;
  try {
    svg = ReadXml(out.str());
  } catch (const std::runtime_error& e) {
    FuzzFail(__FILE__, __LINE__, e.what());
  }
  FUZZ_REQUIRE(svg.name == "svg", "the SVG root is <svg>");
  const double width = Number(svg, "width");
  const double height = Number(svg, "height");

  const std::vector<std::set<Edge>> listedEdges = ListedEdges(items);
  std::size_t next = 0;
  std::size_t tree = 0;
  for (const XmlElement& group : svg.children) {
    if (!group.HasClass("tree")) continue;
    FUZZ_REQUIRE(tree < listedEdges.size(), "no more SVG trees than roots");
    std::set<Edge> edges;
    for (const XmlElement& child : group.children) {
      if (child.HasClass("edge")) {
        edges.insert({child.Attribute("data-parent"), child.Attribute("data-child"),
                      child.Attribute("data-bit")});
        FUZZ_REQUIRE(child.AllText() == child.Attribute("data-bit"), "an edge shows its bit");
        continue;
      }
      FUZZ_REQUIRE(child.HasClass("node"), "a tree holds edges and nodes only");
      FUZZ_REQUIRE(next < items.size(), "no more SVG nodes than items");
      const Item& item = items[next++];
      const HuffNode& node = *item.node;
      const bool leaf = node.left == nullptr;
      FUZZ_REQUIRE((item.parent < 0) == (child.HasClass("root")), "roots marked as roots");
      FUZZ_REQUIRE(child.HasClass("leaf") == leaf && child.HasClass("parent") == !leaf,
                   "a node is marked leaf or parent as it is");
      FUZZ_REQUIRE(child.HasClass("newest") == (&node == Newest()), "the newest parent marked");
      FUZZ_REQUIRE(child.HasClass("merged") == IsMerged(&node), "the merged roots marked");
      FUZZ_REQUIRE(child.Attribute("data-path") == item.path, "an SVG node's path");
      FUZZ_REQUIRE(child.Attribute("data-count") == std::to_string(node.cnt), "an SVG count");
      FUZZ_REQUIRE(child.Attribute("data-byte") == std::to_string(leaf ? node.chr : -1),
                   "an SVG node's byte value");
      FUZZ_REQUIRE(child.children.size() >= 2 && child.children[1].name == "text" &&
                       child.children[1].AllText() == item.label,
                   "an SVG node shows the listing's label");
      const XmlElement& shape = child.children[0];
      FUZZ_REQUIRE(shape.name == (leaf ? "rect" : "ellipse"), "a leaf's box, a parent's ellipse");
      const double x = Number(shape, leaf ? "x" : "cx");
      const double y = Number(shape, leaf ? "y" : "cy");
      FUZZ_REQUIRE(x >= 0 && x <= width && y >= 0 && y <= height, "a node inside the picture");
    }
    FUZZ_REQUIRE(edges == listedEdges[tree], "a tree's edges are the listing's");
    ++tree;
  }
  FUZZ_REQUIRE(tree == listedEdges.size(), "one SVG tree per root");
  FUZZ_REQUIRE(next == items.size(), "one SVG node per item");
}

// A reader for the DOT the writer makes: statements separated by ';',
// identifiers, "->", '=' and ',' and '[' ']', and double-quoted strings
// whose backslash escapes the next character.
class DotReader {
 public:
  explicit DotReader(std::string text) : text_(std::move(text)) {}

  // The next token; "" at the end. A quoted string comes back with its
  // quotes, unescaped inside.
  std::string Next() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    if (at_ >= text_.size()) return "";
    const char c = text_[at_];
    if (c == '"') {
      std::string token = "\"";
      for (++at_;; ++at_) {
        FUZZ_REQUIRE(at_ < text_.size(), "a DOT string is closed");
        if (text_[at_] == '"') break;
        if (text_[at_] == '\\') {
          ++at_;
          FUZZ_REQUIRE(at_ < text_.size(), "a DOT escape is complete");
        }
        token += text_[at_];
      }
      ++at_;
      return token + '"';
    }
    if (c == '-' && text_.compare(at_, 2, "->") == 0) {
      at_ += 2;
      return "->";
    }
    if (std::string("{}[];=,").find(c) != std::string::npos) {
      ++at_;
      return std::string(1, c);
    }
    const std::size_t start = at_;
    while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) ||
                                  text_[at_] == '_' || text_[at_] == '.')) {
      ++at_;
    }
    FUZZ_REQUIRE(at_ > start, "a DOT token");
    return text_.substr(start, at_ - start);
  }

 private:
  std::string text_;
  std::size_t at_ = 0;
};

std::string Unquoted(const std::string& token) {
  return token.size() >= 2 && token.front() == '"' ? token.substr(1, token.size() - 2) : token;
}

void CheckDot(const std::vector<Item>& items, Orientation orientation) {
  std::ostringstream out;
  WriteDot(out, TakeSnapshot(MainForest), orientation);
  DotReader reader(out.str());
  FUZZ_REQUIRE(reader.Next() == "digraph", "DOT: a digraph");
  reader.Next();
  FUZZ_REQUIRE(reader.Next() == "{", "DOT: a body");
  std::vector<std::map<std::string, std::string>> nodes;
  std::set<std::tuple<std::string, std::string, std::string>> edges;
  for (;;) {
    std::string first = reader.Next();
    if (first == "}") break;
    FUZZ_REQUIRE(!first.empty(), "DOT: the body is closed");
    if (first == ";") continue;
    std::string second = reader.Next();
    std::string target;
    if (second == "->") {
      target = reader.Next();
      second = reader.Next();
    }
    std::map<std::string, std::string> attributes;
    if (second == "=") {
      reader.Next();
      second = reader.Next();
    } else if (second == "[") {
      for (std::string key = reader.Next(); key != "]"; key = reader.Next()) {
        if (key == ",") continue;
        FUZZ_REQUIRE(reader.Next() == "=", "DOT: key=value");
        attributes[key] = Unquoted(reader.Next());
      }
      second = reader.Next();
    }
    FUZZ_REQUIRE(second == ";", "DOT: a statement ends in ';'");
    if (!target.empty()) {
      edges.insert({first, target, attributes["label"]});
    } else if (first != "node" && first != "edge" && attributes.count("label") > 0) {
      FUZZ_REQUIRE(first == "n" + std::to_string(nodes.size()), "DOT: nodes named in order");
      nodes.push_back(attributes);
    }
  }
  FUZZ_REQUIRE(reader.Next().empty(), "DOT: nothing after the graph");

  FUZZ_REQUIRE(nodes.size() == items.size(), "DOT: one node per item");
  // The last merge stands out: no other node has the fill of one of its
  // three nodes.
  std::set<std::string> markedFills;
  std::set<std::string> otherFills;
  std::set<std::tuple<std::string, std::string, std::string>> expected;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    const bool leaf = item.node->left == nullptr;
    FUZZ_REQUIRE(nodes[i]["label"] == item.label, "DOT: a node's label is the listing's");
    FUZZ_REQUIRE(nodes[i]["shape"] == (leaf ? "box" : "ellipse"), "DOT: a node's shape");
    const bool marked = item.node == Newest() || IsMerged(item.node);
    (marked ? markedFills : otherFills).insert(nodes[i]["fillcolor"]);
    if (item.parent >= 0) {
      expected.insert({"n" + std::to_string(item.parent), "n" + std::to_string(i),
                       item.path.substr(item.path.size() - 1)});
    }
  }
  FUZZ_REQUIRE(edges == expected, "DOT: the edges are the listing's, with their bits");
  for (const std::string& fill : markedFills) {
    FUZZ_REQUIRE(otherFills.count(fill) == 0, "DOT: the last merge filled apart");
  }
}

using json = nlohmann::json;

// Lists the JSON node `node` as the listing would: label, then children.
void ListJson(const json& node, int parent, std::vector<Item>& out) {
  const std::string path = node.at("path").get<std::string>();
  const json& children = node.at("children");
  std::string tag;
  if (children.empty()) {
    static const char kHex[] = "0123456789ABCDEF";
    const int byte = node.at("byte").get<int>();
    FUZZ_REQUIRE(byte >= 0 && byte <= 255, "JSON: a leaf's byte value");
    tag = std::string("[") + kHex[byte >> 4] + kHex[byte & 15] + "]";
  } else {
    FUZZ_REQUIRE(node.at("byte").is_null() && children.size() == 2, "JSON: a parent's fields");
    tag = parent < 0 ? "[ROOT]" : "[NODE]";
  }
  Item item;
  item.parent = parent;
  item.label = path + tag + std::to_string(node.at("count").get<Count>());
  item.path = path;
  out.push_back(item);
  const int self = static_cast<int>(out.size()) - 1;
  for (std::size_t bit = 0; bit < children.size(); ++bit) {
    FUZZ_REQUIRE(children[bit].at("path") == path + static_cast<char>('0' + bit),
                 "JSON: a child's path is its parent's and its bit");
    ListJson(children[bit], self, out);
  }
}

void CheckJson(const std::vector<Item>& items, const CodeTableOptions& options) {
  std::ostringstream out;
  WriteJsonReport(out, MainForest, options);
  json report;
  try {
    report = json::parse(out.str());
  } catch (const json::exception& e) {
    FuzzFail(__FILE__, __LINE__, e.what());
  }
  std::vector<Item> listed;
  for (const json& root : report.at("roots")) ListJson(root, -1, listed);
  FUZZ_REQUIRE(listed.size() == items.size(), "JSON: one node per item");
  for (std::size_t i = 0; i < items.size(); ++i) {
    FUZZ_REQUIRE(listed[i].label == items[i].label && listed[i].parent == items[i].parent,
                 "JSON: the nodes are the listing's items");
  }
  FUZZ_REQUIRE(report.at("complete") == (MainForest.RootList.size() == 1),
               "JSON: complete when one root");

  // The values: every leaf once, ascending, with its path as its code.
  std::map<int, const Item*> leaves;
  Count bytes = 0;
  for (const Item& item : items) {
    if (item.node->left != nullptr) continue;
    leaves[item.node->chr] = &item;
    bytes += item.node->cnt;
  }
  const json& values = report.at("values");
  FUZZ_REQUIRE(values.size() == leaves.size(), "JSON: one value per leaf");
  std::size_t v = 0;
  for (const auto& [byte, item] : leaves) {
    const json& value = values[v++];
    FUZZ_REQUIRE(value.at("byte") == byte && value.at("count") == item->node->cnt &&
                     value.at("code") == item->path && value.at("length") == item->path.size(),
                 "JSON: a value's byte, count and code are its leaf's");
  }
  const json& totals = report.at("totals");
  FUZZ_REQUIRE(totals.at("bytes") == bytes, "JSON: the total bytes");
  const json& limited = report.at("limited");
  FUZZ_REQUIRE(limited.is_null() == !options.maxLength, "JSON: limited only with a limit");
  if (bytes == 0) {
    FUZZ_REQUIRE(totals.at("bits").is_null(), "JSON: no bits for no bytes");
    FUZZ_REQUIRE(limited.is_null() || limited.at("bits") == totals.at("bits"),
                 "JSON: the limited code's bits agree with the tree's for no bytes");
  }
}

}  // namespace

// Input: the step (255: one click with step mode off, else that many clicks
// in step mode), a code length limit for the JSON report (none below 128)
// whose lowest bit also picks the pictures' orientation (down or right),
// then the counts (see ReadCounts).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzReader reader(data, size);
  const int step = reader.Byte();
  const int limit = reader.Byte();
  OpenCounts(ReadCounts(reader));
  if (step == 255) {
    ClickGenerate(MainForest, false);
  } else {
    for (int click = 0; click < step; ++click) ClickGenerate(MainForest, true);
  }
  RecordingSink sink;
  ListRoots(MainForest, sink);

  const Orientation orientation = limit % 2 == 0 ? Orientation::kDown : Orientation::kRight;
  CheckSvg(sink.items, orientation);
  CheckDot(sink.items, orientation);
  CodeTableOptions options;
  if (limit >= 128) options.maxLength = LeastMaxLength(MainForest) + limit % 16;
  CheckJson(sink.items, options);
  return 0;
}
