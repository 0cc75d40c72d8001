#include "ui/main_form.h"

void TForm1::FileOpen_BTClick(TObject* /*Sender*/) {}

void TForm1::GENERATE_BTClick(TObject* /*Sender*/) {}

void TForm1::Huff_TVChange(TObject* /*Sender*/, TTreeNode* /*Node*/) {}
