// The three commands on the real window: what the tree view, the Generate
// button, the read-outs and the model show after each order of clicks.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "modal_answerer.h"
#include "model/model_state.h"

namespace {

// Small files whose trees were worked out by hand, "hello world" among them.
const QByteArray kOneTwoThree("ABBCCC");                      // 0x41 once, 0x42 twice, 0x43 3 times
// The counts 5, 6, 7 and 8 add up to 26 bytes. They are chosen so that the first merge, 5 + 6 =
// 11, overtakes both remaining leaves.
const QByteArray kFiveToEight("AAAAABBBBBBCCCCCCCDDDDDDDD");  // counts 5, 6, 7 and 8
const QByteArray kHelloWorld("hello world");
// The length is given explicitly because a QByteArray made from a string literal alone would stop
// at the first zero byte and come out empty.
const QByteArray kOneValue(3, '\0');

// Before any merge each leaf is a root of its own, so the labels carry no path digits, only the
// byte in hex and its count, lowest count first.
const char kOneTwoThreeLeaves[] = "[41]1\n[42]2\n[43]3\n";
// Each level is indented by two spaces, and the digits before the bracket are the path from the
// root. 1 + 2 makes a node of 3, which ties with the leaf 0x43; the merged node comes first and
// becomes child 0.
const char kOneTwoThreeTree[] =
    "[ROOT]6\n"
    "  0[NODE]3\n"
    "    00[41]1\n"
    "    01[42]2\n"
    "  1[43]3\n";
// The new parent (11) has the largest count, so it goes last.
const char kFiveToEightAfterOneStep[] =
    "[43]7\n"
    "[44]8\n"
    "[ROOT]11\n"
    "  0[41]5\n"
    "  1[42]6\n";
// After 5 + 6 = 11 the roots are 7, 8 and 11, so the next merge takes 7 + 8 = 15. The last one
// joins 11 and 15, with the smaller as child 0, giving 26.
const char kFiveToEightTree[] =
    "[ROOT]26\n"
    "  0[NODE]11\n"
    "    00[41]5\n"
    "    01[42]6\n"
    "  1[NODE]15\n"
    "    10[43]7\n"
    "    11[44]8\n";

// The model is checked apart from the tree view because the two can disagree: after a cancelled
// Open the items are still listed while both containers are empty.
bool ModelEmpty() { return MainForest.NodePool.empty() && MainForest.RootList.empty(); }

// One user action. Only kOpen and kSelect read the content; the other kinds are written with empty
// braces in the tables.
struct Action {
  enum Kind { kOpen, kOpenMissing, kCancel, kGenerate, kStepOn, kStepOff, kSelect } kind;
  QByteArray content;  // kOpen: the file's bytes; kSelect: the item's label
};

// A list of actions and the state expected once the last of them is done; nothing is compared in
// between.
struct Scenario {
  const char* name;
  std::vector<Action> actions;
  const char* items;
  bool generateEnabled;
  bool modelEmpty;
  // In the order chr, cnt, code, as ReadOuts() returns them.
  std::vector<std::string> readOuts;
};

// Turns the Action entries of a table into calls of the fixture's helpers, so that a scenario can
// be written as plain data.
class CommandsTest : public CommandTest {
 protected:
  void Run(const Action& action) {
    switch (action.kind) {
      case Action::kOpen:
        Open(WriteFile("input.bin", action.content));
        break;
      case Action::kOpenMissing:
        Open(MissingFile());
        break;
      case Action::kCancel:
        OpenAndCancel();
        break;
      case Action::kGenerate:
        ClickGenerate();
        break;
      case Action::kStepOn:
        SetStepMode(true);
        break;
      case Action::kStepOff:
        SetStepMode(false);
        break;
      case Action::kSelect:
        // A label is kept in the same QByteArray field as file contents, so it has to be converted
        // to a QString here; the labels are plain ASCII.
        Select(QString::fromLatin1(action.content));
        break;
    }
  }
};

// Has to stay above the table: the table copies it while it is initialised, and objects in one
// source file are initialised in the order of their definitions.
const std::vector<std::string> kEmpty{"", "", ""};
// Cancelling an Open, or failing to open a name, empties the model but leaves the items and the
// button as they were. So the button stays enabled after a cancel on unmerged leaves, and disabled
// after a failed name on a complete tree. In the step mode case the first click merges 5 + 6 only,
// and the click after unchecking does the other two merges. Generate does not refresh the
// read-outs: 0x42 still shows 66, 2 and no code, although its leaf now sits at 01.
const Scenario kStatesAfterEachOrderOfCommands[] = {
    {"open reads a file", {{Action::kOpen, kOneTwoThree}}, kOneTwoThreeLeaves, true, false, kEmpty},
    {"open, then cancel",
     {{Action::kOpen, kOneTwoThree}, {Action::kSelect, "[42]2"}, {Action::kCancel, {}}},
     kOneTwoThreeLeaves,
     true,
     true,
     kEmpty},
    {"cancel, then generate changes nothing",
     {{Action::kOpen, kOneTwoThree}, {Action::kCancel, {}}, {Action::kGenerate, {}}},
     kOneTwoThreeLeaves,
     true,
     true,
     kEmpty},
    {"complete run",
     {{Action::kOpen, kOneTwoThree}, {Action::kGenerate, {}}},
     kOneTwoThreeTree,
     false,
     false,
     kEmpty},
    {"a name that cannot be opened, after a complete tree",
     {{Action::kOpen, kOneTwoThree},
      {Action::kGenerate, {}},
      {Action::kSelect, "1[43]3"},
      {Action::kOpenMissing, {}}},
     kOneTwoThreeTree,
     false,
     true,
     kEmpty},
    {"one byte value, opened", {{Action::kOpen, kOneValue}}, "[00]3\n", true, false, kEmpty},
    {"one byte value, generated: nothing to merge, but complete",
     {{Action::kOpen, kOneValue}, {Action::kGenerate, {}}, {Action::kSelect, "[00]3"}},
     "[00]3\n",
     false,
     false,
     {"0", "3", ""}},
    {"unchecking step mode part-way completes the tree",
     {{Action::kStepOn, {}},
      {Action::kOpen, kFiveToEight},
      {Action::kGenerate, {}},
      {Action::kStepOff, {}},
      {Action::kGenerate, {}}},
     kFiveToEightTree,
     false,
     false,
     kEmpty},
    {"open cancelled half-way through step mode",
     {{Action::kStepOn, {}},
      {Action::kOpen, kFiveToEight},
      {Action::kGenerate, {}},
      {Action::kCancel, {}},
      {Action::kGenerate, {}}},
     kFiveToEightAfterOneStep,
     true,
     true,
     kEmpty},
    {"generate keeps the read-outs of the node selected before",
     {{Action::kOpen, kOneTwoThree}, {Action::kSelect, "[42]2"}, {Action::kGenerate, {}}},
     kOneTwoThreeTree,
     false,
     false,
     {"66", "2", ""}},
    {"a new file replaces a complete tree",
     {{Action::kOpen, kOneTwoThree}, {Action::kGenerate, {}}, {Action::kOpen, kFiveToEight}},
     "[41]5\n[42]6\n[43]7\n[44]8\n",
     true,
     false,
     kEmpty},
    {"an empty file", {{Action::kOpen, {}}}, "", true, true, kEmpty},
    {"an empty file, then generate",
     {{Action::kOpen, {}}, {Action::kGenerate, {}}},
     "",
     true,
     true,
     kEmpty},
};

// GoogleTest finds this overload through the namespace of Scenario and prints the case's name in
// failure messages; without it, it would fall back to dumping the object's bytes.
void PrintTo(const Scenario& c, std::ostream* os) { *os << c.name; }

// CommandsTest already brings in the ::testing::Test base, so only the parameter interface is
// added; TestWithParam would add a second Test base.
class StatesAfterEachOrderOfCommandsTest : public CommandsTest,
                                           public ::testing::WithParamInterface<Scenario> {};

TEST_P(StatesAfterEachOrderOfCommandsTest, StatesAfterEachOrderOfCommands) {
  const Scenario& s = GetParam();
  for (const Action& action : s.actions) Run(action);
  // The four checks are EXPECTs, so one run reports every part of the state that differs.
  EXPECT_EQ(Listing(), s.items);
  EXPECT_EQ(GenerateEnabled(), s.generateEnabled);
  EXPECT_EQ(ModelEmpty(), s.modelEmpty);
  EXPECT_EQ(ReadOuts(), s.readOuts);
}

INSTANTIATE_TEST_SUITE_P(Cases, StatesAfterEachOrderOfCommandsTest,
                         ::testing::ValuesIn(kStatesAfterEachOrderOfCommands),
                         [](const ::testing::TestParamInfo<Scenario>& param) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter's test name, while the case names hold spaces and commas,
                           // hence the conversion. The results must also differ from each other
                           // within the suite.
                           return TestNameOf(param.param.name);
                         });

struct StepCase {
  const char* name;
  QByteArray content;
  // Every merge replaces two roots by one, so n values need n - 1 clicks.
  int values;  // n distinct byte values
};
// The counts cycle through 1 to 7, so dozens of values share each count and ties are frequent. 36
// full cycles of 28 bytes plus 1 + 2 + 3 + 4 for the last four values make 1018 bytes.
QByteArray EveryValue() {
  QByteArray bytes;
  // The loop variable is an int because a byte-sized one would wrap at 255 and never reach the end
  // condition.
  for (int value = 0; value < 256; ++value) bytes.append(value % 7 + 1, char(value));
  return bytes;
}
// "hello world" has 11 bytes but 8 distinct values, the space included, so it takes 7 clicks.
const StepCase kStepModeMergesOncePerClick[] = {
    {"counts 5 to 8", kFiveToEight, 4},
    {"hello world", kHelloWorld, 8},
    {"every byte value", EveryValue(), 256},
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class StepModeMergesOncePerClickTest : public CommandsTest,
                                       public ::testing::WithParamInterface<StepCase> {};

// With 4 values the roots go 4, 3, 2, 1 over three clicks. The button has to be enabled before
// each of them and disabled only after the last.
TEST_P(StepModeMergesOncePerClickTest, StepModeMergesOncePerClick) {
  const StepCase& c = GetParam();
  SetStepMode(true);
  Open(WriteFile("input.bin", c.content));
  // An ASSERT, because the click count and every later comparison build on this starting number.
  ASSERT_EQ(Tree()->topLevelItemCount(), c.values);
  for (int click = 1; click < c.values; ++click) {
    ASSERT_TRUE(GenerateEnabled()) << "before click " << click;
    ClickGenerate();
    ASSERT_EQ(Tree()->topLevelItemCount(), c.values - click) << "after click " << click;
    EXPECT_TRUE(AllExpanded()) << "after click " << click;
  }
  EXPECT_FALSE(GenerateEnabled());
  // Each byte is counted in exactly one leaf, so the root's count must equal the file's size, 26
  // for the first case. Item 0 exists because the loop ended with one root.
  EXPECT_EQ(Tree()->topLevelItem(0)->text(0), QString("[ROOT]%1").arg(c.content.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, StepModeMergesOncePerClickTest,
                         ::testing::ValuesIn(kStepModeMergesOncePerClick),
                         [](const ::testing::TestParamInfo<StepCase>& param) {
                           return TestNameOf(param.param.name);
                         });

struct ReadOutCase {
  const char* name;
  QByteArray content;
  bool generate;
  // The label as listed at the moment of selection: after Generate it includes the path, so the
  // leaf "[C8]1" has become "0[C8]1".
  QString label;
  std::vector<std::string> readOuts;  // chr, cnt, code
};
// The literal is split because a hex escape takes in all hex digits that follow, and the two
// letters A would become part of it. The bytes are 0xC8 once and 0x41 twice.
const QByteArray kHighByte(
    "\xC8"
    "AA");
// 0xC8 must read 200; taken as a signed char it would be -56. Nodes that are not leaves show -1 as
// their value and no code, even where their label has a path, as in "0[NODE]3".
const ReadOutCase kReadOutShowsTheSelectedNode[] = {
    {"leaf after open: unsigned byte value, no code", kHighByte, false, "[C8]1", {"200", "1", ""}},
    {"the same leaf after completion has its code", kHighByte, true, "0[C8]1", {"200", "1", "0"}},
    {"root: -1 and the sum of its children", kOneTwoThree, true, "[ROOT]6", {"-1", "6", ""}},
    {"inner node: no code of its own", kOneTwoThree, true, "0[NODE]3", {"-1", "3", ""}},
    {"deep leaf", kOneTwoThree, true, "01[42]2", {"66", "2", "01"}},
    {"one value: a complete tree of one leaf has no code",
     kOneValue,
     true,
     "[00]3",
     {"0", "3", ""}},
};

void PrintTo(const ReadOutCase& c, std::ostream* os) { *os << c.name; }

class ReadOutShowsTheSelectedNodeTest : public CommandsTest,
                                        public ::testing::WithParamInterface<ReadOutCase> {};

TEST_P(ReadOutShowsTheSelectedNodeTest, ReadOutShowsTheSelectedNode) {
  const ReadOutCase& c = GetParam();
  Open(WriteFile("input.bin", c.content));
  // One click is enough for the whole tree, as step mode is off here.
  if (c.generate) ClickGenerate();
  Select(c.label);
  EXPECT_EQ(ReadOuts(), c.readOuts);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOutShowsTheSelectedNodeTest,
                         ::testing::ValuesIn(kReadOutShowsTheSelectedNode),
                         [](const ::testing::TestParamInfo<ReadOutCase>& param) {
                           return TestNameOf(param.param.name);
                         });

// Each count exposes a different narrowing: 2^31 would turn negative in a signed 32-bit integer,
// 2^32 + 7 would be cut down to 7, and the largest 64-bit value would show as -1 if treated as
// signed.
TEST_F(CommandsTest, CountsBeyond31BitsShowUnsigned) {
  // A file that large would take too long to read here: the leaf's count
  // is raised in the model, which the read-out reads when an item is
  // selected.
  const std::uint64_t counts[] = {std::uint64_t{1} << 31, (std::uint64_t{1} << 32) + 7,
                                  std::numeric_limits<std::uint64_t>::max()};
  Open(WriteFile("input.bin", "xyy"));
  for (const std::uint64_t count : counts) {
    SCOPED_TRACE(count);
    // Entry 0 of the pool is the leaf of 'x', the byte that occurs once; the expected value 120
    // below confirms it.
    MainForest.NodePool[0].cnt = count;
    // From the second round on, 'x' is still the current item, and Qt reports no change when the
    // current item is selected again. Going through 'y' forces the read-out to be filled anew.
    Select("[79]2");
    // The item's text was made when the file was opened, so it still says 1 whatever the model's
    // count is now.
    Select("[78]1");
    EXPECT_EQ(ReadOuts(), (std::vector<std::string>{"120", std::to_string(count), ""}));
  }
}

// A tree is built with one Generate click, a leaf is selected, and then the model is emptied by an
// Open that yields no file.
struct StaleCase {
  const char* name;
  bool stepMode;
  bool cancel;   // else open a name that cannot be opened
  QString leaf;  // the item of 0x41, selected before the Open
  std::string code;
};
// One click gives the complete tree with step mode off, where 0x41 is at 00. With step mode on it
// only merges 5 and 6, and 0x41 is child 0 of that new root.
const StaleCase kStaleItemsShowNothing[] = {
    {"complete tree, name cannot be opened", false, false, "00[41]5", "00"},
    {"complete tree, cancelled", false, true, "00[41]5", "00"},
    {"step mode part-way, cancelled", true, true, "0[41]5", "0"},
};

void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }

class StaleItemsShowNothingTest : public CommandsTest,
                                  public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleItemsShowNothingTest, StaleItemsShowNothing) {
  const StaleCase& c = GetParam();
  SetStepMode(c.stepMode);
  Open(WriteFile("input.bin", kFiveToEight));
  ClickGenerate();
  Select(c.leaf);
  // The read-outs must be filled first, or finding them blank afterwards would prove nothing.
  ASSERT_EQ(ReadOuts(), (std::vector<std::string>{"65", "5", c.code}));
  if (c.cancel) {
    OpenAndCancel();
  } else {
    Open(MissingFile());
  }
  ASSERT_TRUE(ModelEmpty());
  // Every item, the roots (whose links are RootList entries) included.
  for (QTreeWidgetItemIterator it(Tree()); *it != nullptr; ++it) {
    // Items are selected by their text, which works because no two labels in these trees are
    // equal.
    Select((*it)->text(0));
    EXPECT_EQ(ReadOuts(), (std::vector<std::string>{"", "", ""})) << (*it)->text(0).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StaleItemsShowNothingTest,
                         ::testing::ValuesIn(kStaleItemsShowNothing),
                         [](const ::testing::TestParamInfo<StaleCase>& param) {
                           return TestNameOf(param.param.name);
                         });

TEST_F(CommandsTest, ReadErrorIsShownAndTheWindowStaysUsable) {
  // Must exist before the Open, because the error box is modal and appears while that call is
  // still running.
  MessageBoxRecorder recorder;
  // A folder opens for reading, but reading it fails.
  Open(Folder());

  // Stops the test here if no box was shown, since front() on an empty list is undefined.
  ASSERT_EQ(recorder.Boxes().size(), 1u);
  const ShownBox& box = recorder.Boxes().front();
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  const QString start =
      QString::fromUtf8(("ファイル「" + Folder() + "」を読み込めませんでした: ").c_str());
  // Only the start is compared, because the reason after it comes from the system and differs
  // between platforms.
  EXPECT_TRUE(box.text.startsWith(start)) << box.text.toStdString();
  EXPECT_GT(box.text.size(), start.size()) << "the system's reason follows";
  EXPECT_TRUE(ModelEmpty());
  EXPECT_EQ(Listing(), "");
  // This is the window's first Open, so the button is still disabled as at the start. An empty
  // file, which can be read, does enable it.
  EXPECT_FALSE(GenerateEnabled()) << "a failed Open leaves the button as it was";

  Open(WriteFile("input.bin", kOneTwoThree));
  ClickGenerate();
  EXPECT_EQ(Listing(), kOneTwoThreeTree);
  // Still the one box from the folder: the second Open and the Generate raised none.
  EXPECT_EQ(recorder.Boxes().size(), 1u);
}

// The handlers are called directly because a mouse click on a disabled button would never reach
// them.
TEST_F(CommandsTest, HandlersCalledOutOfOrderChangeNothing) {
  // The button is disabled at start; the handler itself must cope too.
  Form1->GENERATE_BTClick(nullptr);
  EXPECT_EQ(Listing(), "");
  EXPECT_FALSE(GenerateEnabled());

  Open(WriteFile("input.bin", kOneTwoThree));
  ClickGenerate();
  Form1->GENERATE_BTClick(nullptr);  // after completion
  EXPECT_EQ(Listing(), kOneTwoThreeTree);

  // Fills the read-outs with 65, 1 and 00, which neither a null node nor a node without a link may
  // change.
  Select("00[41]1");
  Form1->Huff_TVChange(nullptr, nullptr);
  TTreeNode* bare = Form1->Huff_TV->Items->AddChildObject(nullptr, "no link", nullptr);
  Form1->Huff_TVChange(nullptr, bare);
  EXPECT_EQ(ReadOuts(), (std::vector<std::string>{"65", "1", "00"}));
}

TEST_F(CommandsTest, OpenThroughTheRealFileDialog) {
  // The lookups by object name below need Qt's own dialog; a native one has no child widgets to
  // find. The attribute has to be set before the dialog is made.
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  const std::string name = WriteFile("一二三.bin", kOneTwoThree);
  QString title, filter;
  // Set up before the click, which does not return until the modal dialog has been closed. The
  // title and filter are copied out because they are checked after that.
  ModalAnswerer answerer([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr) {
      // Any other modal window is closed, so that a surprise ends in failed checks instead of a
      // test that waits forever.
      modal->close();
      return;
    }
    title = dialog->windowTitle();
    // "fileTypeCombo" and "fileNameEdit" are the object names Qt uses inside QFileDialog.
    filter = dialog->findChild<QComboBox*>("fileTypeCombo")->currentText();
    auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
    // The path is held as encoded bytes and has Japanese characters in it, so it is decoded the
    // way Qt decodes file names.
    nameEdit->setText(QFile::decodeName(name.c_str()));
    QTest::keyClick(nameEdit, Qt::Key_Return);
  });

  QTest::mouseClick(Find("FileOpen_BT"), Qt::LeftButton);

  // A second modal window, such as an error box, would make this 2.
  EXPECT_EQ(answerer.Answered(), 1);
  EXPECT_EQ(title, "ファイルを開く");
  EXPECT_EQ(filter, "すべてのファイル(*.*)");
  EXPECT_EQ(Listing(), kOneTwoThreeLeaves);
  EXPECT_TRUE(GenerateEnabled());
}

}  // namespace
