#include "layout/palette.h"

ShapePalette ShapePaletteOf(bool leaf, bool root, bool newest, bool merged) {
  if (newest) return {kNewestFill, "#a15c00", 3};
  if (merged) return {"#ffeab0", "#d98b00", 2.5};
  if (leaf) return {kLeafFill, "#2f5d9e", 1.2};
  return {"#f0f0f0", "#555555", root ? 2.0 : 1.2};
}
