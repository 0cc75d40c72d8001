#include "tests/model/test_files.h"

#include <stdexcept>

#include "model/census.h"
#include "model/model_state.h"

std::FILE* StreamOf(const std::string& bytes) {
  std::FILE* stream = std::tmpfile();
  if (stream == nullptr) throw std::runtime_error("tmpfile failed");
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size()) {
    std::fclose(stream);
    throw std::runtime_error("writing the fixture failed");
  }
  std::rewind(stream);
  return stream;
}

void OpenBytes(Forest& forest, const std::string& bytes) {
  ResetModel(forest);
  TakeCensus(forest, StreamOf(bytes));
}

void OpenBytes(const std::string& bytes) { OpenBytes(MainForest, bytes); }

std::string BytesWithCounts(const std::vector<std::pair<int, int>>& counts) {
  std::string bytes;
  for (const auto& [value, count] : counts)
    bytes.append(static_cast<std::size_t>(count), static_cast<char>(value));
  return bytes;
}

std::string NodeName(const HuffNode* node) {
  if (node->left == nullptr && node->right == nullptr) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(node->chr));
    return hex;
  }
  const std::size_t leaves = (MainForest.NodePool.size() + 1) / 2;
  return "P" +
         std::to_string(static_cast<std::size_t>(node - MainForest.NodePool.data()) - leaves + 1);
}

std::string RootNames() {
  std::string names;
  for (const HuffNode* root : MainForest.RootList)
    names += (names.empty() ? "" : " ") + NodeName(root);
  return names;
}
