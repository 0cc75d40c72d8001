// The sentences of the encode/decode window, worded from the coding's
// records (the forest, MessageCode and DecodingWalk) in the reader's
// language: the coding window and the web page say the same sentences. The
// patterns are translated in the context "CodingWindow"; sizes are written
// with a comma between groups of three digits in every language.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lesson/message_coding.h"
#include "lesson/wording.h"
#include "model/forest_snapshot.h"
#include "model/symbol_unit.h"

// The status line when nothing is coded, and why: no message was given,
// the message is empty (an empty `forest`), or the tree is not complete
// yet. Empty when `forest` is a complete tree, which CodingStatus tells.
std::string NothingCodedText(const ForestSnapshot& forest, bool hasMessage,
                             const Translator& translator);

// The status line over a coded message: the `codedBytes` coded of
// `sourceBytes`, or the whole message when they are as many.
std::string CodingStatus(std::size_t codedBytes, std::uint64_t sourceBytes,
                         const Translator& translator);

// REQUIRES: `code` is EncodeMessage(tree, coded) for a tree of `unit`.
// Per symbol of `code`, what its column's tooltip says: its place, the
// symbol (a character named as the narration names it, with `drawable`
// saying whether the font has it, all drawable when empty; a byte in hex)
// and its code, and for a byte that is part of a multi-byte UTF-8
// character, which character and which of its bytes.
std::vector<std::string> SymbolTips(const MessageCode& code, const std::string& coded,
                                    SymbolUnit unit, const std::function<bool(int)>& drawable,
                                    const Translator& translator);

// The size line: the coded bits against the bits of the `codedBytes` coded,
// their ratio in percent and the entropy bound, both to one decimal with a
// value exactly half-way rounded up (16.25 % -> "16.3 %"), as the window
// has always written them.
std::string CodedSizeText(const MessageCode& code, std::size_t codedBytes,
                          const Translator& translator);

// REQUIRES: `walk` is WalkDecoding's for the complete tree `tree`;
// `position` at most walk.nodes.size().
// Where the decoding walk is: "ビット 3 / 12", or for a tree of one leaf,
// which reads no bits, "記号 3 / 12".
std::string WalkPositionText(const ForestSnapshot& tree, const DecodingWalk& walk,
                             std::size_t position, const Translator& translator);
