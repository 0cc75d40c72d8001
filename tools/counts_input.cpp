/*
 * Turns a table of counts into the starting forest in three stages: read all the bytes, parse
 * them, build the leaves. The first stage to fail writes one line to the error stream and ends the
 * work with status 1. The parser's complaint is put into words through a translation callback,
 * which finds each English sentence by the exact text of its Japanese pattern.
 */
#include "tools/counts_input.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "lesson/count_leaves.h"
#include "lesson/counts_text.h"
#include "tools/printable.h"
#include "tools/whole_input.h"

std::string CountsTextEnglish(const char* context, const char* source) {
  // (context, Japanese) -> English, as translations/english.py has them; a
  // test holds the two together.
  static const std::map<std::pair<std::string_view, std::string_view>, const char*> kEnglish = {
      {{"CountsText", "回数表が空です。記号と回数を 1 組以上書いてください。"},
       "The table of counts is empty. Write at least one symbol and its count."},
      {{"CountsText",
        "%1 行目: 記号「%2」が読めません。記号は 1 文字、U+XXXX、0xNN のどれかです。"},
       "Line %1: the symbol “%2” cannot be read. A symbol is one character, U+XXXX or 0xNN."},
      {{"CountsText", "%1 行目: 記号「%2」に回数がありません。"},
       "Line %1: the symbol “%2” has no count."},
      {{"CountsText", "%1 行目: 回数「%2」が整数ではありません。"},
       "Line %1: the count “%2” is not a whole number."},
      {{"CountsText", "%1 行目: 回数が 0 です。回数は 1 以上です。"},
       "Line %1: the count is 0. A count is at least 1."},
      {{"CountsText", "%1 行目: 回数「%2」が負の数です。"}, "Line %1: the count “%2” is negative."},
      {{"CountsText", "%1 行目: 回数「%2」が大きすぎます。回数は 2^63-1 までです。"},
       "Line %1: the count “%2” is too large. A count is at most 2^63-1."},
      {{"CountsText", "%1 行目: 回数の合計が 2^64-1 を超えます。"},
       "Line %1: the counts add up to more than 2^64-1."},
      {{"CountsText", "%1 行目: 記号「%2」は前にもあります。"},
       "Line %1: the symbol “%2” is given twice."},
      {{"CountsText",
        "%1 行目: 「%2」でバイト (0xNN) と文字が混ざっています。どちらか一方にしてください。"},
       "Line %1: “%2” mixes bytes (0xNN) with characters. Use only one of them."},
  };
  // The keys are string views, so the lookup compares characters, not pointers. A pattern changed
  // by a single character no longer matches and comes out untranslated.
  const auto found = kEnglish.find({context, source});
  return found == kEnglish.end() ? source : found->second;
}

int LoadCounts(const std::string& file, Forest& forest, std::ostream& err) {
  std::vector<std::uint8_t> bytes;
  if (const int error = ReadWholeInput(file, bytes); error != 0) {
    err << "huffdump: " << Printable(file) << ": " << std::strerror(error) << '\n';
    return 1;
  }
  // The view carries its own length, so the bytes need no terminating zero.
  const CountsTextResult table =
      ReadCountsText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // Both failure returns come before the forest is touched, so a caller that gets 1 still has the
  // forest it passed in.
  if (!table.ok()) {
    // Printable goes around the finished sentence because the sentence can quote a symbol or count
    // from the input.
    err << "huffdump: " << Printable(file) << ": "
        << Printable(CountsTextSentence(table.error, CountsTextEnglish)) << '\n';
    return 1;
  }
  BuildCountLeaves(forest, table.counts, table.unit);
  return 0;
}
