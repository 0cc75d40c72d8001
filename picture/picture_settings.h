// What the picture window remembers between runs, through QSettings: the
// orientation and the PNG scale (the folder last saved to is the program's,
// platform/save_dialog.h).
#pragma once

#include <QString>

#include "layout/forest_layout.h"

// Down unless right was stored.
Orientation StoredOrientation();
void StoreOrientation(Orientation orientation);

// The PNG scale: 1, 2 or 4; 2 unless another of those was stored.
int StoredPngScale();
void StorePngScale(int scale);
constexpr int kPngScales[] = {1, 2, 4};
