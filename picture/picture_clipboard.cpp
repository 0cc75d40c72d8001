#include "picture/picture_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "picture/picture_export.h"

const char kSvgMimeType[] = "image/svg+xml";

QMimeData* PictureMimeData(QGraphicsScene& scene, const QByteArray& svg) {
  auto* data = new QMimeData;
  data->setImageData(RenderScene(scene, 2));
  data->setData(QString::fromLatin1(kSvgMimeType), svg);
  return data;
}

void CopyPicture(QGraphicsScene& scene, const QByteArray& svg) {
  QGuiApplication::clipboard()->setMimeData(PictureMimeData(scene, svg));
}
