// A message of one's own: typed into the メッセージを入力 dialog, pasted or
// dropped, it makes exactly the forest a file of the same bytes makes,
// counted off the window's thread however large it is; a file pasted or
// dropped is opened as with Open, and one that cannot be opened is said in
// the window.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "modal_answerer.h"
#include "model/model_state.h"
#include "picture/picture_window.h"
#include "ui/message_job.h"
#include "ui/symbol_unit_setting.h"

namespace {

// A text of exactly `utf8Size` bytes in UTF-8, of one- to four-byte
// characters, in which the halves of a four-byte character (a surrogate
// pair) lie on either side of every boundary between the count's pieces.
QString LargeText(std::size_t utf8Size) {
  static const char32_t kAlphabet[] = {U'a', U'e', U'z', U' ', U'\n', U'é', U'ß', U'ハ', U'木'};
  // A block of 4,096 units, ending in a surrogate pair: the pieces start at
  // multiples of the block's length, and the one unit put first moves the
  // pairs across those boundaries.
  constexpr qsizetype kBlockUnits = 4096;
  static_assert(MessageJob::kPieceUnits % kBlockUnits == 0);
  QString block;
  std::uint32_t state = 12345;
  while (block.size() < kBlockUnits - 2) {
    state = state * 1103515245u + 12345u;
    const char32_t c = kAlphabet[(state >> 16) % std::size(kAlphabet)];
    block += QString::fromUcs4(&c, 1);
  }
  const char32_t pair = U'😀';
  block += QString::fromUcs4(&pair, 1);
  const std::size_t blockBytes = static_cast<std::size_t>(block.toUtf8().size());
  QString text =
      QStringLiteral("x") + block.repeated(static_cast<qsizetype>((utf8Size - 1) / blockBytes));
  const std::size_t size = static_cast<std::size_t>(text.toUtf8().size());
  text += QString(static_cast<qsizetype>(utf8Size - size), QLatin1Char('y'));
  return text;
}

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

// Counts how often its text is taken: a drag from another program hands its
// data over each time it is asked.
class CountingMimeData : public QMimeData {
 public:
  int TextTaken() const { return textTaken_; }

 protected:
  QVariant retrieveData(const QString& type, QMetaType preferred) const override {
    if (type.startsWith(QStringLiteral("text/plain"))) ++textTaken_;
    return QMimeData::retrieveData(type, preferred);
  }

 private:
  mutable int textTaken_ = 0;
};

TEST_F(MessageTest, ADragOfTextTakesTheTextOnlyWhenDropped) {
  CountingMimeData text;
  text.setText(QStringLiteral("mississippi"));
  QWidget* target = Form1->Window();
  const QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  EXPECT_TRUE(enter.isAccepted());
  for (int move = 0; move < 5; ++move) {
    QDragMoveEvent drag(at + QPoint(move, move), Qt::CopyAction, &text, Qt::LeftButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drag);
    EXPECT_TRUE(drag.isAccepted());
  }
  EXPECT_EQ(text.TextTaken(), 0);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
  EXPECT_TRUE(drop.isAccepted());
  WaitFor([this] { return Listing() == "[6D]1\n[70]2\n[69]4\n[73]4\n"; });
  EXPECT_GT(text.TextTaken(), 0);
}

// ---------------------------------------------------------------------------
// A large pasted text is counted off the window's thread, as a file is read.

constexpr std::size_t kLargePaste = std::size_t{64} << 20;

TEST_F(MessageTest, APasted64MiBTextIsCountedWhileTheWindowAnswersEvents) {
  // Counted as bytes, to compare with a file of the same bytes.
  StoreSymbolUnit(SymbolUnit::kBytes);
  const QString text = LargeText(kLargePaste);
  QGuiApplication::clipboard()->setText(text);
  Form1->Window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
  // A timer's events, answered by the window's event loop; while the count
  // runs, the window's controls are disabled.
  int answeredDuringCount = 0;
  QTimer probe;
  probe.setInterval(5);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (!Form1->Window()->isEnabled()) ++answeredDuringCount;
  });
  probe.start();
  QTest::keyClick(Form1->Window(), Qt::Key_V, Qt::ControlModifier);
  probe.stop();
  EXPECT_GT(answeredDuringCount, 0) << "the window answered nothing during the count";
  EXPECT_TRUE(Form1->Window()->isEnabled());

  const std::string twin = WriteFile("twin", text.toUtf8());
  EXPECT_EQ(Listing(), HuffdumpListing(twin, 0));
  SetStepMode(false);
  ClickGenerate();
  EXPECT_EQ(Listing(), HuffdumpListing(twin, -1));
  StoreSymbolUnit(SymbolUnit::kCharacters);
}

TEST_F(MessageTest, CancellingTheCountOfAPasted64MiBTextLeavesEverythingAsBefore) {
  // Before the paste: a message given, then a file opened, one merge made,
  // a leaf selected, the picture open.
  EnterMessage(QStringLiteral("abracadabra"));
  Open(WriteFile("previous.bin", "ABBCCC"));
  const std::string opened = Listing();
  SetStepMode(true);
  ClickGenerate();
  Select(QStringLiteral("[43]3"));
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);
  const std::string listing = Listing();
  const std::vector<std::string> readOuts = ReadOuts();
  ASSERT_NE(readOuts, (std::vector<std::string>{"", "", ""}));
  const bool generate = GenerateEnabled();
  const QString pictureSource = picture->SourceName();

  QGuiApplication::clipboard()->setText(LargeText(kLargePaste));
  Form1->Window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
  // Cancel is pressed as soon as the count runs (the window's controls are
  // then disabled), in the progress dialog that is up from the count's start
  // and shown after half a second: pressed whether shown yet or not, so that
  // the press comes during the count however quick the machine is.
  bool pressed = false;
  QTimer presser;
  presser.setInterval(2);
  QObject::connect(&presser, &QTimer::timeout, [&] {
    if (pressed || Form1->Window()->isEnabled()) return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QProgressDialog*>(window);
      auto* cancel = dialog != nullptr ? dialog->findChild<QPushButton*>() : nullptr;
      if (cancel == nullptr) continue;
      EXPECT_EQ(cancel->text(), QStringLiteral("キャンセル"));
      cancel->click();
      pressed = true;
    }
  });
  presser.start();
  QTest::keyClick(Form1->Window(), Qt::Key_V, Qt::ControlModifier);
  presser.stop();
  ASSERT_TRUE(pressed) << "no progress dialog during the count";

  EXPECT_TRUE(Form1->Window()->isEnabled());
  EXPECT_EQ(Listing(), listing);
  EXPECT_EQ(ReadOuts(), readOuts);
  EXPECT_EQ(GenerateEnabled(), generate);
  EXPECT_EQ(picture->SourceName(), pictureSource);
  // The history is the file's still: the merge can be undone.
  QTest::keyClick(Form1->Window(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Listing(), opened);
  // The dialog offers the message given before, not the text pasted.
  EXPECT_EQ(EnterMessage([this] { TreeAction("メッセージを入力…")->trigger(); },
                         QStringLiteral("abc"), false),
            QStringLiteral("abracadabra"));
}

// ---------------------------------------------------------------------------
// A pasted or dropped file that cannot be opened: the window says so, with
// the name and the reason, and so does standard error.

class UnopenableHandedFile : public MessageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UnopenableHandedFile, IsSaidInTheWindowAndOnStandardError) {
  const bool dropped = GetParam();
  Open(WriteFile("previous.bin", "ABBCCC"));
  const std::string missing = MissingFile();
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(missing));
  MessageBoxRecorder recorder;
  ::testing::internal::CaptureStderr();
  if (dropped) {
    QMimeData files;
    files.setUrls({url});
    Drop(Form1->Window(), &files);
    WaitFor([&] { return !recorder.Boxes().empty(); });
  } else {
    auto* copied = new QMimeData;
    copied->setUrls({url});
    QGuiApplication::clipboard()->setMimeData(copied);
    Form1->Window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
    QTest::keyClick(Form1->Window(), Qt::Key_V, Qt::ControlModifier);
  }
  const std::string errors = ::testing::internal::GetCapturedStderr();

  ASSERT_EQ(recorder.Boxes().size(), 1u);
  EXPECT_EQ(recorder.Boxes()[0].text.toStdString(),
            "ファイル「" + missing + "」を開けませんでした: " + std::strerror(ENOENT));
  EXPECT_NE(errors.find("huffview: " + missing + ": " + std::strerror(ENOENT) + "\n"),
            std::string::npos)
      << errors;
  EXPECT_TRUE(Form1->Window()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(MessageTest, UnopenableHandedFile, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? "Dropped" : "Pasted";
                         });

}  // namespace
