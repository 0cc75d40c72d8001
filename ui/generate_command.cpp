// The Generate command: merges the forest all the way to one tree, or by one
// merge in step mode; the document lists the result fully expanded.
#include "ui/main_form.h"

void TForm1::GENERATE_BTClick(TObject* /*Sender*/) { Document.Generate(STEP_C->Checked); }
