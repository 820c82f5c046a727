#include "FolderLock.h"
#include "Leftovers.h"
#include "Report.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace varelo;
using namespace testing_support;

namespace {

QStringList folderContent()
{
    return QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name);
}

TEST(FolderLock, ASaveLeavesNoLockBehind)
{
    WorkingDirectory dir;
    ASSERT_TRUE(WriteReportBlock(ReportMode::CreateOverwrite, ReportBlock{}).Saved);
    ASSERT_TRUE(WriteReportBlock(ReportMode::AddToExisting, ReportBlock{}).Saved);
    EXPECT_EQ(folderContent(), QStringList({"TOD_Report.txt"}));
}

TEST(FolderLock, ASaveWhileAnotherCopyHoldsTheLockWritesNothing)
{
    WorkingDirectory dir;
    writeBytes("TOD_Report.txt", "old\r\n");
    {
        const LockHeldElsewhere otherCopy;
        for (const ReportMode mode : {ReportMode::CreateOverwrite, ReportMode::AddToExisting}) {
            const ReportOutcome outcome = WriteReportBlock(mode, ReportBlock{});
            EXPECT_FALSE(outcome.Saved);
            EXPECT_EQ(outcome.Reason,
                      QStringLiteral("Varelo.lock is held by another copy of Varelo (process %1)")
                          .arg(otherCopy.pid()));
            EXPECT_EQ(readBytes("TOD_Report.txt"), QByteArray("old\r\n"));
        }
    }
    EXPECT_TRUE(WriteReportBlock(ReportMode::AddToExisting, ReportBlock{}).Saved);
    EXPECT_EQ(readBytes("TOD_Report.txt").size(), 5 + 394);
    EXPECT_EQ(folderContent(), QStringList({"TOD_Report.txt"}));
}

TEST(FolderLock, ALockNameThatIsNotAFileRefusesTheSaveWithoutWaiting)
{
    WorkingDirectory dir;
    ASSERT_TRUE(makeNode(NodeKind::Fifo, "Varelo.lock"));
    EXPECT_TRUE(runWithoutHanging([] {
        const ReportOutcome outcome = WriteReportBlock(ReportMode::AddToExisting, ReportBlock{});
        return !outcome.Saved &&
               outcome.Reason == QStringLiteral("Varelo.lock is not a regular file");
    }));
    EXPECT_EQ(nodeKindOf("Varelo.lock"), "fifo");
    EXPECT_FALSE(QFile::exists("TOD_Report.txt"));
}

// No copy can create the lock where the folder refuses new files, and an add to a writable
// report there needs none.
TEST(FolderLock, AFolderThatRefusesNewFilesStillTakesAnAdd)
{
    WorkingDirectory dir;
    writeBytes("TOD_Report.txt", "old\r\n");
    QFile::setPermissions("TOD_Report.txt", QFile::Permissions(0x6666));
    refuseNewFiles(dir.path());
    const auto saved = runUnprivileged(
        [] { return WriteReportBlock(ReportMode::AddToExisting, ReportBlock{}).Saved; });
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7700));
    if (!saved)
        GTEST_SKIP() << "no unprivileged user to be refused new files";
    EXPECT_TRUE(*saved);
    EXPECT_EQ(readBytes("TOD_Report.txt").size(), 5 + 394);
}

TEST(SaveLeftovers, OnlyTemporaryFilesOfTheProgramsOwnFilesGo)
{
    WorkingDirectory dir;
    const QStringList leftovers = {"Title.txt.Ab3xYz", "HeadingEdit1.txt.QwErTy",
                                   "TOD_Report.txt.abcdef", "RestoreAllLabels.txt.ZZZZZZ",
                                   "TimeOfDescentLabel32.txt.a1b2c3"};
    const QStringList kept = {"Title.txt",          "Title.txt.Ab3xY",  "Title.txt.Ab3xYzz",
                              "Notes.txt.Ab3xYz",   "Title.txt.Ab-xYz", "Xtitle.txt.Ab3xYz",
                              "TOD_Report.txt.bak1"};
    for (const QString& name : leftovers + kept)
        writeBytes(name, "x");
    ASSERT_TRUE(makeNode(NodeKind::Folder, "Heading.txt.Abcdef"));
    ASSERT_TRUE(QFile::link("Title.txt", "WindDir.txt.Abcdef"));

    RemoveSaveLeftovers();
    QStringList expected = kept + QStringList{"Heading.txt.Abcdef", "WindDir.txt.Abcdef"};
    expected.sort();
    EXPECT_EQ(folderContent(), expected);
}

TEST(SaveLeftovers, NothingGoesWhileAnotherCopyHoldsTheLock)
{
    WorkingDirectory dir;
    writeBytes("Title.txt.Ab3xYz", "x");
    {
        const LockHeldElsewhere otherCopy;
        RemoveSaveLeftovers();
        EXPECT_TRUE(QFile::exists("Title.txt.Ab3xYz"));
    }
    RemoveSaveLeftovers();
    EXPECT_EQ(folderContent(), QStringList());
}

} // namespace
