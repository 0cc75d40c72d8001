// The picture window's ways of taking the picture away: saving it as SVG,
// PNG or DOT (through the save dialog or to a given name), printing it and
// copying it.
#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QInputDialog>

#include "layout/export_formats.h"
#include "picture/forest_pane.h"
#include "picture/picture_clipboard.h"
#include "picture/picture_export.h"
#include "picture/picture_settings.h"
#include "picture/picture_window_private.h"
#include "platform/save_dialog.h"

namespace {

// Gives the free function below and the members alike a tr() that looks texts up under
// PictureWindow in the translations.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(PictureWindow)
};

// The save dialog's filter of `format`: "SVG 画像 (*.svg)".
QString FilterOf(const ExportFormat& format) {
  const QString label = QString::fromStdString(format.label);
  const QString patterns = QString::fromStdString(format.patterns);
  // Both arguments go in with one call, so a "%" followed by a digit in the label is not taken for
  // a place to fill.
  return format.image ? Text::tr("%1 画像 (%2)").arg(label, patterns)
                      : QStringLiteral("%1 (%2)").arg(label, patterns);
}

}  // namespace

void PictureWindowPrivate::PrintPreview(bool) { ShowPrintPreview(q, *pane->Scene(), Caption()); }

void PictureWindowPrivate::Copy(bool) { q->CopyToClipboard(); }

// A format without a writer is the raster one and needs a scale first; text formats go straight to
// the save dialog with `scale` unused. Cancelling the scale question ends the whole command and
// leaves the stored scale as it was.
void PictureWindowPrivate::SaveAs(const ExportFormat& format, const QString& caption) {
  int scale = 1;
  if (format.writer == nullptr) {
    // A raster image: at what scale, the last one offered first.
    QStringList choices;
    int current = 0;
    for (const int each : kPngScales) {
      // The size before appending is the index this entry will get: with 2 stored, only "1×" is in
      // the list, so `current` becomes 1.
      if (each == StoredPngScale()) current = static_cast<int>(choices.size());
      choices << QStringLiteral("%1×").arg(each);
    }
    bool chosen = false;
    const QString answer =
        QInputDialog::getItem(q, caption, Text::tr("倍率:"), choices, current, false, &chosen);
    if (!chosen) return;
    // The list is not editable, so the answer is one of `choices`, which run parallel to
    // kPngScales: "4×" is at index 2, which gives 4.
    scale = kPngScales[choices.indexOf(answer)];
    StorePngScale(scale);
  }
  const SaveRequest request{caption, q->DefaultFileName(QString::fromStdString(format.suffix)),
                            FilterOf(format)};
  // The document is passed as a function that makes it, holding `format` by reference, so the
  // format must outlive every call of it.
  SaveWithDialog(q, request, [this, &format, scale] { return Bytes(format, scale); });
}

// Only the PNG branch can come back empty; a text format always yields a document.
std::optional<QByteArray> PictureWindowPrivate::Bytes(const ExportFormat& format, int scale) const {
  if (format.writer == nullptr) return ScenePng(*pane->Scene(), scale);
  return DocumentOf(format, pane->Snapshot(), pane->LayoutOrientation());
}

PrintCaption PictureWindowPrivate::Caption() const {
  const ForestStep step = pane->Snapshot().step;
  PrintCaption caption;
  caption.source = sourceName;
  caption.step = step.done ? Text::tr("完成した木")
                           : Text::tr("ステップ %1 / %2")
                                 .arg(QString::number(step.merges),
                                      QString::number(pane->Snapshot().mergesToComplete));
  caption.date = QDate::currentDate().toString(Qt::ISODate);
  return caption;
}

bool PictureWindow::SaveSvg(const QString& fileName) const {
  // The result of the lookup is dereferenced unchecked, so the export table must keep an entry
  // named "svg". The document comes from the snapshot, so folds, which change only the drawing, do
  // not show in it.
  return SaveDocument(*FindExportFormat("svg"), d_->pane->Snapshot(), d_->pane->LayoutOrientation(),
                      fileName);
}

bool PictureWindow::SavePng(const QString& fileName, int scale) const {
  // The scale is the caller's: it is neither limited to kPngScales nor remembered.
  return SaveSceneAsPng(*d_->pane->Scene(), fileName, scale);
}

bool PictureWindow::SaveDot(const QString& fileName) const {
  return SaveDocument(*FindExportFormat("dot"), d_->pane->Snapshot(), d_->pane->LayoutOrientation(),
                      fileName);
}

QByteArray PictureWindow::SvgDocument() const {
  return DocumentOf(*FindExportFormat("svg"), d_->pane->Snapshot(), d_->pane->LayoutOrientation());
}

QString PictureWindow::DefaultFileName(const QString& suffix) const {
  const ForestStep step = d_->pane->Snapshot().step;
  return DefaultExportName(d_->sourceName, step.merges, step.done, suffix);
}

bool PictureWindow::Print(QPrinter& printer) const {
  return PrintScene(*d_->pane->Scene(), printer, d_->Caption());
}

// The image is drawn from the scene as it stands, folds included, while the SVG is written anew
// from the snapshot.
void PictureWindow::CopyToClipboard() const { CopyPicture(*d_->pane->Scene(), SvgDocument()); }
