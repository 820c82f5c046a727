#include "Report.h"
#include "TestSupport.h"
#include "ValueFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace varelo;
using namespace testing_support;

namespace {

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
        return ValueFile("Title.txt").ReadLine(32767).Result == LineRead::Outcome::Missing &&
               ValueFile("Title.txt").Read(40).isEmpty();
    }));
    expectUnchanged("Title.txt");
}

TEST_P(NotAFile, AValueWriteFailsAndLeavesIt)
{
    if (!place("HeadingEdit1.txt"))
        GTEST_SKIP() << "cannot make a " << GetParam().kindName << " here";
    EXPECT_TRUE(
        runWithoutHanging([] { return !ValueFile("HeadingEdit1.txt").Write("240").Saved; }));
    expectUnchanged("HeadingEdit1.txt");
}

TEST_P(NotAFile, TheReportIsNotWrittenIntoIt)
{
    if (!place("TOD_Report.txt"))
        GTEST_SKIP() << "cannot make a " << GetParam().kindName << " here";
    for (const ReportMode mode : {ReportMode::CreateOverwrite, ReportMode::AddToExisting}) {
        EXPECT_TRUE(runWithoutHanging([mode] {
            const ReportOutcome outcome = WriteReportBlock(mode, ReportBlock{});
            return !outcome.Saved && outcome.Reason == QStringLiteral("Not a regular file");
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

    EXPECT_EQ(ValueFile("HeadingEdit1.txt").ReadLine(32767).Text, QStringLiteral("240"));
    ASSERT_TRUE(ValueFile("HeadingEdit1.txt").Write("300").Saved);
    EXPECT_EQ(readBytes("elsewhere/heading.txt"), QByteArray("300"));
    EXPECT_EQ(nodeKindOf("HeadingEdit1.txt"), "link");

    ASSERT_TRUE(WriteReportBlock(ReportMode::AddToExisting, ReportBlock{}).Saved);
    EXPECT_EQ(readBytes("elsewhere/report.txt").size(), 5 + 394);
    ASSERT_TRUE(WriteReportBlock(ReportMode::CreateOverwrite, ReportBlock{}).Saved);
    EXPECT_EQ(readBytes("elsewhere/report.txt").size(), 394);
    EXPECT_EQ(nodeKindOf("TOD_Report.txt"), "link");
}

} // namespace
