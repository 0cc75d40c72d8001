#include "ui/forest_document.h"

#include <utility>

#include "model/census.h"
#include "model/generation.h"
#include "model/snapshot_sink.h"

ForestDocument::ForestDocument(Forest& forest) : forest_(forest) {
  snapshot_ = TakeSnapshot(forest_);
}

void ForestDocument::SetListing(ForestListing* listing) { listing_ = listing; }

void ForestDocument::Subscribe(View view) {
  views_.push_back(std::move(view));
  views_.back()(
      DocumentNotice{kNewSource | kNewStep | kNewSelection | kNewOtherUnit, nullptr, *this});
}

ForestDocument::Requester::Requester(ForestDocument& document, const void* view)
    : document_(document), before_(document.requester_) {
  document_.requester_ = view;
}

ForestDocument::Requester::~Requester() { document_.requester_ = before_; }

bool ForestDocument::ItemsAreCurrent() const { return listedEpoch_ == forest_.ModelEpoch; }

void ForestDocument::StartOver() {
  ResetModel(forest_);
  history_.Clear();
  source_ = {};
  otherUnit_ = NoOtherUnit::kNotCounted;
  selected_ = -1;
}

namespace {

// What dropping the forest touches.
constexpr unsigned kDropChanges = kDropped | kNewOtherUnit | kNewSelection;

}  // namespace

bool ForestDocument::SetTieRule(TieRule rule) {
  if (rule == tieRule_) return false;
  tieRule_ = rule;
  if (forest_.CensusLeaves.empty()) return true;
  // The same leaves, which the new rule takes in another order: the steps
  // of the old rule lead nowhere now.
  history_.Clear();
  GoToStepBy(forest_, ForestStep{0, false}, tieRule_);
  Announce(kNewSource | kNewSelection);
  return true;
}

void ForestDocument::Drop() {
  StartOver();
  Announce(kDropChanges);
}

void ForestDocument::OpenLeaves(const ByteCounts& counts, MessageSource source,
                                OtherUnitCounts other) {
  Open([&] { BuildLeaves(forest_, counts); }, std::move(source), std::move(other));
}

void ForestDocument::OpenLeaves(const CharacterCounts& counts, MessageSource source,
                                OtherUnitCounts other) {
  Open([&] { BuildCharacterLeaves(forest_, counts); }, std::move(source), std::move(other));
}

void ForestDocument::Open(const std::function<void()>& buildLeaves, MessageSource source,
                          OtherUnitCounts other) {
  StartOver();
  try {
    buildLeaves();
    // The census orders the leaves as the sort does; a two-queue rule
    // takes them in its own order from step 0 on.
    if (tieRule_ != TieRule::kSort) GoToStepBy(forest_, ForestStep{0, false}, tieRule_);
  } catch (...) {
    // Out of memory: what was on view is gone all the same.
    Announce(kDropChanges);
    throw;
  }
  source_ = std::move(source);
  otherUnit_ = std::move(other);
  Announce(kDropChanges | kNewSource);
}

bool ForestDocument::Generate(bool stepMode) {
  const ForestStep before = CurrentStep(forest_);
  // Nothing to do before a file is read or after the tree is complete.
  if (!ClickGenerateBy(forest_, stepMode, tieRule_)) return false;
  history_.Record(before, CurrentStep(forest_));
  Announce(kNewStep);
  return true;
}

bool ForestDocument::GoTo(ForestStep step) {
  if (forest_.CensusLeaves.empty()) return false;
  const ForestStep before = CurrentStep(forest_);
  GoToStepBy(forest_, step, tieRule_);
  history_.Record(before, step);
  Announce(kNewStep);
  return true;
}

bool ForestDocument::Undo() {
  if (!history_.CanUndo()) return false;
  GoToStepBy(forest_, history_.Undo(), tieRule_);
  Announce(kNewStep);
  return true;
}

bool ForestDocument::Redo() {
  if (!history_.CanRedo()) return false;
  GoToStepBy(forest_, history_.Redo(), tieRule_);
  Announce(kNewStep);
  return true;
}

void ForestDocument::Select(int slot) {
  // Said even for the node selected before: after a step, the same node may
  // have another code, which the read-out must show.
  selected_ = slot;
  Announce(kNewSelection);
}

void ForestDocument::Announce(unsigned changes) {
  if ((changes & (kNewSource | kNewStep)) != 0) {
    // The one walk of the change: codes, the tree view's items, snapshot.
    DiscardingSink nowhere;
    TreeSink* view = &nowhere;
    if (listing_ != nullptr) view = &listing_->BeginListing();
    listedEpoch_ = forest_.ModelEpoch;
    // The listing cleared the tree view's selection; a view that keeps its
    // own (the picture) keeps it.
    selected_ = -1;
    try {
      snapshot_ = ListWithSnapshot(forest_, *view);
      snapshot_.tieRule = tieRule_;
    } catch (...) {
      // The listing stopped part-way (out of memory): the snapshot is still
      // the forest as it is, for the views told later.
      snapshot_ = TakeSnapshot(forest_);
      snapshot_.tieRule = tieRule_;
      throw;
    }
    if (listing_ != nullptr) listing_->EndListing(*this, changes);
  } else if ((changes & kDropped) != 0) {
    snapshot_ = TakeSnapshot(forest_);
  }
  const DocumentNotice notice{changes, requester_, *this};
  for (const View& view : views_) view(notice);
}
