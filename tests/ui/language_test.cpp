// The windows in each language the program has: the main window and its
// context menu, the message dialog, the picture window (tool bars and the
// narration after a step), the coding window, the answer check with its
// report and an error box show the texts of that language; in English no
// text a user can see or hear holds Japanese, apart from the language
// menu's own name for Japanese.
#include "platform/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "charts/stats_window.h"
#include "command_fixture.h"
#include "modal_answerer.h"
#include "picture/coding_window.h"
#include "picture/compare_window.h"
#include "picture/picture_window.h"

namespace {

// Two kinds of expectation share this struct. Main title, labels, buttons, menu item and message
// dialog texts must match whole; the picture, coding, statistics and comparison titles, the
// narration, the coding status and the read error are only prefixes, since the window may add a
// file name or counts after them. Strings are UTF-8, so they are compared through toStdString() or
// QString::fromUtf8.
struct LanguageCase {
  const char* name;
  const char* language;  // Its code.
  const char* mainTitle;
  const char* label1;
  const char* stepBox;
  const char* generate;
  const char* showPicture;  // the first item of the tree view's context menu
  const char* pictureTitle;
  const char* stepForward;
  const char* narrationStart;  // after one step forward
  const char* codingTitle;
  const char* codingStatus;
  const char* messageTitle;
  const char* messageCreate;
  const char* readError;  // the error box's text before the file's name
  const char* statsTitle;
  const char* compareTitle;
};

// Entries are filled by position, so a new field needs its text at the same place in both rows.
// The numbers belong to the test's file "ABBCCC": 6 bytes, with A once, B twice and C three times,
// so the first merge takes A (1) and B (2).
const LanguageCase kCases[] = {
    {"Japanese", "ja", "ハフマン木生成", "ノードキャラクタ値", "木の生成をステップ実行する", "生成",
     "木の図を表示", "ハフマン木の図", "1つ進む", "根を数の少ない順に並べた一覧", "符号化と復号",
     "メッセージ 6 バイトを", "メッセージを入力", "作成", "ファイル「", "統計", "比較"},
    {"English", "en", "Huffman tree", "Node symbol value", "Build the tree one step at a time",
     "Generate", "Show Tree Picture", "Huffman Tree Picture", "Step Forward",
     "Merged 'A'(41) (count 1) and 'B'(42) (count 2)", "Encoding and Decoding",
     "Encoding the message of 6 bytes", "Enter Message", "Build", "Could not read the file “",
     "Statistics", "Comparison"},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name for a parameter
// instead of its raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

bool IsEnglish(const LanguageCase& c) { return std::string(c.language) == "en"; }

// Each TEST_P below runs once per row of kCases, with the whole fixture set up in that row's
// language.
class LanguageTest : public CommandTest, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  void SetUp() override {
    // The language goes in before the base fixture's set-up, so that whatever is built there
    // already takes its texts from it.
    UseLanguage(QString::fromLatin1(GetParam().language));
    CommandTest::SetUp();
  }
  void TearDown() override {
    CommandTest::TearDown();
    // Put back last, after the base fixture is done, so that tests run later in the same process
    // don't inherit this case's language.
    UseLanguage(kSourceLanguage);
  }

  // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void; a
  // missing name is reported with the name, and null is still returned.
  static QAction* Action(const char* name) {
    auto* action = Form1->Window()->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
  }
};

// One character is enough for a match. The ranges take in Japanese punctuation, hiragana and
// katakana (3000-30FF), the common kanji (4E00-9FFF) and the full- and half-width forms
// (FF00-FFEF). Curly quotes and long dashes lie outside them, so English texts may use those.
bool HasJapanese(const QString& text) {
  static const QRegularExpression japanese(
      QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
  return japanese.match(text).hasMatch();
}

// Every text of `window` a user can see or a screen reader can say.
std::vector<QString> TextsOf(QWidget* window) {
  // findChildren leaves out the window itself, so its own title and name start the list.
  std::vector<QString> texts{window->windowTitle(), window->accessibleName()};
  // The search goes through all depths of children. A cast gives null for a widget of another
  // type, so each widget adds just the texts its type has.
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    texts.push_back(widget->toolTip());
    texts.push_back(widget->accessibleName());
    texts.push_back(widget->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(widget)) texts.push_back(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts.push_back(button->text());
    if (auto* box = qobject_cast<QGroupBox*>(widget)) texts.push_back(box->title());
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
      texts.push_back(line->text());
      texts.push_back(line->placeholderText());
    }
    // This reads what the box holds at the moment of the call, so a report must be filled in
    // before its window is checked.
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) texts.push_back(text->toPlainText());
    // Only row headers are collected from a table, not its cells; a row without a header item
    // gives null and is skipped.
    if (auto* table = qobject_cast<QTableWidget*>(widget)) {
      for (int row = 0; row < table->rowCount(); ++row) {
        if (auto* header = table->verticalHeaderItem(row)) texts.push_back(header->text());
      }
    }
  }
  for (QAction* action : window->findChildren<QAction*>()) {
    // Each language by its own name in the language menu.
    if (action->objectName() == QLatin1String("languageJapanese")) continue;
    texts.push_back(action->text());
    texts.push_back(action->toolTip());
  }
  return texts;
}

// EXPECT keeps going after a hit, so one run lists every offending text with its window.
void ExpectNoJapaneseIn(QWidget* window, const char* which) {
  for (const QString& text : TextsOf(window)) {
    EXPECT_FALSE(HasJapanese(text)) << which << ": " << text.toStdString();
  }
}

// The steps build on each other: the picture is open before the merge it narrates, the tree is
// complete before the coding window opens, and the English sweep of the windows waits until they
// have content.
TEST_P(LanguageTest, EveryWindowSpeaksTheChosenLanguage) {
  const LanguageCase& c = GetParam();
  QWidget* main = Form1->Window();
  EXPECT_EQ(main->windowTitle().toStdString(), c.mainTitle);
  EXPECT_EQ(Find<QLabel>("Label1")->text().toStdString(), c.label1);
  EXPECT_EQ(Find<QAbstractButton>("STEP_C")->text().toStdString(), c.stepBox);
  EXPECT_EQ(Find<QAbstractButton>("GENERATE_BT")->text().toStdString(), c.generate);
  // This button reads "Open" in both languages, so it has no field in LanguageCase.
  EXPECT_EQ(Find<QAbstractButton>("FileOpen_BT")->text().toStdString(), "Open");
  ASSERT_FALSE(Tree()->actions().isEmpty());
  EXPECT_EQ(Tree()->actions().front()->text().toStdString(), c.showPicture);

  // The message dialog, cancelled.
  {
    // Checks inside the callback prove nothing if no dialog comes up, so the flag is tested after
    // the trigger.
    bool seen = false;
    ModalAnswerer answerer([&](QWidget* modal) {
      auto* dialog = qobject_cast<QDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      seen = true;
      EXPECT_EQ(dialog->windowTitle().toStdString(), c.messageTitle);
      bool create = false;
      for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        create |= button->text().toStdString() == c.messageCreate;
      }
      EXPECT_TRUE(create);
      if (IsEnglish(c)) ExpectNoJapaneseIn(dialog, "message dialog");
      dialog->reject();
    });
    Action("EnterMessageClick")->trigger();
    EXPECT_TRUE(seen);
  }

  // A file of six bytes, one step, the picture and the coding window.
  Open(WriteFile("abbccc.bin", "ABBCCC"));
  Action("ShowPictureClick")->trigger();
  PictureWindow* picture = Form1->Picture;
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->windowTitle().startsWith(QString::fromUtf8(c.pictureTitle)))
      << picture->windowTitle().toStdString();
  bool stepForward = false;
  for (QAction* action : picture->actions()) {
    stepForward |= action->text().toStdString() == c.stepForward;
  }
  EXPECT_TRUE(stepForward);
  // In step mode one click makes a single merge, here A with B, leaving two roots of count 3. The
  // click after step mode is switched off joins these and completes the tree.
  SetStepMode(true);
  ClickGenerate();
  EXPECT_TRUE(picture->NarrationText().startsWith(QString::fromUtf8(c.narrationStart)))
      << picture->NarrationText().toStdString();
  SetStepMode(false);
  ClickGenerate();
  Action("ShowCodingClick")->trigger();
  CodingWindow* coding = Form1->Coding;
  ASSERT_NE(coding, nullptr);
  EXPECT_TRUE(coding->windowTitle().startsWith(QString::fromUtf8(c.codingTitle)))
      << coding->windowTitle().toStdString();
  auto* status = coding->findChild<QLineEdit*>(QStringLiteral("codingStatus"));
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->text().startsWith(QString::fromUtf8(c.codingStatus)))
      << status->text().toStdString();
  // A node is selected so that the later sweep of the picture window runs with a selection on
  // view.
  picture->SelectSlot(0);

  // The answer check, with a wrong answer checked: its report is worded in
  // the language too.
  {
    bool seen = false;
    ModalAnswerer answerer([&](QWidget* modal) {
      auto* dialog = qobject_cast<QDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      seen = true;
      auto* answer = dialog->findChild<QPlainTextEdit*>(QStringLiteral("answer"));
      auto* report = dialog->findChild<QPlainTextEdit*>(QStringLiteral("report"));
      auto* check = dialog->findChild<QAbstractButton*>(QStringLiteral("check"));
      ASSERT_TRUE(answer != nullptr && report != nullptr && check != nullptr);
      // Wrong on purpose: code lengths 1, 2 and 1 give 1/2 + 1/4 + 1/2 = 5/4, more than the 1 a
      // prefix code may reach. The fraction reads the same in both languages, so it shows that the
      // check ran.
      answer->setPlainText(QStringLiteral("A 0\nB 01\nC 1\n"));
      check->click();
      EXPECT_TRUE(report->toPlainText().contains(QStringLiteral("5/4")))
          << report->toPlainText().toStdString();
      // Done after the click, so the report's wording is swept along with the dialog.
      if (IsEnglish(c)) ExpectNoJapaneseIn(dialog, "answer check dialog");
      dialog->reject();
    });
    Action("CheckAnswerClick")->trigger();
    EXPECT_TRUE(seen);
  }

  Action("ShowStatsClick")->trigger();
  Action("ShowCompareClick")->trigger();
  ASSERT_NE(Form1->Stats, nullptr);
  ASSERT_NE(Form1->Compare, nullptr);
  EXPECT_TRUE(Form1->Stats->windowTitle().startsWith(QString::fromUtf8(c.statsTitle)))
      << Form1->Stats->windowTitle().toStdString();
  EXPECT_TRUE(Form1->Compare->windowTitle().startsWith(QString::fromUtf8(c.compareTitle)))
      << Form1->Compare->windowTitle().toStdString();
  if (IsEnglish(c)) {
    ExpectNoJapaneseIn(main, "main window");
    ExpectNoJapaneseIn(picture, "picture window");
    ExpectNoJapaneseIn(coding, "coding window");
    ExpectNoJapaneseIn(Form1->Stats, "statistics window");
    ExpectNoJapaneseIn(Form1->Compare, "comparison window");
  }

  // An error box: a folder opens but cannot be read.
  MessageBoxRecorder recorder;
  Open(Folder());
  // The count must hold before Boxes()[0] is read, and it also shows that the failure is reported
  // just once.
  ASSERT_EQ(recorder.Boxes().size(), 1u);
  EXPECT_TRUE(recorder.Boxes()[0].text.startsWith(QString::fromUtf8(c.readError)))
      << recorder.Boxes()[0].text.toStdString();
  if (IsEnglish(c)) {
    EXPECT_FALSE(HasJapanese(recorder.Boxes()[0].text)) << recorder.Boxes()[0].text.toStdString();
  }
}

// The context menu's choice is remembered for the next start, says so, and
// changes nothing now.
TEST_P(LanguageTest, TheMenuRemembersTheChoiceForTheNextStart) {
  const LanguageCase& c = GetParam();
  auto* english = Form1->Window()->findChild<QAction*>(QStringLiteral("languageEnglish"));
  auto* japanese = Form1->Window()->findChild<QAction*>(QStringLiteral("languageJapanese"));
  ASSERT_NE(english, nullptr);
  ASSERT_NE(japanese, nullptr);
  // A submenu of the tree view's context menu.
  QAction* submenu = nullptr;
  for (QAction* action : Tree()->actions()) {
    if (action->objectName() == QLatin1String("language")) submenu = action;
  }
  ASSERT_NE(submenu, nullptr);
  ASSERT_NE(submenu->menu(), nullptr);
  EXPECT_TRUE(submenu->menu()->actions().contains(english));
  EXPECT_EQ(submenu->text().toStdString(), IsEnglish(c) ? "Language" : "言語");
  // Both choices are tried in both languages, so picking the language already in use is covered
  // too.
  for (QAction* choice : {english, japanese}) {
    // A new recorder for each choice, so the count of one box is this choice's own.
    MessageBoxRecorder recorder;
    choice->trigger();
    const QString chosen = choice == english ? QStringLiteral("en") : QStringLiteral("ja");
    EXPECT_EQ(RememberedLanguage(), chosen);
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_TRUE(recorder.Boxes()[0].text.contains(
        IsEnglish(c) ? QStringLiteral("next start") : QStringLiteral("次に起動したとき")))
        << recorder.Boxes()[0].text.toStdString();
    // The language in use and the title stay those of the case, whichever choice was made.
    EXPECT_EQ(CurrentLanguage(), QString::fromLatin1(c.language));
    EXPECT_EQ(Form1->Window()->windowTitle().toStdString(), c.mainTitle);
  }
  // The loop leaves "ja" stored; removing it keeps the choice from reaching later tests.
  QSettings().remove(QStringLiteral("language"));
}

// The menu offers exactly the languages there are: Japanese, in which the
// texts are written, and one for each translation in the source tree, with
// the object name "language" + its English name; each by its own name.
TEST_F(CommandTest, TheLanguageMenuListsExactlyTheTranslationsPresent) {
  // Japanese is the source language and is put in by hand; the others come from the file names.
  std::set<std::string> expected{"languageJapanese"};
  const QStringList files = QDir(QStringLiteral(HUFFVIEW_SOURCE_DIR "/translations"))
                                .entryList({QStringLiteral("huffview_*.ts")}, QDir::Files);
  // Without this, a wrong folder would look like a program with no translations.
  ASSERT_FALSE(files.isEmpty());
  for (const QString& file : files) {
    // For example "huffview_en.ts" gives "en.ts" after the first underscore, then "en" before the
    // dot, and so "languageEnglish". Spaces are dropped because a language's English name can have
    // several words.
    const QLocale language(file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0));
    expected.insert(
        "language" +
        QLocale::languageToString(language.language()).remove(QLatin1Char(' ')).toStdString());
  }
  QMenu* menu = nullptr;
  for (QAction* action : Tree()->actions()) {
    if (action->objectName() == QLatin1String("language")) menu = action->menu();
  }
  ASSERT_NE(menu, nullptr);
  std::set<std::string> listed;
  std::map<std::string, std::string> names;
  for (QAction* action : menu->actions()) {
    EXPECT_TRUE(action->isCheckable()) << action->text().toStdString();
    listed.insert(action->objectName().toStdString());
    names[action->objectName().toStdString()] = action->text().toStdString();
  }
  // Comparing whole sets fails both for a translation without a menu entry and for an entry
  // without a translation.
  EXPECT_EQ(listed, expected);
  // A missing key yields an empty string from operator[], so it fails the comparison rather than
  // crashing.
  EXPECT_EQ(names["languageJapanese"], "日本語");
  EXPECT_EQ(names["languageEnglish"], "English");
}

// The row's name becomes the end of the test's name, which allows only letters, digits and
// underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
