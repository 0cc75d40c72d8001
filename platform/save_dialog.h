// Saving a file the user names, the one way every window does it: a save
// dialog that starts in the folder last saved to (one folder for the whole
// program, remembered between runs), the filter's suffix added to a name
// typed without one, the file written whole or not at all (save_file.h),
// and a failure told in one message box that names the file and why.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

struct SaveRequest {
  QString caption;      // The dialog's title, and the title of a failure's box.
  QString offeredName;  // The name offered, without a folder: "word-tree.svg".
  // One name filter, "SVG 画像 (*.svg)": the suffix of its first pattern
  // ("svg") is added to a name typed without a suffix.
  QString filter;
};

// The bytes of the file, made once its name is chosen; nothing when they
// could not be made (a picture too large to draw).
using SaveContent = std::function<std::optional<QByteArray>()>;

// Asks for a name, modal to `parent`, and writes the bytes `content` makes
// through WriteNamedFile. Returns the name written, or an empty string when
// the user cancelled or the save failed (then after the message box). Only
// a save that succeeded remembers its folder.
QString SaveWithDialog(QWidget* parent, const SaveRequest& request, const SaveContent& content);

// The folder the next save dialog starts in: the one last saved to while it
// is there, else the user's documents folder (or home).
QString LastSaveFolder();
void RememberSaveFolder(const QString& folder);

// The name offered for saving what comes from `sourceName`: its name
// without the last suffix ("word.txt" -> "word"; a leading dot names a
// hidden file, not a suffix; "huffman" when empty), then "-", `what`, "."
// and `suffix`: "word-tree.svg".
QString OfferedFileName(const QString& sourceName, const QString& what, const QString& suffix);

// The suffix of the first pattern of `filter`, without the dot: "svg" for
// "SVG 画像 (*.svg)", "dot" for "Graphviz DOT (*.dot *.gv)"; empty when it
// has none.
QString FilterSuffix(const QString& filter);
