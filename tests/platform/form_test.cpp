// Loading a form from its description: sizes, OnResize, tab order and the
// errors of a description that does not fit its class.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "platform/application.h"
#include "test_form.h"

namespace {

class FormTest : public ::testing::Test {
 protected:
  void TearDown() override {
    delete TestForm;
    TestForm = nullptr;
  }
};

TEST_F(FormTest, FirstSizingRunsOnResizeBeforeTheWindowIsShown) {
  Application->CreateForm(TestForm);
  ASSERT_FALSE(TestForm->Window()->isVisible());
  ASSERT_FALSE(TestForm->resizes.empty());
  EXPECT_EQ(TestForm->resizes.back(), QSize(500, 400));
}

TEST_F(FormTest, WidthAndHeightAreTheOuterSize) {
  Application->CreateForm(TestForm);
  TestForm->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(TestForm->Window()));
  QWidget* window = TestForm->Window();
  // Even the offscreen platform gives windows a thin frame, so the client
  // area must have become smaller than the stored size.
  ASSERT_NE(window->frameGeometry().size(), window->size());
  EXPECT_EQ(window->frameGeometry().size(), QSize(500, 400));
  EXPECT_EQ(TestForm->Width, 500);
  EXPECT_EQ(TestForm->Height, 400);

  TestForm->Width = 640;
  TestForm->Height = 480;
  EXPECT_EQ(window->frameGeometry().size(), QSize(640, 480));
  EXPECT_EQ(TestForm->resizes.back(), QSize(640, 480));

  // The user cannot go below the minimum outer size.
  window->resize(100, 100);
  EXPECT_EQ(window->frameGeometry().size(), QSize(300, 200));
}

TEST_F(FormTest, ControlsGetTheirPlacesNamesAndTabOrder) {
  Application->CreateForm(TestForm);
  QWidget* tree = TestForm->Window()->findChild<QWidget*>("Tree_TV");
  ASSERT_EQ(tree, TestForm->Tree_TV->Widget());
  EXPECT_EQ(tree->geometry(), QRect(200, 10, 250, 300));
  EXPECT_EQ(TestForm->Text_ED->Widget()->toolTip(), "hint");
  EXPECT_EQ(TestForm->Owner(), Application);
  EXPECT_EQ(Application->MainForm(), TestForm);

  QStringList visited;
  QWidget* widget = TestForm->Count_BT->Widget();
  for (int i = 0; i < 4; ++i) {
    visited << widget->objectName();
    do {
      widget = widget->nextInFocusChain();
    } while (!(widget->focusPolicy() & Qt::TabFocus));
  }
  EXPECT_EQ(visited, QStringList({"Count_BT", "Tree_TV", "Throw_BT", "Text_ED"}));
}

TEST_F(FormTest, DeletingTheMainFormLeavesNoDanglingMainForm) {
  Application->CreateForm(TestForm);
  delete TestForm;
  TestForm = nullptr;
  EXPECT_EQ(Application->MainForm(), nullptr);
}

struct BrokenCase {
  const char* name;
  FormClass formClass;
  const char* named;  // what the error message must name
};

TEST(FormLoadTest, ADescriptionThatDoesNotFitItsClassIsAnError) {
  const FormClass& good = FormClassOf<TTestForm>();
  auto withEvents = [](std::vector<EventBinding> events) {
    FormDescription description = TestFormDescription;
    description.events = std::move(events);
    return description;
  };
  const FormDescription wrongType = withEvents({{"Count_BT", "OnClick", "Tree_TVChange"}});
  const FormDescription noSuchEvent = withEvents({{"Text_ED", "OnClick", "Count_BTClick"}});
  const FormDescription noSuchComponent = withEvents({{"Nothing_BT", "OnClick", "Count_BTClick"}});
  std::vector<FieldBinding> mistypedFields = good.fields;
  mistypedFields[0] = PublishedField("Throw_BT", &TTestForm::Tree_TV);

  const BrokenCase cases[] = {
      {"field missing",
       {good.description, {good.fields.begin() + 1, good.fields.end()}, good.handlers},
       "Throw_BT"},
      {"handler missing",
       {good.description, good.fields, {good.handlers.begin() + 1, good.handlers.end()}},
       "Throw_BTClick"},
      {"field of another type", {good.description, mistypedFields, good.handlers}, "Throw_BT"},
      {"handler of the wrong type", {&wrongType, good.fields, good.handlers}, "Tree_TVChange"},
      {"event the control lacks", {&noSuchEvent, good.fields, good.handlers}, "OnClick"},
      {"component missing", {&noSuchComponent, good.fields, good.handlers}, "Nothing_BT"},
  };
  for (const BrokenCase& c : cases) {
    TTestForm form(nullptr);
    try {
      form.Load(c.formClass);
      ADD_FAILURE() << c.name << ": loaded without an error";
    } catch (const Exception& error) {
      EXPECT_NE(error.Message.str().find(c.named), std::string::npos)
          << c.name << ": " << error.Message;
    }
  }
}

}  // namespace
