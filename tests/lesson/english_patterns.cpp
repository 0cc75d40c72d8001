/*
 * Turns a Japanese wording pattern into its English one by looking it up in a fixed table, keyed
 * by the context and the exact source text. A caller hands EnglishPattern to a wording function as
 * its translator and gets back a pattern whose %1, %2 and so on are still to be filled in. A text
 * with no entry comes back as it was given. The table is the only state; it is built on the first
 * call and not changed after that.
 */
#include "tests/lesson/english_patterns.h"

#include <map>
#include <string_view>
#include <utility>

// Both arguments must be null-terminated strings, not null, since a string_view is made from each.
// The views compare the characters and not the addresses, so a pattern is found wherever its
// literal is stored. The match is exact: a trailing space, as in "ステップ %1 ", belongs to the key,
// and spaces at the ends of the English texts are there to join sentences. The context is needed
// because one source can have two translations: 「%1」 keeps its quotation marks in AnswerCheck and
// loses them in Narration.
std::string EnglishPattern(const char* context, const char* source) {
  // (context, Japanese) -> English, as translations/english.py has them.
  static const std::map<std::pair<std::string_view, std::string_view>, const char*> kEnglish = {
      {{"AnswerCheck", "「%1」"}, "“%1”"},
      {{"AnswerCheck", "記号: 符号のない記号があります: %1。"},
       "Symbols: these symbols have no code: %1."},
      {{"AnswerCheck", "記号: 回数にない記号があります: %1。"},
       "Symbols: these symbols have no count: %1."},
      {{"AnswerCheck",
        "語頭符号: いいえ。%1の符号 %2 は%3の符号 %4 の先頭です（%5 行目と %6 行目）。"},
       "Prefix-free: no. The code %2 of %1 is the beginning of the code %4 of %3 (lines %5 and "
       "%6)."},
      {{"AnswerCheck", "クラフト和: %1。1 より大きいので、この長さの語頭符号はありえません。"},
       "Kraft sum: %1. It is more than 1, so no prefix code has these lengths."},
      {{"AnswerCheck",
        "合計: 数えられません（符号のない記号があるか、語頭符号ではありません）。最小の合計は %1 "
        "ビットです。"},
       "Total: not counted (a symbol has no code, or the code is not prefix-free). The least "
       "total is %1 bits."},
      {{"AnswerCheck", "タイ規則: どのタイ規則の木とも符号の長さが違います。"},
       "Tie rules: no tie rule’s tree gives these code lengths."},
      {{"AnswerCheck", "判定: 正解ではありません。"}, "Verdict: not right."},
      {{"CodingPractice", "不正解です。"}, "Not right. "},
      {{"CodingPractice", "%1 ビット目が違います（印を付けました）。"},
       "Wrong bits: %1 (marked). "},
      {{"CodingPractice", "正しい符号は %2 です。"}, "The right code is %2."},
      {{"Narration", "「%1」"}, "%1"},
      {{"Narration", "%1(%2回)"}, "%1 (count %2)"},
      {{"Narration", "ステップ %1 "}, "step %1"},
      {{"Narration", "完成した木"}, "the complete tree"},
      {{"Narration", "ステップ %1 から%2に移りました。"}, "Moved from step %1 to %2. "},
      {{"Narration",
        "最後の組み合わせでは、その時点で数の最も少ない2つの根%1と%2から%3を作りました。"},
       "The last merge joined %1 and %2, the two roots with the least counts at that point, "
       "into %3."},
      {{"Narration",
        "木が完成しました。符号化すると合計 %1 ビット、平均符号長は 1 バイトあたり %2 "
        "ビットです。"},
       " The tree is complete. Encoded, it takes %1 bits in total; the average code length is %2 "
       "bits per byte."},
      {{"Narration", "葉の列の先頭%1と親の列の先頭%2は数が同じなので、葉を先に取ります。"},
       "%1, the front of the leaves’ queue, and %2, the front of the parents’ queue, have the "
       "same count, so take the leaf first."},
      {{"Narration", "親の列は空なので、葉の列の先頭%1を取ります。"},
       "the parents’ queue is empty, so take %1, the front of the leaves’ queue."},
      {{"Narration", "まず、%1"}, "First, %1 "},
      {{"Narration", "次に、%1"}, "Then, %1 "},
      {{"Narration",
        "取った順に%1を 0 の側、%2を 1 の側にして%3を作り、親の列の最後に加えました。"},
       "In the order taken, %1 became the 0 side and %2 the 1 side of %3, which joined the back "
       "of the parents’ queue."},
      {{"PredictionMode", "「%1」(%2回)"}, "%1 (count %2)"},
      {{"PredictionMode",
        "不正解です。回数の最も少ない2つの根は %1 と %2 です（回数 %3 と %4、印を付けました）。"
        "もう一度選ぶか、答えを見てください。"},
       "Not right. The two roots with the least counts are %1 and %2 (counts %3 and %4, now "
       "marked). Pick again, or show the answer."},
      {{"PredictionMode", "正解 %1 / %2"}, "Right %1 / %2"},
      {{"CodingWindow", "全 %1 バイトのうち、先頭の %2 バイトを符号化しています。"},
       "Encoding the first %2 of %1 bytes."},
      {{"CodingWindow", "%1 バイト目: 0x%2、符号 %3"}, "Byte %1: 0x%2, code %3"},
      {{"CodingWindow", "（文字「%1」の UTF-8 の %2 / %3 バイト）"},
       " (byte %2 of %3 of the UTF-8 of the character “%1”)"},
      {{"CodingWindow",
        "符号化後 %1 ビット ／ 元 %2 ビット（%3 バイト × 8） ／ 比率 %4 % ／ "
        "エントロピーによる下限 %5 ビット"},
       "Encoded %1 bits / original %2 bits (%3 bytes × 8) / ratio %4 % / entropy bound %5 bits"},
      {{"CodingWindow", "記号"}, "Symbol"},
      {{"CountsText", "%1 行目: 回数「%2」が負の数です。"}, "Line %1: the count “%2” is negative."},
  };
  const auto found = kEnglish.find({context, source});
  // The fallback hands back the caller's own pointer, which lives only as long as the caller's
  // text; a found pattern is a literal and lasts for the whole run. A test that expects English
  // for a new pattern needs an entry above, or it will compare against Japanese.
  return found == kEnglish.end() ? source : found->second;
}
