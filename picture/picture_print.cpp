#include "picture/picture_print.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// The context of this file's texts in the translations.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(PictureWindow)
};

}  // namespace

bool PrintScene(QGraphicsScene& scene, QPrinter& printer) {
  const QRectF picture = scene.sceneRect();
  printer.setPageOrientation(picture.width() > picture.height() ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  // Device pixels from the painter's origin, which is the printable area's
  // top left corner.
  QSizeF fitted = picture.size();
  fitted.scale(page.size(), Qt::KeepAspectRatio);
  const QRectF target(QPointF((page.width() - fitted.width()) / 2, 0), fitted);
  scene.render(&painter, target, picture);
  return painter.end();
}

void ShowPrintPreview(QWidget* parent, QGraphicsScene& scene) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle(Text::tr("印刷プレビュー"));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&scene](QPrinter* target) { PrintScene(scene, *target); });
  dialog.exec();
}
