#include "model/character_census.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "model/census.h"
#include "model/utf8.h"

InvalidUtf8::InvalidUtf8(std::uint64_t offset)
    : std::runtime_error("invalid UTF-8 at byte " + std::to_string(offset)), offset_(offset) {}

void Utf8Counter::Add(std::int32_t codePoint) {
  if (codePoint < 0x100) {
    ++counts_.low[static_cast<std::size_t>(codePoint)];
  } else {
    ++counts_.high[codePoint];
  }
}

void Utf8Counter::Feed(std::string_view piece) {
  if (!pending_.empty()) {
    const std::size_t length = Utf8LengthOf(static_cast<unsigned char>(pending_[0]));
    const std::size_t take = std::min(length - pending_.size(), piece.size());
    pending_.append(piece.substr(0, take));
    piece.remove_prefix(take);
    if (pending_.size() < length) return;
    const std::optional<Utf8Character> c = DecodeUtf8At(pending_, 0);
    if (!c) throw InvalidUtf8(consumed_);
    Add(c->codePoint);
    consumed_ += length;
    pending_.clear();
  }
  std::size_t pos = 0;
  while (pos < piece.size()) {
    const auto lead = static_cast<unsigned char>(piece[pos]);
    if (lead < 0x80) {
      ++counts_.low[lead];
      ++pos;
      continue;
    }
    const std::size_t length = Utf8LengthOf(lead);
    if (length == 0) throw InvalidUtf8(consumed_ + pos);
    if (piece.size() - pos < length) {
      // Checked once the rest of the character has come.
      pending_.assign(piece.substr(pos));
      consumed_ += pos;
      return;
    }
    const std::optional<Utf8Character> c = DecodeUtf8At(piece, pos);
    if (!c) throw InvalidUtf8(consumed_ + pos);
    Add(c->codePoint);
    pos += c->length;
  }
  consumed_ += piece.size();
}

void Utf8Counter::Finish() {
  if (pending_.empty()) return;
  // The piece may be bad before it is short: name where it went wrong.
  throw InvalidUtf8(consumed_);
}

CharacterCounts CountCharacters(std::string_view text) {
  Utf8Counter counter;
  counter.Feed(text);
  counter.Finish();
  return counter.Counts();
}

void BuildCharacterLeaves(Forest& forest, const CharacterCounts& counts) {
  assert(forest.NodePool.empty() && forest.RootList.empty());
  std::vector<std::int32_t> high;
  high.reserve(counts.high.size());
  for (const auto& entry : counts.high) high.push_back(entry.first);
  std::sort(high.begin(), high.end());

  std::vector<HuffNode>& pool = forest.NodePool;
  pool.reserve(2 * (counts.low.size() + high.size()));
  for (std::int32_t value = 0; value < kByteValues; ++value) {
    HuffNode leaf;
    leaf.chr = value;
    leaf.cnt = counts.low[static_cast<std::size_t>(value)];
    pool.push_back(leaf);
  }
  for (const std::int32_t value : high) {
    HuffNode leaf;
    leaf.chr = value;
    leaf.cnt = counts.high.at(value);
    pool.push_back(leaf);
  }
  FinishLeaves(forest);
  forest.Symbols = SymbolUnit::kCharacters;
}
