// The document every view of the main window shows: the window's forest
// (the module-level MainForest), what it was made from, where its steps can
// be undone to, the same text counted in the other unit, and the selected
// node. Commands change it only through this class, and each change is
// announced once, with what it touched and the forest as it now is, to
// every view that subscribed: the tree view, the read-out, the picture, the
// encode/decode, 統計 and 比較 windows.
//
// Invariants:
//   - the snapshot handed out is the forest as it is: it is taken by the
//     listing that follows every change of the forest (one walk gives the
//     leaves their codes, fills the tree view and copies the forest);
//   - the tree view's items may be followed only while ItemsAreCurrent():
//     the model has not changed since they were listed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "lesson/exercise.h"
#include "model/byte_count.h"
#include "model/character_census.h"
#include "model/forest.h"
#include "model/forest_snapshot.h"
#include "model/history.h"
#include "model/tie_rules.h"
#include "model/tree_sink.h"
#include "picture/compare_way.h"
#include "ui/message_source.h"

// What a change touched; views redo only what depends on it.
enum DocumentChange : unsigned {
  // The forest was dropped (an Open began): no leaves, no history, no
  // source. The tree view keeps its items, which lead nowhere.
  kDropped = 1u << 0,
  // New leaves, listed: a file, a message or an exercise.
  kNewSource = 1u << 1,
  // The forest moved: a Generate click, an undo or redo, a step action.
  kNewStep = 1u << 2,
  // Another node was selected.
  kNewSelection = 1u << 3,
  // The counts of the text in the other unit became known or were lost.
  kNewOtherUnit = 1u << 4,
};

// The counts of the text on view in the other unit: its characters for a
// forest of bytes, its bytes for one of characters; or why they are not
// known.
using OtherUnitCounts = std::variant<NoOtherUnit, ByteCounts, CharacterCounts>;

class ForestDocument;

// One announcement: what changed, by whose request, and the document after
// the change.
struct DocumentNotice {
  unsigned changes = 0;
  // The view that asked for the change (see Requester), which has already
  // shown it; null when a command of the main window made it.
  const void* requester = nullptr;
  const ForestDocument& document;

  bool Touched(unsigned mask) const { return (changes & mask) != 0; }
};

// The view that lists the forest, and so owns the items that lead to its
// nodes: the tree view. Its sink is cleared before every listing.
class ForestListing {
 public:
  virtual ~ForestListing() = default;
  // Empties the view and returns the sink the listing appends to.
  virtual TreeSink& BeginListing() = 0;
  // The listing of `changes` has ended; `document` holds its snapshot.
  virtual void EndListing(const ForestDocument& document, unsigned changes) = 0;
};

class ForestDocument {
 public:
  using View = std::function<void(const DocumentNotice&)>;

  // REQUIRES: `forest` outlives the document.
  explicit ForestDocument(Forest& forest);

  // The tree view; set once, before the first change.
  void SetListing(ForestListing* listing);
  // Adds a view, told of every change from now on in the order views were
  // added, and at once of the document as it is (every change but
  // kDropped), so that a window opened late shows what is on view.
  void Subscribe(View view);

  // Whoever asks for a change on a view's behalf names it for the change's
  // length, so that the view can leave alone what it showed itself.
  class Requester {
   public:
    Requester(ForestDocument& document, const void* view);
    ~Requester();
    Requester(const Requester&) = delete;
    Requester& operator=(const Requester&) = delete;

   private:
    ForestDocument& document_;
    const void* before_;
  };

  // --- What the views read.
  const Forest& forest() const { return forest_; }
  const ForestSnapshot& snapshot() const { return snapshot_; }
  const MessageSource& source() const { return source_; }
  const StepHistory& history() const { return history_; }
  const OtherUnitCounts& otherUnit() const { return otherUnit_; }
  // The selected node's NodePool slot, or -1.
  int selectedSlot() const { return selected_; }
  // How the forest breaks ties between equal counts: every change of the
  // forest steps by it. kSort until SetTieRule() says otherwise.
  TieRule tieRule() const { return tieRule_; }
  // True while the tree view's items were listed from the model as it is,
  // so that their links may be followed.
  bool ItemsAreCurrent() const;

  // What the dialogs offer again: the last message given (also the text of
  // a message on view) and the last exercise made.
  std::string lastMessage;
  ExerciseSettings lastExercise;

  // --- The changes.
  // Builds the forest by `rule` from now on. With leaves on view, they are
  // built again at step 0 by `rule`, as a new history (kNewSource with
  // kNewSelection); before, only the rule is kept. False, changing nothing,
  // when `rule` is the one in use.
  bool SetTieRule(TieRule rule);
  // Drops the forest, the history, the source, the other unit and the
  // selection (kDropped).
  void Drop();
  // Drops what is on view and builds the leaves of `counts` in its place,
  // listed at step 0 by the tie rule, as one change (kDropped with
  // kNewSource; with kNewOtherUnit,
  // `other` is what the text counts in the other unit).
  void OpenLeaves(const ByteCounts& counts, MessageSource source, OtherUnitCounts other);
  void OpenLeaves(const CharacterCounts& counts, MessageSource source, OtherUnitCounts other);
  // A Generate click: merges all the way, or once in step mode, as one
  // step that can be undone. False, announcing nothing, when there was
  // nothing to merge.
  bool Generate(bool stepMode);
  // Moves the forest to `step` as one step that can be undone. False when
  // no census is on view.
  bool GoTo(ForestStep step);
  // Undo and redo of steps; false when there is nothing to take back or
  // redo.
  bool Undo();
  bool Redo();
  // Selects the node in NodePool slot `slot` (-1: none).
  void Select(int slot);

 private:
  // Empties the forest, the history, the source, the other unit and the
  // selection, without a word.
  void StartOver();
  // Lists the forest (when it changed) and tells every view.
  void Announce(unsigned changes);
  // Empties the forest, builds its leaves with `buildLeaves` and lists
  // them, as one change.
  void Open(const std::function<void()>& buildLeaves, MessageSource source, OtherUnitCounts other);

  Forest& forest_;
  ForestListing* listing_ = nullptr;
  std::vector<View> views_;
  ForestSnapshot snapshot_;
  MessageSource source_;
  StepHistory history_;
  OtherUnitCounts otherUnit_ = NoOtherUnit::kNotCounted;
  int selected_ = -1;
  TieRule tieRule_ = TieRule::kSort;
  const void* requester_ = nullptr;
  // The model's epoch when the tree view was last listed; matches no model
  // before the first listing.
  std::uint64_t listedEpoch_ = UINT64_MAX;
};
