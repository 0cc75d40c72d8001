#include "picture/picture_print.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStringList>

namespace {

// The context of this file's texts in the translations.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(PictureWindow)
};

}  // namespace

QString PrintCaption::Text() const {
  QStringList parts;
  for (const QString& part : {source, step, date}) {
    if (!part.isEmpty()) parts << part;
  }
  return parts.join(QStringLiteral(" — "));
}

bool PrintScene(QGraphicsScene& scene, QPrinter& printer, const PrintCaption& caption) {
  const QRectF picture = scene.sceneRect();
  printer.setPageOrientation(picture.width() > picture.height() ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
  const QString text = caption.Text();
  printer.setDocName(
      text.isEmpty()
          ? QCoreApplication::translate("PicturePrint", "ハフマン木の図")
          : QCoreApplication::translate("PicturePrint", "ハフマン木の図 — %1").arg(text));
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  // Device pixels from the painter's origin, which is the printable area's
  // top left corner. The caption takes a line of 10 points and a gap.
  double top = 0;
  if (!text.isEmpty()) {
    QFont font = painter.font();
    font.setPointSizeF(10);
    painter.setFont(font);
    const double line = QFontMetricsF(font, &printer).height();
    painter.drawText(QRectF(0, 0, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter, text);
    top = line * 1.5;
  }
  QSizeF fitted = picture.size();
  fitted.scale(QSizeF(page.width(), page.height() - top), Qt::KeepAspectRatio);
  const QRectF target(QPointF((page.width() - fitted.width()) / 2, top), fitted);
  scene.render(&painter, target, picture);
  return painter.end();
}

void ShowPrintPreview(QWidget* parent, QGraphicsScene& scene, const PrintCaption& caption) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle(Text::tr("印刷プレビュー"));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&scene, &caption](QPrinter* target) { PrintScene(scene, *target, caption); });
  dialog.exec();
}
