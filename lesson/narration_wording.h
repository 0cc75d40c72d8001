// The narration line of the picture window, worded from a step's narration
// record (StepNarration) in the reader's language: the window and the web
// page say the same sentences.
#pragma once

#include <string>

#include "lesson/step_narration.h"
#include "lesson/wording.h"

// The sentences telling `told`, in the patterns `translator` gives in the context
// "Narration": where the forest went from where (StepMove, from, to), what
// the step did (the leaves, the one leaf, or for a merge the two roots
// joined, quoted as 「[ROOT]8」 or a leaf by its character, code and count
// 「'r'(72)」(1回), and the new root), and at the complete tree the total
// size and average code length (totalBits in whole bits, averageBits to
// three decimals, a value exactly half-way to the even digit as printf
// rounds). The numbers are written the same in every locale. Empty for an
// empty model (kNothing).
std::string NarrationSentences(const StepNarration& told, const Translator& translator);
