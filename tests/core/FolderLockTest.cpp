#include "FolderLock.h"
#include "Leftovers.h"
#include "Report.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace varelo;
using namespace testing_support;

namespace {

TEST(FolderLock, ASaveLeavesNoLockBehind)
{
    WorkingDirectory dir;
    ASSERT_TRUE(WriteReportBlock(ReportMode::CreateOverwrite, ReportBlock{}).ok());
    ASSERT_TRUE(WriteReportBlock(ReportMode::AddToExisting, ReportBlock{}).ok());
    EXPECT_EQ(folderContent(), QStringList({"TOD_Report.txt"}));
}

TEST(FolderLock, ASaveWhileAnotherCopyHoldsTheLockWritesNothing)
{
    WorkingDirectory dir;
    writeBytes("TOD_Report.txt", "old\r\n");
    {
        const LockHeldElsewhere otherCopy;
        for (const ReportMode mode : {ReportMode::CreateOverwrite, ReportMode::AddToExisting}) {
            const Outcome<> outcome = WriteReportBlock(mode, ReportBlock{});
            EXPECT_FALSE(outcome.ok());
            EXPECT_EQ(outcome.fault().reason,
                      QStringLiteral("Varelo.lock is held by another copy of Varelo (process %1)")
                          .arg(otherCopy.pid()));
            EXPECT_EQ(outcome.fault().kind, FailureKind::LockHeld);
            EXPECT_EQ(outcome.fault().fileName, QStringLiteral("Varelo.lock"));
            EXPECT_EQ(readBytes("TOD_Report.txt"), QByteArray("old\r\n"));
        }
    }
    EXPECT_TRUE(WriteReportBlock(ReportMode::AddToExisting, ReportBlock{}).ok());
    EXPECT_EQ(readBytes("TOD_Report.txt").size(), 5 + 394);
    EXPECT_EQ(folderContent(), QStringList({"TOD_Report.txt"}));
}

struct OddLockCase
{
    const char* name;
    std::function<bool()> make; // puts it under the lock's name; false where it cannot
    const char* kindName;       // what stays there, as nodeKindOf gives it
};

void PrintTo(const OddLockCase& c, std::ostream* os)
{
    *os << c.name;
}

class OddLock : public testing::TestWithParam<OddLockCase>
{
protected:
    WorkingDirectory dir;
};

// What stands under the lock's name is said as it is, not as a copy holding the lock, and the
// save neither waits nor writes.
TEST_P(OddLock, RefusesTheSaveAsNotARegularFile)
{
    if (!GetParam().make())
        GTEST_SKIP() << "cannot make " << GetParam().name << " here";
    EXPECT_TRUE(runWithoutHanging([] {
        const Outcome<> outcome = WriteReportBlock(ReportMode::AddToExisting, ReportBlock{});
        return !outcome.ok() && outcome.fault().kind == FailureKind::NotAFile &&
               outcome.fault().fileName == QStringLiteral("Varelo.lock") &&
               outcome.fault().reason == QStringLiteral("Varelo.lock is not a regular file");
    }));
    EXPECT_EQ(nodeKindOf("Varelo.lock"), GetParam().kindName);
    EXPECT_FALSE(QFile::exists("TOD_Report.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Names, OddLock,
    testing::Values(
        OddLockCase{"Fifo", [] { return makeNode(NodeKind::Fifo, "Varelo.lock"); }, "fifo"},
        OddLockCase{"Folder", [] { return makeNode(NodeKind::Folder, "Varelo.lock"); }, "folder"},
        OddLockCase{"DanglingLink", [] { return QFile::link("nowhere", "Varelo.lock"); }, "link"},
        OddLockCase{"LoopingLink",
                    [] {
                        return QFile::link("Varelo.lock", "Varelo.lock.loop") &&
                               QFile::link("Varelo.lock.loop", "Varelo.lock");
                    },
                    "link"},
        OddLockCase{"LinkToAFile",
                    [] {
                        writeBytes("elsewhere.lock", "");
                        return QFile::link("elsewhere.lock", "Varelo.lock");
                    },
                    "link"}),
    [](const auto& info) { return std::string(info.param.name); });

// A lock whose holder is gone, killed before it could write its details (0 bytes) or after, is
// taken over at once: the save succeeds within its wait, long before such a lock is old.
TEST(FolderLock, ALockLeftByACopyThatIsGoneIsTakenOver)
{
    const std::function<void()> leftBehind[] = {
        [] { writeBytes("Varelo.lock", ""); },
        [] {
            const pid_t pid = fork();
            if (pid == 0) {
                FolderLock lock;
                _exit(lock.Take(std::chrono::milliseconds(0)) ? 0 : 1); // killed, in effect
            }
            int status = 0;
            waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        },
    };
    for (const auto& leave : leftBehind) {
        WorkingDirectory dir;
        leave();
        ASSERT_TRUE(QFile::exists("Varelo.lock"));
        EXPECT_TRUE(WriteReportBlock(ReportMode::AddToExisting, ReportBlock{}).ok());
        EXPECT_EQ(folderContent(), QStringList({"TOD_Report.txt"}));
    }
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
        [] { return WriteReportBlock(ReportMode::AddToExisting, ReportBlock{}).ok(); });
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7700));
    if (!saved)
        GTEST_SKIP() << "no unprivileged user to be refused new files";
    EXPECT_TRUE(*saved);
    EXPECT_EQ(readBytes("TOD_Report.txt").size(), 5 + 394);
}

TEST(SaveLeftovers, OnlyTemporaryFilesOfTheProgramsOwnFilesGo)
{
    WorkingDirectory dir;
    const QStringList leftovers = {"Title.txt.varelo-save-Ab3xYz",
                                   "HeadingEdit1.txt.varelo-save-QwErTy",
                                   "TOD_Report.txt.varelo-save-abcdef",
                                   "RestoreAllLabels.txt.varelo-save-ZZZZZZ",
                                   "TimeOfDescentLabel32.txt.varelo-save-a1b2c3",
                                   "PlanWinds.txt.varelo-save-Pw1234",
                                   "PlanSpeed.txt.varelo-save-Ps5678",
                                   "SimulatorLink.txt.varelo-save-Sl9abc",
                                   "StayOnTop.txt.varelo-save-St0def"};
    const QStringList kept = {"Title.txt",
                              "Title.txt.varelo-save-Ab3xY",
                              "Title.txt.varelo-save-Ab3xYzz",
                              "Notes.txt.varelo-save-Ab3xYz",
                              "Title.txt.varelo-save-Ab-xYz",
                              "Xtitle.txt.varelo-save-Ab3xYz",
                              "Title.txt.varelo-Ab3xYz",
                              "Title.txt.xvarelo-save-Ab3xYz"};
    for (const QString& name : leftovers + kept)
        writeBytes(name, "x");
    ASSERT_TRUE(makeNode(NodeKind::Folder, "Heading.txt.varelo-save-Abcdef"));
    ASSERT_TRUE(QFile::link("Title.txt", "WindDir.txt.varelo-save-Abcdef"));

    RemoveSaveLeftovers();
    QStringList expected =
        kept + QStringList{"Heading.txt.varelo-save-Abcdef", "WindDir.txt.varelo-save-Abcdef"};
    expected.sort();
    EXPECT_EQ(folderContent(), expected);
}

// Names a user gives copies of the program's files, and the temporary files of older versions,
// which a user may have renamed: none of them was made by this program, and none goes.
TEST(SaveLeftovers, AUsersOwnFilesStay)
{
    WorkingDirectory dir;
    QStringList users = {"TOD_Report.txt.backup", "Title.txt.backup", "TOD_Report.txt.202401",
                         "HeadingEdit1.txt.old123", "Title.txt.Ab3xYz"};
    for (const QString& name : users)
        writeBytes(name, "mine");
    writeBytes("Title.txt.varelo-save-Ab3xYz", "x"); // so that the removal runs
    RemoveSaveLeftovers();
    users.sort();
    EXPECT_EQ(folderContent(), users);
}

TEST(SaveLeftovers, NothingGoesWhileAnotherCopyHoldsTheLock)
{
    WorkingDirectory dir;
    writeBytes("Title.txt.varelo-save-Ab3xYz", "x");
    {
        const LockHeldElsewhere otherCopy;
        RemoveSaveLeftovers();
        EXPECT_TRUE(QFile::exists("Title.txt.varelo-save-Ab3xYz"));
    }
    RemoveSaveLeftovers();
    EXPECT_EQ(folderContent(), QStringList());
}

} // namespace
