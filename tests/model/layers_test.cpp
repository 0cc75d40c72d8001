// The layers' imports run one way: each folder of the standard-library
// layers includes only its own headers and those of the layers below it,
// and nothing of Qt, so that the window's and huffdump's layers can build on
// them and never the other way round.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
      {"tools", {"tools", "coding", "layout", "model"}},
  };
  return allowed;
}

TEST(LayersTest, EachLayerIncludesOnlyItselfAndTheLayersBelow) {
  namespace fs = std::filesystem;
  for (const auto& [layer, allowed] : AllowedIncludes()) {
    const fs::path folder = fs::path(HUFF_SOURCE_DIR) / layer;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      ++files;
      std::ifstream in(entry.path());
      const std::string file = layer + "/" + entry.path().filename().string();
      for (std::string line; std::getline(in, line);) {
        if (line.rfind("#include ", 0) != 0) continue;
        const std::string target = line.substr(9);
        if (target.rfind("<Q", 0) == 0 || target.rfind("<q", 0) == 0) {
          ADD_FAILURE() << file << " includes Qt: " << target;
        }
        if (target.empty() || target[0] != '"') continue;
        const std::string folderOf = target.substr(1, target.find('/') - 1);
        EXPECT_TRUE(allowed.count(folderOf) == 1) << file << " includes " << target;
      }
    }
    EXPECT_GT(files, 0) << folder;
  }
}

// The window's forest (model_state.h) is the main form's alone: the tests of
// the drawing, the layout and huffdump make the forests they work on, so that
// no test of those layers leans on what another test left in the window's.
TEST(LayersTest, TestsOfThePictureTheLayoutAndTheToolsBuildTheirOwnForest) {
  namespace fs = std::filesystem;
  for (const char* layer : {"picture", "layout", "tools"}) {
    const fs::path folder = fs::path(HUFF_SOURCE_DIR) / "tests" / layer;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      ++files;
      std::ifstream in(entry.path());
      const std::string file =
          std::string("tests/") + layer + "/" + entry.path().filename().string();
      int number = 0;
      for (std::string line; std::getline(in, line);) {
        ++number;
        EXPECT_EQ(line.find("model/model_state.h"), std::string::npos) << file << ":" << number;
        EXPECT_EQ(line.find("MainForest"), std::string::npos) << file << ":" << number;
      }
    }
    EXPECT_GT(files, 0) << folder;
  }
}

}  // namespace
