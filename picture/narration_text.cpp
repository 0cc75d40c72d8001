#include "picture/narration_text.h"

#include "lesson/narration_wording.h"
#include "picture/qt_translation.h"

QString NarrationText(const StepNarration& told) {
  return QString::fromStdString(NarrationSentences(told, QtTranslation));
}
