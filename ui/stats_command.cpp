// The 統計 window as the main window drives it: it shows the figures of the
// forest on view and the block entropies of what it was made from.
#include "charts/stats_window.h"
#include "model/code_figures.h"
#include "model/model_state.h"
#include "ui/main_form.h"

void TForm1::UpdateStats() {
  if (Stats == nullptr) return;
  Stats->SetSourceName(QString::fromStdString(Source.name));
  Stats->ShowFigures(FiguresOf(MainForest), StatsBlocks{Source.blocks, Source.messageBlocks});
}

void TForm1::ShowStatsClick(TObject* /*Sender*/) {
  if (Stats == nullptr) {
    // A window of its own, closed and destroyed with the main window.
    Stats = new StatsWindow(Window());
    Stats->setWindowFlag(Qt::Window);
    Stats->addActions(Window()->actions());
    UpdateStats();
  }
  Stats->show();
  Stats->raise();
  Stats->activateWindow();
}
