// A message of one's own typed into the メッセージを入力 dialog makes exactly
// the forest a file of the same bytes makes, counted as characters or as
// bytes; the dialog offers the last message and unit again, and the picture
// window names the message and asks for one.
#include <QTimer>
#include <QToolBar>
#include <string>
#include <vector>

#include "message_fixture.h"
#include "model/model_state.h"
#include "ui/symbol_unit_setting.h"

namespace {

struct MessageCase {
  const char* what;
  std::string bytes;
};

// Counted as characters, a Japanese message has one leaf per character,
// labelled by its code point, and the choice is offered again next time.
TEST_F(MessageTest, CharactersAreTheDefaultAndTheChoiceIsRemembered) {
  StoreSymbolUnit(SymbolUnit::kCharacters);
  EnterMessage(QStringLiteral("すもももももももものうち"), SymbolUnit::kCharacters);
  EXPECT_EQ(offeredUnit, SymbolUnit::kCharacters);
  EXPECT_EQ(Listing(), "[U+3046]1\n[U+3059]1\n[U+3061]1\n[U+306E]1\n[U+3082]8\n");
  EXPECT_EQ(MainForest.Symbols, SymbolUnit::kCharacters);

  EnterMessage(QStringLiteral("すもも"), SymbolUnit::kBytes);
  EXPECT_EQ(MainForest.Symbols, SymbolUnit::kBytes);
  EnterMessage(QStringLiteral("すもも"), SymbolUnit::kBytes);
  EXPECT_EQ(offeredUnit, SymbolUnit::kBytes);
  StoreSymbolUnit(SymbolUnit::kCharacters);
}

// The read-out of a character leaf gives its code point in decimal.
TEST_F(MessageTest, TheReadOutGivesACharactersCodePoint) {
  EnterMessage(QStringLiteral("もも"), SymbolUnit::kCharacters);
  Select("[U+3082]2");
  EXPECT_EQ(ReadOuts(), (std::vector<std::string>{"12418", "2", ""}));
  StoreSymbolUnit(SymbolUnit::kCharacters);
}

TEST_F(MessageTest, AMessageListsExactlyAsAFileOfTheSameBytes) {
  const MessageCase cases[] = {
      {"an ASCII sentence", "The quick brown fox jumps over the lazy dog."},
      {"Japanese UTF-8", "ハフマン符号は、よく出る記号に短い符号を割り当てます。"},
      {"one character repeated", "zzzzzzzzzz"},
      {"an empty message", ""},
      {"only newlines", "\n\n\n\n\n"},
  };
  SetStepMode(true);
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.what);
    Open(WriteFile("same", QByteArray::fromStdString(c.bytes)));
    const std::string fileLeaves = Listing();
    const bool fileGenerate = GenerateEnabled();
    ClickGenerate();
    ClickGenerate();
    const std::string fileTwoSteps = Listing();
    // Something selected, and a step to undo, before the message comes.
    if (Tree()->topLevelItemCount() > 0) Select(Tree()->topLevelItem(0)->text(0));

    EnterMessage(QString::fromStdString(c.bytes));
    EXPECT_EQ(Listing(), fileLeaves);
    EXPECT_EQ(GenerateEnabled(), fileGenerate);
    EXPECT_EQ(ReadOuts(), (std::vector<std::string>{"", "", ""}));
    // A new history: nothing to undo yet.
    QTest::keyClick(Form1->Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Listing(), fileLeaves);
    ClickGenerate();
    ClickGenerate();
    EXPECT_EQ(Listing(), fileTwoSteps);
    SetStepMode(false);
    ClickGenerate();
    EXPECT_EQ(Listing(),
              HuffdumpListing(WriteFile("same", QByteArray::fromStdString(c.bytes)), -1));
    SetStepMode(true);
  }
}

TEST_F(MessageTest, TheDialogOffersTheLastMessageAndCancelLeavesAllAsItWas) {
  EXPECT_EQ(EnterMessage([this] { TreeAction("メッセージを入力…")->trigger(); },
                         QStringLiteral("abracadabra")),
            QString());
  const std::string listing = Listing();
  // Ctrl+T opens it as well, holding the last message.
  Form1->Window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
  EXPECT_EQ(EnterMessage([] { QTest::keyClick(Form1->Window(), Qt::Key_T, Qt::ControlModifier); },
                         QStringLiteral("something else"), false),
            QStringLiteral("abracadabra"));
  EXPECT_EQ(Listing(), listing);
  // A file opened in between does not change what is offered.
  Open(WriteFile("word", "mississippi"));
  EXPECT_EQ(EnterMessage([this] { TreeAction("メッセージを入力…")->trigger(); },
                         QStringLiteral("abc"), false),
            QStringLiteral("abracadabra"));
}

TEST_F(MessageTest, CtrlReturnCreatesWhileReturnTypesANewLine) {
  // Keys reach the dialog's shortcut once it is the active window: typed
  // only then, from the dialog's own event loop.
  int answered = 0;
  QTimer typist;
  typist.setInterval(10);
  QObject::connect(&typist, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isActiveWindow()) return;
    typist.stop();
    ++answered;
    auto* field = modal->findChild<QPlainTextEdit*>();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, QStringLiteral("ab"));
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClicks(field, QStringLiteral("b"));
    QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
  });
  typist.start();
  TreeAction("メッセージを入力…")->trigger();
  EXPECT_EQ(answered, 1);
  const std::string typed = Listing();
  EXPECT_EQ(typed, "[0A]1\n[61]1\n[62]2\n");
  Open(WriteFile("typed", "ab\nb"));
  EXPECT_EQ(Listing(), typed);
}

TEST_F(MessageTest, ThePictureTitleNamesTheFileOrTheMessage) {
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->windowTitle(), QStringLiteral("ハフマン木の図"));
  Open(WriteFile("word.txt", "abracadabra"));
  EXPECT_EQ(picture->windowTitle(), QStringLiteral("ハフマン木の図 — word.txt"));
  EnterMessage(QStringLiteral("hello"));
  EXPECT_EQ(picture->windowTitle(), QStringLiteral("ハフマン木の図 — メッセージ"));
  // An Open that reads nothing shows nothing, and names nothing.
  OpenAndCancel();
  EXPECT_EQ(picture->windowTitle(), QStringLiteral("ハフマン木の図"));
  // The main window's caption stays as it is.
  EXPECT_EQ(Form1->Window()->windowTitle(), QStringLiteral("ハフマン木生成"));
}

TEST_F(MessageTest, ThePictureToolbarAsksForAMessage) {
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);
  QAction* enter = picture->Action(PictureAction::EnterMessage);
  EXPECT_EQ(enter->text(), QStringLiteral("メッセージを入力…"));
  bool onToolBar = false;
  for (const QToolBar* bar : picture->findChildren<QToolBar*>()) {
    onToolBar = onToolBar || bar->actions().contains(enter);
  }
  EXPECT_TRUE(onToolBar);
  EnterMessage([enter] { enter->trigger(); }, QStringLiteral("aab"));
  EXPECT_EQ(Listing(), "[62]1\n[61]2\n");
  EXPECT_EQ(picture->SourceName(), QStringLiteral("メッセージ"));
}

}  // namespace
