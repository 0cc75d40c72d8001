// A quiz for learning platforms from the command line, without a window:
//   huffview --quiz --exercise SEED[:N] [--count=K] -o QUIZ.xml
// K questions (8 by default) on exactly the exercise that
// `--worksheet --exercise SEED:N` prints, in Moodle's XML question format.
#pragma once

// True when the command line asks for a quiz (--quiz anywhere before "--").
bool IsQuizCommandLine(int argc, char** argv);

// Writes the quiz the command line asks for. Problems go to standard
// error. Returns the exit status: 0, or 1 on any problem.
int RunQuizCommandLine(int argc, char** argv);
