// Marks a text for Qt's lupdate without Qt: QT_TRANSLATE_NOOP("Context",
// "text") names the context the text is translated in and gives the text
// unchanged, so that the window's translations find the sentences worded
// here. Included only by the lesson sources that word sentences; Qt's own
// definition, where Qt is there, is the same.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
