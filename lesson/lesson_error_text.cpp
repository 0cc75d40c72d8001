// The words for a lesson that cannot be read: one line each, in Japanese,
// marked for Qt's translation tools. The lesson library does not use Qt;
// the mark is then only the text itself.
#include "lesson/lesson_document.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

std::string LessonErrorPattern(LessonErrorKind kind) {
  switch (kind) {
    case LessonErrorKind::kNone:
      return {};
    case LessonErrorKind::kNotJson:
      return QT_TRANSLATE_NOOP("Lesson", "レッスンが JSON として正しくありません。");
    case LessonErrorKind::kBadText:
      return QT_TRANSLATE_NOOP("Lesson", "レッスンの文字列に正しくない文字があります。");
    case LessonErrorKind::kTooDeep:
      return QT_TRANSLATE_NOOP("Lesson", "レッスンの入れ子が深すぎます。");
    case LessonErrorKind::kDuplicateMember:
      return QT_TRANSLATE_NOOP("Lesson", "レッスンに「%1」が二度書かれています。");
    case LessonErrorKind::kNotALesson:
      return QT_TRANSLATE_NOOP("Lesson", "これはハフマン木のレッスンではありません。");
    case LessonErrorKind::kUnknownVersion:
      return QT_TRANSLATE_NOOP("Lesson", "このレッスンの版 (%1) は読めません。");
    case LessonErrorKind::kBadField:
      return QT_TRANSLATE_NOOP("Lesson", "レッスンの「%1」が正しくありません。");
    case LessonErrorKind::kMessageOrCounts:
      return QT_TRANSLATE_NOOP("Lesson",
                               "レッスンには「message」と「counts」のどちらか一方だけが要ります。");
    case LessonErrorKind::kTooLarge:
      return QT_TRANSLATE_NOOP("Lesson", "レッスンが大きすぎます。");
    case LessonErrorKind::kBadLink:
      return QT_TRANSLATE_NOOP("Lesson", "リンクが壊れています。");
    case LessonErrorKind::kNoLesson:
      return QT_TRANSLATE_NOOP("Lesson", "リンクにレッスンが入っていません。");
  }
  return {};
}
