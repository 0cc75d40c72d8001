// What the picture window remembers between runs, through QSettings: the
// orientation, the PNG scale and the folder last saved to.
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

// The folder last saved to; the user's pictures folder (or home) before the
// first save.
QString StoredExportFolder();
void StoreExportFolder(const QString& folder);
