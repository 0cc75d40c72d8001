// The feedback of 次の併合を予想, worded from the prediction's records (the
// forest, the picks, the PredictionCheck and the PredictionScore) in the
// reader's language: the picture window and the web page say the same
// sentences. The patterns are translated in the context "PredictionMode".
//
// Picks are snapshot indexes of `forest`'s nodes, in the order picked. A
// node is named as the narration names it: a leaf by its symbol and count
// 「'r'(72)」(1回), a parent by its label as a root 「[ROOT]8」.
#pragma once

#include <string>
#include <vector>

#include "lesson/merge_prediction.h"
#include "lesson/prediction_round.h"
#include "lesson/wording.h"
#include "model/forest_snapshot.h"

// What the learner is asked before picking: to pick two roots and confirm,
// or, with fewer than two roots, that the tree is complete.
std::string PredictionPrompt(const ForestSnapshot& forest, const Translator& translator);

// REQUIRES: at most two picks, each a node of `forest`.
// What the picks so far say: the prompt for none, the root picked and a
// request for another for one, and both with how to check them for two.
std::string PickedText(const ForestSnapshot& forest, const std::vector<int>& picked,
                       const Translator& translator);

// REQUIRES: `check` is CheckPicks(forest, picked).
// The verdict of a confirmed prediction: right (the two roots merged),
// right by its counts (why the tool merges two others, and where the picks
// stand), wrong (the two roots of least counts, and their counts), one root
// picked (or twice), a node that is not a root, or nothing to merge.
std::string PredictionFeedback(const PredictionCheck& check, const ForestSnapshot& forest,
                               const std::vector<int>& picked, const Translator& translator);

// REQUIRES: `check` is CheckPrediction(forest, -1, -1).
// The answer: the two roots the next merge joins, or that the tree is
// complete.
std::string RevealText(const PredictionCheck& check, const ForestSnapshot& forest,
                       const Translator& translator);

// The score field: "正解 3 / 5", the correct predictions of those checked.
std::string ScoreText(const PredictionScore& score, const Translator& translator);

// What `round`'s feedback line says now, worded: `forest` is the forest as
// it is, `checked` the one its last 確定 or 答えを見る was made on (the
// same forest unless a correct prediction's step came since). Empty while
// the mode is off.
std::string RoundText(const PredictionRound& round, const ForestSnapshot& forest,
                      const ForestSnapshot& checked, const Translator& translator);
