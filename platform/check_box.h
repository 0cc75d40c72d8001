// TCheckBox: a two-state check box (QCheckBox).
#pragma once

#include <QCheckBox>

#include "platform/control.h"

class TCheckBox : public TControl {
 public:
  AnsiString GetCaption() const;
  void SetCaption(const AnsiString& value);
  bool GetChecked() const;
  void SetChecked(bool value);

  explicit TCheckBox(TComponent* AOwner);

  Property<TCheckBox, AnsiString, &TCheckBox::GetCaption, &TCheckBox::SetCaption> Caption{this};
  Property<TCheckBox, bool, &TCheckBox::GetChecked, &TCheckBox::SetChecked> Checked{this};

 private:
  QCheckBox* CheckBox() const { return static_cast<QCheckBox*>(Widget()); }
};
