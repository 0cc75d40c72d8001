// A message coded with the forest's tree, and the tree walked back to the
// message: plain computations on a snapshot of a complete tree, which the
// encode/decode window shows.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/forest_snapshot.h"
#include "model/symbol_unit.h"

// The longest message the encode/decode window codes: a longer message, or
// a file, is coded from its first this many bytes.
constexpr std::size_t kCodedMessageBytes = 4096;

// The message's symbols in order: its bytes, or for a forest of characters
// the code points of its UTF-8 text (a byte that is not part of a
// well-formed character stands for itself).
std::vector<int> MessageSymbols(const std::string& message, SymbolUnit unit);

// The part of `message` that is coded: its first kCodedMessageBytes bytes,
// cut back to the start of a character in a forest of characters.
std::string CodedPart(const std::string& message, SymbolUnit unit);

struct MessageCode {
  // Per symbol of the message (MessageSymbols), in order: its value, the
  // snapshot index of its leaf and its code (the leaf's path, exactly as
  // the listing gives it).
  std::vector<int> symbols;
  std::vector<int> leaves;
  std::vector<std::string> codes;
  // Every code concatenated, nothing else.
  std::string bits;
  // The least number of bits any prefix code of single bytes needs for this
  // message: the sum over its bytes of log2(length / count of that byte).
  double entropyBits = 0;
};

// REQUIRES: `tree` holds exactly one root (the tree is complete) and a leaf
// for every byte value in `message`.
// Codes `message` symbol by symbol (bytes or characters, as the tree's
// leaves are) with the tree's codes. A tree of one leaf
// gives every byte the empty code.
MessageCode EncodeMessage(const ForestSnapshot& tree, const std::string& message);

// The step-by-step decoding of a bit string: one step per bit, from the
// root down to a child; a step that reaches a leaf decodes its byte, and the
// next step starts again from the root. A tree of one leaf has no bits to
// read: each step then decodes one byte at the root.
struct DecodingWalk {
  // Per step (step k at index k-1): the snapshot index of the node reached.
  std::vector<int> nodes;
  // Per step: how many bytes are decoded once it is done.
  std::vector<std::size_t> decodedAfter;
  // Everything decoded, in order.
  std::string decoded;
};

// True when the decoding walk of `tree` reads no bits: the tree is one
// leaf, and each step decodes one symbol at the root. False for an empty
// snapshot.
bool WalksSymbols(const ForestSnapshot& tree);

// REQUIRES: as EncodeMessage; `bits` holds only '0' and '1'.
// Walks `bits` through the tree; `symbols` is the number of bytes a tree of
// one leaf decodes (ignored otherwise). Bits left over after the last leaf
// reached still count as steps.
DecodingWalk WalkDecoding(const ForestSnapshot& tree, const std::string& bits, std::size_t symbols);

// Where each byte of `message` sits in its UTF-8 text: the start and
// length of the well-formed multi-byte character it is part of, or length 0
// for a one-byte character or a byte outside any well-formed character.
struct CharacterSpan {
  std::size_t start = 0;
  std::size_t length = 0;
};
std::vector<CharacterSpan> MultiByteCharacters(const std::string& message);

// What the window shows for one symbol of the message: its character where
// it has one to see and `drawable` (the font has it), "␣" for the space,
// which would show as nothing, and otherwise its code as the listing writes
// it ("0A", "U+200B").
std::string SymbolText(int symbol, SymbolUnit unit, bool drawable = true);
