// The starting forest of a table of counts, as the census of a text or a
// file with those counts would leave it.
#pragma once

#include <vector>

#include "lesson/lesson_document.h"
#include "model/forest.h"
#include "model/symbol_unit.h"

// REQUIRES (checked by assert): `forest` is empty (ResetModel() has run).
// Builds the leaves of `counts` in `unit`: for bytes, exactly the forest
// that BuildLeaves gives for a file with these byte counts; for characters,
// the one BuildCharacterLeaves gives for a text with these character counts
// (so the order of equal counts, and with it the tree, is the text's). A
// symbol outside the unit (below 0, a byte above 255) is left out; a symbol
// given twice counts as its last entry.
void BuildCountLeaves(Forest& forest, const std::vector<LessonCount>& counts, SymbolUnit unit);
