/*
 * Reads the DOT text written for a forest back into a small graph and compares it with the
 * forest's own listing. ReadDot collects ids, labels and edges, with QuotedAt undoing the escapes.
 * The comparison rests on order: the n-th declared node must be the n-th listed item, which ties
 * the writer's ids to list indexes. The last test instead passes the text to Graphviz through a
 * temporary file and counts the groups in the resulting SVG.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "layout/dot_writer.h"
#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "tests/layout/forest_cases.h"
#include "tests/layout/xml_reader.h"

namespace {

// What a DOT graph of the writer's form declares.
struct DotGraph {
  // With ordering=out Graphviz keeps a node's children left to right in the order its edges are
  // written.
  bool orderingOut = false;
  std::vector<std::string> nodeIds;                                      // in order of declaration
  std::map<std::string, std::string> labels;                             // id -> label, unescaped
  std::vector<std::tuple<std::string, std::string, std::string>> edges;  // from, to, label
};

// Reads a DOT string starting at the opening quote of `text[pos]`, undoing
// the \" and \\ escapes.
std::string QuotedAt(const std::string& text, std::size_t pos) {
  std::string out;
  for (std::size_t i = pos + 1; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      // The character after a backslash is taken as it stands and stepped over, so an escaped
      // quote cannot end the string: "a\"b" gives a"b.
      out += text[++i];
    } else if (text[i] == '"') {
      return out;
    } else {
      out += text[i];
    }
  }
  // ASSERT macros need a function returning void, so this records the failure and returns what was
  // read.
  ADD_FAILURE() << "unterminated string: " << text.substr(pos);
  return out;
}

// Works line by line on words split at spaces, so it expects one statement per line and spaces
// around the ids and the arrow.
DotGraph ReadDot(const std::string& text) {
  DotGraph graph;
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line.rfind("digraph", 0), 0U) << line;
  while (std::getline(lines, line)) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line == "}") continue;
    std::istringstream words(line.substr(start));
    std::string first;
    std::string second;
    words >> first >> second;
    if (first == "ordering=out;") {
      graph.orderingOut = true;
    } else if (first == "node" || first == "edge") {
      // Default attributes for nodes or edges. They must be caught before the last branch, which
      // would take them for a node declaration.
      continue;
    } else if (second == "->") {
      std::string to;
      words >> to;
      // The searched text is 7 characters long with the quote last, so label + 6 is the opening
      // quote that QuotedAt expects.
      const std::size_t label = line.find("label=\"");
      graph.edges.emplace_back(first, to,
                               label == std::string::npos ? "" : QuotedAt(line, label + 6));
    } else {
      const std::size_t label = line.find("label=\"");
      EXPECT_NE(label, std::string::npos) << line;
      // EXPECT_NE does not stop the function, and npos + 6 would wrap round to 5 and read from a
      // wrong place.
      if (label == std::string::npos) continue;
      // A repeated id is kept here but overwrites its entry in labels; the test finds the repeat
      // through this vector.
      graph.nodeIds.push_back(first);
      graph.labels[first] = QuotedAt(line, label + 6);
    }
  }
  return graph;
}

class DotOfEveryStep : public ::testing::TestWithParam<ForestCase> {};

TEST_P(DotOfEveryStep, HasTheListedNodesAndEdgesInOrder) {
  Forest forest;
  ForEachStep(forest, GetParam().bytes, [&](int step) {
    std::ostringstream out;
    WriteDot(out, TakeSnapshot(forest));
    const DotGraph graph = ReadDot(out.str());
    const std::vector<ListedItem> items = ListForest(forest);
    const std::string at = "step " + std::to_string(step);
    EXPECT_TRUE(graph.orderingOut) << at;
    // Stops before items is indexed by node number. The return leaves only this lambda, so later
    // steps are still checked.
    ASSERT_EQ(graph.nodeIds.size(), items.size()) << at;
    std::map<std::string, int> indexOf;
    for (std::size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(graph.labels.at(graph.nodeIds[i]), items[i].label) << at << ", node " << i;
      EXPECT_TRUE(indexOf.emplace(graph.nodeIds[i], static_cast<int>(i)).second)
          << at << ": " << graph.nodeIds[i] << " declared twice";
    }
    std::set<std::tuple<int, int, std::string>> drawn;
    for (const auto& [from, to, bit] : graph.edges) {
      // Both ends are looked up first because operator[] below would quietly give an unknown id
      // the index 0.
      ASSERT_EQ(indexOf.count(from), 1U) << at << ": edge from undeclared " << from;
      ASSERT_EQ(indexOf.count(to), 1U) << at << ": edge to undeclared " << to;
      drawn.insert({indexOf[from], indexOf[to], bit});
    }
    EXPECT_EQ(drawn.size(), graph.edges.size()) << at << ": an edge twice";
    std::set<std::tuple<int, int, std::string>> listed;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].parent < 0) continue;
      // The last digit of a path is the edge from the parent: 01[41]3 has path 01 and so hangs on
      // an edge labelled 1. Roots were skipped above, as they have no such edge.
      const std::string path = PathOf(items[i].label);
      listed.insert({items[i].parent, static_cast<int>(i), std::string(1, path.back())});
    }
    EXPECT_EQ(drawn, listed) << at;
  });
}

INSTANTIATE_TEST_SUITE_P(Forests, DotOfEveryStep, ::testing::ValuesIn(ForestCases()),
                         [](const auto& c) { return c.param.name; });

TEST(DotTest, EscapesQuotesAndBackslashesInLabels) {
  ForestSnapshot snapshot = SnapshotOfShape("(. .)");
  snapshot.nodes[0].label = "say \"hi\"";
  // The final backslash would hide the closing quote if left unescaped. The next label, a
  // backslash and then a quote, fails if quotes are escaped first and the added backslashes are
  // then doubled.
  snapshot.nodes[1].label = "back\\slash\\";
  snapshot.nodes[2].label = "\\\"";
  std::ostringstream out;
  WriteDot(out, snapshot);
  const DotGraph graph = ReadDot(out.str());
  ASSERT_EQ(graph.nodeIds.size(), 3U);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(graph.labels.at(graph.nodeIds[i]), snapshot.nodes[i].label) << i;
  }
}

// Whether an executable file `name` is in a folder of the PATH. Looked up here
// rather than through a shell, whose "not found" would go to /dev/null, a
// plain file that other tests read in some containers.
bool OnPath(const std::string& name) {
  // getenv gives null when PATH is unset; the empty string then yields no folders and the result
  // is false.
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::string file = folder + "/" + name;
    struct stat st {};
    // The regular file check matters because folders can pass the X_OK test too.
    if (!folder.empty() && stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        access(file.c_str(), X_OK) == 0) {
      return true;
    }
  }
  return false;
}

// Graphviz itself reads the graph: its SVG has one node group per node and
// one edge group per edge. Needs `dot` on the PATH.
TEST(DotTest, RendersWithGraphviz) {
  if (!OnPath("dot")) GTEST_SKIP() << "Graphviz is not installed";
  for (const ForestCase& c : ForestCases()) {
    if (c.name != "AllByteValues") continue;
    Forest forest;
    ForEachStep(forest, c.bytes, [&](int step) {
      // With 256 leaves these are the start (256 single nodes), the middle (128 trees) and the
      // complete tree after 255 merges.
      if (step != 0 && step != 128 && step != 255) return;
      const ForestSnapshot snapshot = TakeSnapshot(forest);
      // A writable array, since mkstemp replaces the X's in place. It also creates the file, so
      // only the name is needed afterwards and the descriptor is closed.
      char dotName[] = "/tmp/layout_dot_XXXXXX";
      const int fd = mkstemp(dotName);
      ASSERT_GE(fd, 0);
      close(fd);
      {
        // The block ends the stream's life, which flushes and closes the file before dot opens it.
        std::ofstream file(dotName);
        WriteDot(file, snapshot);
      }
      const std::string svgName = std::string(dotName) + ".svg";
      const int status =
          std::system(("dot -Tsvg '" + std::string(dotName) + "' -o '" + svgName + "'").c_str());
      std::ifstream in(svgName);
      std::stringstream rendered;
      rendered << in.rdbuf();
      // Both files go before the status is asserted, so a failed rendering leaves nothing behind.
      std::remove(dotName);
      std::remove(svgName.c_str());
      ASSERT_EQ(status, 0) << "step " << step;
      const XmlElement svg = ReadXml(rendered.str());
      int nodes = 0;
      int edges = 0;
      std::vector<const XmlElement*> stack{&svg};
      while (!stack.empty()) {
        const XmlElement* element = stack.back();
        stack.pop_back();
        if (element->name == "g" && element->HasClass("node")) ++nodes;
        if (element->name == "g" && element->HasClass("edge")) ++edges;
        for (const XmlElement& child : element->children) stack.push_back(&child);
      }
      EXPECT_EQ(nodes, static_cast<int>(snapshot.nodes.size())) << "step " << step;
      // Every node but a root has one edge from its parent: 511 - 1 = 510 for the complete tree,
      // 256 - 256 = 0 at step 0.
      EXPECT_EQ(edges, static_cast<int>(snapshot.nodes.size() - snapshot.roots.size()))
          << "step " << step;
    });
  }
}

}  // namespace
