#include "test_form.h"

TTestForm* TestForm = nullptr;

const FormDescription TestFormDescription{
    "Test form",
    500,
    400,
    300,
    200,
    {"Sans", 12, false},
    nullptr,
    {
        {ComponentKind::kButton, "Throw_BT", 10, 10, 100, 25, "Throw", nullptr, 2, kNoFlags,
         nullptr},
        {ComponentKind::kButton, "Count_BT", 10, 50, 100, 25, "Count", nullptr, 0, kNoFlags,
         nullptr},
        {ComponentKind::kTreeView, "Tree_TV", 200, 10, 250, 300, "", nullptr, 1, kReadOnly,
         nullptr},
        {ComponentKind::kEdit, "Text_ED", 10, 90, 100, 20, "", "hint", 3, kReadOnly, nullptr},
    },
    {
        {"", "OnResize", "FormResize"},
        {"Throw_BT", "OnClick", "Throw_BTClick"},
        {"Count_BT", "OnClick", "Count_BTClick"},
        {"Tree_TV", "OnChange", "Tree_TVChange"},
    },
};

template <>
const FormClass& FormClassOf<TTestForm>() {
  static const FormClass formClass{
      &TestFormDescription,
      {
          PublishedField("Throw_BT", &TTestForm::Throw_BT),
          PublishedField("Count_BT", &TTestForm::Count_BT),
          PublishedField("Tree_TV", &TTestForm::Tree_TV),
          PublishedField("Text_ED", &TTestForm::Text_ED),
      },
      {
          PublishedHandler("Throw_BTClick", &TTestForm::Throw_BTClick),
          PublishedHandler("Count_BTClick", &TTestForm::Count_BTClick),
          PublishedHandler("Tree_TVChange", &TTestForm::Tree_TVChange),
          PublishedHandler("FormResize", &TTestForm::FormResize),
      },
  };
  return formClass;
}

void TTestForm::Throw_BTClick(TObject* /*Sender*/) { thrower(); }

void TTestForm::Count_BTClick(TObject* /*Sender*/) { ++clicks; }

void TTestForm::Tree_TVChange(TObject* Sender, TTreeNode* Node) {
  changeSenders.push_back(Sender);
  changes.push_back(Node);
}

void TTestForm::FormResize(TObject* /*Sender*/) { resizes.emplace_back(Width, Height); }
