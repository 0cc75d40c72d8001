// TOpenDialog: asks the user for the name of a file to read (QFileDialog).
//
// The same object serves every call: the name chosen last is offered as the
// starting name of the next. The chosen file need not exist.
#pragma once

#include "platform/component.h"

class TOpenDialog : public TComponent {
 public:
  explicit TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

  // Shows the dialog, modal to the owning form's window. Returns true and
  // sets FileName when the user accepts a name; returns false and leaves
  // FileName as it was when the user cancels.
  bool Execute();

  AnsiString Title;     // the dialog's caption
  AnsiString Filter;    // "description|patterns" pairs, see name_filters.h
  AnsiString FileName;  // the chosen name; also the starting name

  // For tests: the next Execute answers at once with this name (or, after
  // SetNextCancel, with a cancel) instead of showing a dialog. One answer is
  // used up per Execute.
  static void SetNextFileName(const AnsiString& name);
  static void SetNextCancel();
};
