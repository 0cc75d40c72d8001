// The remembered choice of 記号の単位: whether typed, pasted and dropped
// text is counted as characters (the default: text is text) or as bytes.
#pragma once

#include "model/symbol_unit.h"

SymbolUnit StoredSymbolUnit();
void StoreSymbolUnit(SymbolUnit unit);
