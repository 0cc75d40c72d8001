// picture_bench: the time from a Generate click to the updated picture for
// a file with all 256 byte values: the merge, the copy of the forest, its
// layout, the scene's items, and (where stated) painting the window's view.
// Also one frame of the animated move from one step to the next: placing
// every item for a moment of the move and painting the view.
//
//   picture_bench [benchmark flags]
//
// Runs on Qt's offscreen platform. The aim is one frame: under 16 ms.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <memory>
#include <string>

#include "bench/all_values.h"
#include "model/forest_snapshot.h"
#include "model/generation.h"
#include "model/history.h"
#include "model/model_state.h"
#include "picture/forest_animation.h"
#include "picture/picture_window.h"

namespace {

PictureWindow* window = nullptr;

// Shows the result; with `paint`, also lets the event loop run once, as it
// does after every click: it paints the view and ends what the scene left
// for later.
void ShowPicture(bool paint) {
  window->ShowForest(TakeSnapshot(MainForest));
  if (paint) QApplication::processEvents();
}

// Puts the model at `step` and lets the event loop finish everything the
// previous run left, outside the timing.
void Prepare(benchmark::State& state, ForestStep step) {
  state.PauseTiming();
  GoToStep(MainForest, step);
  QApplication::processEvents();
  state.ResumeTiming();
}

// A Generate click in step mode after range(0) merges; range(1): painted.
void BM_StepClickToPicture(benchmark::State& state) {
  OpenAllValues();
  const ForestStep before{static_cast<std::size_t>(state.range(0)), false};
  for (auto _ : state) {
    Prepare(state, before);
    ClickGenerate(MainForest, true);
    ShowPicture(state.range(1) != 0);
  }
  state.counters["nodes"] = static_cast<double>(MainForest.UsedSlots);
}
BENCHMARK(BM_StepClickToPicture)
    ->ArgNames({"merges", "painted"})
    ->Args({0, 0})
    ->Args({128, 0})
    ->Args({128, 1})
    ->Args({254, 0})
    ->Args({254, 1})
    ->Unit(benchmark::kMillisecond);

// A Generate click without step mode, right after Open: the whole tree.
void BM_CompleteClickToPicture(benchmark::State& state) {
  OpenAllValues();
  for (auto _ : state) {
    Prepare(state, {0, false});
    ClickGenerate(MainForest, false);
    ShowPicture(state.range(0) != 0);
  }
  state.counters["nodes"] = static_cast<double>(MainForest.UsedSlots);
}
BENCHMARK(BM_CompleteClickToPicture)
    ->ArgNames({"painted"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// Turns the window's animation on or off for this run only: the choice the
// user remembers is left alone.
void SetAnimation(bool on) {
  QAction* animate = window->Action(PictureAction::Animate);
  const QSignalBlocker quiet(animate);
  animate->setChecked(on);
}

// One frame of the move to the forest after range(0) merges from the one
// before it; range(0) = 0: the jump from the start to the complete tree,
// every leaf moving and every parent fading in. range(1): the whole picture
// fitted into the view (every node painted), else at 100 % around the last
// merge.
void BM_AnimationFrame(benchmark::State& state) {
  OpenAllValues();
  const auto merges = static_cast<std::size_t>(state.range(0));
  const std::size_t all = MergesToComplete(MainForest);
  const ForestStep to = merges == 0 ? ForestStep{all, true} : ForestStep{merges, merges == all};
  const ForestStep from = merges == 0 ? ForestStep{0, false} : ForestStep{merges - 1, false};
  GoToStep(MainForest, from);
  window->ShowForest(TakeSnapshot(MainForest));
  SetAnimation(true);
  GoToStep(MainForest, to);
  window->ShowForest(TakeSnapshot(MainForest));
  if (state.range(1) != 0) window->FitToWindow();
  QApplication::processEvents();
  ForestAnimation* animation = window->Animation();
  if (!animation->Running()) state.SkipWithError("the step did not start a move");
  // Moments spread over the whole move; never its end, which stops it.
  double progress = 0;
  for (auto _ : state) {
    progress += 0.0137;
    if (progress >= 1) progress -= 1;
    animation->SetProgress(progress);
    window->View()->viewport()->repaint();
  }
  animation->Finish();
  SetAnimation(false);
  window->SetZoom(1);
  state.counters["nodes"] = static_cast<double>(MainForest.UsedSlots);
}
BENCHMARK(BM_AnimationFrame)
    ->ArgNames({"merges", "fit"})
    ->Args({1, 0})
    ->Args({128, 0})
    ->Args({128, 1})
    ->Args({255, 0})
    ->Args({255, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // No display is needed, nor wanted: the figures must not depend on one.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Nor the user's remembered choices.
  QStandardPaths::setTestModeEnabled(true);
  QApplication application(argc, argv);
  auto picture = std::make_unique<PictureWindow>();
  picture->resize(1000, 700);
  picture->show();
  QApplication::processEvents();
  window = picture.get();
  SetAnimation(false);

  ::benchmark::Initialize(&argc, argv);
  if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}
