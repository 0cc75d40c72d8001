/*
 * Turns the coding's records into the sentences shown to the reader. Each function chooses a
 * Japanese source pattern by the state of its arguments, has Pattern look up its translation, and
 * fills %1, %2 and so on with numbers already formatted as text. The functions share no state.
 * NothingCodedText and CodingStatus split the status line between them: an empty answer from the
 * first means that the second has something to tell.
 */
#include "lesson/coding_wording.h"

#include "lesson/translatable.h"
#include "model/symbol_text.h"

namespace {

// The pattern of `source` in the coding window's context.
std::string Pattern(const Translator& translator, const char* source) {
  // The context has to be spelled as in the QT_TRANSLATE_NOOP marks below, which only tag a
  // literal for extraction; the lookup itself happens here at run time.
  return translator("CodingWindow", source);
}

// A byte value in two uppercase hexadecimal digits.
std::string Hex(int value) {
  static const char kDigits[] = "0123456789ABCDEF";
  // The masks keep each index within 0..15 whatever `value` is; 10 gives '0' and 'A', so "0A".
  return {kDigits[(value >> 4) & 0xf], kDigits[value & 0xf]};
}

}  // namespace

std::string NothingCodedText(const ForestSnapshot& forest, bool hasMessage,
                             const Translator& translator) {
  // `hasMessage` matters only for an empty forest, where it tells an empty message from none at
  // all.
  if (forest.nodes.empty()) {
    return Pattern(
        translator,
        hasMessage
            ? QT_TRANSLATE_NOOP("CodingWindow",
                                "メッセージが空です。符号化するバイトがありません。")
            : QT_TRANSLATE_NOOP("CodingWindow",
                                "メッセージがありません。メッセージを入力するか、ファイルを開"
                                "いてください。"));
  }
  if (!forest.step.done) {
    return Pattern(translator,
                   QT_TRANSLATE_NOOP("CodingWindow",
                                     "木がまだ完成していません。生成で木を完成させると、ここに"
                                     "符号化と復号が表示されます。"));
  }
  return {};
}

std::string CodingStatus(std::size_t codedBytes, std::uint64_t sourceBytes,
                         const Translator& translator) {
  // %1 is the whole size and %2 the coded part, so 4096 of 5000 bytes fills in 5,000 first and
  // 4,096 second.
  if (codedBytes < sourceBytes) {
    return FillPattern(
        Pattern(translator,
                QT_TRANSLATE_NOOP("CodingWindow",
                                  "全 %1 バイトのうち、先頭の %2 バイトを符号化しています。")),
        {GroupedDecimal(sourceBytes), GroupedDecimal(codedBytes)});
  }
  return FillPattern(
      Pattern(translator,
              QT_TRANSLATE_NOOP("CodingWindow",
                                "メッセージ %1 バイトを、完成した木の符号で符号化しています。")),
      {GroupedDecimal(codedBytes)});
}

std::vector<std::string> SymbolTips(const MessageCode& code, const std::string& coded,
                                    SymbolUnit unit, const std::function<bool(int)>& drawable,
                                    const Translator& translator) {
  const bool characters = unit == SymbolUnit::kCharacters;
  // Spans are needed only for byte tips. They are indexed by byte place, which fits `code.symbols`
  // because in bytes it holds one symbol per byte of `coded`.
  const std::vector<CharacterSpan> spans = MultiByteCharacters(characters ? std::string() : coded);
  std::vector<std::string> tips;
  tips.reserve(code.symbols.size());
  for (std::size_t i = 0; i < code.symbols.size(); ++i) {
    const int value = code.symbols[i];
    const std::string place = std::to_string(i + 1);
    if (characters) {
      // An empty `drawable` is tested before the call, since calling an empty std::function
      // throws.
      tips.push_back(FillPattern(
          Pattern(translator, QT_TRANSLATE_NOOP("CodingWindow", "%1 文字目: %2、符号 %3")),
          {place, SymbolName(value, unit, !drawable || drawable(value)), code.codes[i]}));
      // Leaves before `spans[i]` is read: for characters the spans were made from an empty string.
      continue;
    }
    std::string tip = FillPattern(
        Pattern(translator, QT_TRANSLATE_NOOP("CodingWindow", "%1 バイト目: 0x%2、符号 %3")),
        {place, Hex(value), code.codes[i]});
    // A byte of a multi-byte character says which character it belongs to.
    if (const CharacterSpan& span = spans[i]; span.length > 0) {
      // The place within the character counts from 1: for a three-byte character starting at index
      // 4, the byte at index 5 gives 5 - 4 + 1, so "2 / 3".
      tip += FillPattern(
          Pattern(translator,
                  QT_TRANSLATE_NOOP("CodingWindow", "（文字「%1」の UTF-8 の %2 / %3 バイト）")),
          {coded.substr(span.start, span.length), std::to_string(i - span.start + 1),
           std::to_string(span.length)});
    }
    tips.push_back(std::move(tip));
  }
  return tips;
}

std::string CodedSizeText(const MessageCode& code, std::size_t codedBytes,
                          const Translator& translator) {
  // Widened before multiplying, so the bit count does not wrap where size_t has 32 bits.
  const std::uint64_t original = 8 * static_cast<std::uint64_t>(codedBytes);
  // Nothing coded gives 0 rather than a division by zero. Otherwise 9 coded bits for 3 bytes give
  // 100 * 9 / 24 = 37.5.
  const double ratio =
      original == 0 ? 0
                    : 100.0 * static_cast<double>(code.bits.size()) / static_cast<double>(original);
  return FillPattern(
      Pattern(translator,
              QT_TRANSLATE_NOOP("CodingWindow",
                                "符号化後 %1 ビット ／ 元 %2 ビット（%3 バイト × 8） ／ 比率 "
                                "%4 % ／ エントロピーによる下限 %5 ビット")),
      {GroupedDecimal(code.bits.size()), GroupedDecimal(original), GroupedDecimal(codedBytes),
       FixedDecimalsHalfAway(ratio, 1), FixedDecimalsHalfAway(code.entropyBits, 1)});
}

std::string WalkPositionText(const ForestSnapshot& tree, const DecodingWalk& walk,
                             std::size_t position, const Translator& translator) {
  const std::string what = WalksSymbols(tree)
                               ? Pattern(translator, QT_TRANSLATE_NOOP("CodingWindow", "記号"))
                               : Pattern(translator, QT_TRANSLATE_NOOP("CodingWindow", "ビット"));
  // Only the noun is translated; the layout around it is the same in every language.
  return FillPattern("%1 %2 / %3",
                     {what, GroupedDecimal(position), GroupedDecimal(walk.nodes.size())});
}
