// The 比較 window as the main window drives it: the census on view built
// two ways, or set against the same text counted in the other unit.
#include <variant>

#include "model/census.h"
#include "model/character_census.h"
#include "picture/compare_window.h"
#include "ui/main_form.h"

void TForm1::SubscribeCompare() {
  // The census, not its steps: a Generate click changes nothing here.
  Document.Subscribe([this](const DocumentNotice& notice) {
    if (!notice.Touched(kDropped | kNewSource | kNewOtherUnit)) return;
    const ForestDocument& document = notice.document;
    Compare->SetSourceName(QString::fromStdString(document.source().name));
    const OtherUnitCounts& counts = document.otherUnit();
    if (const NoOtherUnit* why = std::get_if<NoOtherUnit>(&counts)) {
      Compare->ShowCensus(document.forest(), *why);
      return;
    }
    Forest other;
    if (const ByteCounts* bytes = std::get_if<ByteCounts>(&counts)) {
      BuildLeaves(other, *bytes);
    } else {
      BuildCharacterLeaves(other, std::get<CharacterCounts>(counts));
    }
    Compare->ShowCensus(document.forest(), other);
  });
}

void TForm1::ShowCompareClick(TObject* /*Sender*/) {
  if (Compare == nullptr) {
    // A window of its own, closed and destroyed with the main window.
    Compare = new CompareWindow(Window());
    Compare->setWindowFlag(Qt::Window);
    Compare->addActions(Window()->actions());
    SubscribeCompare();
  }
  Compare->show();
  Compare->raise();
  Compare->activateWindow();
}
