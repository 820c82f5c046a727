#include "Report.h"
#include "Leftovers.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace varelo;
using namespace testing_support;

namespace {

ReportBlock workedExample(const QString& title)
{
    ReportBlock block;
    block.title = title;
    block.entries[Entry::Heading] = QStringLiteral("300");
    block.entries[Entry::WindDirection] = QStringLiteral("25");
    block.entries[Entry::WindSpeed] = QStringLiteral("10");
    block.entries[Entry::AirSpeed] = QStringLiteral("110");
    block.entries[Entry::StartAltitude] = QStringLiteral("20000");
    block.entries[Entry::TargetAltitude] = QStringLiteral("10000");
    block.entries[Entry::DescentRate] = QStringLiteral("1000");
    block.results[Result::MilesFromTarget] = QStringLiteral("25.42");
    block.results[Result::VerticalSpeed] = QStringLiteral("1000");
    block.results[Result::AltitudeToLose] = QStringLiteral("10000");
    block.results[Result::TimeOfDescent] = QStringLiteral("10.00");
    return block;
}

const QByteArray WorkedExampleBlock = "   Fix One\r\n"
                                      "\r\n"
                                      "Heading............ 300 Deg\r\n"
                                      "wind Direction..... 25 Deg\r\n"
                                      "Wind Speed......... 10 Kts\r\n"
                                      "IAS................ 110 Kts\r\n"
                                      "TOD................ 20000 Ft.\r\n"
                                      "Target Altitude.... 10000 Ft.\r\n"
                                      "Descent Rate....... 1000 Ft. Per Min.\r\n"
                                      "\r\n"
                                      "Calculations:\r\n"
                                      "Varelo...... 25.42 Miles From Target\r\n"
                                      "Rate of Descent.... 1000 Ft. Per Min.\r\n"
                                      "Altitude to Loose.. 10000 Ft.\r\n"
                                      "Time of Descent.... 10.00 Minutes\r\n"
                                      "---------------------------------------------------\r\n"
                                      "\r\n";

TEST(Report, CreateWritesOneBlockOverAnyOldContent)
{
    WorkingDirectory dir;
    writeBytes("TOD_Report.txt", "an old report that is longer than nothing");
    const Outcome<> outcome =
        WriteReportBlock(ReportMode::CreateOverwrite, workedExample("Fix One"));
    EXPECT_TRUE(outcome.ok());
    EXPECT_EQ(readBytes("TOD_Report.txt"), WorkedExampleBlock);
}

TEST(Report, AddingCreatesAMissingFileThenAppends)
{
    WorkingDirectory dir;
    ASSERT_TRUE(WriteReportBlock(ReportMode::AddToExisting, workedExample("Fix One")).ok());
    EXPECT_EQ(readBytes("TOD_Report.txt"), WorkedExampleBlock);
    ASSERT_TRUE(WriteReportBlock(ReportMode::AddToExisting, workedExample("Fix One")).ok());
    EXPECT_EQ(readBytes("TOD_Report.txt"), WorkedExampleBlock + WorkedExampleBlock);
}

TEST(Report, EmptyTextsLeaveLabelsAndUnits)
{
    WorkingDirectory dir;
    ASSERT_TRUE(WriteReportBlock(ReportMode::CreateOverwrite, ReportBlock{}).ok());
    const QByteArray bytes = readBytes("TOD_Report.txt");
    EXPECT_EQ(bytes.size(), 394);
    EXPECT_TRUE(bytes.startsWith("   \r\n\r\nHeading............  Deg\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nVarelo......  Miles From Target\r\n"));
}

TEST(Report, TextsAreWrittenAsTheyStand)
{
    WorkingDirectory dir;
    ReportBlock block = workedExample("Fix");
    block.entries[Entry::Heading] = QStringLiteral("007");
    block.results[Result::VerticalSpeed] = QStringLiteral("1.235E4");
    block.results[Result::MilesFromTarget] = QStringLiteral("25,42");
    ASSERT_TRUE(WriteReportBlock(ReportMode::CreateOverwrite, block).ok());
    const QByteArray bytes = readBytes("TOD_Report.txt");
    EXPECT_TRUE(bytes.contains("\r\nHeading............ 007 Deg\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nVarelo...... 25,42 Miles From Target\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nRate of Descent.... 1.235E4 Ft. Per Min.\r\n"));
}

// The worked example's block under another title, in the file's bytes.
QByteArray blockWithTitle(const QByteArray& titleBytes)
{
    return "   " + titleBytes + WorkedExampleBlock.mid(WorkedExampleBlock.indexOf("\r\n"));
}

const QByteArray Mark = "\xef\xbb\xbf";
const QByteArray Missing = MissingFile;

struct EncodingCase
{
    const char* name;
    QByteArray before; // the report's bytes before the save, or Missing
    ReportMode mode;
    const char* title; // UTF-8
    QByteArray after;
};

void PrintTo(const EncodingCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportEncoding : public testing::TestWithParam<EncodingCase>
{
protected:
    WorkingDirectory dir;
};

TEST_P(ReportEncoding, OneFileNeverMixesTwoEncodings)
{
    if (GetParam().before != Missing)
        writeBytes("TOD_Report.txt", GetParam().before);
    ASSERT_TRUE(
        WriteReportBlock(GetParam().mode, workedExample(QString::fromUtf8(GetParam().title))).ok());
    EXPECT_EQ(readBytes("TOD_Report.txt"), GetParam().after);
}

const QByteArray Greek = "\xce\x9a\xce\xbb\xce\xaf\xcf\x83\xce\xb7"; // UTF-8
const QByteArray Old1252 = blockWithTitle("Z\xfcrich");
const QByteArray OldUtf8 = Mark + blockWithTitle(Greek);

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportEncoding,
    testing::Values(
        EncodingCase{"CreateThatFits", Missing, ReportMode::CreateOverwrite, "Z\xc3\xbcrich",
                     Old1252},
        EncodingCase{"CreateThatNeedsUtf8", Old1252, ReportMode::CreateOverwrite, Greek, OldUtf8},
        EncodingCase{"AddToMissingIsACreate", Missing, ReportMode::AddToExisting, Greek, OldUtf8},
        EncodingCase{"AddToEmptyIsACreate", "", ReportMode::AddToExisting, Greek, OldUtf8},
        EncodingCase{"AddToUtf8", OldUtf8, ReportMode::AddToExisting, "Z\xc3\xbcrich",
                     OldUtf8 + blockWithTitle("Z\xc3\xbcrich")},
        EncodingCase{"AddGreekToUtf8", OldUtf8, ReportMode::AddToExisting, Greek,
                     OldUtf8 + blockWithTitle(Greek)},
        // Today's best fit: a base letter where there is one, else '?'.
        EncodingCase{"AddToWindows1252", Old1252, ReportMode::AddToExisting,
                     "Z\xc3\xbcrich \xc4\x80 \xe6\x97\xa5 \xce\xb1",
                     Old1252 + blockWithTitle("Z\xfcrich A ? ?")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Report, AFileThatCannotBeOpenedSaysWhyAndEachModeHasItsMessage)
{
    WorkingDirectory dir;
    QDir().mkdir("TOD_Report.txt");
    for (const ReportMode mode : {ReportMode::CreateOverwrite, ReportMode::AddToExisting}) {
        const Outcome<> written = WriteReportBlock(mode, ReportBlock{});
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.fault().kind, FailureKind::NotAFile);
        EXPECT_EQ(written.fault().fileName, QStringLiteral("TOD_Report.txt"));
        EXPECT_FALSE(written.fault().reason.isEmpty());
    }
    EXPECT_EQ(ReportFailureText(ReportMode::CreateOverwrite),
              QStringLiteral("Could Not Find Write.txt File"));
    EXPECT_EQ(ReportFailureText(ReportMode::AddToExisting),
              QStringLiteral("Could Not Find Write.txt"));
}

// Writing over the report itself where no temporary file can be made would leave it torn.
TEST(Report, ACreateInAFolderThatRefusesNewFilesKeepsTheOldReport)
{
    WorkingDirectory dir;
    writeBytes("TOD_Report.txt", "old");
    QFile::setPermissions("TOD_Report.txt", QFile::Permissions(0x6666));
    refuseNewFiles(dir.path());
    const auto saved = runUnprivileged(
        [] { return WriteReportBlock(ReportMode::CreateOverwrite, workedExample("Fix")).ok(); });
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7700));
    if (!saved)
        GTEST_SKIP() << "no unprivileged user to be refused new files";
    EXPECT_FALSE(*saved);
    EXPECT_EQ(readBytes("TOD_Report.txt"), QByteArray("old"));
}

// A block is added whole or not at all, and the error row learns the real reason: with room
// for part of the block, and with not even room for the folder's lock.
TEST(Report, AnAddOnAFullDiskLeavesTheReportAsItWas)
{
    for (const qsizetype limit : {WorkedExampleBlock.size() + 200, qsizetype(10)}) {
        WorkingDirectory dir;
        writeBytes("TOD_Report.txt", WorkedExampleBlock);
        EXPECT_TRUE(runWithFileSizeLimit(limit, [] {
            const Outcome<> outcome =
                WriteReportBlock(ReportMode::AddToExisting, workedExample("Fix Two"));
            return !outcome.ok() && outcome.fault().reason == QStringLiteral("File too large");
        })) << limit;
        EXPECT_EQ(readBytes("TOD_Report.txt"), WorkedExampleBlock) << limit;
        EXPECT_FALSE(QFile::exists("Varelo.lock"));
    }
}

TEST(Report, AFullDiskDuringCreateKeepsTheOldReport)
{
    WorkingDirectory dir;
    writeBytes("TOD_Report.txt", "old");
    EXPECT_FALSE(runWithFileSizeLimit(200, [] {
        return WriteReportBlock(ReportMode::CreateOverwrite, workedExample("Fix")).ok();
    }));
    EXPECT_EQ(readBytes("TOD_Report.txt"), QByteArray("old"));
}

// A report whose first bytes cannot be read has no known encoding: a block in the wrong one would
// leave a file of two, so nothing is added, and the error field says why.
TEST(Report, AnAddToAReportThatCannotBeReadWritesNothingAndSaysWhy)
{
    WorkingDirectory dir;
    writeBytes("TOD_Report.txt", OldUtf8);
    QFile::setPermissions("TOD_Report.txt", QFile::WriteOwner | QFile::WriteGroup |
                                                QFile::WriteOther); // 0222: written, never read
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
    const auto refused = runUnprivileged([] {
        const Outcome<> outcome =
            WriteReportBlock(ReportMode::AddToExisting, workedExample("Z\u00fcrich"));
        return !outcome.ok() && outcome.fault().kind == FailureKind::UnknownEncoding &&
               outcome.fault().fileName == QStringLiteral("TOD_Report.txt") &&
               outcome.fault().reason ==
                   QStringLiteral("Permission denied, so its encoding is unknown");
    });
    QFile::setPermissions("TOD_Report.txt", QFile::ReadOwner | QFile::WriteOwner);
    if (!refused)
        GTEST_SKIP() << "no unprivileged user to be refused the report";
    EXPECT_TRUE(*refused);
    EXPECT_EQ(readBytes("TOD_Report.txt"), OldUtf8);
}

// kill -9 at any moment of adding a block too big for one page of the system's cache: the report
// holds whole blocks only, and what the killed saves left beside it goes at the next start. The
// child says when each add is done, so that the kill can fall anywhere in the next one.
TEST(Report, ABigAddKilledAtAnyMomentLeavesWholeBlocksOnly)
{
    WorkingDirectory dir;
    const ReportBlock big = workedExample(QString(263 * 1024, QLatin1Char('T')));
    ASSERT_TRUE(WriteReportBlock(ReportMode::CreateOverwrite, big).ok());
    const QByteArray one = readBytes("TOD_Report.txt");
    std::mt19937 random(21);
    // Each round waits for one whole add (synced to disk) before it kills the next one at a
    // random moment, so a hundred rounds hit every stage of an add many times over.
    for (int round = 0; round < 100; ++round) {
        writeBytes("TOD_Report.txt", one);
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t child = fork();
        if (child == 0) {
            for (;;) {
                static_cast<void>(WriteReportBlock(ReportMode::AddToExisting, big));
                if (write(done[1], "d", 1) != 1)
                    _exit(1);
            }
        }
        close(done[1]);
        char said = 0;
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(read(done[0], &said, 1), 1) << "round " << round;
        const auto oneAdd = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start);
        usleep(std::uniform_int_distribution<useconds_t>(0, useconds_t(oneAdd.count()))(random));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(done[0]);
        const QByteArray after = readBytes("TOD_Report.txt");
        ASSERT_EQ(after.size() % one.size(), 0) << "round " << round;
        ASSERT_EQ(after, one.repeated(after.size() / one.size())) << "round " << round;
        RemoveSaveLeftovers();
        // The lock a killed save held stays until the next save takes it over.
        QStringList left = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        left.removeOne("Varelo.lock");
        ASSERT_EQ(left, QStringList{"TOD_Report.txt"}) << "round " << round;
    }
}

// The report's name and the failure texts are users' and peers' interface: written out here,
// never taken from the code under test.
TEST(Report, TheFileNameIsFixed)
{
    EXPECT_STREQ(ReportFileName, "TOD_Report.txt");
}

TEST(Report, SummaryLinesOfTheSaveWindow)
{
    const auto lines = SummaryLines(workedExample("Fix One"));
    const char* const expected[SummaryLineCount] = {
        "Heading......................... 300 Deg",
        "Wind Direction................ 25 Deg",
        "Wind Speed.................... 10 Kts",
        "IAS................................ 110 Kts",
        "TOD............................... 20000 Ft.",
        "Target Altitude................. 10000 Ft.",
        "Descent Rate.................... 1000 Ft. Per Min.",
        "Varelo........  25.42  Miles From Target",
        "Rate of Descent................. 1000 Ft. Per Min.",
        "Altitude to Loose............... 10000 Ft.",
        "Time of Descent................ 10.00 Minutes",
    };
    for (std::size_t i = 0; i < SummaryLineCount; ++i)
        EXPECT_EQ(lines[i], QLatin1String(expected[i])) << i;
}

TEST(Report, TheDescentRateSummaryRepeatsTheVerticalSpeedResult)
{
    ReportBlock block = workedExample("Fix");
    block.entries[Entry::DescentRate] = QStringLiteral("900");
    const auto lines = SummaryLines(block);
    EXPECT_EQ(lines[6], QStringLiteral("Descent Rate.................... 1000 Ft. Per Min."));
    const auto empty = SummaryLines(ReportBlock{});
    EXPECT_EQ(empty[7], QStringLiteral("Varelo........    Miles From Target"));
}

} // namespace
