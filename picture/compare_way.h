// The choices of the 比較 window's second tree, and why the one that counts
// the text in the other unit may be missing.
#pragma once

enum class CompareWay {
  kLeavesFirst,   // two queues, leaves first on equal counts
  kParentsFirst,  // two queues, parents first on equal counts
  kLengthLimit,   // the canonical code of the optimal code of lengths <= L
  kOtherUnit,     // the same text counted in the other unit, by the sort
};

// Why the text on view has no census in the other unit (characters for a
// forest of bytes, bytes for one of characters).
enum class NoOtherUnit {
  kNotCounted,     // nothing on view, or nothing counted the other way
  kOpenedAsBytes,  // a file opened as bytes: its characters were never counted
  kNotUtf8,        // the file is not UTF-8 text: it has no characters
};
