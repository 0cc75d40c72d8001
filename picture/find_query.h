// What the picture window's search field accepts, and the node it finds.
//
//   41, 0x41   a byte value in hexadecimal (one or two digits, any case)
//   #65        a byte value in decimal (0..255)
//   'A'        a byte value as a character in single quotes (U+0000..U+00FF)
//   0101       a code: the path of a node, of '0' and '1' only
//
// Text of only '0' and '1' is always a code; the byte values 0x00, 0x01,
// 0x10 and 0x11 are found as "0x10" or "#16".
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "layout/forest_snapshot.h"

struct FindQuery {
  int byte = -1;     // 0..255 when a byte value is asked for, else -1.
  std::string code;  // The path asked for, when byte is -1.
};

// Nothing when the text (spaces around it ignored) is none of the forms.
std::optional<FindQuery> ParseFindQuery(const QString& text);

// The snapshot index of the node the query finds, or -1: the leaf of that
// byte value; or, for a code, the first leaf in listing order whose path it
// is, else the first parent whose path it is (in a forest of several trees
// a path can occur once per tree).
int FindNode(const ForestSnapshot& snapshot, const FindQuery& query);
