// Fonts named by stored descriptions, made real on Linux.
#pragma once

#include <QFont>

#include "platform/form_description.h"

// The font that `description` names, at its pixel height. The Windows font
// names "ＭＳ Ｐゴシック" and "ＭＳ ゴシック" are rarely installed on Linux,
// so each is followed by Japanese Gothic fonts that Debian packages, of the
// same kind (proportional or fixed pitch): IPA Gothic (fonts-ipafont-gothic)
// first, then Noto Sans CJK JP (fonts-noto-cjk). The first family that is
// installed is used, so Japanese texts never show as boxes.
QFont FontFor(const FontDescription& description);
