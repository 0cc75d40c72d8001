/*
 * Turns the picture into bytes by two routes: a text format's writer runs over the snapshot, while
 * a PNG is rendered from the graphics scene. Both saving functions build the whole document in
 * memory before handing it to WriteNamedFile, so a scene that cannot be drawn or encoded never
 * reaches the disk.
 */
#include "picture/picture_export.h"

#include <QBuffer>
#include <QGraphicsScene>
#include <QPainter>
#include <sstream>
#include <string>

#include "platform/save_dialog.h"
#include "platform/save_file.h"

QByteArray DocumentOf(const ExportFormat& format, const ForestSnapshot& snapshot,
                      Orientation orientation) {
  std::ostringstream out;
  format.writer(out, snapshot, orientation);
  const std::string text = out.str();
  // The length is passed along, so a zero byte in the text would not cut the document short.
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

bool SaveDocument(const ExportFormat& format, const ForestSnapshot& snapshot,
                  Orientation orientation, const QString& fileName) {
  return WriteNamedFile(fileName, DocumentOf(format, snapshot, orientation));
}

QImage RenderScene(QGraphicsScene& scene, int scale) {
  // Whole pixels at scale 1, so that every scale is an exact multiple.
  QImage image(scene.sceneRect().size().toSize() * scale, QImage::Format_ARGB32_Premultiplied);
  // An empty scene gives a null image too, not only one too large to allocate.
  if (image.isNull()) return image;
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  // A scene 100.4 units wide at scale 2 becomes 200 pixels: rounded to 100 first, then doubled.
  scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
  return image;
}

std::optional<QByteArray> ScenePng(QGraphicsScene& scene, int scale) {
  const QImage image = RenderScene(scene, scale);
  if (image.isNull()) return std::nullopt;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return std::nullopt;
  return buffer.data();
}

bool SaveSceneAsPng(QGraphicsScene& scene, const QString& fileName, int scale) {
  const std::optional<QByteArray> png = ScenePng(scene, scale);
  return png && WriteNamedFile(fileName, *png);
}

QString DefaultExportName(const QString& sourceName, std::size_t merges, bool complete,
                          const QString& suffix) {
  const QString state =
      complete ? QStringLiteral("tree") : QStringLiteral("step") + QString::number(merges);
  return OfferedFileName(sourceName, state, suffix);
}
