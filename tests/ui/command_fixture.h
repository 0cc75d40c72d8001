// Drives the program's window as a user would: files to open, the buttons,
// the check box and the items, and reads back what the window shows.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "main_window_fixture.h"

// huffdump's listing of `file`: after `steps` Generate clicks in step mode,
// or the complete tree when `steps` is negative; with `tie`, by that tie
// rule (--tie=TIE). The window must list the same items for the same file
// and the same clicks.
std::string HuffdumpListing(const std::string& file, int steps, const char* tie = nullptr);

// A case's description made a test name: its words run together, each
// capitalised, anything but letters and digits dropped ("open, then cancel"
// gives "OpenThenCancel").
std::string TestNameOf(const char* description);

class CommandTest : public MainWindowTest {
 protected:
  // Writes `bytes` to a new file in a folder of the test's own, and returns
  // its name.
  std::string WriteFile(const char* name, const QByteArray& bytes);
  // A name in the test's folder that no file has.
  std::string MissingFile() const;
  // The test's folder: it opens, but the first read fails.
  std::string Folder() const;

  // The Open command, with the dialog answering `name`, or cancelling.
  void Open(const std::string& name);
  void OpenAndCancel();
  void ClickGenerate();
  void SetStepMode(bool on);
  // Clicks the first item, in pre-order, whose label is `label`.
  void Select(const QString& label);

  QTreeWidget* Tree() const;
  // The items, one line per item in pre-order, two spaces per depth level
  // before the label: the form huffdump prints.
  std::string Listing() const;
  // True when every item that has children is expanded.
  bool AllExpanded() const;
  bool GenerateEnabled() const;
  // Node_Chr_ED, Node_Cnt_ED and Node_Code_ED.
  std::vector<std::string> ReadOuts() const;

 private:
  QTemporaryDir folder_;
};
