// huffview: shows how a Huffman code tree is built from the bytes of a file.
#include "platform/application.h"
#include "ui/main_form.h"

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  } catch (Exception& exception) {
    Application->ShowException(&exception);
  }
  return 0;
}
