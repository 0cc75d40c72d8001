// The remembered choice of 同じ回数の扱い: how the main window's tree breaks
// ties between equal counts (the sort, the default, or a two-queue rule),
// also the rule a worksheet made from the command line follows.
#pragma once

#include "model/tie_rules.h"

// The rule last chosen; kSort when none was, or when what is stored names
// no rule.
TieRule StoredTieRule();
void StoreTieRule(TieRule rule);
