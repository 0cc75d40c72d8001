// 課題シートを作る… from the command line, for many sheets at once without
// a window:
//   huffview --worksheet SOURCE [--tie=RULE] -o OUT.pdf
//   huffview --worksheet --exercise SEED[:N] [--ties] [--tie=RULE] -o OUT.pdf
//   huffview --worksheet --counts=COUNTS [--tie=RULE] -o OUT.pdf
// RULE is sort, leaves-first or parents-first; by default, the rule last
// chosen in the window's 同じ回数の扱い, else sort.
#pragma once

// True when the command line asks for a worksheet (--worksheet anywhere
// before "--").
bool IsWorksheetCommandLine(int argc, char** argv);

// Writes the sheet the command line asks for, on Qt's offscreen platform
// unless another is chosen, so that no display is needed. Problems go to
// standard error. Returns the exit status: 0, or 1 on any problem.
int RunWorksheetCommandLine(int argc, char** argv);
