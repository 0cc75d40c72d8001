// Turns a dialog filter text of the form "description|patterns|..." into the
// name filters that QFileDialog takes.
#pragma once

#include <QStringList>

#include "platform/ansi_string.h"

// Each "description|patterns" pair becomes "description (patterns)", the
// patterns separated by spaces instead of ';'. The pattern "*.*", which on
// Windows matches every name, becomes "*" so that it matches names without a
// dot too. A trailing description without patterns is dropped; an empty
// filter gives no name filters (the dialog then shows every file).
QStringList NameFiltersFrom(const AnsiString& filter);
