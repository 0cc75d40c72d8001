/*
 * Drives the main form through its real widgets and reads the results back as plain strings. A
 * test writes its bytes to a file in the fixture's folder, opens that file through the button,
 * generates, and then reads the tree's rows or the three read-outs. The clicks are delivered
 * synchronously, so a following read sees what the handlers did. The two free functions stand
 * apart from the form: one runs huffdump on a file, the other turns a description into a test
 * name.
 */
#include "command_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <functional>

std::string HuffdumpListing(const std::string& file, int steps, const char* tie) {
  // A null `tie` or a negative `steps` leaves its option out; 0 is still passed, as --steps 0.
  QStringList arguments;
  if (tie != nullptr) arguments << QStringLiteral("--tie=") + QString::fromLatin1(tie);
  if (steps >= 0) arguments << "--steps" << QString::number(steps);
  arguments << QFile::decodeName(file.c_str());
  QProcess huffdump;
  huffdump.start(QStringLiteral(HUFFDUMP_PATH), arguments);
  // -1 waits without a time limit; a program that fails to start gives false here.
  EXPECT_TRUE(huffdump.waitForFinished(-1));
  EXPECT_EQ(huffdump.exitCode(), 0) << huffdump.readAllStandardError().toStdString();
  return huffdump.readAllStandardOutput().toStdString();
}

// Keeps only ASCII letters and digits and capitalises each word's first letter: "a-b 2c" gives
// "AB2c". Descriptions that differ only in punctuation give the same name.
std::string TestNameOf(const char* description) {
  std::string name;
  bool wordStart = true;
  for (const char* c = description; *c != '\0'; ++c) {
    const bool alnum =
        (*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z');
    if (!alnum) {
      wordStart = true;
      continue;
    }
    // A digit uses up the word start, so the c of "2c" stays small.
    name += wordStart && *c >= 'a' && *c <= 'z' ? static_cast<char>(*c - 'a' + 'A') : *c;
    wordStart = false;
  }
  return name;
}

std::string CommandTest::WriteFile(const char* name, const QByteArray& bytes) {
  const QString path = folder_.filePath(QString::fromUtf8(name));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  EXPECT_EQ(file.write(bytes), bytes.size());
  // The file is flushed and closed as `file` goes out of scope, before a caller can open the path.
  return QFile::encodeName(path).toStdString();
}

std::string CommandTest::MissingFile() const {
  return QFile::encodeName(folder_.filePath(QStringLiteral("no such file"))).toStdString();
}

std::string CommandTest::Folder() const { return QFile::encodeName(folder_.path()).toStdString(); }

void CommandTest::Open(const std::string& name) {
  // Must come before the click, whose handler runs before mouseClick returns.
  TOpenDialog::SetNextFileName(name);
  QTest::mouseClick(Find("FileOpen_BT"), Qt::LeftButton);
}

void CommandTest::OpenAndCancel() {
  TOpenDialog::SetNextCancel();
  QTest::mouseClick(Find("FileOpen_BT"), Qt::LeftButton);
}

void CommandTest::ClickGenerate() { QTest::mouseClick(Find("GENERATE_BT"), Qt::LeftButton); }

void CommandTest::SetStepMode(bool on) {
  auto* box = Find<QCheckBox>("STEP_C");
  // A click toggles, so a box already in the wanted state is left alone. The point lies near the
  // left edge, at the indicator, because the widget's centre can fall outside the part that
  // reacts.
  if (box->isChecked() != on) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 8));
  EXPECT_EQ(box->isChecked(), on);
}

void CommandTest::Select(const QString& label) {
  QTreeWidget* tree = Tree();
  const QList<QTreeWidgetItem*> found =
      tree->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_FALSE(found.isEmpty()) << label.toStdString();
  // visualItemRect is in viewport coordinates, so the row must be scrolled into view for the click
  // to hit it. With equal labels the first match is taken.
  tree->scrollToItem(found.first());
  const QPoint centre = tree->visualItemRect(found.first()).center();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
  ASSERT_TRUE(found.first()->isSelected()) << label.toStdString();
}

QTreeWidget* CommandTest::Tree() const { return Find<QTreeWidget>("Huff_TV"); }

// Lists parents before children, one row a line, indented two spaces for each level.
std::string CommandTest::Listing() const {
  std::string text;
  std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
    text += std::string(2 * static_cast<std::size_t>(depth), ' ');
    text += item->text(0).toStdString() + "\n";
    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
  };
  for (int i = 0; i < Tree()->topLevelItemCount(); ++i) walk(Tree()->topLevelItem(i), 0);
  return text;
}

bool CommandTest::AllExpanded() const {
  std::function<bool(QTreeWidgetItem*)> expanded = [&](QTreeWidgetItem* item) {
    // A leaf is passed over, since it has nothing to expand; an empty tree counts as expanded.
    if (item->childCount() > 0 && !item->isExpanded()) return false;
    for (int i = 0; i < item->childCount(); ++i) {
      if (!expanded(item->child(i))) return false;
    }
    return true;
  };
  for (int i = 0; i < Tree()->topLevelItemCount(); ++i) {
    if (!expanded(Tree()->topLevelItem(i))) return false;
  }
  return true;
}

bool CommandTest::GenerateEnabled() const { return Find("GENERATE_BT")->isEnabled(); }

std::vector<std::string> CommandTest::ReadOuts() const {
  std::vector<std::string> texts;
  // The order is fixed: callers index the result, with the code at [2].
  for (const char* name : {"Node_Chr_ED", "Node_Cnt_ED", "Node_Code_ED"}) {
    texts.push_back(Find<QLineEdit>(name)->text().toStdString());
  }
  return texts;
}
