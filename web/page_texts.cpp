// The page's own texts, which no window has: listed here so that the
// translations' tools find them and their English is kept with the
// window's (translations/huffview_en.ts). The page looks them up by
// context "WebPage" and the Japanese text.
#include "lesson/translatable.h"

namespace {

[[maybe_unused]] const char* const kPageTexts[] = {
    QT_TRANSLATE_NOOP("WebPage", "リンクをコピー"),
    QT_TRANSLATE_NOOP("WebPage", "リンクをコピーしました。"),
    QT_TRANSLATE_NOOP("WebPage",
                      "リンクをコピーできませんでした。下の欄から手でコピーしてください。"),
    QT_TRANSLATE_NOOP("WebPage", "同じ回数の扱い"),
    QT_TRANSLATE_NOOP("WebPage", "並べ替えの順 (sort、このツールの木)"),
    QT_TRANSLATE_NOOP("WebPage", "このページのリンク"),
    QT_TRANSLATE_NOOP("WebPage", "消去"),
};

}  // namespace
