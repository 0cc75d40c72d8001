// Entry of the window tests: the application object (and with it Qt's) is
// made when the tests run, not when they are only listed, so that listing
// needs no display.
#include <gtest/gtest.h>

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "platform/application.h"
#include "platform/language.h"

namespace {

class WindowEnvironment : public ::testing::Environment {
 public:
  WindowEnvironment(int& argc, char** argv) : argc_(argc), argv_(argv) {}

  void SetUp() override {
    // Each test process remembers in a folder of its own, so that tests run
    // side by side do not see each other's choices, nor the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    application_ = std::make_unique<TApplication>(argc_, argv_);
    // The texts are checked in the language they are written in, whatever
    // the language of the desktop the tests run on; tests of the other
    // language switch to it.
    UseLanguage(kSourceLanguage);
  }
  void TearDown() override { application_.reset(); }

 private:
  int& argc_;
  char** argv_;
  std::unique_ptr<TApplication> application_;
  QTemporaryDir settings_;
};

}  // namespace

int main(int argc, char** argv) {
  // What the windows remember goes to a test location, never to the user's
  // own settings.
  QStandardPaths::setTestModeEnabled(true);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new WindowEnvironment(argc, argv));
  return RUN_ALL_TESTS();
}
