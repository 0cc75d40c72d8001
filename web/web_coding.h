// The page's coding panel: the message coded with the complete tree, symbol
// by symbol, and walked back to the message bit by bit, worded as the
// encode/decode window words it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "lesson/message_coding.h"
#include "lesson/wording.h"
#include "model/forest_snapshot.h"

struct CodingView {
  // False while nothing is coded (no message, an empty one, or a tree not
  // complete yet); `status` then says why and nothing else is filled.
  bool coded = false;
  std::string status;
  // Per symbol coded: what its column shows, its code and its tooltip.
  std::vector<std::string> symbols;
  std::vector<std::string> codes;
  std::vector<std::string> tips;
  std::string bits;
  std::string size;
  MessageCode code;
  DecodingWalk walk;
};

// Codes the part of `message` the window codes with `tree`.
CodingView CodeMessage(const ForestSnapshot& tree, const std::string& message,
                       const Translator& translator);

// Where the decoding walk of `view` stands after `position` steps (clamped
// to its length): the position line, the text decoded so far, and the node
// reached (a snapshot index: the root before the first step).
struct WalkView {
  std::size_t position = 0;
  std::size_t steps = 0;
  std::string positionText;
  std::string decoded;
  int node = -1;
  // The bits read so far end here (for marking them in the bit string).
  std::size_t bitsRead = 0;
};
WalkView WalkAt(const ForestSnapshot& tree, const CodingView& view, std::size_t position,
                const Translator& translator);
