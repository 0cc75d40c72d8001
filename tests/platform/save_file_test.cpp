// Writing a file the user named: whole or not at all, and a device or a
// pipe written to where it is.
#include "platform/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "file_size_limit.h"

namespace {

QByteArray ReadAll(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void Put(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

const QByteArray kOld = QByteArrayLiteral("the old file's bytes\n");
// Longer than the size limit below, so that its write fails.
const QByteArray kNew = QByteArray(4096, 'n');

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
  QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
  // What the folder holds: a failed save leaves no temporary file in it.
  QStringList Names() const {
    return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  QTemporaryDir folder_;
};

TEST_F(SaveFileTest, WritesANewFileAndReplacesAnOldOneWhole) {
  ASSERT_TRUE(WriteNamedFile(Path("new.txt"), kOld));
  EXPECT_EQ(ReadAll(Path("new.txt")), kOld);
  // A longer file and then a shorter one: no tail of the longer remains.
  ASSERT_TRUE(WriteNamedFile(Path("new.txt"), kNew));
  EXPECT_EQ(ReadAll(Path("new.txt")), kNew);
  ASSERT_TRUE(WriteNamedFile(Path("new.txt"), QByteArrayLiteral("x")));
  EXPECT_EQ(ReadAll(Path("new.txt")), QByteArrayLiteral("x"));
  EXPECT_EQ(Names(), QStringList{QStringLiteral("new.txt")});
}

TEST_F(SaveFileTest, AFailureLeavesTheOldFileAndNoTemporaryFile) {
  Put(Path("old.txt"), kOld);
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("folder")));
  struct Case {
    const char* what;
    const char* name;
  };
  const Case cases[] = {
      {"a name that is a folder", "folder"},
      {"a folder that is not there", "missing/old.txt"},
      {"a name under a file", "old.txt/inside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString reason;
    EXPECT_FALSE(WriteNamedFile(Path(c.name), kNew, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(ReadAll(Path("old.txt")), kOld);
    EXPECT_TRUE(QFileInfo(Path("folder")).isDir());
    EXPECT_EQ(Names(), QStringList({QStringLiteral("folder"), QStringLiteral("old.txt")}));
  }
  // The write itself fails, after the temporary file was made.
  bool limited = false;
  bool saved = false;
  QString reason;
  {
    FileSizeLimit limit(64);
    limited = limit.Active();
    saved = WriteNamedFile(Path("old.txt"), kNew, &reason);
  }
  ASSERT_TRUE(limited);
  EXPECT_FALSE(saved);
  // In the system's words, not Qt's "Unknown error".
  EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
  EXPECT_EQ(ReadAll(Path("old.txt")), kOld);
  EXPECT_EQ(Names(), QStringList({QStringLiteral("folder"), QStringLiteral("old.txt")}));
}

TEST_F(SaveFileTest, ADeviceIsWrittenWhereItIsAndAPipeNobodyReadsFailsAtOnce) {
  struct stat before {};
  ASSERT_EQ(stat("/dev/null", &before), 0);
  EXPECT_TRUE(WriteNamedFile(QStringLiteral("/dev/null"), kNew));
  struct stat after {};
  ASSERT_EQ(stat("/dev/null", &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(after.st_ino, before.st_ino) << "the device was replaced";

  const QByteArray pipe = QFile::encodeName(Path("pipe"));
  ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0) << std::strerror(errno);
  QString reason;
  EXPECT_FALSE(WriteNamedFile(Path("pipe"), kNew, &reason));
  EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(ENXIO)));
  ASSERT_EQ(lstat(pipe.constData(), &after), 0);
  EXPECT_TRUE(S_ISFIFO(after.st_mode)) << "the pipe was replaced";
}

}  // namespace
