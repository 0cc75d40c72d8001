// Lesson files: 授業ファイルを保存… writes the lesson on view, and Open,
// drop, paste and the command line open one, told from other files by
// what it holds. A damaged one is named in one message before anything
// on view changes.
#include <QAction>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QString>
#include <algorithm>
#include <optional>
#include <string>

#include "lesson/count_leaves.h"
#include "lesson/lesson_document.h"
#include "lesson/lesson_file.h"
#include "model/history.h"
#include "picture/picture_window.h"
#include "platform/exception.h"
#include "platform/qt_text.h"
#include "platform/save_dialog.h"
#include "ui/main_form.h"

namespace {

// The context of this file's texts in the translations.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(MainForm)
};

// The file's start when it is a lesson file; nothing for any other file,
// and for one that is no plain file (a pipe, which only the Open command's
// reader may wait for) or cannot be read (the Open command says why).
std::optional<std::string> LessonFileText(const QString& path) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.read(static_cast<qint64>(kMaxLessonBytes) + 1);
  std::string text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (!LooksLikeLessonFile(text)) return std::nullopt;
  return text;
}

// Why a lesson cannot be read, in the window's language.
QString ReasonOf(const LessonError& error) {
  QString reason = QCoreApplication::translate("Lesson", LessonErrorPattern(error.kind).c_str());
  if (reason.contains(QLatin1String("%1"))) {
    reason = reason.arg(QString::fromStdString(error.argument));
  }
  return reason;
}

}  // namespace

bool TForm1::OpenIfLesson(const AnsiString& name) {
  const QString path = QFile::decodeName(QByteArray::fromStdString(name.str()));
  const std::optional<std::string> text = LessonFileText(path);
  if (!text) return false;
  const LessonResult result = ReadLesson(*text);
  if (!result.ok()) {
    throw Exception(FromQString(
        Text::tr("授業ファイル「%1」を開けませんでした: %2").arg(path, ReasonOf(result.error))));
  }
  OpenLesson(result.document, QFileInfo(path).fileName().toStdString());
  return true;
}

void TForm1::OpenLesson(const LessonDocument& lesson, const std::string& name) {
  // Dropped first, so that the rule changes without building what was on
  // view again.
  Document.Drop();
  UseTieRule(lesson.tie);
  if (lesson.counts.empty() && !lesson.message.empty()) {
    if (!OpenMessage(QString::fromStdString(lesson.message), lesson.unit, name)) return;
  } else {
    OpenCountLeaves(lesson.counts, lesson.unit, name);
  }
  const Forest& forest = Document.forest();
  if (!forest.CensusLeaves.empty()) {
    // A step beyond the tree's last merge is its complete tree.
    const std::size_t last = MergesToComplete(forest);
    ForestStep step{std::min(lesson.step, last), false};
    step.done = step.merges == last && (lesson.complete || lesson.step > last);
    if (step != CurrentStep(forest)) Document.GoTo(step);
  }
  if (lesson.predict) ShowPictureClick(nullptr);
  if (Picture != nullptr) {
    QAction* predict = Picture->Action(PictureAction::Predict);
    if (predict->isChecked() != lesson.predict) predict->setChecked(lesson.predict);
  }
}

void TForm1::SaveLessonClick(TObject* /*Sender*/) {
  const Forest& forest = Document.forest();
  LessonDocument lesson;
  // A message is kept as its text; a file and counts as the counts, so
  // that the lesson opens without the file.
  if (Document.source().messageBlocks != nullptr) {
    lesson.message = Document.lastMessage;
  } else {
    lesson.counts = LessonCountsOf(forest.CensusLeaves);
  }
  lesson.unit = forest.Symbols;
  lesson.tie = Document.tieRule();
  if (!forest.CensusLeaves.empty()) {
    const ForestStep step = CurrentStep(forest);
    lesson.step = step.merges;
    lesson.complete = step.done;
  }
  lesson.predict = Picture != nullptr && Picture->IsPredicting();
  const QString caption = Text::tr("授業ファイルを保存");
  if (const LessonError error = CheckLesson(lesson); error.kind != LessonErrorKind::kNone) {
    QMessageBox::warning(Window(), caption, ReasonOf(error));
    return;
  }
  const QString suffix = QString::fromLatin1(kLessonFileSuffix);
  SaveWithDialog(Window(),
                 {caption,
                  OfferedFileName(QString::fromStdString(Document.source().name),
                                  QStringLiteral("lesson"), suffix),
                  Text::tr("授業ファイル (*.%1)").arg(suffix)},
                 [&lesson] { return QByteArray::fromStdString(WriteLesson(lesson)); });
}
