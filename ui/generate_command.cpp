// The Generate command: merges the forest all the way to one tree, or by one
// merge in step mode, and shows the result fully expanded.
#include "model/generation.h"
#include "model/history.h"
#include "model/model_state.h"
#include "ui/main_form.h"

void TForm1::GENERATE_BTClick(TObject* /*Sender*/) {
  const ForestStep before = CurrentStep(MainForest);
  // Nothing to do before a file is read or after the tree is complete.
  if (!ClickGenerate(MainForest, STEP_C->Checked)) return;
  History.Record(before, CurrentStep(MainForest));
  ShowChangedForest();
}
