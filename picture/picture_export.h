// Saving the picture: the text formats of the export table (SVG, DOT) as
// huffdump writes them for the same forest and orientation, and the drawn
// scene as a PNG image at a chosen scale.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "layout/export_formats.h"
#include "model/forest_snapshot.h"

class QGraphicsScene;

// Each Save writes the whole file or, on failure, leaves any earlier file of
// that name as it was, and returns whether the file was written.

// REQUIRES: format.writer is set (a text format).
// The document `format` writes for `snapshot` laid out in `orientation`:
// byte for byte what huffdump writes with that format's option.
QByteArray DocumentOf(const ExportFormat& format, const ForestSnapshot& snapshot,
                      Orientation orientation);
bool SaveDocument(const ExportFormat& format, const ForestSnapshot& snapshot,
                  Orientation orientation, const QString& fileName);

// The scene's rectangle drawn on white at `scale` pixels per scene unit (its
// size rounded to whole pixels, times `scale`).
// Text and lines are drawn at that scale, not enlarged from a small image,
// so they stay sharp.
QImage RenderScene(QGraphicsScene& scene, int scale);
// That image as a PNG file's bytes; nothing when it could not be drawn (too
// large).
std::optional<QByteArray> ScenePng(QGraphicsScene& scene, int scale);
bool SaveSceneAsPng(QGraphicsScene& scene, const QString& fileName, int scale);

// The file name offered when saving: the source's name without its last
// suffix ("word.txt" -> "word", "メッセージ" as it is, "huffman" when
// empty), then "-tree" for a complete tree or "-stepK" after K merges, then
// "." and `suffix`: "word-step3.svg", "word-tree.png".
QString DefaultExportName(const QString& sourceName, std::size_t merges, bool complete,
                          const QString& suffix);
