// 練習問題を作る…: an exercise drawn from a seed, opened as a typed message
// whose letters have the drawn counts, so that every other command works on
// it unchanged.
#include <QCoreApplication>
#include <QString>

#include "lesson/exercise.h"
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
}
