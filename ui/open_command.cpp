// The Open command: the model of the previous file is dropped, the user
// picks a file, and its byte values are listed as the leaves of a new forest.
// The file is read off the user-interface thread, so that a slow or stalled
// read never freezes the window and can be cancelled.
#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "lesson/message_coding.h"
#include "model/census.h"
#include "model/listing.h"
#include "model/model_state.h"
#include "platform/background_work.h"
#include "platform/exception.h"
#include "platform/qt_text.h"
#include "ui/main_form.h"
#include "ui/read_job.h"
#include "ui/view_tree_sink.h"

namespace {

// The context of this file's texts in the translations.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(MainForm)
};

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void TForm1::StartOpen() { Document.Drop(); }

void TForm1::FileOpen_BTClick(TObject* /*Sender*/) {
  // Before the dialog: the previous file's model is gone even if the user
  // then cancels.
  StartOpen();
  OpenDialog1->Title = FromQString(Text::tr("ファイルを開く"));
  OpenDialog1->Filter = FromQString(Text::tr("すべてのファイル(*.*)|*.*"));
  if (!OpenDialog1->Execute()) return;
  if (OpenIfLesson(OpenDialog1->FileName)) return;
  ReadChosenFile();
}

void TForm1::OpenFile(const AnsiString& name) {
  if (OpenIfLesson(name)) return;
  StartOpen();
  OpenDialog1->FileName = name;
  // The window stays as quiet as the Open command; the one who named the
  // file on the command line learns why it was not opened where they typed.
  if (const int error = ReadChosenFile(); error != 0) {
    std::fprintf(stderr, "huffview: %s: %s\n", name.c_str(), std::strerror(error));
  }
}

void TForm1::OpenAsTextClick(TObject* /*Sender*/) {
  StartOpen();
  OpenDialog1->Title = FromQString(Text::tr("文字として開く"));
  OpenDialog1->Filter =
      FromQString(Text::tr("テキスト ファイル(*.txt)|*.txt|すべてのファイル(*.*)|*.*"));
  if (!OpenDialog1->Execute()) return;
  if (OpenIfLesson(OpenDialog1->FileName)) return;
  ReadChosenFile(SymbolUnit::kCharacters);
}

int TForm1::ReadChosenFile(SymbolUnit unit) {
  const AnsiString name = OpenDialog1->FileName;
  ReadJob job(name.str());
  job.unit = unit;
  bool finished = false;
  try {
    finished = RunWithProgress(*this, name, job.progress, [&job] { job.Run(); });
  } catch (...) {
    // The read failed on its thread (out of memory): as after a read
    // error, nothing of the file is shown, and the error box tells why.
    Huff_TV->Items->Clear();
    GENERATE_BT->Enabled = false;
    throw;
  }
  if (!finished) {
    // Cancelled, or the window is closing: nothing of the file is shown.
    Huff_TV->Items->Clear();
    GENERATE_BT->Enabled = false;
    return 0;
  }
  // A name that cannot be opened ends the command quietly, leaving the old
  // items on view.
  if (job.openError != 0) return job.openError;

  Huff_TV->Items->Clear();
  if (job.readError != 0) {
    // A partial count is never presented as the file's: the model stays
    // empty.
    throw Exception(FromQString(
        Text::tr("ファイル「%1」を読み込めませんでした: %2")
            .arg(ToQString(name),
                 QString::fromStdString(std::generic_category().message(job.readError)))));
  }
  MessageSource source{BaseName(name.str()), job.head, job.progress.done,
                       std::make_shared<const EntropyLadder>(std::move(job.blocks)), nullptr};
  if (unit == SymbolUnit::kBytes) {
    // Its characters would take a second read: the 比較 window says how to
    // have them counted.
    Document.OpenLeaves(job.counts, std::move(source), NoOtherUnit::kOpenedAsBytes);
    return 0;
  }
  if (job.invalidUtf8At) {
    const QString question =
        Text::tr(
            "「%1」は UTF-8 のテキストではありません（%2 バイト目から不正な並びです）。\n"
            "バイトとして開きますか？")
            .arg(QString::fromStdString(name.str()), QString::number(*job.invalidUtf8At));
    if (QMessageBox::question(Window(), Text::tr("文字として開く"), question) == QMessageBox::Yes) {
      Document.OpenLeaves(job.counts, std::move(source), NoOtherUnit::kNotUtf8);
    } else {
      // Nothing is half-built: the window stays empty, as after a cancel.
      GENERATE_BT->Enabled = false;
    }
    return 0;
  }
  source.bytes = CodedPart(source.bytes, SymbolUnit::kCharacters);
  Document.OpenLeaves(job.characters, std::move(source), job.counts);
  return 0;
}
