// Writing a quiz (quiz.h) in Moodle's XML question format, which Moodle and
// many other learning platforms import: a <quiz> of <question> elements of
// the types multichoice, shortanswer and numerical.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lesson/quiz.h"
#include "model/xml_text.h"

// The document, UTF-8, the same bytes for the same questions (it holds no
// time stamp). Texts are written as HTML (a paragraph per line), escaped
// for HTML and then for XML.
std::string QuizXml(const std::vector<QuizQuestion>& questions);
