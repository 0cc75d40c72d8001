// The 比較 window as the main window drives it: the census on view built
// two ways.
#include "model/model_state.h"
#include "picture/compare_window.h"
#include "ui/main_form.h"

void TForm1::UpdateCompare() {
  if (Compare == nullptr) return;
  Compare->SetSourceName(QString::fromStdString(Source.name));
  Compare->ShowCensus(MainForest);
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
