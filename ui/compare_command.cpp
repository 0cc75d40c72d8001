// The 比較 window as the main window drives it: the census on view built
// two ways, or set against the same text counted in the other unit.
#include "model/census.h"
#include "model/character_census.h"
#include "model/model_state.h"
#include "picture/compare_window.h"
#include "ui/main_form.h"

void TForm1::UpdateCompare() {
  if (Compare == nullptr) return;
  Compare->SetSourceName(QString::fromStdString(Source.name));
  if (HasOtherUnit) {
    Compare->ShowCensus(MainForest, OtherUnit);
  } else {
    Compare->ShowCensus(MainForest, OtherUnitMissing);
  }
}

void TForm1::KeepOtherUnit(const ByteCounts& counts) {
  ResetModel(OtherUnit);
  BuildLeaves(OtherUnit, counts);
  HasOtherUnit = true;
}

void TForm1::KeepOtherUnit(const CharacterCounts& counts) {
  ResetModel(OtherUnit);
  BuildCharacterLeaves(OtherUnit, counts);
  HasOtherUnit = true;
}

void TForm1::LoseOtherUnit(NoOtherUnit why) {
  ResetModel(OtherUnit);
  HasOtherUnit = false;
  OtherUnitMissing = why;
}

void TForm1::ShowCompareClick(TObject* /*Sender*/) {
  if (Compare == nullptr) {
    // A window of its own, closed and destroyed with the main window.
    Compare = new CompareWindow(Window());
    Compare->setWindowFlag(Qt::Window);
    Compare->addActions(Window()->actions());
    UpdateCompare();
  }
  Compare->show();
  Compare->raise();
  Compare->activateWindow();
}
