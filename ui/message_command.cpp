// A message of the user's own instead of a file: typed into the
// メッセージを入力… dialog, pasted, or dropped. Its forest is made exactly as
// a file holding its UTF-8 bytes would make it; files pasted or dropped are
// opened as with Open.
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <cstdio>
#include <system_error>
#include <utility>

#include "lesson/message_coding.h"
#include "model/census.h"
#include "model/character_census.h"
#include "model/listing.h"
#include "model/model_state.h"
#include "picture/coding_window.h"
#include "picture/picture_window.h"
#include "platform/background_work.h"
#include "platform/exception.h"
#include "platform/handler_guard.h"
#include "platform/qt_text.h"
#include "ui/drop_target.h"
#include "ui/main_form.h"
#include "ui/message_dialog.h"
#include "ui/message_job.h"
#include "ui/symbol_unit_setting.h"
#include "ui/view_tree_sink.h"

namespace {

// The context of this file's texts in the translations.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(MainForm)
};

const char kMessageName[] = QT_TRANSLATE_NOOP("MainForm", "メッセージ");

}  // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  TakeDrops(Window(),
            [this](const HandedInput& input) { GuardHandler([&] { OpenHandedInput(input); }); });
}

bool TForm1::OpenMessage(const QString& text, SymbolUnit unit, const std::string& name) {
  const std::string sourceName = name.empty() ? Text::tr(kMessageName).toStdString() : name;
  // Counted before anything changes, so that a cancelled count leaves the
  // window as it was.
  MessageJob job(text);
  if (!RunWithProgress(*this, sourceName, job.progress, [&job] { job.Run(); })) return false;
  // One change: what was on view is dropped as the message's leaves are
  // listed.
  Document.lastMessage = std::move(job.bytes);
  const std::string& message = Document.lastMessage;
  auto blocks = std::make_shared<BlockSeries>();
  blocks->blockSize = MessageJob::kBlockBytes;
  blocks->bytes = job.blocks.Bytes();
  blocks->wholeEntropy = job.blocks.WholeEntropy();
  for (const double entropy : job.blocks.Entropies()) {
    blocks->entropies.push_back(static_cast<float>(entropy));
  }
  if (unit == SymbolUnit::kCharacters) {
    Document.OpenLeaves(job.characters,
                        {sourceName, CodedPart(message, SymbolUnit::kCharacters), message.size(),
                         nullptr, std::move(blocks)},
                        job.counts);
    return true;
  }
  Document.OpenLeaves(job.counts,
                      {sourceName, message.substr(0, kCodedMessageBytes), message.size(), nullptr,
                       std::move(blocks)},
                      std::move(job.characters));
  return true;
}

void TForm1::EnterMessageClick(TObject* /*Sender*/) {
  QString text = QString::fromStdString(Document.lastMessage);
  SymbolUnit unit = StoredSymbolUnit();
  QWidget* over = Picture != nullptr && Picture->isActiveWindow() ? Picture : Window();
  if (!AskForMessage(over, text, unit)) return;
  StoreSymbolUnit(unit);
  OpenMessage(text, unit);
}

void TForm1::PasteClick(TObject* /*Sender*/) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr) return;
  if (const std::optional<HandedInput> input = InputOf(*data)) OpenHandedInput(*input);
}

void TForm1::OpenHandedInput(const HandedInput& input) {
  if (!input.isFile) {
    OpenMessage(input.text, StoredSymbolUnit());
    return;
  }
  // Opened as with Open, but a desktop user who pasted or dropped the file
  // sees no standard error: the window says why it was not opened, too.
  const AnsiString name(QFile::encodeName(input.file).toStdString());
  if (OpenIfLesson(name)) return;
  StartOpen();
  OpenDialog1->FileName = name;
  if (const int error = ReadChosenFile(); error != 0) {
    const std::string reason = std::generic_category().message(error);
    std::fprintf(stderr, "huffview: %s: %s\n", name.c_str(), reason.c_str());
    throw Exception(FromQString(Text::tr("ファイル「%1」を開けませんでした: %2")
                                    .arg(ToQString(name), QString::fromStdString(reason))));
  }
}

void TForm1::ConnectPicture() {
  Picture->onEnterMessage = [this] { GuardHandler([&] { EnterMessageClick(nullptr); }); };
  Picture->onEnterCounts = [this] { GuardHandler([&] { EnterCountsClick(nullptr); }); };
  Picture->onShowCoding = [this] { GuardHandler([&] { ShowCodingClick(nullptr); }); };
  Picture->onShowStats = [this] { GuardHandler([&] { ShowStatsClick(nullptr); }); };
  TakeDrops(Picture,
            [this](const HandedInput& input) { GuardHandler([&] { OpenHandedInput(input); }); });
}
