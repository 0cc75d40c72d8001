// The stored description of a form: the data from which the loader builds a
// window, its controls, their settings and the bindings of their events.
//
// A description is plain data, written once per form class as a table; the
// loader (TForm::Load) reads it when the form is created. Sizes and places
// are pixels.
#pragma once

#include <vector>

enum class ComponentKind { kLabel, kEdit, kButton, kCheckBox, kTreeView, kOpenDialog };

// Flags of a component; combine with |.
enum ComponentFlag : unsigned {
  kNoFlags = 0,
  kAutoSize = 1u << 0,  // a label sizes itself to its text
  kReadOnly = 1u << 1,  // an edit's text, or a tree view's labels, cannot be edited
  kDisabled = 1u << 2,  // starts disabled
  kChecked = 1u << 3,   // a check box starts checked
};

struct FontDescription {
  const char* family;  // as the form names it; the loader adds substitutes (fonts.h)
  int pixelHeight;     // character height in pixels
  bool fixedPitch;
};

struct ComponentDescription {
  ComponentKind kind;
  const char* name;  // the field of the form class that receives the component
  int left, top, width, height;
  const char* text;  // caption of a label, button or check box; initial text of an edit
  const char* hint;  // shown as a tooltip; null for none
  int tabOrder;      // position in the Tab key's order; -1 when not visited
  unsigned flags;
  const FontDescription* font;  // null: the form's own font
};

// "Call handler `handler` of the form class on event `event` of component
// `component`"; an empty component name means the form itself.
struct EventBinding {
  const char* component;
  const char* event;
  const char* handler;
};

struct FormDescription {
  const char* caption;
  int width, height;        // outer size: frame and caption bar included
  int minWidth, minHeight;  // outer size too; no maximum
  FontDescription font;     // of the form and every control without its own
  const char* const* icon;  // XPM image of the window (and, for the main form, the
                            // application); null for none
  std::vector<ComponentDescription> components;  // in the order they are created
  std::vector<EventBinding> events;
};
