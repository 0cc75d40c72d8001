// The window's model: one forest, created before the main window and
// destroyed after the message loop has ended. Only the main form and the
// model's own tests use it; everything else is handed a forest or a
// snapshot of one.
#pragma once

#include "model/forest.h"

extern Forest MainForest;
