// The stored description of TForm1: the window's settings, its controls in
// the order they are created, and the bindings of its events.
#include <QtGlobal>

#include "ui/huffview.xpm"
#include "ui/main_form.h"

namespace {

const FontDescription kTreeFont{"ＭＳ ゴシック", 12, true};

}  // namespace

// Laid out as a table.
// clang-format off
const FormDescription Form1Description{
    QT_TRANSLATE_NOOP("Form", "ハフマン木生成"),                 // caption
    743, 500,                         // outer size
    640, 480,                         // minimum outer size
    {"ＭＳ Ｐゴシック", 12, false},  // font of the form and of every control but the tree view
    huffview_xpm,                     // icon of the window and the application
    {
        // field,
        //   left, top, width, height, text, hint,
        //   tab order, flags, own font
        {FORM_FIELD(TForm1, Label1),
           24, 112, 91, 12, QT_TRANSLATE_NOOP("Form", "ノードキャラクタ値"), nullptr,
           -1, kAutoSize, nullptr},
        {FORM_FIELD(TForm1, Label2),
           24, 168, 67, 12, QT_TRANSLATE_NOOP("Form", "ノードカウント"), nullptr,
           -1, kAutoSize, nullptr},
        {FORM_FIELD(TForm1, Label3),
           24, 224, 73, 12, QT_TRANSLATE_NOOP("Form", "ハフマンコード"), nullptr,
           -1, kAutoSize, nullptr},
        {FORM_FIELD(TForm1, Huff_TV),
           320, 16, 400, 440, "", nullptr,
           0, kReadOnly, &kTreeFont},
        {FORM_FIELD(TForm1, FileOpen_BT),
           32, 400, 113, 25, "Open", nullptr,
           1, kNoFlags, nullptr},
        {FORM_FIELD(TForm1, Node_Chr_ED),
           24, 136, 113, 20, "", QT_TRANSLATE_NOOP("Form", "キャラクタ値を表示します(ノードの場合は-1)"),
           2, kReadOnly, nullptr},
        {FORM_FIELD(TForm1, Node_Code_ED),
           24, 248, 281, 20, "", QT_TRANSLATE_NOOP("Form", "リーフならハフマンコードを表示します"),
           3, kReadOnly, nullptr},
        {FORM_FIELD(TForm1, Node_Cnt_ED),
           24, 192, 113, 20, "", QT_TRANSLATE_NOOP("Form", "ノードが持つカウンタ値"),
           4, kReadOnly, nullptr},
        {FORM_FIELD(TForm1, STEP_C),
           24, 328, 265, 17, QT_TRANSLATE_NOOP("Form", "木の生成をステップ実行する"), nullptr,
           5, kNoFlags, nullptr},
        {FORM_FIELD(TForm1, GENERATE_BT),
           192, 400, 113, 25, QT_TRANSLATE_NOOP("Form", "生成"), nullptr,
           6, kDisabled, nullptr},
        {FORM_FIELD(TForm1, OpenDialog1),
           0, 0, 0, 0, "", nullptr,
           -1, kNoFlags, nullptr},
    },
    {
        FORM_OWN_EVENT(TForm1, OnResize, FormResize),
        FORM_EVENT(TForm1, Huff_TV, OnChange, Huff_TVChange),
        FORM_EVENT(TForm1, FileOpen_BT, OnClick, FileOpen_BTClick),
        FORM_EVENT(TForm1, GENERATE_BT, OnClick, GENERATE_BTClick),
        // What a screen reader announces for the read-outs and the tree.
        FORM_FOCUS_CONTROL(TForm1, Label1, Node_Chr_ED),
        FORM_FOCUS_CONTROL(TForm1, Label2, Node_Cnt_ED),
        FORM_FOCUS_CONTROL(TForm1, Label3, Node_Code_ED),
        FORM_ACCESSIBLE_NAME(TForm1, Huff_TV, QT_TRANSLATE_NOOP("Form", "ハフマン木")),
    },
    {
        // caption, shortcut keys, handler; the tree view's context menu
        FORM_ACTION(TForm1, QT_TRANSLATE_NOOP("Form", "ファイルを開く"), "Ctrl+O", FileOpen_BTClick),
        FORM_ACTION(TForm1, QT_TRANSLATE_NOOP("Form", "貼り付け"), "Ctrl+V", PasteClick),
        FORM_MENU_ACTION(TForm1, Huff_TV, QT_TRANSLATE_NOOP("Form", "木の図を表示"), "", ShowPictureClick),
        FORM_MENU_ACTION(TForm1, Huff_TV, QT_TRANSLATE_NOOP("Form", "元に戻す"), "Ctrl+Z", UndoClick),
        FORM_MENU_ACTION(TForm1, Huff_TV, QT_TRANSLATE_NOOP("Form", "やり直し"), "Ctrl+Shift+Z; Ctrl+Y", RedoClick),
        FORM_MENU_ACTION(TForm1, Huff_TV, QT_TRANSLATE_NOOP("Form", "メッセージを入力…"), "Ctrl+T", EnterMessageClick),
        FORM_MENU_ACTION(TForm1, Huff_TV, QT_TRANSLATE_NOOP("Form", "回数を入力…"), "", EnterCountsClick),
        FORM_MENU_ACTION(TForm1, Huff_TV, QT_TRANSLATE_NOOP("Form", "符号化と復号を表示"), "", ShowCodingClick),
        FORM_MENU_ACTION(TForm1, Huff_TV, QT_TRANSLATE_NOOP("Form", "統計を表示"), "", ShowStatsClick),
        FORM_MENU_ACTION(TForm1, Huff_TV, QT_TRANSLATE_NOOP("Form", "比較を表示"), "", ShowCompareClick),
        FORM_MENU_ACTION(TForm1, Huff_TV, QT_TRANSLATE_NOOP("Form", "文字として開く…"), "", OpenAsTextClick),
        FORM_MENU_ACTION(TForm1, Huff_TV, QT_TRANSLATE_NOOP("Form", "練習問題を作る…"), "", MakeExerciseClick),
        FORM_MENU_ACTION(TForm1, Huff_TV, QT_TRANSLATE_NOOP("Form", "課題シートを作る…"), "", MakeWorksheetClick),
        FORM_MENU_ACTION(TForm1, Huff_TV, QT_TRANSLATE_NOOP("Form", "答え合わせ…"), "", CheckAnswerClick),
        FORM_MENU_ACTION(TForm1, Huff_TV, QT_TRANSLATE_NOOP("Form", "授業ファイルを保存…"), "", SaveLessonClick),
    },
};
// clang-format on
