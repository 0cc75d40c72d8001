// `huffview [FILE]`: the real program's command line, run as a process
// (help, version and usage errors print and exit; a FILE operand, however it
// is spelled, is opened and read at start), and the start-up opening itself
// in this process, where what the window shows can be read: a file is
// listed as if chosen in the Open dialog, a name that cannot be opened
// leaves the window empty (and says why on standard error), a read error
// shows the error box.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QWindow>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "command_fixture.h"
#include "modal_answerer.h"
#include "model/model_state.h"
#include "tests/support/byte_counts.h"
#include "tests/support/fifo_writer.h"
#include "tests/support/paced_fifo_writer.h"

namespace {

using namespace std::chrono_literals;

struct Finished {
  int exitCode;
  QString out, err;
};

// Runs huffview with `arguments` to its end; with `display` false, with no
// display of any kind to connect to. The desktop's language is `language`
// (English unless given: "VAR=value" settings of LANG, LANGUAGE, LC_ALL and
// LC_MESSAGES, the rest unset), and `remembered`, when not empty, is the
// language remembered from the context menu.
Finished RunHuffview(const QStringList& arguments, bool display = true,
                     const QStringList& language = {QStringLiteral("LANG=en_US.UTF-8")},
                     const QString& remembered = {}) {
  QProcess process;
  // A runtime folder of its own, so that Qt has nothing to warn about on
  // standard error; settings of its own, never the user's.
  const QTemporaryDir runtime;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.path());
  if (!remembered.isEmpty()) {
    QDir(runtime.path()).mkpath(QStringLiteral("huffview"));
    QFile settings(runtime.path() + QStringLiteral("/huffview/huffview.conf"));
    EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nlanguage=" + remembered.toLatin1() + "\n");
  }
  for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
    environment.remove(QString::fromLatin1(name));
  }
  for (const QString& setting : language) {
    environment.insert(setting.section(QLatin1Char('='), 0, 0),
                       setting.section(QLatin1Char('='), 1));
  }
  if (!display) {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
      environment.remove(QString::fromLatin1(name));
    }
  }
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(HUFFVIEW_PATH), arguments);
  EXPECT_TRUE(process.waitForFinished(30000)) << "huffview did not end";
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

// ---------------------------------------------------------------------------
// Options and usage errors: what is printed where, and the exit status.

struct OptionCase {
  const char* name;
  QStringList arguments;
  int exitCode;
  const char* out;  // pattern that standard output must match; empty: nothing printed
  const char* err;  // likewise for standard error
  bool display;     // false: run with no display at all (help and version need none)
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class HuffviewOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(HuffviewOptions, PrintAndExit) {
  const Finished run = RunHuffview(GetParam().arguments, GetParam().display);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  for (const auto& [text, pattern] :
       {std::pair{run.out, GetParam().out}, std::pair{run.err, GetParam().err}}) {
    if (*pattern == '\0') {
      EXPECT_EQ(text.toStdString(), "");
    } else {
      const QRegularExpression expected(QString::fromUtf8(pattern),
                                        QRegularExpression::DotMatchesEverythingOption);
      EXPECT_TRUE(expected.match(text).hasMatch())
          << "'" << text.toStdString() << "' does not match " << pattern;
    }
  }
}

// The help text names the operand and both options; the version line is
// the program's name and the project's version.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, HuffviewOptions,
    ::testing::Values(
        OptionCase{"Help",
                   {"--help"},
                   0,
                   "^Usage: \\S*huffview .*\\[FILE\\].*--help.*--version",
                   "",
                   true},
        OptionCase{"ShortHelp", {"-h"}, 0, "^Usage: \\S*huffview .*\\[FILE\\]", "", true},
        OptionCase{"Version", {"--version"}, 0, "^huffview " HUFFVIEW_VERSION "\\n$", "", true},
        OptionCase{"HelpWinsOverAFile", {"/nonexistent/file", "--help"}, 0, "^Usage: ", "", true},
        OptionCase{"HelpWithoutADisplay", {"--help"}, 0, "^Usage: ", "", false},
        OptionCase{"VersionWithoutADisplay",
                   {"--version"},
                   0,
                   "^huffview " HUFFVIEW_VERSION "\\n$",
                   "",
                   false},
        // A usage error is one line that names the problem.
        OptionCase{"TwoFiles",
                   {"a.bin", "b.bin"},
                   1,
                   "",
                   "^huffview: too many arguments\\nTry 'huffview --help'\\.\\n$",
                   true},
        OptionCase{"UnknownOption",
                   {"--frobnicate"},
                   1,
                   "",
                   "^huffview: [^\\n]*frobnicate[^\\n]*\\n$",
                   true}),
    [](const ::testing::TestParamInfo<OptionCase>& param) { return param.param.name; });

// ---------------------------------------------------------------------------
// The language huffview speaks, here in its help text: the first of the
// desktop's preferred languages that it has, Japanese wherever nothing names
// English; --lang and then the remembered choice override the desktop.

struct LanguageCase {
  const char* name;
  QStringList environment;
  QStringList arguments;
  QString remembered;
  const char* firstLine;  // the help text's first words
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class HuffviewLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(HuffviewLanguage, HelpIsInTheChosenLanguage) {
  const LanguageCase& c = GetParam();
  const Finished run = RunHuffview(QStringList(c.arguments) << QStringLiteral("--help"), false,
                                   c.environment, c.remembered);
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.startsWith(QString::fromUtf8(c.firstLine))) << run.out.toStdString();
}

const char kEnglish[] = "Usage: ";
const char kJapanese[] = "使い方: ";

INSTANTIATE_TEST_SUITE_P(
    CommandLine, HuffviewLanguage,
    ::testing::Values(
        LanguageCase{"Unset", {}, {}, {}, kJapanese},
        LanguageCase{"C", {QStringLiteral("LANG=C")}, {}, {}, kJapanese},
        LanguageCase{"Posix", {QStringLiteral("LC_ALL=POSIX")}, {}, {}, kJapanese},
        LanguageCase{"Japanese", {QStringLiteral("LANG=ja_JP.UTF-8")}, {}, {}, kJapanese},
        LanguageCase{"English", {QStringLiteral("LANG=en_US.UTF-8")}, {}, {}, kEnglish},
        LanguageCase{"BritishEnglish", {QStringLiteral("LANG=en_GB.UTF-8")}, {}, {}, kEnglish},
        LanguageCase{"OtherLanguage", {QStringLiteral("LANG=de_DE.UTF-8")}, {}, {}, kJapanese},
        LanguageCase{"LanguageListNamesEnglishFirst",
                     {QStringLiteral("LANG=ja_JP.UTF-8"), QStringLiteral("LANGUAGE=en:ja")},
                     {},
                     {},
                     kEnglish},
        LanguageCase{"LanguageListSkipsWhatItLacks",
                     {QStringLiteral("LANG=C"), QStringLiteral("LANGUAGE=fr:en")},
                     {},
                     {},
                     kEnglish},
        LanguageCase{
            "MessagesCategoryWinsOverLang",
            {QStringLiteral("LANG=ja_JP.UTF-8"), QStringLiteral("LC_MESSAGES=en_US.UTF-8")},
            {},
            {},
            kEnglish},
        LanguageCase{"OptionOverridesTheDesktop",
                     {QStringLiteral("LANG=ja_JP.UTF-8")},
                     {QStringLiteral("--lang=en")},
                     {},
                     kEnglish},
        LanguageCase{"OptionAsTwoWords",
                     {QStringLiteral("LANG=en_US.UTF-8")},
                     {QStringLiteral("--lang"), QStringLiteral("ja")},
                     {},
                     kJapanese},
        LanguageCase{"RememberedOverridesTheDesktop",
                     {QStringLiteral("LANG=C")},
                     {},
                     QStringLiteral("en"),
                     kEnglish},
        LanguageCase{"OptionOverridesTheRemembered",
                     {QStringLiteral("LANG=C")},
                     {QStringLiteral("--lang=ja")},
                     QStringLiteral("en"),
                     kJapanese}),
    [](const ::testing::TestParamInfo<LanguageCase>& param) { return param.param.name; });

TEST(HuffviewLanguageOption, AnUnknownLanguageIsAUsageError) {
  const Finished run = RunHuffview({QStringLiteral("--lang=fr")}, true);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err.toStdString(), "huffview: --lang must be ja or en: fr\n");
  const Finished japanese =
      RunHuffview({QStringLiteral("--lang=xx")}, true, {QStringLiteral("LANG=C")});
  EXPECT_EQ(japanese.exitCode, 1);
  EXPECT_EQ(japanese.err.toStdString(), "huffview: --lang には ja か en を指定してください: xx\n");
}

// ---------------------------------------------------------------------------
// The operand reaches the Open command as the file system spells it: the
// real program opens and reads a named pipe given on its command line. The
// pipe's writer sees the whole payload taken.

struct OperandCase {
  const char* name;
  const char* fileName;   // the pipe's name in the working folder
  QStringList arguments;  // how the command line names it
};

void PrintTo(const OperandCase& c, std::ostream* os) { *os << c.name; }

class HuffviewOperand : public CommandTest, public ::testing::WithParamInterface<OperandCase> {};

TEST_P(HuffviewOperand, IsOpenedAndReadAtStart) {
  const IgnoreSigpipe ignoreSigpipe;
  const std::string fifo = Folder() + "/" + GetParam().fileName;
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
  const std::string payload = MixedBytes(100'000);
  PacedFifoWriter writer(fifo, payload, payload.size(), 0ms);

  QProcess huffview;
  huffview.setWorkingDirectory(QFile::decodeName(Folder().c_str()));
  huffview.start(QStringLiteral(HUFFVIEW_PATH), GetParam().arguments);
  ASSERT_TRUE(huffview.waitForStarted());
  const bool read = QTest::qWaitFor([&] { return writer.Done(); }, 10000);
  const bool stillRunning = huffview.state() == QProcess::Running;
  huffview.kill();
  huffview.waitForFinished();
  writer.Stop();

  EXPECT_TRUE(read) << "the pipe was read to its end";
  EXPECT_TRUE(stillRunning) << huffview.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, HuffviewOperand,
    ::testing::Values(OperandCase{"Relative", "input", {"input"}},
                      OperandCase{"NotAscii", "標本 データ", {"標本 データ"}},
                      OperandCase{"StartsWithADash", "-input", {"--", "-input"}}),
    [](const ::testing::TestParamInfo<OperandCase>& param) { return param.param.name; });

// ---------------------------------------------------------------------------
// A FILE that cannot be opened: the window stays as quiet as the Open
// command, and standard error says why, in one line.

struct UnopenableCase {
  const char* name;
  const char* operand;  // under the test's folder
  int error;
  bool asRootToo;  // root may open whatever the mode says
};

void PrintTo(const UnopenableCase& c, std::ostream* os) { *os << c.name; }

class HuffviewUnopenable : public CommandTest,
                           public ::testing::WithParamInterface<UnopenableCase> {};

TEST_P(HuffviewUnopenable, PrintsTheNameAndTheReasonAndTheWindowStays) {
  if (!GetParam().asRootToo && geteuid() == 0) GTEST_SKIP() << "root opens a file of mode 000";
  const std::string unreadable = WriteFile("unreadable", "abc");
  ASSERT_EQ(chmod(unreadable.c_str(), 0), 0);
  WriteFile("plain", "abc");
  const std::string operand = Folder() + "/" + GetParam().operand;

  QProcess huffview;
  const QTemporaryDir runtime;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  // The offscreen platform's warnings about what it cannot do are Qt's, not
  // the program's: standard error then holds only what the program says.
  environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("default.warning=false"));
  huffview.setProcessEnvironment(environment);
  huffview.start(QStringLiteral(HUFFVIEW_PATH), {QFile::decodeName(operand.c_str())});
  ASSERT_TRUE(huffview.waitForStarted());
  QByteArray err;
  const bool printed = QTest::qWaitFor(
      [&] {
        err += huffview.readAllStandardError();
        return err.contains('\n');
      },
      20000);
  // Whatever it would print after the line comes within moments.
  QTest::qWait(200);
  err += huffview.readAllStandardError();
  const bool stillRunning = huffview.state() == QProcess::Running;
  huffview.kill();
  huffview.waitForFinished();

  EXPECT_TRUE(printed);
  EXPECT_EQ(err.toStdString(),
            "huffview: " + operand + ": " + std::strerror(GetParam().error) + "\n");
  EXPECT_TRUE(stillRunning) << "the window stays";
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, HuffviewUnopenable,
    ::testing::Values(UnopenableCase{"Missing", "no such file", ENOENT, true},
                      UnopenableCase{"UnderAFile", "plain/inside", ENOTDIR, true},
                      UnopenableCase{"WithoutReadPermission", "unreadable", EACCES, false}),
    [](const ::testing::TestParamInfo<UnopenableCase>& param) { return param.param.name; });

// ---------------------------------------------------------------------------
// The opening at start, as the program queues it before its event loop
// runs, in this process.

bool ModelEmpty() { return MainForest.NodePool.empty() && MainForest.RootList.empty(); }

class OpenAtStart : public CommandTest {
 protected:
  // Queues the opening of `name` as the program does for its operand, and
  // waits until it has run.
  void QueueOpen(const std::string& name) {
    bool ran = false;
    Application->Queue([name] { Form1->OpenFile(name); });
    Application->Queue([&ran] { ran = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }, 20000));
  }
};

TEST_F(OpenAtStart, WaitsUntilTheWindowIsOnScreen) {
  // As at the program's start: the call is queued before the window shows.
  Form1->Window()->hide();
  std::vector<bool> exposedWhenRun;
  for (int call = 0; call < 2; ++call) {
    Application->Queue(
        [&] { exposedWhenRun.push_back(Form1->Window()->windowHandle()->isExposed()); });
  }
  QTest::qWait(100);
  EXPECT_TRUE(exposedWhenRun.empty()) << "ran before the window was shown";
  Form1->Show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return exposedWhenRun.size() == 2; }));
  EXPECT_EQ(exposedWhenRun, (std::vector<bool>{true, true}));
}

TEST_F(OpenAtStart, ListsTheFileAsIfChosenInTheOpenDialog) {
  const std::string file = WriteFile("標本.bin", "hello world");
  MessageBoxRecorder recorder;
  QueueOpen(file);

  EXPECT_TRUE(recorder.Boxes().empty());
  EXPECT_EQ(Listing(), HuffdumpListing(file, 0));
  EXPECT_TRUE(GenerateEnabled());
  // And the Open dialog offers it next, as after a choice in the dialog.
  EXPECT_EQ(Form1->OpenDialog1->FileName, AnsiString(file));
  ClickGenerate();
  EXPECT_EQ(Listing(), HuffdumpListing(file, -1));
}

TEST_F(OpenAtStart, ANameThatCannotBeOpenedLeavesTheWindowAsAtAPlainStart) {
  MessageBoxRecorder recorder;
  QueueOpen(MissingFile());

  EXPECT_TRUE(recorder.Boxes().empty());
  EXPECT_EQ(Listing(), "");
  EXPECT_FALSE(GenerateEnabled());
  EXPECT_TRUE(ModelEmpty());
  EXPECT_EQ(ReadOuts(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(OpenAtStart, AReadErrorShowsTheErrorBox) {
  MessageBoxRecorder recorder;
  QueueOpen(Folder());

  ASSERT_EQ(recorder.Boxes().size(), 1u);
  EXPECT_EQ(recorder.Boxes()[0].icon, QMessageBox::Critical);
  EXPECT_EQ(recorder.Boxes()[0].text.toStdString(),
            "ファイル「" + Folder() + "」を読み込めませんでした: " + std::strerror(EISDIR));
  EXPECT_EQ(Listing(), "");
  EXPECT_FALSE(GenerateEnabled());
  EXPECT_TRUE(ModelEmpty());
}

}  // namespace
