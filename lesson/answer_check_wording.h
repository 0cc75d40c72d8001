// The report of a checked answer, and what is wrong with an answer that
// cannot be read, in the reader's language: the 答え合わせ dialog and
// huffdump --check say the same sentences. The patterns are translated in
// the context "AnswerCheck".
#pragma once

#include <string>
#include <vector>

#include "lesson/answer_check.h"
#include "lesson/wording.h"

// The report, one sentence per line, in this order: the symbols missing or
// extra, prefix-freedom (else the first prefix pair with its lines),
// Kraft's sum and whether the code is complete, the total against the least
// total, the tie rules that give these lengths, and the verdict. Symbols
// are written as SpelledSymbol() spells them.
std::vector<std::string> AnswerReportLines(const AnswerReport& report,
                                           const Translator& translator);

// The one sentence that says which line of an answer is wrong, and how.
std::string AnswerErrorText(const AnswerError& error, const Translator& translator);

// The name of a tie rule in the report: "葉を先に (leaves-first)".
std::string TieRuleTitle(TieRule rule, const Translator& translator);
