// A lesson kept as a file: the lesson document (lesson_document.h) as
// WriteLesson writes it, under its own suffix, so that a desktop opens it
// with the window and the window tells it from any other file by what it
// holds, whatever it is called.
#pragma once

#include <string_view>

// The suffix of a lesson file, without the dot: "lesson.huffview-lesson".
constexpr char kLessonFileSuffix[] = "huffview-lesson";

// Whether a file that starts with `start` is meant as a lesson: after an
// optional UTF-8 byte order mark and JSON white space it opens an object,
// and it names the format ("huffview-lesson" in quotes) somewhere in
// `start`. A damaged lesson (cut short, a member wrong) still is one, so
// that the reader can say what is wrong with it instead of taking its
// bytes as leaves; any other file, JSON or not, is not.
// REQUIRES: `start` holds the whole file or at least its first
// kMaxLessonBytes + 1 bytes.
bool LooksLikeLessonFile(std::string_view start);
