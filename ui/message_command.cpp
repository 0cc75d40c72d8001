// A message of the user's own instead of a file: typed into the
// メッセージを入力… dialog, pasted, or dropped. Its forest is made exactly as
// a file holding its UTF-8 bytes would make it; files pasted or dropped are
// opened as with Open.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

#include "lesson/message_coding.h"
#include "model/byte_count_paths.h"
#include "model/census.h"
#include "model/character_census.h"
#include "model/listing.h"
#include "model/model_state.h"
#include "picture/coding_window.h"
#include "picture/picture_window.h"
#include "platform/handler_guard.h"
#include "ui/drop_target.h"
#include "ui/main_form.h"
#include "ui/message_dialog.h"
#include "ui/read_job.h"
#include "ui/symbol_unit_setting.h"
#include "ui/view_tree_sink.h"

namespace {

const char kMessageName[] = "メッセージ";

static_assert(ReadJob::kHeadBytes == kCodedMessageBytes,
              "a file's head is the message the encode/decode window codes");

}  // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  TakeDrops(Window(),
            [this](const HandedInput& input) { GuardHandler([&] { OpenHandedInput(input); }); });
}

void TForm1::ShowNewLeaves(const ByteCounts& counts, MessageSource source) {
  Huff_TV->Items->Clear();
  BuildLeaves(MainForest, counts);
  ShowBuiltLeaves(std::move(source));
}

void TForm1::ShowNewLeaves(const CharacterCounts& counts, MessageSource source) {
  Huff_TV->Items->Clear();
  BuildCharacterLeaves(MainForest, counts);
  ShowBuiltLeaves(std::move(source));
}

void TForm1::ShowBuiltLeaves(MessageSource source) {
  Source = std::move(source);
  ViewTreeSink sink(Huff_TV->Items);
  ListRoots(MainForest, sink);
  GENERATE_BT->Enabled = true;
  UpdatePicture();
}

void TForm1::OpenMessage(const std::string& text, SymbolUnit unit) {
  StartOpen();
  LastMessage = text;
  if (unit == SymbolUnit::kCharacters) {
    // Text from the clipboard or a field is always UTF-8.
    ShowNewLeaves(CountCharacters(text),
                  {kMessageName, CodedPart(text, SymbolUnit::kCharacters), text.size()});
    return;
  }
  ByteCounts counts{};
  CountBlockWith(ChosenCountPath(), reinterpret_cast<const unsigned char*>(text.data()),
                 text.size(), counts);
  ShowNewLeaves(counts, {kMessageName, text.substr(0, kCodedMessageBytes), text.size()});
}

void TForm1::EnterMessageClick(TObject* /*Sender*/) {
  QString text = QString::fromStdString(LastMessage);
  SymbolUnit unit = StoredSymbolUnit();
  QWidget* over = Picture != nullptr && Picture->isActiveWindow() ? Picture : Window();
  if (!AskForMessage(over, text, unit)) return;
  StoreSymbolUnit(unit);
  OpenMessage(text.toStdString(), unit);
}

void TForm1::PasteClick(TObject* /*Sender*/) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr) return;
  if (const std::optional<HandedInput> input = InputOf(*data)) OpenHandedInput(*input);
}

void TForm1::OpenHandedInput(const HandedInput& input) {
  if (input.isFile) {
    OpenFile(AnsiString(QFile::encodeName(input.file).toStdString()));
  } else {
    OpenMessage(input.text.toStdString(), StoredSymbolUnit());
  }
}

void TForm1::ConnectPicture() {
  Picture->onEnterMessage = [this] { GuardHandler([&] { EnterMessageClick(nullptr); }); };
  Picture->onShowCoding = [this] { GuardHandler([&] { ShowCodingClick(nullptr); }); };
  TakeDrops(Picture,
            [this](const HandedInput& input) { GuardHandler([&] { OpenHandedInput(input); }); });
}
