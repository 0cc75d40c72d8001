// The program's window, made as the program makes it, shown, and destroyed
// after each test.
#pragma once

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "model/model_state.h"
#include "picture/animation_setting.h"
#include "platform/application.h"
#include "ui/main_form.h"

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // As at the program's start, whatever an earlier test left.
    ResetModel(MainForest);
    // The picture shows each step at once, whatever an earlier test chose.
    SetAnimationEnabled(false);
    Application->CreateForm(Form1);
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Window()));
  }
  void TearDown() override {
    delete Form1;
    Form1 = nullptr;
  }

  // The control's widget, found by its name as a user's tool would.
  template <class W = QWidget>
  static W* Find(const char* name) {
    W* widget = Form1->Window()->findChild<W*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
};
