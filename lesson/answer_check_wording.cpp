/*
 * Turns a checked answer, or the error that made it unreadable, into finished sentences for
 * display. For a report, one helper per topic picks a pattern by the report's fields and fills its
 * numbered places, and AnswerReportLines() joins the results in a fixed order. The findings come
 * ready from the report: the helpers only choose, order and subtract. Literals are marked with
 * QT_TRANSLATE_NOOP where they stand, so that string extraction finds them, and are looked up at
 * run time through the translator passed in. No state is kept between calls.
 */
#include "lesson/answer_check_wording.h"

#include "lesson/symbol_spelling.h"
#include "lesson/translatable.h"

namespace {

// The context must be the same as the one inside each QT_TRANSLATE_NOOP below; with another one
// the lookup would not match the extracted entry.
std::string Pattern(const Translator& translator, const char* source) {
  return translator("AnswerCheck", source);
}

// The brackets are part of a pattern, not added in code, so a translation can put its own
// language's quotation marks around the symbol.
std::string Quoted(std::int32_t symbol, SymbolUnit unit, const Translator& translator) {
  return FillPattern(Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck", "「%1」")),
                     {SpelledSymbol(symbol, unit)});
}

std::string QuotedList(const std::vector<std::int32_t>& symbols, SymbolUnit unit,
                       const Translator& translator) {
  // Looked up like a sentence, because the mark between list items differs from language to
  // language.
  const std::string separator = Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck", "、"));
  std::string text;
  for (const std::int32_t symbol : symbols) {
    // Put before a symbol once there is text, so no separator leads or trails: three symbols get
    // two.
    if (!text.empty()) text += separator;
    text += Quoted(symbol, unit, translator);
  }
  return text;
}

std::string Bits(WideCount bits) { return DecimalText(bits); }

// The two complaints are independent. For counts of a and b and an answer giving a and c, b is
// missing and c is extra, and both lines are written.
std::vector<std::string> SymbolLines(const AnswerReport& report, const Translator& translator) {
  std::vector<std::string> lines;
  if (!report.missing.empty()) {
    lines.push_back(FillPattern(
        Pattern(translator,
                QT_TRANSLATE_NOOP("AnswerCheck", "記号: 符号のない記号があります: %1。")),
        {QuotedList(report.missing, report.unit, translator)}));
  }
  if (!report.extra.empty()) {
    lines.push_back(FillPattern(
        Pattern(translator,
                QT_TRANSLATE_NOOP("AnswerCheck", "記号: 回数にない記号があります: %1。")),
        {QuotedList(report.extra, report.unit, translator)}));
  }
  // Still empty only when neither complaint was made, so the all-clear line never stands beside
  // one.
  if (lines.empty()) {
    lines.push_back(Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck",
                                                          "記号: どの記号にも符号があり、回数にない"
                                                          "記号はありません。")));
  }
  return lines;
}

std::string PrefixLine(const AnswerReport& report, const Translator& translator) {
  if (!report.prefixPair) {
    return Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck",
                                                 "語頭符号: はい。どの符号もほかの符号の先頭にな"
                                                 "っていません。"));
  }
  const AnswerEntry& first = report.prefixPair->first;
  const AnswerEntry& second = report.prefixPair->second;
  // Equal codes need their own sentence: neither is the shorter, and the code is written once for
  // both symbols.
  if (first.code == second.code) {
    return FillPattern(
        Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck",
                                              "語頭符号: いいえ。%1と%2の符号はどちらも %3 で"
                                              "す（%4 行目と %5 行目）。")),
        {Quoted(first.symbol, report.unit, translator),
         Quoted(second.symbol, report.unit, translator), first.code, std::to_string(first.line),
         std::to_string(second.line)});
  }
  const bool firstShorter = first.code.size() < second.code.size();
  const AnswerEntry& shorter = firstShorter ? first : second;
  const AnswerEntry& longer = firstShorter ? second : first;
  return FillPattern(
      Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck",
                                            "語頭符号: いいえ。%1の符号 %2 は%3の符号 %4 の先頭"
                                            "です（%5 行目と %6 行目）。")),
      {Quoted(shorter.symbol, report.unit, translator), shorter.code,
       Quoted(longer.symbol, report.unit, translator), longer.code, std::to_string(shorter.line),
       std::to_string(longer.line)});
}

std::string KraftLine(const AnswerReport& report, const Translator& translator) {
  // The two flags leave a sum below 1 for the last case. Lengths 1, 2, 2 give 1/2 + 1/4 + 1/4 = 1,
  // complete; 1, 1, 2 give 5/4, over full; 2, 2 give 1/2, with code words left unused.
  const char* source =
      report.complete
          ? QT_TRANSLATE_NOOP("AnswerCheck", "クラフト和: %1。ちょうど 1 なので、符号は完全です。")
      : report.overFull
          ? QT_TRANSLATE_NOOP(
                "AnswerCheck",
                "クラフト和: %1。1 より大きいので、この長さの語頭符号はありえません。")
          : QT_TRANSLATE_NOOP("AnswerCheck",
                              "クラフト和: %1。1 より小さいので、符号は完全ではありません（使われ"
                              "ない符号語があります）。");
  return FillPattern(Pattern(translator, source), {FractionText(report.kraft)});
}

std::string BitsLine(const AnswerReport& report, const Translator& translator) {
  // Must come before the dereferences below, since the total has no value when a symbol lacks a
  // code or the code is not prefix-free. The least total is still told: it does not depend on the
  // answer.
  if (!report.bits) {
    return FillPattern(
        Pattern(translator,
                QT_TRANSLATE_NOOP("AnswerCheck",
                                  "合計: 数えられません（符号のない記号があるか、語頭"
                                  "符号ではありません）。最小の合計は %1 ビットです。")),
        {Bits(report.leastBits)});
  }
  // The difference is taken only here, where it is above zero. A prefix-free code for all the
  // counts' symbols cannot total less than the least, so whatever passes this test is equal to it.
  if (*report.bits > report.leastBits) {
    return FillPattern(
        Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck",
                                              "合計: %1 ビット。最小の合計 %2 ビットより %3 ビッ"
                                              "ト多いです。")),
        {Bits(*report.bits), Bits(report.leastBits), Bits(*report.bits - report.leastBits)});
  }
  return FillPattern(
      Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck",
                                            "合計: %1 ビット。最小の合計 %2 ビットと同じです。")),
      {Bits(*report.bits), Bits(report.leastBits)});
}

std::string TieLine(const AnswerReport& report, const Translator& translator) {
  if (report.tieRules.empty()) {
    return Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck",
                                                 "タイ規則: どのタイ規則の木とも符号の長さが違い"
                                                 "ます。"));
  }
  // Several rules can build trees with the same code lengths, so the titles are joined into one
  // sentence, in the order the report lists them.
  const std::string separator = Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck", "、"));
  std::string names;
  for (const TieRule rule : report.tieRules) {
    if (!names.empty()) names += separator;
    names += TieRuleTitle(rule, translator);
  }
  return FillPattern(
      Pattern(translator,
              QT_TRANSLATE_NOOP("AnswerCheck", "タイ規則: 符号の長さは%1の木と同じです。")),
      {names});
}

}  // namespace

// Gives each rule its own marked literal. The switch has no default, so a compiler that warns
// about unhandled enumerators can point here when a rule is added.
std::string TieRuleTitle(TieRule rule, const Translator& translator) {
  switch (rule) {
    case TieRule::kSort:
      return Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck", "整列 (sort)"));
    case TieRule::kLeavesFirst:
      return Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck", "葉を先に (leaves-first)"));
    case TieRule::kParentsFirst:
      return Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck", "親を先に (parents-first)"));
  }
  // Reached only by a value that is none of the enumerators above; the title is then empty.
  return {};
}

// SymbolLines() starts the list because it gives one line or two; each later step adds exactly
// one. A report therefore has six or seven lines, and a caller can rely on the verdict being the
// last but not on a fixed index for the others.
std::vector<std::string> AnswerReportLines(const AnswerReport& report,
                                           const Translator& translator) {
  std::vector<std::string> lines = SymbolLines(report, translator);
  lines.push_back(PrefixLine(report, translator));
  lines.push_back(KraftLine(report, translator));
  lines.push_back(BitsLine(report, translator));
  lines.push_back(TieLine(report, translator));
  // Follows the optimal flag alone. The tie rules have no part in it: an answer can be right
  // though no tie rule's tree has its lengths.
  lines.push_back(
      report.optimal
          ? Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck",
                                                  "判定: 正解です。最小の合計の語頭符号"
                                                  "です。"))
          : Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck", "判定: 正解ではありません。")));
  return lines;
}

// Each kind uses only the error fields that are filled for it. The line number is made into text
// up front for all kinds; kEmpty, whose line is 0, leaves it out.
std::string AnswerErrorText(const AnswerError& error, const Translator& translator) {
  const std::string line = std::to_string(error.line);
  switch (error.kind) {
    case AnswerError::Kind::kEmpty:
      return Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck",
                                                   "答えに符号がありません。「a 0」のように、1 行"
                                                   "に記号と符号を 1 組ずつ書いてください。"));
    case AnswerError::Kind::kUnreadable:
      return FillPattern(
          Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck",
                                                "%1 行目が読めません。「a 0」のように記号と符号を"
                                                "書くか、木の一覧の形で書いてください。")),
          {line});
    case AnswerError::Kind::kBadCode:
      return FillPattern(
          Pattern(translator, QT_TRANSLATE_NOOP("AnswerCheck",
                                                "%1 行目: 符号「%2」に 0 と 1 以外の文字がありま"
                                                "す。")),
          {line, error.written});
    // The limit is filled in from the constant, so the pattern and its translations stay true if
    // it changes.
    case AnswerError::Kind::kTooLong:
      return FillPattern(
          Pattern(translator,
                  QT_TRANSLATE_NOOP("AnswerCheck", "%1 行目: 符号が長すぎます（%2 ビットまで）。")),
          {line, std::to_string(kLongestAnswerCode)});
    case AnswerError::Kind::kRepeated:
      return FillPattern(
          Pattern(translator,
                  QT_TRANSLATE_NOOP("AnswerCheck", "%1 行目: 記号「%2」は %3 行目にもあります。")),
          {line, error.written, std::to_string(error.earlierLine)});
  }
  return {};
}
