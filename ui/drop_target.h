// Files and text handed to the program by paste or drag and drop.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QMimeData;
class QWidget;

// What a clipboard or a drop offers: a local file (as a file manager copies
// or drags it), or else text.
struct HandedInput {
  bool isFile = false;
  QString file;  // The file's local path, when isFile.
  QString text;  // The text, otherwise.
};

// The input `data` holds: its first local file, else its text; nothing when
// it holds neither.
std::optional<HandedInput> InputOf(const QMimeData& data);

// Lets the top-level `window` take files and text dropped anywhere onto
// it, its controls included. `onDrop` gets what was dropped from the event
// loop, after the drop has finished, so that it may open dialogs.
// REQUIRES: the application object exists.
void TakeDrops(QWidget* window, std::function<void(const HandedInput&)> onDrop);
