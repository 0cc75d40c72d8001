// huffview: shows how a Huffman code tree is built from the bytes of a file.
#include <QtGlobal>

#include "platform/application.h"
#include "ui/main_form.h"
#include "ui/quiz_command.h"
#include "ui/worksheet_command.h"

namespace {
const char kDescription[] = QT_TRANSLATE_NOOP(
    "CommandLine", "FILE のバイトからハフマン符号の木ができていく様子を表示します。");
}  // namespace

int main(int argc, char* argv[]) {
  // Worksheets are written without a window, and without a display.
  if (IsWorksheetCommandLine(argc, argv)) return RunWorksheetCommandLine(argc, argv);
  if (IsQuizCommandLine(argc, argv)) return RunQuizCommandLine(argc, argv);
  TApplication::AnswerHelpAndVersion(argc, argv, kDescription, HUFF_VERSION, "[FILE]");
  TApplication application(argc, argv);
  try {
    Application->Initialize();
    const std::vector<AnsiString> files =
        Application->ParseCommandLine(kDescription, HUFF_VERSION, "[FILE]", 1);
    Application->CreateForm(Form1);
    if (!files.empty()) Application->Queue([name = files.front()] { Form1->OpenFile(name); });
    Application->Run();
  } catch (Exception& exception) {
    Application->ShowException(&exception);
  }
  return 0;
}
