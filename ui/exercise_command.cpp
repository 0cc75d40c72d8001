// 練習問題を作る…: an exercise drawn from a seed, opened as a typed message
// whose letters have the drawn counts, so that every other command works on
// it unchanged; with a practice, the picture window shows the complete tree
// and the practice's tasks beside it, drawn from the same seed.
#include <QCoreApplication>
#include <QString>

#include "lesson/exercise.h"
#include "model/history.h"
#include "picture/picture_window.h"
#include "ui/exercise_dialog.h"
#include "ui/main_form.h"

void TForm1::MakeExerciseClick(TObject* /*Sender*/) {
  ExerciseSettings settings = Document.lastExercise;
  QWidget* over = Picture != nullptr && Picture->isActiveWindow() ? Picture : Window();
  if (!AskForExercise(over, settings)) return;
  OpenExercise(settings);
}

void TForm1::OpenExercise(const ExerciseSettings& settings) {
  Document.lastExercise = settings;
  const std::string message = ExerciseMessage(ExerciseCountsOf(settings));
  const QString name =
      QCoreApplication::translate("TForm1", "練習 %1").arg(QString::number(settings.seed));
  OpenMessage(QString::fromStdString(message), SymbolUnit::kBytes, name.toStdString());
  if (settings.practice == ExercisePractice::kNone) {
    if (Picture != nullptr) Picture->StartPractice(ExercisePractice::kNone, settings.seed);
    return;
  }
  // A cancelled count leaves the source that was on view: no practice on it.
  if (Document.source().name != name.toStdString() || Document.snapshot().leaves == 0) return;
  ShowPictureClick(nullptr);
  Document.GoTo({MergesToComplete(Document.forest()), true});
  Picture->StartPractice(settings.practice, settings.seed);
}
