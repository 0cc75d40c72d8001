// Writing a file the user named: the one way every window saves.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` as the file `fileName` and returns whether all of them were
// written; on failure, `reason` (when not null) is set to why, in the
// system's words ("Permission denied", "File too large").
//
// A plain file, or a name where there is none yet, is replaced all at once:
// the bytes go to a temporary file in the same folder, every write and the
// close are checked, and only then is it renamed over the name. On any
// failure the temporary file is removed and an existing file of that name
// keeps its bytes.
//
// A name that is there but is no plain file (a device, a named pipe) cannot
// be replaced without taking its place for every other program, so it is
// written to as it is. It is opened without waiting: a pipe nobody reads
// fails the save at once instead of freezing the window.
bool WriteNamedFile(const QString& fileName, const QByteArray& bytes, QString* reason = nullptr);
