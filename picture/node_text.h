// The texts the picture shows for a node: the two lines inside its box, and
// the information line about the selected node.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "model/forest_snapshot.h"

struct BoxLines {
  // A leaf's symbol as the listing writes it, followed by the character in
  // single quotes where there is one to see: "61 'a'", "0A",
  // "U+3082 'も'".
  // A parent's kind as the listing writes it: "[ROOT]" for a root, "[NODE]"
  // below one.
  QString first;
  QString count;  // The count in decimal.
};

BoxLines BoxLinesOf(const SnapshotNode& node);

// The same lines as a pupil reads them on a worksheet: a leaf's symbol is
// its character alone ("E", "も") where there is one to see and the font
// has it, else its code as a pupil writes it ("U+0020", "0x0A"); a parent's
// lines are BoxLinesOf's.
BoxLines PupilBoxLinesOf(const SnapshotNode& node);

// Every first line a parent can have. A parent's box is as wide as the
// widest of them, so that a root keeps its size when a merge puts it under
// a new parent and its kind changes.
QStringList ParentKindTexts();

// How the information line names symbol `value` as a character: "'a'" or
// "'も'" where there is one to see and the font has it, "空白" for the
// space, "制御文字 LF" and the like for control characters; for a byte
// 0x80..0xFF "ASCII 外", whose meaning depends on the file's encoding; for a
// character that draws nothing or that the font lacks "表示しない文字".
QString CharacterDescription(int value, SymbolUnit unit);

// One entry per snapshot node: for a leaf, when the forest is one tree, the
// canonical code of the leaf's code length (lengths of all leaves, ties
// broken by byte value); nothing for parents and while there are several
// roots, since the paths of a forest do not form one prefix code.
std::vector<std::optional<std::string>> CanonicalCodesOf(const ForestSnapshot& snapshot);

// REQUIRES: 0 <= index < snapshot.nodes.size().
//
// The information line for node `index`: for a leaf its byte value in hex
// and decimal, the character, the count and its share of the file (the sum
// of the roots' counts) in percent with two decimals, the code and its
// length, and `canonical` when given; for a parent its kind, count, share,
// code (its path) and length, and the number of leaves below it.
QString InformationLine(const ForestSnapshot& snapshot, int index,
                        const std::optional<std::string>& canonical);
