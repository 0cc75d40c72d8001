#include "platform/application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/language.h"
#include "platform/qt_text.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr), qt_(std::make_unique<QApplication>(argc, argv)) {
  // Where QSettings keeps what the windows remember (~/.config/huffview/).
  if (QCoreApplication::organizationName().isEmpty()) {
    QCoreApplication::setOrganizationName(QStringLiteral("huffview"));
  }
  // The windows' language, and Qt's own texts (the file dialog's buttons
  // and labels, the message boxes' buttons) in the same language.
  InstallTranslations(argc, argv);
  Title = FromQString(QCoreApplication::applicationName());
  Application = this;
  previousReporter_ =
      SetExceptionReporter([this](const Exception& error) { ShowException(&error); });
}

TApplication::~TApplication() {
  // The forms' windows need Qt's application object: they go first.
  DestroyComponents();
  SetExceptionReporter(std::move(previousReporter_));
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
  QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
}

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

void DescribeCommandLine(QCommandLineParser& parser, const AnsiString& description,
                         const AnsiString& version, const AnsiString& operands) {
  QCoreApplication::setApplicationVersion(ToQString(version));
  parser.setApplicationDescription(QCoreApplication::translate("CommandLine", description.c_str()));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(QCommandLineOption(
      QStringLiteral("lang"),
      Text::tr("この回の言語: ja (日本語) または en (英語)。覚えている言語より優先します。"),
      QStringLiteral("ja|en")));
  parser.addPositionalArgument(ToQString(operands), QString(), ToQString(operands));
}

// The program's name for its command-line messages.
QByteArray ProgramName() { return QCoreApplication::applicationName().toLocal8Bit(); }

}  // namespace

void TApplication::AnswerHelpAndVersion(int& argc, char** argv, const AnsiString& description,
                                        const AnsiString& version, const AnsiString& operands) {
  static const char* const kInformation[] = {"-h", "--help", "-?", "-v", "--version", "--help-all"};
  bool asked = false;
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    for (const char* option : kInformation) asked = asked || std::strcmp(argv[i], option) == 0;
  }
  if (!asked) return;
  // Help and version need no display: a plain core application answers
  // them, and the parser ends the program.
  QCoreApplication core(argc, argv);
  if (QCoreApplication::organizationName().isEmpty()) {
    QCoreApplication::setOrganizationName(QStringLiteral("huffview"));
  }
  InstallTranslations(argc, argv);
  QCommandLineParser parser;
  DescribeCommandLine(parser, description, version, operands);
  parser.process(core);
}

std::vector<AnsiString> TApplication::ParseCommandLine(const AnsiString& description,
                                                       const AnsiString& version,
                                                       const AnsiString& operands,
                                                       std::size_t maxOperands) {
  QCommandLineParser parser;
  DescribeCommandLine(parser, description, version, operands);
  parser.process(QCoreApplication::arguments());
  const QString language = parser.value(QStringLiteral("lang"));
  if (parser.isSet(QStringLiteral("lang")) && !LanguageOfCode(language)) {
    const QByteArray name = ProgramName();
    const QByteArray problem =
        Text::tr("--lang には ja か en を指定してください: %1").arg(language).toLocal8Bit();
    std::fprintf(stderr, "%s: %s\n", name.constData(), problem.constData());
    std::exit(1);
  }
  const QStringList given = parser.positionalArguments();
  if (static_cast<std::size_t>(given.size()) > maxOperands) {
    // One line naming the problem, as Qt's parser reports an unknown option.
    const QByteArray name = ProgramName();
    const QByteArray problem = Text::tr("引数が多すぎます").toLocal8Bit();
    const QByteArray hint = Text::tr("'%1 --help' で使い方を表示します。")
                                .arg(QString::fromLocal8Bit(name))
                                .toLocal8Bit();
    std::fprintf(stderr, "%s: %s\n%s\n", name.constData(), problem.constData(), hint.constData());
    std::exit(1);
  }
  std::vector<AnsiString> result;
  // File names as the file system spells them, whatever the locale.
  for (const QString& operand : given)
    result.emplace_back(QFile::encodeName(operand).toStdString());
  return result;
}

void TApplication::Queue(std::function<void()> call) {
  // Until the window is exposed, the window manager may not have placed it
  // yet, and a message box centred over it would appear where the window
  // was before it was placed.
  constexpr int kLookMs = 10;
  constexpr int kMaxLooks = 100;
  auto* look = new QTimer(qt_.get());
  look->setInterval(kLookMs);
  QObject::connect(look, &QTimer::timeout, look,
                   [this, look, call = std::move(call), looks = 0]() mutable {
                     const QWindow* window =
                         mainForm_ != nullptr ? mainForm_->Window()->windowHandle() : nullptr;
                     if (window != nullptr && !window->isExposed() && ++looks < kMaxLooks) return;
                     look->stop();
                     look->deleteLater();
                     GuardHandler(call);
                   });
  look->start();
}

void TApplication::Run() {
  if (mainForm_ == nullptr) return;
  mainForm_->Show();
  QApplication::exec();
}

void TApplication::ShowException(const Exception* E) {
  QWidget* parent = QApplication::activeWindow();
  if (parent == nullptr && mainForm_ != nullptr && mainForm_->Window()->isVisible()) {
    parent = mainForm_->Window();
  }
  QMessageBox box(QMessageBox::Critical, ToQString(Title), ToQString(E->Message), QMessageBox::Ok,
                  parent);
  box.exec();
}

void TApplication::ComponentRemoved(TComponent* component) {
  if (component == mainForm_) mainForm_ = nullptr;
}

void TApplication::AdoptForm(TForm* form) {
  if (mainForm_ != nullptr) return;
  mainForm_ = form;
  const QIcon icon = form->Window()->windowIcon();
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}
