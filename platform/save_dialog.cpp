#include "platform/save_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include "platform/save_file.h"

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(SaveDialog)
};

const char kFolderKey[] = "saveFolder";

// The name the user chose, with the filter's suffix when it was typed
// without one; nothing for a cancel.
std::optional<QString> AskName(QWidget* parent, const SaveRequest& request) {
  QFileDialog dialog(parent, request.caption);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(request.filter);
  const QString suffix = FilterSuffix(request.filter);
  // The dialog adds it before it asks whether to replace a file, so that
  // the question is about the file that will be written.
  dialog.setDefaultSuffix(suffix);
  const QString folder = LastSaveFolder();
  dialog.setDirectory(folder);
  dialog.selectFile(QDir(folder).filePath(request.offeredName));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  QString name = dialog.selectedFiles().value(0);
  if (name.isEmpty()) return std::nullopt;
  // A dialog of the desktop's own may not have added it.
  if (QFileInfo(name).suffix().isEmpty() && !suffix.isEmpty()) name += QLatin1Char('.') + suffix;
  return name;
}

}  // namespace

QString SaveWithDialog(QWidget* parent, const SaveRequest& request, const SaveContent& content) {
  const std::optional<QString> name = AskName(parent, request);
  if (!name) return {};
  const std::optional<QByteArray> bytes = content();
  QString reason = Text::tr("書き出す内容を作れませんでした。");
  if (!bytes || !WriteNamedFile(*name, *bytes, &reason)) {
    QMessageBox::warning(
        parent, request.caption,
        Text::tr("%1 に保存できませんでした。\n%2").arg(QDir::toNativeSeparators(*name), reason));
    return {};
  }
  RememberSaveFolder(QFileInfo(*name).absolutePath());
  return *name;
}

QString LastSaveFolder() {
  const QSettings settings;
  QString stored = settings.value(QString::fromLatin1(kFolderKey)).toString();
  if (!stored.isEmpty() && QDir(stored).exists()) return stored;
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QDir(documents).exists()) return documents;
  return QDir::homePath();
}

void RememberSaveFolder(const QString& folder) {
  QSettings settings;
  settings.setValue(QString::fromLatin1(kFolderKey), folder);
}

QString FilterSuffix(const QString& filter) {
  static const QRegularExpression firstPattern(QStringLiteral("\\*\\.([^ )]+)"));
  return firstPattern.match(filter).captured(1);
}

QString OfferedFileName(const QString& sourceName, const QString& what, const QString& suffix) {
  QString base = sourceName.isEmpty() ? QStringLiteral("huffman") : sourceName;
  const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
  if (dot > 0) base.truncate(dot);
  return base + QLatin1Char('-') + what + QLatin1Char('.') + suffix;
}
