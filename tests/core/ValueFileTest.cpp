#include "ValueFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace varelo;
using namespace testing_support;

namespace {

struct ReadCase
{
    const char* name;
    QByteArray bytes;
    int limit;
    const char* expected;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ValueFileRead : public testing::TestWithParam<ReadCase>
{
protected:
    WorkingDirectory dir;
};

TEST_P(ValueFileRead, TakesTheFirstLineUpToTheLimit)
{
    writeBytes("Value.txt", GetParam().bytes);
    EXPECT_EQ(ValueFile("Value.txt").Read(GetParam().limit),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ValueFileRead,
    testing::Values(
        ReadCase{"CrLf", QByteArray("250\r\n999"), 6, "250"},
        ReadCase{"LoneCrInside", QByteArray("2\r50"), 6, "250"},
        ReadCase{"CtrlZEndsTheData",
                 QByteArray("25\x1a"
                            "0",
                            4),
                 6, "25"},
        ReadCase{"ZeroByteEndsTheValue",
                 QByteArray("12\0"
                            "34",
                            5),
                 6, "12"},
        ReadCase{"LimitSixKeepsFive", QByteArray("12000.5"), 6, "12000"},
        ReadCase{"FiveFitLimitSix", QByteArray("10000"), 6, "10000"},
        ReadCase{"Limit25", QByteArray(30, 'a'), 25, "aaaaaaaaaaaaaaaaaaaaaaaa"},
        ReadCase{"Limit40", QByteArray(45, 'b'), 40, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"},
        ReadCase{"Limit50", QByteArray(45, 'c'), 50,
                 "ccccccccccccccccccccccccccccccccccccccccccccc"},
        ReadCase{"CrDoesNotCountTowardsTheLimit", QByteArray("1\r\r2345"), 6, "12345"},
        ReadCase{"BlanksKept", QByteArray("  Title  \r\n"), 25, "  Title  "},
        ReadCase{"EmptyFirstLine", QByteArray("\r\nSecond"), 25, ""},
        ReadCase{"Empty", QByteArray(), 25, ""},
        ReadCase{"Windows1252", QByteArray("Caf\xe9 \x80"), 25, "Caf\xc3\xa9 \xe2\x82\xac"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValueFileReadFailure, MissingFileOrDirectoryReadsEmpty)
{
    WorkingDirectory dir;
    EXPECT_EQ(ValueFile("Missing.txt").Read(25), QString());
    QDir().mkdir("Folder.txt");
    EXPECT_EQ(ValueFile("Folder.txt").Read(25), QString());
}

TEST(ValueFileRead, WithoutLimitReadsTheWholeFirstLine)
{
    WorkingDirectory dir;
    writeBytes("Entry.txt", "100000.25\r\nnext");
    EXPECT_EQ(ValueFile("Entry.txt").Read(), QStringLiteral("100000.25"));
}

TEST(ValueFileWrite, WritesExactlyTheValueBytes)
{
    WorkingDirectory dir;
    writeBytes("Value.txt", "a much longer old value");
    ASSERT_TRUE(ValueFile("Value.txt").Write(QStringLiteral("Caf\u00e9 \u0101\nx")));
    EXPECT_EQ(readBytes("Value.txt"), QByteArray("Caf\xe9 a\r\nx"));

    ASSERT_TRUE(ValueFile("Value.txt").Write(QString()));
    EXPECT_EQ(readBytes("Value.txt"), QByteArray());
    EXPECT_EQ(ValueFile("Value.txt").Read(6), QString());
}

TEST(ValueFileWrite, ADirectoryOfThatNameRefusesTheWrite)
{
    WorkingDirectory dir;
    QDir().mkdir("Title.txt");
    EXPECT_FALSE(ValueFile("Title.txt").Write(QStringLiteral("x")));
    EXPECT_TRUE(QFileInfo("Title.txt").isDir());
}

TEST(ValueFileWrite, AReadOnlyFileIsRefusedAndKept)
{
    WorkingDirectory dir;
    writeBytes("Title.txt", "old");
    QFile::setPermissions("Title.txt", QFile::ReadOwner | QFile::ReadOther | QFile::ReadGroup);
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
    const auto written = runUnprivileged([] { return ValueFile("Title.txt").Write("new"); });
    if (!written)
        GTEST_SKIP() << "no unprivileged user to prove read-only refusal";
    EXPECT_FALSE(*written);
    EXPECT_EQ(readBytes("Title.txt"), QByteArray("old"));
}

TEST(ValueFileWrite, AFolderThatRefusesNewFilesFailsTheWrite)
{
    WorkingDirectory dir;
    QDir().mkdir("locked");
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
    QFile::setPermissions("locked", QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                        QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    const auto written = runUnprivileged([] { return ValueFile("locked/New.txt").Write("x"); });
    if (!written)
        GTEST_SKIP() << "no unprivileged user to prove the refusal";
    EXPECT_FALSE(*written);
    EXPECT_FALSE(QFile::exists("locked/New.txt"));
}

TEST(ValueFileWrite, AFullDiskIsAFailureAndKeepsTheOldValue)
{
    WorkingDirectory dir;
    writeBytes("Title.txt", "old value");
    const bool written = runWithFileSizeLimit(
        100, [] { return ValueFile("Title.txt").Write(QString(1000, QLatin1Char('x'))); });
    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes("Title.txt"), QByteArray("old value"));
}

TEST(TextOutFile, AppendCreatesThenAddsAtTheEnd)
{
    WorkingDirectory dir;
    for (const char* piece : {"one\n", "two\n"}) {
        TextOutFile file = TextOutFile::Open("Log.txt", TextOutFile::Mode::Append);
        ASSERT_FALSE(file.Failed());
        file.Write(QString::fromLatin1(piece));
        ASSERT_TRUE(file.Close());
    }
    EXPECT_EQ(readBytes("Log.txt"), QByteArray("one\r\ntwo\r\n"));
}

TEST(TextOutFile, AFullDiskDuringAppendIsReported)
{
    WorkingDirectory dir;
    writeBytes("Log.txt", "old\r\n");
    const bool closed = runWithFileSizeLimit(50, [] {
        TextOutFile file = TextOutFile::Open("Log.txt", TextOutFile::Mode::Append);
        file.Write(QString(200, QLatin1Char('x')));
        return file.Close();
    });
    EXPECT_FALSE(closed);
    EXPECT_TRUE(readBytes("Log.txt").startsWith("old\r\n"));
}

TEST(TextOutFile, AFailedOpenSaysWhy)
{
    WorkingDirectory dir;
    QDir().mkdir("Log.txt");
    for (auto mode : {TextOutFile::Mode::Replace, TextOutFile::Mode::Append}) {
        TextOutFile file = TextOutFile::Open("Log.txt", mode);
        EXPECT_TRUE(file.Failed());
        EXPECT_FALSE(file.ErrorString().isEmpty());
        file.Write("ignored");
        EXPECT_FALSE(file.Close());
    }
}

} // namespace
