// A quiz for learning platforms, drawn from an exercise (exercise.h): the
// next merge of a forest (multiple choice), the code of a letter and the
// decoding of a bit string (short answer), and the total bits of the
// complete tree (numerical), each with feedback in the tool's own words.
// Standard library only; quiz_xml.h writes it in Moodle's XML format.
//
// The exercise's counts are drawn all different, with no merge meeting a
// tie, so every tie rule builds the same tree and each question's answer
// is fixed by the counts that the question states.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lesson/exercise.h"
#include "lesson/wording.h"

enum class QuizKind {
  kNextMerge,  // multiple choice: which two roots merge next
  kCode,       // short answer: the code of a letter
  kTotalBits,  // numerical: the total bits of the coded message
  kDecoding,   // short answer: the letters a bit string decodes to
};

struct QuizAnswer {
  std::string text;
  int fraction = 0;  // Percent of the mark: 100 for the right answer, 0 otherwise.
  std::string feedback;
};

struct QuizQuestion {
  QuizKind kind = QuizKind::kNextMerge;
  std::string name;  // A short title, unique within the quiz: "Q1 次の併合".
  // The question, one paragraph a line; what it shows of a forest names
  // every root with its count.
  std::vector<std::string> text;
  std::vector<QuizAnswer> answers;  // Exactly one with fraction 100.
  std::string generalFeedback;      // Shown after any answer.
};

constexpr int kDefaultQuizQuestions = 8;
constexpr int kMaxQuizQuestions = 100;

// REQUIRES: settings.counts is kAllDifferent; 1 <= count <= kMaxQuizQuestions.
// `count` questions of the exercise `settings`, the kinds in turn (next
// merge, code, total bits, decoding), each drawn from the seed and its
// number, so that the same arguments give the same quiz. Words come from
// `translator` in the contexts "Quiz" and "Narration".
std::vector<QuizQuestion> MakeQuiz(const ExerciseSettings& settings, int count,
                                   const Translator& translator);
