// Copying the picture to the clipboard, for pasting into slides and
// documents: as an image and as an SVG document.
#pragma once

#include <QByteArray>

class QGraphicsScene;
class QMimeData;

// The MIME type under which the SVG document is offered.
extern const char kSvgMimeType[];

// Data holding the scene drawn at twice its size (as an image) and `svg`.
// The caller owns the result.
QMimeData* PictureMimeData(QGraphicsScene& scene, const QByteArray& svg);

// Puts PictureMimeData on the system clipboard.
void CopyPicture(QGraphicsScene& scene, const QByteArray& svg);
