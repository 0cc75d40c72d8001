#include "lesson/message_coding.h"

#include <cassert>
#include <unordered_map>

#include "model/entropy.h"
#include "model/listing.h"
#include "model/symbol_text.h"
#include "model/utf8.h"

namespace {

// The text of one decoded symbol.
std::string TextOf(int symbol, SymbolUnit unit) {
  if (unit == SymbolUnit::kCharacters) return EncodeUtf8(symbol);
  return std::string(1, static_cast<char>(symbol));
}

// The symbol that starts at `pos`: in a forest of characters the
// well-formed character there; otherwise, and for a byte outside any
// well-formed character, that byte alone.
Utf8Character SymbolAt(const std::string& message, std::size_t pos, SymbolUnit unit) {
  if (unit == SymbolUnit::kCharacters) {
    if (const std::optional<Utf8Character> c = DecodeUtf8At(message, pos)) return *c;
  }
  return Utf8Character{static_cast<unsigned char>(message[pos]), 1};
}

}  // namespace

std::vector<int> MessageSymbols(const std::string& message, SymbolUnit unit) {
  std::vector<int> symbols;
  symbols.reserve(message.size());
  std::size_t pos = 0;
  while (pos < message.size()) {
    const Utf8Character c = SymbolAt(message, pos, unit);
    symbols.push_back(c.codePoint);
    pos += c.length;
  }
  return symbols;
}

std::string CodedPart(const std::string& message, SymbolUnit unit) {
  if (message.size() <= kCodedMessageBytes) return message;
  // A character is coded whole or not at all.
  std::size_t end = 0;
  while (end < kCodedMessageBytes) {
    const std::size_t length = SymbolAt(message, end, unit).length;
    if (end + length > kCodedMessageBytes) break;
    end += length;
  }
  return message.substr(0, end);
}

MessageCode EncodeMessage(const ForestSnapshot& tree, const std::string& message) {
  assert(tree.roots.size() == 1);
  std::unordered_map<int, int> leafOf;
  for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
    const SnapshotNode& node = tree.nodes[i];
    if (node.IsLeaf()) leafOf[node.symbol] = static_cast<int>(i);
  }
  MessageCode code;
  code.symbols = MessageSymbols(message, tree.unit);
  code.leaves.reserve(code.symbols.size());
  code.codes.reserve(code.symbols.size());
  std::unordered_map<int, Count> counts;
  for (const int symbol : code.symbols) {
    const auto found = leafOf.find(symbol);
    assert(found != leafOf.end());
    const int leaf = found->second;
    ++counts[symbol];
    code.leaves.push_back(leaf);
    code.codes.push_back(tree.nodes[static_cast<std::size_t>(leaf)].path);
    code.bits += code.codes.back();
  }
  std::vector<Count> occurrences;
  occurrences.reserve(counts.size());
  for (const auto& entry : counts) occurrences.push_back(entry.second);
  code.entropyBits =
      static_cast<double>(code.symbols.size()) * EntropyOf(occurrences.data(), occurrences.size());
  return code;
}

bool WalksSymbols(const ForestSnapshot& tree) {
  return !tree.nodes.empty() && !tree.roots.empty() &&
         tree.nodes[static_cast<std::size_t>(tree.roots.front())].IsLeaf();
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
      walk.decoded += TextOf(top.symbol, tree.unit);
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
    if (reached.IsLeaf()) walk.decoded += TextOf(reached.symbol, tree.unit);
    walk.nodes.push_back(at);
    walk.decodedAfter.push_back(walk.decoded.size());
  }
  return walk;
}

std::vector<CharacterSpan> MultiByteCharacters(const std::string& message) {
  std::vector<CharacterSpan> spans(message.size());
  std::size_t i = 0;
  while (i < message.size()) {
    const std::optional<Utf8Character> c = DecodeUtf8At(message, i);
    if (!c || c->length == 1) {
      ++i;
      continue;
    }
    for (std::size_t k = 0; k < c->length; ++k) spans[i + k] = {i, c->length};
    i += c->length;
  }
  return spans;
}

std::string SymbolText(int symbol, SymbolUnit unit, bool drawable) {
  if (symbol == ' ') return "␣";
  if (drawable && ShowsAsCharacter(symbol, unit)) return EncodeUtf8(symbol);
  return SymbolTag(symbol);
}
