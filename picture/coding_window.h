// The encode/decode window, "符号化と復号": a message coded with the
// complete tree, symbol by symbol, as one bit string with its size, and the
// bit string decoded back one bit per step.
//
// Every text is in a standard widget that screen readers read: the symbols
// and their codes in a table, the bit string, the size line and the decoded
// text in read-only fields with accessible names.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "model/forest_snapshot.h"

class CodingWindowPrivate;

class CodingWindow : public QWidget {
 public:
  // A top-level window titled "符号化と復号" even when `parent` is given.
  // Empty until the first ShowForest().
  explicit CodingWindow(QWidget* parent = nullptr);
  ~CodingWindow() override;

  // The message to code: `bytes`, taken from the start of something
  // `sourceBytes` long (a file, or a longer message). Only the first
  // kCodedMessageBytes of `bytes` are coded. Shown at the next ShowForest().
  void SetMessage(const std::string& bytes, std::uint64_t sourceBytes);
  // No message: nothing has been opened or typed.
  void ClearMessage();
  // Names what is coded, as the picture window's title does: the title
  // becomes "符号化と復号 — NAME" ("符号化と復号" for an empty name).
  void SetSourceName(const QString& name);

  // Once `snapshot` is a complete tree, codes the message with it; before,
  // empties everything and says why. Starts the decoding walk afresh and
  // clears the selection, reporting both through the callbacks with -1.
  // Call after every command that changed the forest.
  void ShowForest(const ForestSnapshot& snapshot);

  // The decoding walk: steps done so far (0 .. WalkSteps()), and moving it.
  std::size_t WalkPosition() const;
  std::size_t WalkSteps() const;
  void WalkTo(std::size_t position);
  bool IsPlaying() const;

  // Called when the user selects a symbol, with its leaf's NodePool slot
  // (-1 when the selection is cleared or emptied).
  std::function<void(int slot)> onSymbolSelected;
  // Called when the decoding walk moves, with the NodePool slot of the node
  // it is at (-1 when the walk is put away).
  std::function<void(int slot)> onWalkNode;

 private:
  CodingWindowPrivate* const d_;
};
