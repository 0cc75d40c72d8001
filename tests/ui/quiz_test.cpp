// The quiz for learning platforms: huffview --quiz writes Moodle XML that
// parses, whose every right answer is the model's for the exercise that
// --worksheet --exercise prints (the next merge of the forest the question
// states, a letter's code, the total bits, a bit string decoded), and the
// same arguments give the same bytes.
#include "lesson/quiz.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "lesson/exercise.h"
#include "lesson/quiz_xml.h"
#include "model/census.h"
#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "model/history.h"
#include "worksheet_reading.h"

namespace {

struct ParsedAnswer {
  QString text;
  int fraction = -1;
  QString feedback;
};

struct ParsedQuestion {
  QString type;
  QString name;
  QString text;  // The paragraphs' words, tags taken out.
  std::vector<ParsedAnswer> answers;
};

QString WithoutTags(const QString& html) {
  static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
  return QString(html).replace(tag, QStringLiteral("\n")).trimmed();
}

// Reads the <quiz> document; fails the test on any XML error.
std::vector<ParsedQuestion> Parse(const QByteArray& xml) {
  std::vector<ParsedQuestion> questions;
  QXmlStreamReader reader(xml);
  EXPECT_TRUE(reader.readNextStartElement());
  EXPECT_EQ(reader.name(), QStringLiteral("quiz"));
  while (reader.readNextStartElement()) {
    EXPECT_EQ(reader.name(), QStringLiteral("question"));
    ParsedQuestion question;
    question.type = reader.attributes().value(QStringLiteral("type")).toString();
    while (reader.readNextStartElement()) {
      const QString element = reader.name().toString();
      if (element == QStringLiteral("name") || element == QStringLiteral("questiontext")) {
        reader.readNextStartElement();
        const QString text = reader.readElementText();
        (element == QStringLiteral("name") ? question.name : question.text) = WithoutTags(text);
        reader.skipCurrentElement();
      } else if (element == QStringLiteral("answer")) {
        ParsedAnswer answer;
        answer.fraction = reader.attributes().value(QStringLiteral("fraction")).toInt();
        while (reader.readNextStartElement()) {
          if (reader.name() == QStringLiteral("text")) {
            answer.text = WithoutTags(reader.readElementText());
          } else if (reader.name() == QStringLiteral("feedback")) {
            reader.readNextStartElement();
            answer.feedback = WithoutTags(reader.readElementText());
            reader.skipCurrentElement();
          } else {
            reader.skipCurrentElement();
          }
        }
        question.answers.push_back(answer);
      } else {
        reader.skipCurrentElement();
      }
    }
    questions.push_back(question);
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return questions;
}

// The model's complete tree of the exercise, as the worksheet builds it:
// each letter's code, from the listing's paths.
std::map<QChar, QString> ModelCodes(const ExerciseSettings& settings) {
  ByteCounts counts{};
  for (const char letter : ExerciseMessage(ExerciseCountsOf(settings))) {
    ++counts[static_cast<unsigned char>(letter)];
  }
  Forest forest;
  BuildLeaves(forest, counts);
  GoToStep(forest, {MergesToComplete(forest), true});
  std::map<QChar, QString> codes;
  for (const SnapshotNode& node : TakeSnapshot(forest).nodes) {
    if (node.IsLeaf()) codes[QChar(node.symbol)] = QString::fromStdString(node.path);
  }
  return codes;
}

std::vector<Count> CountsIn(const QString& text) {
  static const QRegularExpression count(QStringLiteral("\\((\\d+)\\)"));
  std::vector<Count> counts;
  for (const QRegularExpressionMatch& match : count.globalMatch(text)) {
    counts.push_back(match.captured(1).toULongLong());
  }
  return counts;
}

const ParsedAnswer* RightAnswer(const ParsedQuestion& question) {
  const ParsedAnswer* right = nullptr;
  for (const ParsedAnswer& answer : question.answers) {
    EXPECT_TRUE(answer.fraction == 0 || answer.fraction == 100) << answer.fraction;
    EXPECT_FALSE(answer.feedback.isEmpty());
    if (answer.fraction == 100) {
      EXPECT_EQ(right, nullptr) << "two right answers";
      right = &answer;
    }
  }
  EXPECT_NE(right, nullptr);
  return right;
}

void CheckQuestion(const ParsedQuestion& question, const std::map<QChar, QString>& codes,
                   const std::vector<Count>& letterCounts) {
  SCOPED_TRACE(question.name.toStdString());
  const ParsedAnswer* right = RightAnswer(question);
  if (right == nullptr) return;
  if (question.type == QStringLiteral("multichoice")) {
    // The roots the question states; the right pair holds their two least
    // counts, and no wrong one does.
    std::vector<Count> roots = CountsIn(question.text.section(QLatin1Char('\n'), 0, 0));
    ASSERT_GE(roots.size(), 3u);
    std::sort(roots.begin(), roots.end());
    const std::vector<Count> least(roots.begin(), roots.begin() + 2);
    EXPECT_GE(question.answers.size(), 3u);
    for (const ParsedAnswer& answer : question.answers) {
      std::vector<Count> pair = CountsIn(answer.text);
      std::sort(pair.begin(), pair.end());
      EXPECT_EQ(pair == least, &answer == right) << answer.text.toStdString();
    }
  } else if (question.type == QStringLiteral("numerical")) {
    Count total = 0;
    std::size_t i = 0;
    for (const auto& [letter, code] : codes) {
      total += letterCounts[i++] * static_cast<Count>(code.size());
    }
    EXPECT_EQ(right->text.toULongLong(), total);
  } else {
    ASSERT_EQ(question.type, QStringLiteral("shortanswer"));
    static const QRegularExpression codeOf(QStringLiteral("で ([A-Z]) の符号"));
    static const QRegularExpression bits(QStringLiteral("ビット列 ([01]+) を"));
    if (const QRegularExpressionMatch match = codeOf.match(question.text); match.hasMatch()) {
      EXPECT_EQ(right->text, codes.at(match.captured(1).at(0)));
      return;
    }
    const QRegularExpressionMatch match = bits.match(question.text);
    ASSERT_TRUE(match.hasMatch()) << question.text.toStdString();
    // Decoded with the model's codes, a prefix code read from the left.
    QString rest = match.captured(1);
    QString decoded;
    while (!rest.isEmpty()) {
      bool found = false;
      for (const auto& [letter, code] : codes) {
        if (rest.startsWith(code)) {
          decoded += letter;
          rest.remove(0, code.size());
          found = true;
          break;
        }
      }
      ASSERT_TRUE(found) << rest.toStdString();
    }
    EXPECT_EQ(right->text, decoded);
  }
}

TEST(QuizTest, EveryRightAnswerIsTheModels) {
  for (const std::uint32_t seed : {1u, 1234u, 99999999u}) {
    for (const int symbols : {3, 8, 26}) {
      const ExerciseSettings settings{seed, symbols, ExerciseCounts::kAllDifferent};
      SCOPED_TRACE(std::to_string(seed) + ":" + std::to_string(symbols));
      const std::string xml = QuizXml(MakeQuiz(settings, 12, Untranslated));
      const std::vector<ParsedQuestion> questions = Parse(QByteArray::fromStdString(xml));
      ASSERT_EQ(questions.size(), 12u);
      const std::vector<QString> types = {
          QStringLiteral("multichoice"), QStringLiteral("shortanswer"), QStringLiteral("numerical"),
          QStringLiteral("shortanswer")};
      const std::vector<Count> letterCounts = ExerciseCountsOf(settings);
      const std::map<QChar, QString> codes = ModelCodes(settings);
      for (std::size_t i = 0; i < questions.size(); ++i) {
        EXPECT_EQ(questions[i].type, types[i % 4]);
        CheckQuestion(questions[i], codes, letterCounts);
      }
    }
  }
}

TEST(QuizTest, TextsAreEscapedForXml) {
  EXPECT_EQ(XmlEscaped("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&apos;");
}

// The command line writes the same bytes on every run, and they are the
// quiz of the exercise it names.
TEST(QuizTest, TheCommandLineWritesTheSameBytesEveryRun) {
  const QTemporaryDir folder;
  std::vector<QByteArray> runs;
  for (const char* name : {"one.xml", "two.xml"}) {
    const QString file = folder.filePath(QString::fromLatin1(name));
    const Finished run =
        Huffview({QStringLiteral("--quiz"), QStringLiteral("--exercise"), QStringLiteral("1234:6"),
                  QStringLiteral("--count=5"), QStringLiteral("--lang"), QStringLiteral("ja"),
                  QStringLiteral("-o"), file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    runs.push_back(written.readAll());
  }
  EXPECT_EQ(runs[0], runs[1]);
  const ExerciseSettings settings{1234, 6, ExerciseCounts::kAllDifferent};
  EXPECT_EQ(runs[0].toStdString(), QuizXml(MakeQuiz(settings, 5, Untranslated)));
}

TEST(QuizTest, UsageErrorsAreNamedOnStandardError) {
  const struct {
    QStringList arguments;
    const char* says;
  } cases[] = {
      {{QStringLiteral("--quiz"), QStringLiteral("-o"), QStringLiteral("q.xml")}, "--exercise"},
      {{QStringLiteral("--quiz"), QStringLiteral("--exercise"), QStringLiteral("1")}, "-o"},
      {{QStringLiteral("--quiz"), QStringLiteral("--exercise"), QStringLiteral("1:2"),
        QStringLiteral("-o"), QStringLiteral("q.xml")},
       "SEED[:N]"},
      {{QStringLiteral("--quiz"), QStringLiteral("--exercise"), QStringLiteral("1"),
        QStringLiteral("--count=0"), QStringLiteral("-o"), QStringLiteral("q.xml")},
       "--count"},
  };
  for (const auto& c : cases) {
    const Finished run = Huffview(c.arguments);
    EXPECT_EQ(run.exitCode, 1) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
  }
}

}  // namespace
