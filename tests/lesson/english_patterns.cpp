#include "tests/lesson/english_patterns.h"

#include <map>
#include <string_view>
#include <utility>

std::string EnglishPattern(const char* context, const char* source) {
  // (context, Japanese) -> English, as translations/english.py has them.
  static const std::map<std::pair<std::string_view, std::string_view>, const char*> kEnglish = {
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
  };
  const auto found = kEnglish.find({context, source});
  return found == kEnglish.end() ? source : found->second;
}
