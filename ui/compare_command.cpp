// The 比較 window as the main window drives it: the census on view built
// two ways, or set against the same text counted in the other unit.
#include <utility>
#include <variant>

#include "model/census.h"
#include "model/character_census.h"
#include "model/model_state.h"
#include "picture/compare_window.h"
#include "ui/main_form.h"

void TForm1::UpdateCompare() {
  if (Compare == nullptr) return;
  Compare->SetSourceName(QString::fromStdString(Source.name));
  if (const NoOtherUnit* why = std::get_if<NoOtherUnit>(&OtherUnit)) {
    Compare->ShowCensus(MainForest, *why);
    return;
  }
  Forest other;
  if (const ByteCounts* bytes = std::get_if<ByteCounts>(&OtherUnit)) {
    BuildLeaves(other, *bytes);
  } else {
    BuildCharacterLeaves(other, std::get<CharacterCounts>(OtherUnit));
  }
  Compare->ShowCensus(MainForest, other);
}

void TForm1::KeepOtherUnit(const ByteCounts& counts) { OtherUnit = counts; }

void TForm1::KeepOtherUnit(CharacterCounts counts) { OtherUnit = std::move(counts); }

void TForm1::LoseOtherUnit(NoOtherUnit why) { OtherUnit = why; }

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
