#include "ui/main_form.h"

#include "ui/layout_metrics.h"

TForm1* Form1 = nullptr;

template <>
const FormClass& FormClassOf<TForm1>() {
  static const FormClass formClass{
      &Form1Description,
      {
          PublishedField("Huff_TV", &TForm1::Huff_TV),
          PublishedField("OpenDialog1", &TForm1::OpenDialog1),
          PublishedField("FileOpen_BT", &TForm1::FileOpen_BT),
          PublishedField("Node_Chr_ED", &TForm1::Node_Chr_ED),
          PublishedField("Node_Code_ED", &TForm1::Node_Code_ED),
          PublishedField("Node_Cnt_ED", &TForm1::Node_Cnt_ED),
          PublishedField("Label1", &TForm1::Label1),
          PublishedField("Label2", &TForm1::Label2),
          PublishedField("Label3", &TForm1::Label3),
          PublishedField("STEP_C", &TForm1::STEP_C),
          PublishedField("GENERATE_BT", &TForm1::GENERATE_BT),
      },
      {
          PublishedHandler("FileOpen_BTClick", &TForm1::FileOpen_BTClick),
          PublishedHandler("Huff_TVChange", &TForm1::Huff_TVChange),
          PublishedHandler("GENERATE_BTClick", &TForm1::GENERATE_BTClick),
          PublishedHandler("FormResize", &TForm1::FormResize),
      },
  };
  return formClass;
}

void TForm1::FormResize(TObject* /*Sender*/) {
  // The outer size, read from the window itself, so the tree view's right
  // and bottom edges keep their distances from the frame.
  Huff_TV->Left = TreeLeft;
  Huff_TV->Top = TreeTop;
  Huff_TV->Width = Form1->Width - TreeLeft - TreeRightMargin;
  Huff_TV->Height = Form1->Height - TreeBottomMargin - TreeTop - TreeHeightAllowance;
}
