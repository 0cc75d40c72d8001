#include "platform/open_dialog.h"

#include <QFile>
#include <QFileDialog>
#include <optional>

#include "platform/form.h"
#include "platform/name_filters.h"
#include "platform/qt_text.h"

namespace {

// The answer that the next Execute gives without a dialog: a name, or an
// empty optional for a cancel.
struct PresetAnswer {
  std::optional<AnsiString> name;
};
std::optional<PresetAnswer> NextAnswer;

}  // namespace

void TOpenDialog::SetNextFileName(const AnsiString& name) { NextAnswer = PresetAnswer{name}; }

void TOpenDialog::SetNextCancel() { NextAnswer = PresetAnswer{std::nullopt}; }

bool TOpenDialog::Execute() {
  if (NextAnswer) {
    const std::optional<AnsiString> name = NextAnswer->name;
    NextAnswer.reset();
    if (!name) return false;
    FileName = *name;
    return true;
  }

  auto* form = dynamic_cast<TForm*>(Owner());
  QFileDialog dialog(form != nullptr ? form->Window() : nullptr, ToQString(Title));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The descriptions already name their patterns.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  const QStringList filters = NameFiltersFrom(Filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!FileName.IsEmpty()) dialog.selectFile(QFile::decodeName(FileName.c_str()));
  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  FileName =
      chosen.isEmpty() ? AnsiString() : AnsiString(QFile::encodeName(chosen.first()).toStdString());
  return true;
}
