// The colours of the picture, shared by the SVG and DOT writers and the
// picture window, so that a saved picture looks like the window's: leaves
// blue, parents grey (roots with a stronger outline), the parent the last
// merge made amber and the two nodes it joined light amber.
#pragma once

// Colours are "#rrggbb" texts; widths are in picture units (pixels).
struct ShapePalette {
  const char* fill;
  const char* stroke;
  double strokeWidth;
};

ShapePalette ShapePaletteOf(bool leaf, bool root, bool newest, bool merged);

// The fills of a leaf and of the parent the last merge made. The coding
// window marks a symbol and the bit just read with them too.
constexpr const char* kLeafFill = "#e2eeff";
constexpr const char* kNewestFill = "#ffc933";

inline const char* EdgePalette(bool lastMerge) { return lastMerge ? "#d98b00" : "#808080"; }
inline double EdgeWidthOf(bool lastMerge) { return lastMerge ? 3 : 1.2; }
constexpr const char* kBitColour = "#b03030";
constexpr const char* kTextColour = "#1a1a1a";
constexpr const char* kSelectionColour = "#1565c0";
