// The narration line of the picture window: a step's narration worded in
// the window's language, in one or two sentences.
#pragma once

#include <QString>

#include "lesson/step_narration.h"

// NarrationSentences (lesson/narration_wording.h) in the window's language:
// where the forest went from where, what the step did (for a merge the two
// roots joined, quoted as 「[ROOT]8」 or a leaf by its character, code and
// count 「'r'(72)」(1回), and the new root), and at the complete tree the
// total size and average code length. Empty for an empty model.
QString NarrationText(const StepNarration& told);
