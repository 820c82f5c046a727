#include "KeptTexts.h"
#include "TestSupport.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace varelo;
using namespace testing_support;

namespace {

class KeptTexts : public testing::Test
{
protected:
    WorkingDirectory dir;
};

// Each window reads a caption file up to its own limit; the calculator does not read the
// captions only the Setup window shows.
TEST_F(KeptTexts, EachReaderReadsWithItsOwnLimits)
{
    writeBytes("Title.txt", QByteArray(60, 'T'));
    writeBytes("MilesFromTarget.txt", QByteArray(60, 'M') + "\r\nsecond line");
    writeBytes("Errors.txt", "Fehler:");
    const Captions calculator = LoadCaptions(CaptionReader::Calculator);
    const Captions setup = LoadCaptions(CaptionReader::Setup);
    EXPECT_EQ(calculator[Caption::Title], QString(39, QLatin1Char('T')));
    EXPECT_EQ(setup[Caption::Title], QString(49, QLatin1Char('T')));
    EXPECT_EQ(calculator[Caption::MilesUnit], QString(44, QLatin1Char('M')));
    EXPECT_EQ(setup[Caption::MilesUnit], QString(44, QLatin1Char('M')));
    EXPECT_EQ(calculator[Caption::Errors], QString());
    EXPECT_EQ(setup[Caption::Errors], QStringLiteral("Fehler:"));
    EXPECT_EQ(setup[Caption::Heading], QString()); // no file
}

// A failure names the first file that was not written and why; the files after it are written.
TEST_F(KeptTexts, WritingCaptionsGoesOnAfterAFailureAndNamesTheFirst)
{
    QDir().mkdir(QStringLiteral("HitEnterAgainLabel.txt"));
    QDir().mkdir(QStringLiteral("RestoreAllLabels.txt"));
    Captions captions;
    for (const LabelEntry& entry : LabelSet)
        captions[entry.caption] = QString::fromLatin1(entry.DefaultText);
    const Outcome<> written = WriteCaptions(captions);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.fault().kind, FailureKind::NotAFile);
    EXPECT_EQ(written.fault().fileName, QStringLiteral("HitEnterAgainLabel.txt"));
    EXPECT_FALSE(written.fault().reason.isEmpty());
    EXPECT_EQ(readBytes("WriteButtonChangeLabels.txt"), QByteArray("Write Label Changes to Disk"));

    QDir().rmdir(QStringLiteral("HitEnterAgainLabel.txt"));
    QDir().rmdir(QStringLiteral("RestoreAllLabels.txt"));
    EXPECT_TRUE(WriteCaptions(captions).ok());
    EXPECT_EQ(readBytes("RestoreAllLabels.txt"), QByteArray("Restore Labels to Default"));
}

// An entry comes back whole or not at all; the first that does not says why it may not be saved
// over.
TEST_F(KeptTexts, EntriesComeBackWholeOrNotAtAll)
{
    writeBytes("HeadingEdit1.txt", "300\r\n");
    writeBytes("WindDirectionEdit2.txt", QByteArray(11, '2'));
    writeBytes("IASEdit4.txt", QByteArray(12, '4'));
    const LoadedEntries loaded = LoadEntries(10);
    EntryTexts expected;
    expected[Entry::Heading] = QStringLiteral("300");
    EXPECT_EQ(loaded.texts, expected);
    ASSERT_FALSE(loaded.whole);
    EXPECT_EQ(loaded.whole.fault().kind, FailureKind::TooLong);
    EXPECT_EQ(loaded.whole.fault().fileName, QStringLiteral("WindDirectionEdit2.txt"));
    EXPECT_EQ(loaded.whole.fault().reason,
              QStringLiteral("its first line holds more than 10 characters"));
    EXPECT_TRUE(LoadEntries(12).whole.ok());
}

// Each entry is kept in a file of its own, under the names users' folders have always held.
TEST_F(KeptTexts, EachEntryComesFromItsOwnFile)
{
    const char* files[] = {"HeadingEdit1.txt",    "WindDirectionEdit2.txt", "WindSpeedEdit3.txt",
                           "IASEdit4.txt",        "VareloEdit5.txt",        "TargetEdit6.txt",
                           "DescentRateEdit7.txt"};
    for (std::size_t i = 0; i < std::size(files); ++i)
        writeBytes(QLatin1String(files[i]), WorkedExampleEntries[qsizetype(i)].toLatin1());
    const LoadedEntries loaded = LoadEntries(EntryMaxChars);
    EXPECT_TRUE(loaded.whole.ok());
    EXPECT_EQ(InputsOf(ReadEntries(loaded.texts, Dot)), WorkedExample);
}

TEST_F(KeptTexts, EntriesAreSkippedWhenAskedAndResultsAlwaysWritten)
{
    writeBytes("HeadingEdit1.txt", "kept");
    EntryTexts entries;
    for (const EntryRow& row : EntryRows)
        entries[row.entry] = WorkedExampleEntries[qsizetype(row.entry)];
    const ResultTexts results = ResultTextsOf(ComputeDescent(WorkedExample), Dot);
    EXPECT_TRUE(SaveEntriesAndResults(entries, results, false).ok());
    EXPECT_EQ(readBytes("HeadingEdit1.txt"), QByteArray("kept"));
    EXPECT_EQ(readBytes("TimeOfDescentLabel32.txt"), QByteArray("10.00"));

    QDir().mkdir(QStringLiteral("IASEdit4.txt"));
    QDir().mkdir(QStringLiteral("AltToLoseLabel24.txt"));
    const Outcome<> written = SaveEntriesAndResults(entries, results, true);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.fault().fileName, QStringLiteral("IASEdit4.txt"));
    EXPECT_EQ(readBytes("HeadingEdit1.txt"), QByteArray("300"));
    EXPECT_EQ(readBytes("DescentRateEdit7.txt"), QByteArray("1000"));
    EXPECT_EQ(readBytes("WhenToStartLabel17.txt"), QByteArray("25.42"));
    EXPECT_EQ(readBytes("RateOfDescentLabel18.txt"), QByteArray("1000"));
}

// Read by Setup and written back unchanged, every caption the calculator reads in full keeps all
// its characters.
TEST_F(KeptTexts, CaptionsReadBySetupAndWrittenBackKeepTheirLength)
{
    for (const LabelEntry& e : LabelSet) {
        const int longest = std::max(e.MainLimit, e.SetupLimit) - 1;
        writeBytes(QLatin1String(e.FileName), QByteArray(longest, 'x'));
    }
    ASSERT_TRUE(WriteCaptions(LoadCaptions(CaptionReader::Setup)).ok());
    for (const LabelEntry& e : LabelSet) {
        const int longest = std::max(e.MainLimit, e.SetupLimit) - 1;
        EXPECT_EQ(readBytes(QLatin1String(e.FileName)), QByteArray(longest, 'x')) << e.FileName;
    }
}

// A choice kept as "1" or "0" in a file of its own, with the state a missing or odd file means.
struct KeptChoice
{
    const char* fileName;
    bool (*load)();
    Outcome<> (*save)(bool);
    bool byDefault; // with no file, or one that holds anything but "0" or "1"
};

const KeptChoice StayOnTopChoice{"StayOnTop.txt", LoadStayOnTop, SaveStayOnTop, true};
const KeptChoice PauseChoice{"PauseAtTopOfDescent.txt", LoadPauseAtTopOfDescent,
                             SavePauseAtTopOfDescent, false};

struct KeptChoiceCase
{
    const char* name;
    const KeptChoice* choice;
    const char* fileBytes; // nullptr: no file
    bool on;
};

class KeptChoices : public testing::TestWithParam<KeptChoiceCase>
{
protected:
    WorkingDirectory dir;
};

TEST_P(KeptChoices, OnlyTheDigitAwayFromTheDefaultChangesIt)
{
    if (GetParam().fileBytes)
        writeBytes(GetParam().choice->fileName, GetParam().fileBytes);
    EXPECT_EQ(GetParam().choice->load(), GetParam().on);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, KeptChoices, testing::Values(
    KeptChoiceCase{"StayOnTopNoFile",      &StayOnTopChoice, nullptr,  true},
    KeptChoiceCase{"StayOnTopOne",         &StayOnTopChoice, "1",      true},
    KeptChoiceCase{"StayOnTopZero",        &StayOnTopChoice, "0",      false},
    KeptChoiceCase{"StayOnTopZeroCrLf",    &StayOnTopChoice, "0\r\n",  false},
    KeptChoiceCase{"StayOnTopZeroAndMore", &StayOnTopChoice, "00",     true},
    KeptChoiceCase{"StayOnTopEmpty",       &StayOnTopChoice, "",       true},
    KeptChoiceCase{"StayOnTopOther",       &StayOnTopChoice, "off",    true},
    KeptChoiceCase{"PauseNoFile",          &PauseChoice,     nullptr,  false},
    KeptChoiceCase{"PauseOne",             &PauseChoice,     "1",      true},
    KeptChoiceCase{"PauseOneCrLf",         &PauseChoice,     "1\r\n",  true},
    KeptChoiceCase{"PauseOneAndMore",      &PauseChoice,     "11",     false},
    KeptChoiceCase{"PauseZero",            &PauseChoice,     "0",      false},
    KeptChoiceCase{"PauseEmpty",           &PauseChoice,     "",       false},
    KeptChoiceCase{"PauseOther",           &PauseChoice,     "on",     false}),
    [](const testing::TestParamInfo<KeptChoiceCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(KeptTexts, AChoiceIsKeptAsOneOrZero)
{
    for (const KeptChoice* choice : {&StayOnTopChoice, &PauseChoice}) {
        ASSERT_TRUE(choice->save(false).ok());
        EXPECT_EQ(readBytes(choice->fileName), QByteArray("0"));
        EXPECT_FALSE(choice->load());
        ASSERT_TRUE(choice->save(true).ok());
        EXPECT_EQ(readBytes(choice->fileName), QByteArray("1"));
        EXPECT_TRUE(choice->load());
    }
}

} // namespace
