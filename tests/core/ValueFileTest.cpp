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

struct LineCase
{
    const char* name;
    QByteArray bytes;
    qsizetype maxChars;
    bool whole;       // else the line goes on past the bound
    const char* text; // UTF-8, as far as the bound
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class ValueFileReadLine : public testing::TestWithParam<LineCase>
{
protected:
    WorkingDirectory dir;
};

TEST_P(ValueFileReadLine, TakesTheWholeFirstLineUpToTheBound)
{
    const LineCase& c = GetParam();
    writeBytes("Entry.txt", c.bytes);
    const Outcome<QString> line = ValueFile("Entry.txt").ReadLine(c.maxChars);
    if (c.whole) {
        ASSERT_TRUE(line.ok()) << line.fault().reason.toStdString();
        EXPECT_EQ(*line, QString::fromUtf8(c.text));
    } else {
        ASSERT_FALSE(line.ok());
        EXPECT_EQ(line.fault().kind, FailureKind::TooLong);
        EXPECT_EQ(line.fault().fileName, QStringLiteral("Entry.txt"));
        EXPECT_FALSE(line.fault().reason.isEmpty());
    }
    // A read with the limit of the old readers keeps the line as far as the bound.
    EXPECT_EQ(ValueFile("Entry.txt").Read(int(c.maxChars) + 1), QString::fromUtf8(c.text));
}

constexpr bool Whole = true;
constexpr bool TooLong = false;

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ValueFileReadLine,
    testing::Values(LineCase{"Whole", QByteArray("100000.25\r\nnext"), 32767, Whole, "100000.25"},
                    LineCase{"ExactlyTheBound", QByteArray("12345\r\n"), 5, Whole, "12345"},
                    LineCase{"OneOverTheBound", QByteArray("123456"), 5, TooLong, "12345"},
                    LineCase{"CrDoesNotCount", QByteArray("1\r2\r3\r4\r5\r\n"), 5, Whole, "12345"},
                    LineCase{"OnlyTheFirstLineCounts",
                             QByteArray("123\r\n") + QByteArray(100000, 'x'), 5, Whole, "123"},
                    LineCase{"ZeroByteEndsIt",
                             QByteArray("12\0"
                                        "34567890",
                                        10),
                             5, Whole, "12"},
                    LineCase{"Empty", QByteArray(), 5, Whole, ""},
                    LineCase{"Utf8CountsCharacters",
                             QByteArray("\xef\xbb\xbf\xce\xb1\xce\xb2\xce\xb3\xce\xb4\xce\xb5"), 5,
                             Whole, "\xce\xb1\xce\xb2\xce\xb3\xce\xb4\xce\xb5"},
                    LineCase{
                        "Utf8OneOver",
                        QByteArray("\xef\xbb\xbf\xce\xb1\xce\xb2\xce\xb3\xce\xb4\xce\xb5\xce\xb6"),
                        5, TooLong, "\xce\xb1\xce\xb2\xce\xb3\xce\xb4\xce\xb5"},
                    // A character beyond the 16-bit range counts two, as a text field counts it.
                    LineCase{"PairAtTheBoundIsNotCut",
                             QByteArray("\xef\xbb\xbf"
                                        "abcd\xf0\x9f\x98\x80"),
                             5, TooLong, "abcd"},
                    LineCase{"PairWithinTheBound",
                             QByteArray("\xef\xbb\xbf"
                                        "abc\xf0\x9f\x98\x80"),
                             5, Whole, "abc\xf0\x9f\x98\x80"},
                    LineCase{"MarkAlone", QByteArray("\xef\xbb\xbf"), 5, Whole, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValueFileReadLine, MissingAndUnreadableAreTold)
{
    WorkingDirectory dir;
    const Outcome<QString> missing = ValueFile("Missing.txt").ReadLine(10);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.fault().kind, FailureKind::Missing);
    writeBytes("Closed.txt", "240");
    QFile::setPermissions("Closed.txt", QFile::Permissions());
    const auto unreadable = runUnprivileged([] {
        const Outcome<QString> line = ValueFile("Closed.txt").ReadLine(10);
        return !line && line.fault().kind == FailureKind::System && !line.fault().reason.isEmpty();
    });
    if (!unreadable)
        GTEST_SKIP() << "no unprivileged user to be refused the file";
    EXPECT_TRUE(*unreadable);
}

// The kernel's count of bytes this process has read.
qint64 bytesReadSoFar()
{
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    }
    return -1;
}

TEST(ValueFileReadLine, AHugeFirstLineIsReadOnlyAsFarAsTheBound)
{
    WorkingDirectory dir;
    writeBytes("HeadingEdit1.txt", QByteArray(20 * 1024 * 1024, '7'));
    const qint64 before = bytesReadSoFar();
    if (before < 0)
        GTEST_SKIP() << "no /proc/self/io to count the bytes read";
    const Outcome<QString> line = ValueFile("HeadingEdit1.txt").ReadLine(32767);
    const qint64 read = bytesReadSoFar() - before;
    ASSERT_FALSE(line.ok());
    EXPECT_EQ(line.fault().kind, FailureKind::TooLong);
    EXPECT_LT(read, 256 * 1024);
    EXPECT_EQ(ValueFile("HeadingEdit1.txt").Read(32768).size(), 32767);
}

struct EncodingCase
{
    const char* name;
    const char* text; // UTF-8
    QByteArray bytes;
    int limit;
    const char* readBack; // UTF-8
};

void PrintTo(const EncodingCase& c, std::ostream* os)
{
    *os << c.name;
}

class ValueFileEncoding : public testing::TestWithParam<EncodingCase>
{
protected:
    WorkingDirectory dir;
};

TEST_P(ValueFileEncoding, WritesTheBytesAndReadsTheTextBack)
{
    ASSERT_TRUE(ValueFile("Heading.txt").Write(QString::fromUtf8(GetParam().text)).ok());
    EXPECT_EQ(readBytes("Heading.txt"), GetParam().bytes);
    EXPECT_EQ(ValueFile("Heading.txt").Read(GetParam().limit),
              QString::fromUtf8(GetParam().readBack));
}

#define MARK "\xef\xbb\xbf"

// Text that Windows-1252 holds keeps its bytes; other text is UTF-8 behind the mark, read back
// with the limit counted in characters.
INSTANTIATE_TEST_SUITE_P(
    Texts, ValueFileEncoding,
    testing::Values(
        EncodingCase{"Ascii", "Descent Heading:", "Descent Heading:", 25, "Descent Heading:"},
        EncodingCase{"WesternAccents", "Cap \xc3\xa0 l'\xc3\xa9t\xc3\xa9 \xe2\x82\xac",
                     "Cap \xe0 l'\xe9t\xe9 \x80", 25,
                     "Cap \xc3\xa0 l'\xc3\xa9t\xc3\xa9 \xe2\x82\xac"},
        EncodingCase{"Greek", "\xce\x9a\xce\xbb\xce\xaf\xcf\x83\xce\xb7:",
                     MARK "\xce\x9a\xce\xbb\xce\xaf\xcf\x83\xce\xb7:", 25,
                     "\xce\x9a\xce\xbb\xce\xaf\xcf\x83\xce\xb7:"},
        EncodingCase{"Cyrillic", "\xd0\x9a\xd1\x83\xd1\x80\xd1\x81:",
                     MARK "\xd0\x9a\xd1\x83\xd1\x80\xd1\x81:", 25,
                     "\xd0\x9a\xd1\x83\xd1\x80\xd1\x81:"},
        EncodingCase{"Japanese", "\xe9\x99\x8d\xe4\xb8\x8b\xe9\x96\x8b\xe5\xa7\x8b",
                     MARK "\xe9\x99\x8d\xe4\xb8\x8b\xe9\x96\x8b\xe5\xa7\x8b", 25,
                     "\xe9\x99\x8d\xe4\xb8\x8b\xe9\x96\x8b\xe5\xa7\x8b"},
        // One Greek letter among Latin ones takes the whole file to UTF-8, accents included.
        EncodingCase{"MixedGoesWhole", "Kurs \xc3\xbc \xce\xb1", MARK "Kurs \xc3\xbc \xce\xb1", 25,
                     "Kurs \xc3\xbc \xce\xb1"},
        EncodingCase{"NoBaseLetterGuess", "\xc4\x81", MARK "\xc4\x81", 25, "\xc4\x81"},
        // Limit 6 keeps five characters, however many bytes each takes.
        EncodingCase{"MultiByteAtTheCut", "\xce\xb1\xce\xb2\xce\xb3\xce\xb4\xce\xb5\xce\xb6",
                     MARK "\xce\xb1\xce\xb2\xce\xb3\xce\xb4\xce\xb5\xce\xb6", 6,
                     "\xce\xb1\xce\xb2\xce\xb3\xce\xb4\xce\xb5"},
        EncodingCase{"PairAtTheCut", "abcd\xf0\x9f\x98\x80", MARK "abcd\xf0\x9f\x98\x80", 6,
                     "abcd"},
        // Windows-1252 bytes that would begin like the mark would read back as UTF-8.
        EncodingCase{"LooksLikeTheMark", "\xc3\xaf\xc2\xbb\xc2\xbfx",
                     MARK "\xc3\xaf\xc2\xbb\xc2\xbfx", 25, "\xc3\xaf\xc2\xbb\xc2\xbfx"},
        EncodingCase{"LineBreak", "\xce\xb1\n\xce\xb2", MARK "\xce\xb1\r\n\xce\xb2", 25,
                     "\xce\xb1"}),
    [](const auto& info) { return std::string(info.param.name); });

#undef MARK

TEST(ValueFileWrite, WritesExactlyTheValueBytes)
{
    WorkingDirectory dir;
    writeBytes("Value.txt", "a much longer old value");
    ASSERT_TRUE(ValueFile("Value.txt").Write(QStringLiteral("Caf\u00e9 \u0178\nx")).ok());
    EXPECT_EQ(readBytes("Value.txt"), QByteArray("Caf\xe9 \x9f\r\nx"));

    ASSERT_TRUE(ValueFile("Value.txt").Write(QString()).ok());
    EXPECT_EQ(readBytes("Value.txt"), QByteArray());
    EXPECT_EQ(ValueFile("Value.txt").Read(6), QString());
}

TEST(ValueFileWrite, ADirectoryOfThatNameRefusesTheWrite)
{
    WorkingDirectory dir;
    QDir().mkdir("Title.txt");
    EXPECT_FALSE(ValueFile("Title.txt").Write(QStringLiteral("x")).ok());
    EXPECT_TRUE(QFileInfo("Title.txt").isDir());
}

TEST(ValueFileWrite, AReadOnlyFileIsRefusedAndKept)
{
    WorkingDirectory dir;
    writeBytes("Title.txt", "old");
    QFile::setPermissions("Title.txt", QFile::ReadOwner | QFile::ReadOther | QFile::ReadGroup);
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
    const auto written = runUnprivileged([] { return ValueFile("Title.txt").Write("new").ok(); });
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
    refuseNewFiles("locked");
    const auto written =
        runUnprivileged([] { return ValueFile("locked/New.txt").Write("x").ok(); });
    if (!written)
        GTEST_SKIP() << "no unprivileged user to prove the refusal";
    EXPECT_FALSE(*written);
    EXPECT_FALSE(QFile::exists("locked/New.txt"));
}

// Where no temporary file can be made, writing over the file itself could leave it half written.
TEST(ValueFileWrite, AFolderThatRefusesNewFilesKeepsItsWritableFiles)
{
    WorkingDirectory dir;
    QDir().mkdir("locked");
    writeBytes("locked/VareloEdit5.txt", "20000");
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
    QFile::setPermissions("locked/VareloEdit5.txt", QFile::Permissions(0x6666));
    refuseNewFiles("locked");
    const auto written =
        runUnprivileged([] { return ValueFile("locked/VareloEdit5.txt").Write("30000").ok(); });
    if (!written)
        GTEST_SKIP() << "no unprivileged user to prove the refusal";
    EXPECT_FALSE(*written);
    EXPECT_EQ(readBytes("locked/VareloEdit5.txt"), QByteArray("20000"));
}

TEST(ValueFileWrite, AFullDiskIsAFailureAndKeepsTheOldValue)
{
    WorkingDirectory dir;
    writeBytes("Title.txt", "old value");
    const bool written = runWithFileSizeLimit(
        100, [] { return ValueFile("Title.txt").Write(QString(1000, QLatin1Char('x'))).ok(); });
    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes("Title.txt"), QByteArray("old value"));
}

TEST(WriteTextFile, AppendCreatesThenAddsAtTheEnd)
{
    WorkingDirectory dir;
    for (const char* piece : {"one\n", "two\n"})
        ASSERT_TRUE(WriteTextFile("Log.txt", QString::fromLatin1(piece), WriteMode::Append).ok());
    EXPECT_EQ(readBytes("Log.txt"), QByteArray("one\r\ntwo\r\n"));
}

TEST(WriteTextFile, AFullDiskDuringAppendIsReportedWithItsReason)
{
    WorkingDirectory dir;
    writeBytes("Log.txt", "old\r\n");
    const bool closedWithReason = runWithFileSizeLimit(50, [] {
        const Outcome<> outcome =
            WriteTextFile("Log.txt", QString(200, QLatin1Char('x')), WriteMode::Append);
        return !outcome.ok() && outcome.fault().reason == QStringLiteral("File too large") &&
               outcome.fault().kind == FailureKind::NoRoom && outcome.fault().fileName == "Log.txt";
    });
    EXPECT_TRUE(closedWithReason);
    EXPECT_EQ(readBytes("Log.txt"), QByteArray("old\r\n"));
}

TEST(WriteTextFile, AFailedOpenSaysWhy)
{
    WorkingDirectory dir;
    QDir().mkdir("Log.txt");
    for (auto mode : {WriteMode::Replace, WriteMode::Append}) {
        const Outcome<> outcome = WriteTextFile("Log.txt", "ignored", mode);
        EXPECT_FALSE(outcome.ok());
        EXPECT_FALSE(outcome.fault().reason.isEmpty());
        EXPECT_EQ(outcome.fault().kind, FailureKind::NotAFile);
    }
}

} // namespace
