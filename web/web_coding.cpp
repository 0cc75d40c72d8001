/*
 * Codes a message with a complete tree for display, then answers where the decoding walk stands
 * after any number of steps. CodeMessage computes the bits and the whole walk once and keeps both
 * in the view; WalkAt only looks up a position in that stored walk, so stepping repeats no
 * decoding.
 */
#include "web/web_coding.h"

#include <algorithm>

#include "lesson/coding_wording.h"

CodingView CodeMessage(const ForestSnapshot& tree, const std::string& message,
                       const Translator& translator) {
  CodingView view;
  view.status = NothingCodedText(tree, true, translator);
  if (!view.status.empty()) return view;
  view.coded = true;
  const std::string coded = CodedPart(message, tree.unit);
  view.status = CodingStatus(coded.size(), message.size(), translator);
  view.code = EncodeMessage(tree, coded);
  view.walk = WalkDecoding(tree, view.code.bits, view.code.symbols.size());
  view.tips = SymbolTips(view.code, coded, tree.unit, {}, translator);
  for (std::size_t i = 0; i < view.code.symbols.size(); ++i) {
    view.symbols.push_back(SymbolText(view.code.symbols[i], tree.unit));
    view.codes.push_back(view.code.codes[i]);
  }
  view.bits = view.code.bits;
  view.size = CodedSizeText(view.code, coded.size(), translator);
  return view;
}

WalkView WalkAt(const ForestSnapshot& tree, const CodingView& view, std::size_t position,
                const Translator& translator) {
  WalkView at;
  if (!view.coded) return at;
  at.steps = view.walk.nodes.size();
  at.position = std::min(position, at.steps);
  at.positionText = WalkPositionText(tree, view.walk, at.position, translator);
  // Entry i describes the state after step i + 1, so position 3 reads decodedAfter[2] and
  // nodes[2]; position 0 has no entry and stands at the root with no text.
  const std::size_t done = at.position == 0 ? 0 : view.walk.decodedAfter[at.position - 1];
  at.decoded = view.walk.decoded.substr(0, done);
  at.node = at.position == 0 ? tree.roots.front() : view.walk.nodes[at.position - 1];
  at.bitsRead = WalksSymbols(tree) ? 0 : at.position;
  return at;
}
