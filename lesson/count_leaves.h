// The starting forest of a table of counts, as the census of a text or a
// file with those counts would leave it.
#pragma once

#include <vector>

#include "lesson/lesson_document.h"
#include "model/byte_count.h"
#include "model/character_census.h"
#include "model/forest.h"
#include "model/symbol_unit.h"

// The counts as a census of bytes or of characters holds them, for what
// builds leaves from a census (the window's document). A symbol outside the
// unit (below 0, a byte above 255) is left out; a symbol given twice counts
// as its last entry.
ByteCounts ByteCountsOf(const std::vector<LessonCount>& counts);
CharacterCounts CharacterCountsOf(const std::vector<LessonCount>& counts);

// The other way: the counts of `leaves` (a census's leaves, parents left
// out), ordered by symbol, so that BuildCountLeaves builds the same forest
// again.
std::vector<LessonCount> LessonCountsOf(const std::vector<HuffNode>& leaves);

// REQUIRES (checked by assert): `forest` is empty (ResetModel() has run).
// Builds the leaves of `counts` in `unit`: for bytes, exactly the forest
// that BuildLeaves gives for a file with these byte counts; for characters,
// the one BuildCharacterLeaves gives for a text with these character counts
// (so the order of equal counts, and with it the tree, is the text's).
void BuildCountLeaves(Forest& forest, const std::vector<LessonCount>& counts, SymbolUnit unit);
