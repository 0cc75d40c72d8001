// The layers' imports run one way: each folder of the standard-library
// layers includes only its own headers and those of the layers below it,
// and nothing of Qt, so that the window's and huffdump's layers can build on
// them and never the other way round.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

// The project folders each layer may include from.
const std::map<std::string, std::set<std::string>>& AllowedIncludes() {
  static const std::map<std::string, std::set<std::string>> allowed = {
      {"model", {"model"}},
      {"coding", {"coding", "model"}},
      {"layout", {"layout", "model"}},
      {"lesson", {"lesson", "model"}},
      {"web", {"web", "lesson", "layout", "model"}},
      {"tools", {"tools", "coding", "layout", "model"}},
  };
  return allowed;
}

// Calls `visit(file, number, line)` for every line of every C++ source in
// the folder `folder` (a path from the top of the tree), and fails when it
// holds none.
void ForEachSourceLine(const std::string& folder,
                       const std::function<void(const std::string& file, int number,
                                                const std::string& line)>& visit) {
  namespace fs = std::filesystem;
  const fs::path path = fs::path(HUFF_SOURCE_DIR) / folder;
  ASSERT_TRUE(fs::is_directory(path)) << path;
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    ++files;
    std::ifstream in(entry.path());
    const std::string file = folder + "/" + entry.path().filename().string();
    int number = 0;
    for (std::string line; std::getline(in, line);) visit(file, ++number, line);
  }
  EXPECT_GT(files, 0) << path;
}

TEST(LayersTest, EachLayerIncludesOnlyItselfAndTheLayersBelow) {
  for (const auto& [layer, allowed] : AllowedIncludes()) {
    ForEachSourceLine(layer, [&allowed = allowed](const std::string& file, int number,
                                                  const std::string& line) {
      if (line.rfind("#include ", 0) != 0) return;
      const std::string target = line.substr(9);
      if (target.rfind("<Q", 0) == 0 || target.rfind("<q", 0) == 0) {
        ADD_FAILURE() << file << ":" << number << " includes Qt: " << target;
      }
      if (target.empty() || target[0] != '"') return;
      const std::string folderOf = target.substr(1, target.find('/') - 1);
      EXPECT_TRUE(allowed.count(folderOf) == 1) << file << ":" << number << " includes " << target;
    });
  }
}

// The window's forest (model_state.h) is the main form's alone: the tests of
// the drawing, the layout and huffdump make the forests they work on, so that
// no test of those layers leans on what another test left in the window's.
TEST(LayersTest, TestsOfThePictureTheLayoutAndTheToolsBuildTheirOwnForest) {
  for (const char* layer : {"picture", "layout", "tools"}) {
    ForEachSourceLine(std::string("tests/") + layer, [](const std::string& file, int number,
                                                        const std::string& line) {
      EXPECT_EQ(line.find("model/model_state.h"), std::string::npos) << file << ":" << number;
      EXPECT_EQ(line.find("MainForest"), std::string::npos) << file << ":" << number;
    });
  }
}

}  // namespace
