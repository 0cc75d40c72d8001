// Lesson files on the real window: 授業ファイルを保存… writes the lesson on
// view, and Open, a drop and the command line open it again at the same
// step, with the same tie rule, the same listing and the same prediction
// mode, without the file it came from; a damaged lesson is named in one
// message and nothing on view changes.
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QSettings>
#include <QUrl>
#include <string>
#include <vector>

#include "lesson/count_leaves.h"
#include "lesson/lesson_document.h"
#include "message_fixture.h"
#include "model/history.h"
#include "model/model_state.h"
#include "platform/handler_guard.h"
#include "tests/support/file_bytes.h"

namespace {

// Eight counts of 1, four of 2 and one of 4: each tie rule makes another
// tree, so a lesson opened by the wrong rule lists another one.
const QByteArray kTies("abcdefghiijjkkllmmmm");

enum class Entry { kOpenCommand, kDrop, kCommandLine };

class LessonFileTest : public MessageTest {
 protected:
  void TearDown() override {
    QSettings().remove(QStringLiteral("tree/tieRule"));
    MessageTest::TearDown();
  }

  static QAction* RuleAction(const char* name) {
    return Form1->Window()->findChild<QAction*>(QStringLiteral("tieRule:") +
                                                QString::fromLatin1(name));
  }

  // 授業ファイルを保存… with `name` typed into the real save dialog; returns
  // the name it offered.
  QString SaveLesson(const std::string& name) {
    QString offered;
    ModalAnswerer answerer([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      offered = dialog->selectedFiles().value(0);
      auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(nameEdit, nullptr);
      nameEdit->setText(QString::fromStdString(name));
      static_cast<QDialog*>(dialog)->accept();
    });
    Form1->Window()->activateWindow();
    TreeAction("授業ファイルを保存…")->trigger();
    EXPECT_EQ(answerer.Answered(), 1);
    return offered;
  }

  void OpenBy(Entry entry, const std::string& name) {
    switch (entry) {
      case Entry::kOpenCommand:
        Open(name);
        return;
      case Entry::kDrop: {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(name))});
        Drop(Tree()->viewport(), &data);
        // The drop is taken once the event loop is back.
        QCoreApplication::processEvents();
        return;
      }
      case Entry::kCommandLine:
        // As main() queues it: through the handler guard.
        GuardHandler([&] { Form1->OpenFile(name.c_str()); });
        return;
    }
  }

  static LessonDocument ReadBack(const std::string& name) {
    QFile file(QString::fromStdString(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const LessonResult result = ReadLesson(file.readAll().toStdString());
    EXPECT_TRUE(result.ok()) << name;
    return result.document;
  }
};

struct RoundTripCase {
  const char* description;
  Entry entry;
  const char* rule;
  int clicks;    // Generate clicks in step mode; -1: the complete tree.
  bool predict;  // The picture predicting when the lesson is saved.
};

const RoundTripCase kRoundTrips[] = {
    {"by Open, leaves first, two steps in", Entry::kOpenCommand, "leaves-first", 2, false},
    {"by a drop, parents first, five steps in, predicting", Entry::kDrop, "parents-first", 5, true},
    {"from the command line, the sort, complete", Entry::kCommandLine, "sort", -1, false},
};

// A file's lesson holds its counts, not its bytes: it opens after the file
// is gone, by every way of opening, as the same listing at the same step.
TEST_F(LessonFileTest, AFilesLessonOpensWithoutTheFileAtItsStepAndRule) {
  for (const RoundTripCase& c : kRoundTrips) {
    SCOPED_TRACE(c.description);
    const std::string source = WriteFile("ties.txt", kTies);
    RuleAction(c.rule)->trigger();
    Open(source);
    SetStepMode(c.clicks >= 0);
    for (int click = 0; click < (c.clicks < 0 ? 1 : c.clicks); ++click) ClickGenerate();
    const std::string expected = HuffdumpListing(source, c.clicks, c.rule);
    ASSERT_EQ(Listing(), expected);
    const ForestStep step = CurrentStep(MainForest);
    if (c.predict || Form1->Picture != nullptr) {
      OpenPicture()->Action(PictureAction::Predict)->setChecked(c.predict);
    }

    const std::string lesson = source + ".huffview-lesson";
    const QString offered = SaveLesson(lesson);
    EXPECT_TRUE(offered.endsWith(QStringLiteral("ties-lesson.huffview-lesson")))
        << offered.toStdString();
    const LessonDocument saved = ReadBack(lesson);
    EXPECT_TRUE(saved.message.empty());
    std::vector<LessonCount> counts;
    for (char symbol = 'a'; symbol <= 'm'; ++symbol) {
      counts.push_back({symbol, static_cast<Count>(kTies.count(symbol))});
    }
    EXPECT_EQ(saved.counts, counts);
    EXPECT_EQ(saved.unit, SymbolUnit::kBytes);
    EXPECT_EQ(saved.predict, c.predict);

    // Something else on view, by another rule, not predicting.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(source)));
    RuleAction(std::string(c.rule) == "sort" ? "leaves-first" : "sort")->trigger();
    if (Form1->Picture != nullptr) {
      Form1->Picture->Action(PictureAction::Predict)->setChecked(false);
    }
    Open(WriteFile("other.txt", "xyzzy"));
    ASSERT_NE(Listing(), expected);

    OpenBy(c.entry, lesson);
    EXPECT_EQ(Listing(), expected);
    EXPECT_EQ(CurrentStep(MainForest), step);
    EXPECT_TRUE(RuleAction(c.rule)->isChecked());
    EXPECT_EQ(Form1->Picture != nullptr && Form1->Picture->IsPredicting(), c.predict);
    if (Form1->Picture != nullptr) {
      EXPECT_EQ(Form1->Picture->windowTitle(),
                QStringLiteral("ハフマン木の図 — ties.txt.huffview-lesson"));
    }
    // The rule of the lesson goes on: the next click steps by it.
    if (c.clicks >= 0) {
      ClickGenerate();
      EXPECT_EQ(Listing(), HuffdumpListing(WriteFile("ties.txt", kTies), c.clicks + 1, c.rule));
    }
    // The next case saves under the same name, which the dialog would ask
    // about.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(lesson)));
  }
}

// A typed message is kept as its text, counted as it was.
TEST_F(LessonFileTest, AMessagesLessonKeepsItsTextAndUnit) {
  EnterMessage(QStringLiteral("すもももももももものうち"), SymbolUnit::kCharacters);
  SetStepMode(true);
  for (int click = 0; click < 3; ++click) ClickGenerate();
  const std::string expected = Listing();
  const std::string lesson = MissingFile() + ".huffview-lesson";
  SaveLesson(lesson);
  const LessonDocument saved = ReadBack(lesson);
  EXPECT_EQ(saved.message, "すもももももももものうち");
  EXPECT_TRUE(saved.counts.empty());
  EXPECT_EQ(saved.unit, SymbolUnit::kCharacters);
  EXPECT_EQ(saved.step, 3u);

  EnterMessage(QStringLiteral("abracadabra"));
  OpenBy(Entry::kOpenCommand, lesson);
  EXPECT_EQ(Listing(), expected);
  EXPECT_EQ(CurrentStep(MainForest), (ForestStep{3, false}));
  EXPECT_EQ(MainForest.Symbols, SymbolUnit::kCharacters);
}

// A step beyond the tree's last merge opens the complete tree: the one
// Generate completes from step 0.
TEST_F(LessonFileTest, AStepBeyondTheLastMergeOpensTheCompleteTree) {
  const char* const kCounts = R"("counts":[[97,3],[98,1],[99,1],[100,2]])";
  OpenBy(Entry::kDrop,
         WriteFile("start.huffview-lesson",
                   QByteArray(R"({"format":"huffview-lesson","version":1,)") + kCounts + "}"));
  EXPECT_EQ(CurrentStep(MainForest), (ForestStep{0, false}));
  SetStepMode(false);
  ClickGenerate();
  const std::string complete = Listing();
  OpenBy(Entry::kDrop, WriteFile("far.huffview-lesson",
                                 QByteArray(R"({"format":"huffview-lesson","version":1,)") +
                                     kCounts + R"(,"step":99})"));
  EXPECT_EQ(CurrentStep(MainForest), (ForestStep{3, true}));
  EXPECT_EQ(Listing(), complete);
}

struct DamagedCase {
  const char* description;
  const char* text;
  const char* reason;  // What the one message says is wrong.
};

const DamagedCase kDamaged[] = {
    {"cut short", R"({"format":"huffview-lesson","version":1,"message":"ab)",
     "レッスンが JSON として正しくありません。"},
    {"a later version", R"({"format":"huffview-lesson","version":2,"message":"ab"})",
     "このレッスンの版 (2) は読めません。"},
    {"a step that is no number",
     R"({"format":"huffview-lesson","version":1,"message":"ab","step":"x"})",
     "レッスンの「step」が正しくありません。"},
    {"a message and counts",
     R"( {"format":"huffview-lesson","version":1,"message":"a","counts":[]})",
     "レッスンには「message」と「counts」のどちらか一方だけが要ります。"},
};

TEST_F(LessonFileTest, ADamagedLessonIsNamedOnceAndNothingChanges) {
  const std::string previous = WriteFile("previous.txt", kTies);
  Open(previous);
  SetStepMode(true);
  ClickGenerate();
  const std::string listing = Listing();
  const ForestStep step = CurrentStep(MainForest);
  for (const Entry entry : {Entry::kDrop, Entry::kCommandLine}) {
    for (const DamagedCase& c : kDamaged) {
      SCOPED_TRACE(c.description);
      const std::string name = WriteFile("damaged.huffview-lesson", c.text);
      std::vector<ShownBox> boxes;
      {
        MessageBoxRecorder recorder;
        OpenBy(entry, name);
        boxes = recorder.Boxes();
      }
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("damaged.huffview-lesson")))
          << boxes[0].text.toStdString();
      EXPECT_TRUE(boxes[0].text.contains(QString::fromUtf8(c.reason)))
          << boxes[0].text.toStdString();
      EXPECT_EQ(Listing(), listing);
      EXPECT_EQ(CurrentStep(MainForest), step);
      EXPECT_EQ(MainForest.CensusLeaves.size(), 13u);
    }
  }
}

// JSON that is no lesson is a file like any other: its bytes are the
// leaves.
TEST_F(LessonFileTest, OtherJsonOpensAsBytes) {
  const std::string name = WriteFile("data.json", R"({"format":"other","version":1})");
  OpenBy(Entry::kOpenCommand, name);
  EXPECT_EQ(Listing(), HuffdumpListing(name, 0));
}

}  // namespace
