// The sentences of 符号化の練習 and 復号の練習, worded from the practice's
// records (PracticeTask and PracticeCheck) in the reader's language. The
// patterns are translated in the context "CodingPractice"; the score is
// the prediction's (ScoreText: "正解 k / n").
#pragma once

#include <string>

#include "lesson/coding_practice.h"
#include "lesson/wording.h"
#include "model/symbol_unit.h"

// The word as the pupil reads it: each symbol as the encode/decode window
// shows it ("A", "も", "␣" for a space), one after another, or separated by
// spaces when one of them is shown by its code ("0A B").
std::string PracticeWordText(const PracticeTask& task, SymbolUnit unit);

// What the pupil is asked: the word to code, or the bits to decode, and how
// to answer.
std::string PracticeTaskText(const PracticeTask& task, SymbolUnit unit,
                             const Translator& translator);

// Why there is no task: the tree on view is not complete, or has fewer than
// two leaves (no bits to code).
std::string NoPracticeText(const ForestSnapshot& tree, const Translator& translator);

// REQUIRES: `check` is CheckEncoding's or CheckDecoding's for `task`.
// The verdict: right, with the answer; or wrong, with the places that are
// wrong (numbered from 1: "3, 5 ビット目"), how many are missing, and the
// answer. Nothing typed asks for an answer.
std::string PracticeCheckText(const PracticeTask& task, const PracticeCheck& check, SymbolUnit unit,
                              const Translator& translator);
