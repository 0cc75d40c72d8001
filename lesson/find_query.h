// What the picture window's search field accepts, and the node it finds.
//
//   41, 0x41   a symbol value in hexadecimal (one or two digits, any case)
//   #65        a symbol value in decimal
//   U+3082     a code point in hexadecimal (one to six digits)
//   'A', 'も'  a symbol as one character in single quotes (UTF-8)
//   0101       a code: the path of a node, of '0' and '1' only
//
// Text of only '0' and '1' is always a code; the values 0x00, 0x01, 0x10
// and 0x11 are found as "0x10" or "#16". A byte forest's symbols are the
// byte values, so 'A' finds byte 0x41 there and code point U+0041 in a
// forest of characters.
#pragma once

#include <optional>
#include <string>

#include "model/forest_snapshot.h"

struct FindQuery {
  int symbol = -1;   // The symbol value asked for, else -1.
  std::string code;  // The path asked for, when symbol is -1.
};

// Nothing when the UTF-8 `text` (spaces around it ignored) is none of the
// forms.
std::optional<FindQuery> ParseFindQuery(const std::string& text);

// The snapshot index of the node the query finds, or -1: the leaf of that
// symbol; or, for a code, the first leaf in listing order whose path it
// is, else the first parent whose path it is (in a forest of several trees
// a path can occur once per tree).
int FindNode(const ForestSnapshot& snapshot, const FindQuery& query);
