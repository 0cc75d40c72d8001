// 課題シートを作る… from the command line, for many sheets at once without
// a window:
//   huffview --worksheet SOURCE -o OUT.pdf
//   huffview --worksheet --exercise SEED[:N] [--ties] -o OUT.pdf
//   huffview --worksheet --counts=COUNTS -o OUT.pdf
#pragma once

// True when the command line asks for a worksheet (--worksheet anywhere
// before "--").
bool IsWorksheetCommandLine(int argc, char** argv);

// Writes the sheet the command line asks for, on Qt's offscreen platform
// unless another is chosen, so that no display is needed. Problems go to
// standard error. Returns the exit status: 0, or 1 on any problem.
int RunWorksheetCommandLine(int argc, char** argv);
