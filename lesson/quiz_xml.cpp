/*
 * Writes quiz questions as one Moodle XML string, appended from top to bottom. QuizXml writes the
 * parts that the kinds share, then settings that depend on the kind, then the answers with their
 * feedback. TypeOf and HtmlText supply the type name and the escaped rich text.
 */
#include "lesson/quiz_xml.h"

namespace {

const char* TypeOf(QuizKind kind) {
  switch (kind) {
    case QuizKind::kNextMerge:
      return "multichoice";
    case QuizKind::kTotalBits:
      return "numerical";
    case QuizKind::kCode:
    case QuizKind::kDecoding:
      break;
  }
  return "shortanswer";
}

// A text element holding `paragraphs` as HTML.
std::string HtmlText(const std::vector<std::string>& paragraphs) {
  // Escaped twice on purpose: a less-than sign in a paragraph becomes &lt; for HTML and &amp;lt;
  // for XML. The paragraph tags are added between the two passes, so they are escaped once and
  // come back as tags after import.
  std::string html;
  for (const std::string& paragraph : paragraphs) html += "<p>" + XmlEscaped(paragraph) + "</p>";
  return "<text>" + XmlEscaped(html) + "</text>";
}

}  // namespace

std::string QuizXml(const std::vector<QuizQuestion>& questions) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  for (const QuizQuestion& question : questions) {
    xml += "  <question type=\"" + std::string(TypeOf(question.kind)) + "\">\n";
    xml += "    <name><text>" + XmlEscaped(question.name) + "</text></name>\n";
    xml += "    <questiontext format=\"html\">" + HtmlText(question.text) + "</questiontext>\n";
    xml += "    <generalfeedback format=\"html\">" + HtmlText({question.generalFeedback}) +
           "</generalfeedback>\n";
    xml += "    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n";
    xml += "    <hidden>0</hidden>\n";
    switch (question.kind) {
      case QuizKind::kNextMerge:
        // MakeQuiz puts the right answer first, so the platform has to shuffle the choices.
        xml += "    <single>true</single>\n    <shuffleanswers>true</shuffleanswers>\n";
        xml += "    <answernumbering>abc</answernumbering>\n";
        break;
      case QuizKind::kCode:
      case QuizKind::kDecoding:
        // Letters and bits are told apart by case.
        xml += "    <usecase>1</usecase>\n";
        break;
      case QuizKind::kTotalBits:
        break;
    }
    for (const QuizAnswer& answer : question.answers) {
      // Choices are displayed and may be HTML. The other kinds are compared with what the pupil
      // types, so paragraph tags there would become part of the expected answer.
      const bool html = question.kind == QuizKind::kNextMerge;
      xml += "    <answer fraction=\"" + std::to_string(answer.fraction) + "\"" +
             (html ? " format=\"html\">" + HtmlText({answer.text})
                   : std::string(">") + "<text>" + XmlEscaped(answer.text) + "</text>");
      // Zero tolerance accepts the exact number of bits and nothing near it.
      if (question.kind == QuizKind::kTotalBits) xml += "<tolerance>0</tolerance>";
      xml += "<feedback format=\"html\">" + HtmlText({answer.feedback}) + "</feedback></answer>\n";
    }
    xml += "  </question>\n";
  }
  xml += "</quiz>\n";
  return xml;
}
