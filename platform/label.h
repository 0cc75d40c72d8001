// TLabel: a fixed caption (QLabel).
#pragma once

#include <QLabel>

#include "platform/control.h"

class TLabel : public TControl {
 public:
  AnsiString GetCaption() const;
  void SetCaption(const AnsiString& value);
  bool GetAutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);

  explicit TLabel(TComponent* AOwner);

  Property<TLabel, AnsiString, &TLabel::GetCaption, &TLabel::SetCaption> Caption{this};
  // When set, the label takes the size its caption needs in its font, now and
  // whenever the caption changes.
  Property<TLabel, bool, &TLabel::GetAutoSize, &TLabel::SetAutoSize> AutoSize{this};

 private:
  QLabel* Label() const { return static_cast<QLabel*>(Widget()); }
  void Fit();

  bool autoSize_ = false;
};
