// Every save of every window goes through the one save dialog: it is
// titled and filtered as its action, offers the window's own name in the
// folder last saved to, adds the filter's suffix to a name typed without
// one, writes what the window exports and remembers that folder; a write
// that fails leaves the old file as it was, names the file and the reason
// in one message box, and remembers nothing.
#include "platform/save_dialog.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "charts/stats_window.h"
#include "command_fixture.h"
#include "file_size_limit.h"
#include "modal_answerer.h"
#include "picture/picture_window.h"
#include "ui/main_form.h"

namespace {

QByteArray ReadAll(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

enum class Window { kPicture, kStats, kMain };

struct SaveCase {
  const char* what;
  Window window;
  const char* action;   // Its text.
  const char* title;    // The dialog's.
  const char* filter;   // The one name filter the dialog offers.
  const char* offered;  // The name offered, in the remembered folder.
  const char* suffix;
  // The same export written straight by the window, to compare with; null
  // where the file is not the same twice (a PDF carries its time).
  bool (*reference)(const QString& fileName);
  const char* starts;  // What the file starts with.
};

bool PictureSvg(const QString& name) { return Form1->Picture->SaveSvg(name); }
// The scale the dialog offers first, as nothing was chosen before.
bool PicturePng(const QString& name) { return Form1->Picture->SavePng(name, 2); }
bool PictureDot(const QString& name) { return Form1->Picture->SaveDot(name); }
bool StatsSvg(const QString& name) { return Form1->Stats->SaveSvg(name); }
bool StatsPng(const QString& name) { return Form1->Stats->SavePng(name); }
bool StatsCsv(const QString& name) { return Form1->Stats->SaveCsv(name); }

const SaveCase kCases[] = {
    {"picture as SVG", Window::kPicture, "SVG で保存…", "SVG で保存…", "SVG 画像 (*.svg)",
     "abc-tree.svg", "svg", PictureSvg, "<?xml"},
    {"picture as PNG", Window::kPicture, "PNG で保存…", "PNG で保存…", "PNG 画像 (*.png)",
     "abc-tree.png", "png", PicturePng, "\x89PNG"},
    {"picture as DOT", Window::kPicture, "DOT で保存…", "DOT で保存…", "Graphviz DOT (*.dot *.gv)",
     "abc-tree.dot", "dot", PictureDot, "digraph"},
    {"statistics as SVG", Window::kStats, "SVG で保存…", "保存", "SVG (*.svg)", "abc-回数.svg",
     "svg", StatsSvg, "<?xml"},
    {"statistics as PNG", Window::kStats, "PNG で保存…", "保存", "PNG (*.png)", "abc-回数.png",
     "png", StatsPng, "\x89PNG"},
    {"statistics as CSV", Window::kStats, "CSV で保存…", "保存", "CSV (*.csv)", "abc-回数.csv",
     "csv", StatsCsv, "記号,"},
    {"worksheet", Window::kMain, "課題シートを作る…", "課題シートを作る", "PDF (*.pdf)",
     "abc-worksheet.pdf", "pdf", nullptr, "%PDF-"},
};

// What the dialogs showed, and how the file dialog was answered.
struct Answers {
  QString title;
  QStringList filters;
  QString offered;
  // The texts of the message boxes, but the question whether to replace a
  // file.
  std::vector<QString> boxes;
  bool limited = false;  // Whether the size limit asked for held.
};

class SaveDialogTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(folder_.isValid());
    Open(WriteFile("abc.txt", QByteArrayLiteral("aaaabbc")));
    ClickGenerate();
    TriggerTreeAction("木の図を表示");
    TriggerTreeAction("統計を表示");
    ASSERT_NE(Form1->Picture, nullptr);
    ASSERT_NE(Form1->Stats, nullptr);
  }
  void TearDown() override {
    QSettings().clear();
    CommandTest::TearDown();
  }

  void TriggerTreeAction(const char* text) {
    QAction* action = TreeAction(text);
    ASSERT_NE(action, nullptr) << text;
    action->trigger();
  }
  QAction* TreeAction(const char* text) const {
    for (QAction* action : Tree()->actions()) {
      if (action->text() == QString::fromUtf8(text)) return action;
    }
    return nullptr;
  }
  static QWidget* WindowOf(Window window) {
    switch (window) {
      case Window::kPicture:
        return Form1->Picture;
      case Window::kStats:
        return Form1->Stats;
      case Window::kMain:
        break;
    }
    return Form1->Window();
  }
  // The save actions a window has: every action whose text says 保存.
  static std::set<std::string> SaveActionsOf(QWidget* window) {
    std::set<std::string> texts;
    for (QAction* action : window->findChildren<QAction*>()) {
      if (action->text().contains(QStringLiteral("保存…")))
        texts.insert(action->text().toStdString());
    }
    return texts;
  }
  QAction* ActionOf(const SaveCase& c) const {
    if (c.window == Window::kMain) return TreeAction(c.action);
    for (QAction* action : WindowOf(c.window)->findChildren<QAction*>()) {
      if (action->text() == QString::fromUtf8(c.action)) return action;
    }
    return nullptr;
  }

  // Triggers the save of `c` and answers its dialogs: the scale as offered,
  // the file name with `typed`, replacing a file, and every other message
  // box by OK.
  // With `sizeLimit`, no file may grow past it meanwhile.
  Answers Save(const SaveCase& c, const QString& typed,
               std::optional<rlim_t> sizeLimit = std::nullopt) {
    Answers answers;
    QAction* action = ActionOf(c);
    EXPECT_NE(action, nullptr) << c.action;
    if (action == nullptr) return answers;
    ModalAnswerer answerer([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
          yes->click();
          return;
        }
        answers.boxes.push_back(box->text());
        box->done(QMessageBox::Ok);
      } else if (auto* file = qobject_cast<QFileDialog*>(modal)) {
        answers.title = file->windowTitle();
        answers.filters = file->nameFilters();
        answers.offered = file->selectedFiles().value(0);
        // Typed into the name field, as a user does.
        auto* nameEdit = file->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameEdit, nullptr);
        nameEdit->setText(typed);
        // Accepted once this answer has returned, so that the question
        // whether to replace a file is answered too.
        QMetaObject::invokeMethod(file, &QDialog::accept, Qt::QueuedConnection);
      } else if (auto* scale = qobject_cast<QInputDialog*>(modal)) {
        scale->accept();
      } else {
        ADD_FAILURE() << "an unexpected dialog: " << modal->metaObject()->className();
        modal->close();
      }
    });
    if (sizeLimit) {
      FileSizeLimit limit(*sizeLimit);
      answers.limited = limit.Active();
      action->trigger();
    } else {
      action->trigger();
    }
    return answers;
  }

  QString Path(const QString& name) const { return folder_.filePath(name); }
  QStringList Names(const QString& folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  QTemporaryDir folder_;
};

// The table is every save the windows have: a save action added without a
// case here fails.
TEST_F(SaveDialogTest, TheCasesAreEverySaveActionOfEveryWindow) {
  for (const Window window : {Window::kPicture, Window::kStats}) {
    std::set<std::string> cases;
    for (const SaveCase& c : kCases) {
      if (c.window == window) cases.insert(c.action);
    }
    EXPECT_EQ(SaveActionsOf(WindowOf(window)), cases);
  }
}

TEST_F(SaveDialogTest, OffersItsNameInTheRememberedFolderAndWritesTheFile) {
  for (const SaveCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const QString suffix = QString::fromLatin1(c.suffix);
    const QString remembered = Path(QStringLiteral("remembered ") + QString::fromUtf8(c.what));
    const QString chosen = Path(QStringLiteral("chosen ") + QString::fromUtf8(c.what));
    ASSERT_TRUE(QDir().mkpath(remembered));
    ASSERT_TRUE(QDir().mkpath(chosen));
    RememberSaveFolder(remembered);

    // A name typed without its suffix gets the filter's.
    const Answers answers = Save(c, QDir(chosen).filePath(QStringLiteral("typed")));
    EXPECT_EQ(answers.title.toStdString(), c.title);
    EXPECT_EQ(answers.filters.join(QLatin1Char('|')).toStdString(), c.filter);
    EXPECT_EQ(answers.offered.toStdString(),
              QDir(remembered).filePath(QString::fromUtf8(c.offered)).toStdString());
    EXPECT_TRUE(answers.boxes.empty()) << answers.boxes.front().toStdString();
    const QString written = QDir(chosen).filePath(QStringLiteral("typed.") + suffix);
    const QByteArray bytes = ReadAll(written);
    EXPECT_TRUE(bytes.startsWith(c.starts)) << bytes.left(40).toStdString();
    if (c.reference != nullptr) {
      const QString direct = Path(QStringLiteral("direct.") + suffix);
      ASSERT_TRUE(c.reference(direct));
      EXPECT_EQ(bytes, ReadAll(direct));
    }
    EXPECT_EQ(Names(chosen), QStringList{QStringLiteral("typed.") + suffix});
    // The next save of any window starts there.
    EXPECT_EQ(LastSaveFolder(), chosen);
  }
}

TEST_F(SaveDialogTest, AFailedWriteLeavesTheOldFileAndSaysWhy) {
  const QByteArray old = QByteArrayLiteral("the old file\n");
  for (const SaveCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const QString suffix = QString::fromLatin1(c.suffix);
    const QString remembered = Path(QStringLiteral("before ") + QString::fromUtf8(c.what));
    const QString target = Path(QStringLiteral("full ") + QString::fromUtf8(c.what));
    ASSERT_TRUE(QDir().mkpath(remembered));
    ASSERT_TRUE(QDir().mkpath(target));
    RememberSaveFolder(remembered);
    const QString name = QDir(target).filePath(QStringLiteral("old.") + suffix);
    {
      QFile file(name);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(old), old.size());
    }
    // Asked to replace it, then the write stops past the old file's size.
    const Answers answers = Save(c, name, static_cast<rlim_t>(old.size()));
    ASSERT_TRUE(answers.limited);
    EXPECT_EQ(ReadAll(name), old);
    EXPECT_EQ(Names(target), QStringList{QStringLiteral("old.") + suffix});
    ASSERT_EQ(answers.boxes.size(), 1u);
    const QString& said = answers.boxes.front();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(name))) << said.toStdString();
    EXPECT_TRUE(said.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << said.toStdString();
    EXPECT_EQ(LastSaveFolder(), remembered);
  }
}

}  // namespace
