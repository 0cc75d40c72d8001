#include "picture/message_coding.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>

MessageCode EncodeMessage(const ForestSnapshot& tree, const std::string& message) {
  assert(tree.roots.size() == 1);
  std::array<int, 256> leafOf{};
  leafOf.fill(-1);
  for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
    const SnapshotNode& node = tree.nodes[i];
    if (node.IsLeaf()) leafOf[static_cast<std::size_t>(node.byte)] = static_cast<int>(i);
  }
  MessageCode code;
  code.leaves.reserve(message.size());
  code.codes.reserve(message.size());
  std::array<std::uint64_t, 256> counts{};
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    const int leaf = leafOf[byte];
    assert(leaf >= 0);
    ++counts[byte];
    code.leaves.push_back(leaf);
    code.codes.push_back(tree.nodes[static_cast<std::size_t>(leaf)].path);
    code.bits += code.codes.back();
  }
  const auto total = static_cast<double>(message.size());
  for (const std::uint64_t count : counts) {
    if (count > 0)
      code.entropyBits +=
          static_cast<double>(count) * std::log2(total / static_cast<double>(count));
  }
  return code;
}

DecodingWalk WalkDecoding(const ForestSnapshot& tree, const std::string& bits,
                          std::size_t symbols) {
  assert(tree.roots.size() == 1);
  const int root = tree.roots.front();
  DecodingWalk walk;
  const SnapshotNode& top = tree.nodes[static_cast<std::size_t>(root)];
  if (top.IsLeaf()) {
    // Every code is empty: each step decodes one byte without reading.
    for (std::size_t i = 0; i < symbols; ++i) {
      walk.decoded += static_cast<char>(top.byte);
      walk.nodes.push_back(root);
      walk.decodedAfter.push_back(walk.decoded.size());
    }
    return walk;
  }
  walk.nodes.reserve(bits.size());
  walk.decodedAfter.reserve(bits.size());
  int at = root;
  for (const char bit : bits) {
    if (tree.nodes[static_cast<std::size_t>(at)].IsLeaf()) at = root;
    const SnapshotNode& node = tree.nodes[static_cast<std::size_t>(at)];
    at = bit == '0' ? node.left : node.right;
    const SnapshotNode& reached = tree.nodes[static_cast<std::size_t>(at)];
    if (reached.IsLeaf()) walk.decoded += static_cast<char>(reached.byte);
    walk.nodes.push_back(at);
    walk.decodedAfter.push_back(walk.decoded.size());
  }
  return walk;
}

std::vector<CharacterSpan> MultiByteCharacters(const std::string& message) {
  std::vector<CharacterSpan> spans(message.size());
  std::size_t i = 0;
  while (i < message.size()) {
    const auto lead = static_cast<unsigned char>(message[i]);
    const std::size_t length = lead >= 0xf0 && lead <= 0xf4   ? 4
                               : lead >= 0xe0 && lead <= 0xef ? 3
                               : lead >= 0xc2 && lead <= 0xdf ? 2
                                                              : 1;
    bool whole = length > 1 && i + length <= message.size();
    for (std::size_t k = 1; whole && k < length; ++k) {
      whole = (static_cast<unsigned char>(message[i + k]) & 0xc0) == 0x80;
    }
    if (!whole) {
      ++i;
      continue;
    }
    for (std::size_t k = 0; k < length; ++k) spans[i + k] = {i, length};
    i += length;
  }
  return spans;
}

std::string SymbolText(unsigned char byte) {
  if (byte == ' ') return "␣";
  if (byte > ' ' && byte < 0x7f) return std::string(1, static_cast<char>(byte));
  const char* const digits = "0123456789ABCDEF";
  return {digits[byte >> 4], digits[byte & 15]};
}
