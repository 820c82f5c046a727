#include "Report.h"
#include "TestSupport.h"
#include "ValueFile.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace varelo;
using namespace testing_support;

namespace {

bool isMissing(const Outcome<QString>& read)
{
    return !read && read.fault().kind == FailureKind::Missing;
}

struct KindCase
{
    const char* name;
    NodeKind kind;
    const char* kindName; // as nodeKindOf gives it
    bool throughLink;
};

void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

// A FIFO, socket, device or folder under a value file's or the report's name, directly or at
// the end of a link, never read from nor written to.
class NotAFile : public testing::TestWithParam<KindCase>
{
protected:
    WorkingDirectory dir;

    // Puts the node under `name`, or behind a link of that name; false where it cannot be made.
    bool place(const QString& name)
    {
        if (!GetParam().throughLink)
            return makeNode(GetParam().kind, name);
        QDir().mkdir("elsewhere");
        return makeNode(GetParam().kind, "elsewhere/node") &&
               QFile::link(QDir(dir.path()).filePath("elsewhere/node"), name);
    }

    // The name is what it was: the link still a link, and the node at its end unchanged.
    void expectUnchanged(const QString& name)
    {
        if (GetParam().throughLink) {
            EXPECT_EQ(nodeKindOf(name), "link");
            EXPECT_EQ(nodeKindOf("elsewhere/node"), GetParam().kindName);
        } else {
            EXPECT_EQ(nodeKindOf(name), GetParam().kindName);
        }
    }
};

TEST_P(NotAFile, ReadsAsMissingWithoutWaiting)
{
    if (!place("Title.txt"))
        GTEST_SKIP() << "cannot make a " << GetParam().kindName << " here";
    EXPECT_TRUE(runWithoutHanging([] {
        return isMissing(ValueFile("Title.txt").ReadLine(32767)) &&
               ValueFile("Title.txt").Read(40).isEmpty();
    }));
    expectUnchanged("Title.txt");
}

TEST_P(NotAFile, AValueWriteFailsAndLeavesIt)
{
    if (!place("HeadingEdit1.txt"))
        GTEST_SKIP() << "cannot make a " << GetParam().kindName << " here";
    EXPECT_TRUE(runWithoutHanging([] { return !ValueFile("HeadingEdit1.txt").Write("240").ok(); }));
    expectUnchanged("HeadingEdit1.txt");
}

TEST_P(NotAFile, TheReportIsNotWrittenIntoIt)
{
    if (!place("TOD_Report.txt"))
        GTEST_SKIP() << "cannot make a " << GetParam().kindName << " here";
    for (const ReportMode mode : {ReportMode::CreateOverwrite, ReportMode::AddToExisting}) {
        EXPECT_TRUE(runWithoutHanging([mode] {
            const Outcome<> outcome = WriteReportBlock(mode, ReportBlock{});
            return !outcome.ok() && outcome.fault().reason == QStringLiteral("Not a regular file");
        }));
        expectUnchanged("TOD_Report.txt");
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAFile,
                         testing::Values(KindCase{"Fifo", NodeKind::Fifo, "fifo", false},
                                         KindCase{"Socket", NodeKind::Socket, "socket", false},
                                         KindCase{"Device", NodeKind::Device, "device", false},
                                         KindCase{"Folder", NodeKind::Folder, "folder", false},
                                         KindCase{"LinkToFifo", NodeKind::Fifo, "fifo", true},
                                         KindCase{"LinkToSocket", NodeKind::Socket, "socket", true},
                                         KindCase{"LinkToDevice", NodeKind::Device, "device", true},
                                         KindCase{"LinkToFolder", NodeKind::Folder, "folder",
                                                  true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BrokenLinkCase
{
    const char* name;
    std::function<bool(const QString&)> make; // the broken link under that name
    const char* reason;
};

void PrintTo(const BrokenLinkCase& c, std::ostream* os)
{
    *os << c.name;
}

// A link to nothing, or a loop of links, under one of the program's names reads as missing and
// is never written through nor replaced: nothing is created where it points, which may be
// outside the working folder, and the save says why it failed.
class BrokenLink : public testing::TestWithParam<BrokenLinkCase>
{
protected:
    WorkingDirectory dir;
};

TEST_P(BrokenLink, ReadsAsMissingAndIsNeverWritten)
{
    for (const char* name : {"HeadingEdit1.txt", "TOD_Report.txt"})
        ASSERT_TRUE(GetParam().make(QString::fromLatin1(name)));
    const QString reason = QString::fromLatin1(GetParam().reason);
    EXPECT_TRUE(isMissing(ValueFile("HeadingEdit1.txt").ReadLine(32767)));
    const Outcome<> value = ValueFile("HeadingEdit1.txt").Write("240");
    EXPECT_FALSE(value.ok());
    EXPECT_EQ(value.fault().kind, FailureKind::NotAFile);
    EXPECT_EQ(value.fault().reason, reason);
    for (const ReportMode mode : {ReportMode::CreateOverwrite, ReportMode::AddToExisting}) {
        const Outcome<> report = WriteReportBlock(mode, ReportBlock{});
        EXPECT_FALSE(report.ok());
        EXPECT_EQ(report.fault().kind, FailureKind::NotAFile);
        EXPECT_EQ(report.fault().reason, reason);
    }
    EXPECT_EQ(nodeKindOf("HeadingEdit1.txt"), "link");
    EXPECT_EQ(nodeKindOf("TOD_Report.txt"), "link");
    EXPECT_EQ(nodeKindOf("elsewhere"), "missing");
}

INSTANTIATE_TEST_SUITE_P(
    Links, BrokenLink,
    testing::Values(BrokenLinkCase{"ToNothing",
                                   [](const QString& name) {
                                       return QFile::link("elsewhere/" + name, name);
                                   },
                                   "Not a regular file (a symbolic link to nothing)"},
                    BrokenLinkCase{"Loop",
                                   [](const QString& name) {
                                       return QFile::link(name + ".other", name) &&
                                              QFile::link(name, name + ".other");
                                   },
                                   "Not a regular file (a loop of symbolic links)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Another process flips the name between a regular file and a link to a device while saves run:
// a save acts only on what its one lookup found, so the device is never replaced, and nothing is
// ever written beside it.
TEST(NameFlippedUnderASave, NeverReplacesTheDeviceALinkLeadsTo)
{
    WorkingDirectory dir;
    QDir().mkdir("devices");
    if (!makeNode(NodeKind::Device, "devices/node"))
        GTEST_SKIP() << "only root can make a device node";
    const QByteArray node = QFile::encodeName(QDir(dir.path()).filePath("devices/node"));
    writeBytes("HeadingEdit1.txt", "240");
    const pid_t flipper = fork();
    if (flipper == 0) {
        for (;;) {
            // Each step may fail while the saves run; the next round tries again.
            [[maybe_unused]] const int linked = ::symlink(node.constData(), "flip.link");
            (void)::rename("flip.link", "HeadingEdit1.txt");
            const int fd = ::open("flip.file", O_WRONLY | O_CREAT | O_TRUNC, 0666);
            [[maybe_unused]] const ssize_t written = ::write(fd, "250", 3);
            ::close(fd);
            (void)::rename("flip.file", "HeadingEdit1.txt");
        }
    }
    for (int round = 0; round < 400; ++round) {
        // Whether a save succeeds depends on the flips; only what it never does is checked.
        static_cast<void>(ValueFile("HeadingEdit1.txt").Write("300"));
        static_cast<void>(WriteTextFile("HeadingEdit1.txt", "310\n", WriteMode::Append));
        ASSERT_EQ(nodeKindOf("devices/node"), "device") << "round " << round;
    }
    kill(flipper, SIGKILL);
    waitpid(flipper, nullptr, 0);
    EXPECT_EQ(QDir("devices").entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                        QDir::NoDotAndDotDot),
              QStringList{"node"});
}

// Users may keep a file elsewhere on purpose: a link to a regular file is read and written
// through, and stays a link.
TEST(LinkToAFile, IsReadAndWrittenThrough)
{
    WorkingDirectory dir;
    QDir().mkdir("elsewhere");
    writeBytes("elsewhere/heading.txt", "240");
    writeBytes("elsewhere/report.txt", "old\r\n");
    ASSERT_TRUE(
        QFile::link(QDir(dir.path()).filePath("elsewhere/heading.txt"), "HeadingEdit1.txt"));
    ASSERT_TRUE(QFile::link(QDir(dir.path()).filePath("elsewhere/report.txt"), "TOD_Report.txt"));

    EXPECT_EQ(ValueFile("HeadingEdit1.txt").ReadLine(32767).valueOr({}), QStringLiteral("240"));
    ASSERT_TRUE(ValueFile("HeadingEdit1.txt").Write("300").ok());
    EXPECT_EQ(readBytes("elsewhere/heading.txt"), QByteArray("300"));
    EXPECT_EQ(nodeKindOf("HeadingEdit1.txt"), "link");

    ASSERT_TRUE(WriteReportBlock(ReportMode::AddToExisting, ReportBlock{}).ok());
    EXPECT_EQ(readBytes("elsewhere/report.txt").size(), 5 + 394);
    ASSERT_TRUE(WriteReportBlock(ReportMode::CreateOverwrite, ReportBlock{}).ok());
    EXPECT_EQ(readBytes("elsewhere/report.txt").size(), 394);
    EXPECT_EQ(nodeKindOf("TOD_Report.txt"), "link");
}

} // namespace
