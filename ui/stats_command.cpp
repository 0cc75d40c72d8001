// The 統計 window as the main window drives it: it shows the figures of the
// forest on view and the block entropies of what it was made from.
#include "charts/stats_window.h"
#include "model/code_figures.h"
#include "ui/main_form.h"

void TForm1::SubscribeStats() {
  Document.Subscribe([this](const DocumentNotice& notice) {
    if (!notice.Touched(kDropped | kNewSource | kNewStep)) return;
    const ForestDocument& document = notice.document;
    const MessageSource& source = document.source();
    Stats->SetSourceName(QString::fromStdString(source.name));
    Stats->ShowFigures(FiguresOf(document.snapshot()),
                       StatsBlocks{source.blocks, source.messageBlocks});
  });
}

void TForm1::ShowStatsClick(TObject* /*Sender*/) {
  if (Stats == nullptr) {
    // A window of its own, closed and destroyed with the main window.
    Stats = new StatsWindow(Window());
    Stats->setWindowFlag(Qt::Window);
    Stats->addActions(Window()->actions());
    SubscribeStats();
  }
  Stats->show();
  Stats->raise();
  Stats->activateWindow();
}
