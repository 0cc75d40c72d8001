// A message of one's own: typed into the メッセージを入力 dialog, pasted or
// dropped, it makes exactly the forest a file of the same bytes makes; a
// file pasted or dropped is opened as with Open.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <string>

#include "command_fixture.h"
#include "modal_answerer.h"
#include "model/model_state.h"
#include "picture/picture_window.h"
#include "ui/symbol_unit_setting.h"

namespace {

class MessageTest : public CommandTest {
 protected:
  QAction* TreeAction(const char* caption) const {
    for (QAction* action : Tree()->actions()) {
      if (action->text() == QString::fromUtf8(caption)) return action;
    }
    ADD_FAILURE() << caption;
    return nullptr;
  }

  // Types `text` into the dialog that `trigger` opens and chooses 作成 (or
  // キャンセル). Returns the text the dialog held when it opened.
  // Answers the dialog with `text` counted in `unit`; most tests count
  // bytes, to compare with a file of the same bytes.
  QString EnterMessage(const std::function<void()>& trigger, const QString& text,
                       bool create = true, SymbolUnit unit = SymbolUnit::kBytes) {
    QString offered;
    ModalAnswerer answerer([&](QWidget* modal) {
      auto* dialog = qobject_cast<QDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("メッセージを入力"));
      auto* field = dialog->findChild<QPlainTextEdit*>();
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(field->accessibleName(), QStringLiteral("メッセージ"));
      offered = field->toPlainText();
      field->setPlainText(text);
      offeredUnit = dialog->findChild<QRadioButton*>("unitBytes")->isChecked()
                        ? SymbolUnit::kBytes
                        : SymbolUnit::kCharacters;
      auto* choice = dialog->findChild<QRadioButton*>(
          unit == SymbolUnit::kBytes ? "unitBytes" : "unitCharacters");
      ASSERT_NE(choice, nullptr);
      choice->setChecked(true);
      auto* button = dialog->findChild<QPushButton*>(create ? "create" : "cancel");
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text(), create ? QStringLiteral("作成") : QStringLiteral("キャンセル"));
      if (create) {
        EXPECT_TRUE(button->isDefault());
      }
      QTest::mouseClick(button, Qt::LeftButton);
    });
    trigger();
    EXPECT_EQ(answerer.Answered(), 1);
    return offered;
  }

  void EnterMessage(const QString& text, SymbolUnit unit = SymbolUnit::kBytes) {
    EnterMessage([this] { TreeAction("メッセージを入力…")->trigger(); }, text, true, unit);
  }

  // The unit the dialog offered when it was last answered.
  SymbolUnit offeredUnit = SymbolUnit::kCharacters;

  PictureWindow* OpenPicture() {
    TreeAction("木の図を表示")->trigger();
    EXPECT_NE(Form1->Picture, nullptr);
    return Form1->Picture;
  }

  // Waits for a drop's work, which runs once the event loop is back.
  static void WaitFor(const std::function<bool()>& done) {
    EXPECT_TRUE(QTest::qWaitFor(done, 5000));
  }

  // A drag entering `target` and dropping `data` there, as the window
  // system delivers them.
  static void Drop(QWidget* target, QMimeData* data) {
    const QPointF at = QPointF(target->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
  }
};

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

TEST_F(MessageTest, PastedTextBecomesAMessageAndAPastedFileIsOpened) {
  const std::string file = WriteFile("pasted.bin", "abracadabra");
  Open(file);
  const std::string fileListing = Listing();
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);
  const std::string other = WriteFile("other", "x");

  struct Target {
    const char* what;
    QWidget* window;
  };
  for (const Target& target :
       {Target{"main window", Form1->Window()}, Target{"picture", picture}}) {
    SCOPED_TRACE(target.what);
    target.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(target.window));

    Open(other);
    QGuiApplication::clipboard()->setText(QStringLiteral("abracadabra"));
    QTest::keyClick(target.window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Listing(), fileListing);
    EXPECT_EQ(picture->SourceName(), QStringLiteral("メッセージ"));

    Open(other);
    // A file copied in a file manager: its URL, and its path as text.
    auto* copied = new QMimeData;
    copied->setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
    copied->setText(QString::fromStdString(file));
    QGuiApplication::clipboard()->setMimeData(copied);
    QTest::keyClick(target.window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Listing(), fileListing);
    EXPECT_EQ(picture->SourceName(), QStringLiteral("pasted.bin"));
  }
}

TEST_F(MessageTest, DroppedTextBecomesAMessageAndADroppedFileIsOpened) {
  const std::string file = WriteFile("dropped.bin", "mississippi");
  Open(file);
  const std::string fileListing = Listing();
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);

  struct Target {
    const char* what;
    QWidget* widget;
  };
  // A read-out field and the picture's view take drags themselves; a drop
  // onto them must still count.
  for (const Target& target :
       {Target{"main window", Form1->Window()}, Target{"read-out field", Find("Node_Chr_ED")},
        Target{"picture window", picture}, Target{"picture's view", picture->View()->viewport()}}) {
    SCOPED_TRACE(target.what);
    Open(WriteFile("other", "x"));
    QMimeData text;
    text.setText(QStringLiteral("mississippi"));
    Drop(target.widget, &text);
    WaitFor([&] { return Listing() == fileListing; });
    EXPECT_EQ(picture->SourceName(), QStringLiteral("メッセージ"));

    Open(WriteFile("other", "x"));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
    Drop(target.widget, &files);
    WaitFor([&] { return Listing() == fileListing; });
    EXPECT_EQ(picture->SourceName(), QStringLiteral("dropped.bin"));
  }

  // Something that is neither a file nor text is refused.
  QMimeData image;
  image.setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &image, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Form1->Window(), &enter);
  EXPECT_FALSE(enter.isAccepted());
}

}  // namespace
