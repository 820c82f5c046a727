#include "PlanSettings.h"
#include "TestSupport.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <memory>

using namespace varelo;
using testing_support::MissingFile;
using testing_support::readBytes;
using testing_support::WorkingDirectory;
using testing_support::writeBytes;

namespace {

// What a save came to, in one word.
std::string said(const Outcome<>& saved)
{
    if (saved)
        return "Saved";
    switch (saved.fault().kind) {
    case FailureKind::OutOfRange:
        return "Refused";
    case FailureKind::ChangedElsewhere:
        return "ChangedElsewhere";
    default:
        return "Failed";
    }
}

class PlanSettings : public testing::Test
{
protected:
    WorkingDirectory m_folder;
};

PlanOptions with(const PlanOptions& options, PlanOption option, const char* text)
{
    PlanOptions changed = options;
    EXPECT_EQ(readOption(option, QString::fromLatin1(text), changed), QString());
    return changed;
}

const QByteArray FourGoodWindsAndOneBad =
    "2000 180 15\r\n10000 250 40\r\n18000 265 55\r\n24000 270 90\r\n3000 220 2O";

struct UnreadCase
{
    const char* name;
    const char* fileName;
    QByteArray bytes;
};

void PrintTo(const UnreadCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnreadFile : public testing::TestWithParam<UnreadCase>
{
protected:
    WorkingDirectory m_folder;
};

// A file start-up could not read keeps its note and every byte while another setting changes,
// and is written only when the user sets that very setting.
TEST_P(UnreadFile, SurvivesAChangeOfAnotherSettingByteForByte)
{
    const UnreadCase c = GetParam();
    const QString fileName = QString::fromLatin1(c.fileName);
    writeBytes(fileName, c.bytes);
    PlanSettingsStore store;
    ASSERT_EQ(store.notes().size(), 1);
    EXPECT_TRUE(store.notes()[0].startsWith(fileName + QStringLiteral(": ")));
    // Descent IAS 300 as a pilot would type it; the ISA deviation where the IAS is the file.
    const bool speedFile = fileName == QLatin1String("PlanSpeed.txt");
    const PlanOption other = speedFile ? PlanOption::IsaDeviation : PlanOption::Speed;
    const char* typed = speedFile ? "5" : "300";
    const PlanOptions wanted = with(store.options(), other, typed);
    EXPECT_EQ(said(store.save(other, wanted)), "Saved");
    EXPECT_EQ(readBytes(fileName), c.bytes);
    EXPECT_EQ(store.notes().size(), 1);
    EXPECT_EQ(readBytes(optionFileName(other)), QByteArray(typed));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadFile,
    testing::Values(UnreadCase{"WindsWithALetterO", "PlanWinds.txt", FourGoodWindsAndOneBad},
                    UnreadCase{"SpeedWithItsUnit", "PlanSpeed.txt", "290 kt"},
                    UnreadCase{"LimitAltitudeOutOfRange", "PlanSpeedLimitAltitude.txt", "70000"},
                    UnreadCase{"ModelMisspelt", "PlanModel.txt", "schedule"},
                    UnreadCase{"AngleTooLong", "PlanPathAngle.txt", QByteArray(1500, '3')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanSettings, SettingTheUnreadSettingWritesItAndClearsItsNote)
{
    writeBytes("PlanWinds.txt", FourGoodWindsAndOneBad);
    PlanSettingsStore store;
    ASSERT_FALSE(store.note(PlanOption::Winds).isEmpty());
    EXPECT_EQ(store.note(PlanOption::Winds),
              QStringLiteral("PlanWinds.txt: '2O' is not a number; the default is used"));
    const PlanOptions wanted = with(store.options(), PlanOption::Winds, "3000 220 20");
    EXPECT_EQ(said(store.save(PlanOption::Winds, wanted)), "Saved");
    EXPECT_EQ(readBytes("PlanWinds.txt"), QByteArray("3000 220 20"));
    EXPECT_TRUE(store.notes().isEmpty());
    EXPECT_EQ(store.options().Winds.size(), 1u);
}

TEST_F(PlanSettings, AChangeWritesOnlyTheFileOfTheSettingChanged)
{
    PlanSettingsStore store;
    EXPECT_EQ(store.options(), PlanOptions{});
    EXPECT_EQ(said(store.save(PlanOption::IsaDeviation,
                              with(store.options(), PlanOption::IsaDeviation, "-5"))),
              "Saved");
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList({"PlanIsaDeviation.txt"}));
    EXPECT_EQ(store.options().IsaDeviationC, -5);
    // The same value again writes nothing more.
    EXPECT_EQ(said(store.save(PlanOption::IsaDeviation, store.options())), "Saved");
}

TEST_F(PlanSettings, AValueOutOfRangeIsRefusedAndNothingWritten)
{
    PlanSettingsStore store;
    PlanOptions wanted = store.options();
    wanted.SpeedKt = 999;
    const Outcome<> saved = store.save(PlanOption::Speed, wanted);
    EXPECT_EQ(said(saved), "Refused");
    EXPECT_EQ(saved.fault().reason,
              QStringLiteral("Descent IAS 999 kt is out of range (40 to 450 kt)"));
    EXPECT_EQ(readBytes("PlanSpeed.txt"), MissingFile);
    EXPECT_FALSE(store.options().SpeedKt.has_value());
}

// Two stores in one folder, as two copies of the program would hold them.
TEST_F(PlanSettings, AFileAnotherCopyChangedIsReadAgainNotWrittenOver)
{
    PlanSettingsStore a;
    PlanSettingsStore b;
    EXPECT_EQ(said(a.save(PlanOption::Speed, with(a.options(), PlanOption::Speed, "310"))),
              "Saved");
    EXPECT_EQ(
        said(b.save(PlanOption::IsaDeviation, with(b.options(), PlanOption::IsaDeviation, "5"))),
        "Saved");
    EXPECT_EQ(readBytes("PlanSpeed.txt"), QByteArray("310"));
    const Outcome<> changed =
        b.save(PlanOption::Speed, with(b.options(), PlanOption::Speed, "290"));
    EXPECT_EQ(said(changed), "ChangedElsewhere");
    EXPECT_EQ(settingSaveText(changed.fault()),
              QStringLiteral("PlanSpeed.txt was changed by another copy of Varelo: its value is "
                             "used"));
    EXPECT_EQ(readBytes("PlanSpeed.txt"), QByteArray("310"));
    EXPECT_EQ(b.options().SpeedKt, 310);
    // Now that it has read the other copy's value, setting it again is the user's choice.
    EXPECT_EQ(said(b.save(PlanOption::Speed, with(b.options(), PlanOption::Speed, "290"))),
              "Saved");
    EXPECT_EQ(readBytes("PlanSpeed.txt"), QByteArray("290"));
    // A file the other copy made unreadable meanwhile is read again, with its note.
    writeBytes("PlanIsaDeviation.txt", "warm");
    EXPECT_EQ(
        said(a.save(PlanOption::IsaDeviation, with(a.options(), PlanOption::IsaDeviation, "7"))),
        "ChangedElsewhere");
    EXPECT_EQ(a.note(PlanOption::IsaDeviation),
              QStringLiteral("PlanIsaDeviation.txt: 'warm' is not a number; the default is used"));
    EXPECT_EQ(readBytes("PlanIsaDeviation.txt"), QByteArray("warm"));
}

TEST_F(PlanSettings, AFileThatCannotBeWrittenSaysWhyAndKeepsItsContent)
{
    writeBytes("PlanSpeed.txt", "280");
    const bool failed = testing_support::runWithFileSizeLimit(1, [] {
        PlanSettingsStore store;
        const Outcome<> saved =
            store.save(PlanOption::Speed, with(store.options(), PlanOption::Speed, "300"));
        return said(saved) == "Failed" &&
               settingSaveText(saved.fault()).startsWith(QStringLiteral("Settings not kept: ")) &&
               settingSaveText(saved.fault())
                   .contains(QStringLiteral("PlanSpeed.txt could not be written")) &&
               store.options().SpeedKt == 280;
    });
    EXPECT_TRUE(failed);
    EXPECT_EQ(readBytes("PlanSpeed.txt"), QByteArray("280"));
}

// Another copy of the program in the same folder, a process of its own.
class OtherCopy
{
public:
    explicit OtherCopy(const QString& folder)
    {
        m_process.setWorkingDirectory(folder);
        m_process.start(QStringLiteral(VARELO_PLAN_SETTING_WRITER), {});
        EXPECT_TRUE(m_process.waitForStarted());
        EXPECT_EQ(answer(), QStringLiteral("read"));
    }
    ~OtherCopy()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished();
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    QString set(const char* fileName, const char* text)
    {
        m_process.write(QByteArray(fileName) + ' ' + text + '\n');
        return answer();
    }

private:
    QString answer()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return QStringLiteral("no answer");
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    QProcess m_process;
};

// Copies A and B in one folder: A sets the descent IAS, B then the ISA deviation; B writes only
// its own file, so A's 310 stays, and B's own later IAS finds A's change and takes it.
TEST_F(PlanSettings, TwoCopiesInOneFolderDoNotEraseEachOthersSettings)
{
    writeBytes("PlanWinds.txt", FourGoodWindsAndOneBad);
    OtherCopy a(m_folder.path());
    OtherCopy b(m_folder.path());
    EXPECT_EQ(a.set("PlanSpeed.txt", "310"), QStringLiteral("Saved 310"));
    EXPECT_EQ(b.set("PlanIsaDeviation.txt", "5"), QStringLiteral("Saved 5"));
    EXPECT_EQ(readBytes("PlanSpeed.txt"), QByteArray("310"));
    EXPECT_EQ(b.set("PlanSpeed.txt", "290"), QStringLiteral("ChangedElsewhere 310"));
    EXPECT_EQ(readBytes("PlanSpeed.txt"), QByteArray("310"));
    EXPECT_EQ(a.set("PlanIsaDeviation.txt", "-3"), QStringLiteral("ChangedElsewhere 5"));
    EXPECT_EQ(b.set("PlanSpeed.txt", "290"), QStringLiteral("Saved 290"));
    EXPECT_EQ(readBytes("PlanSpeed.txt"), QByteArray("290"));
    EXPECT_EQ(readBytes("PlanIsaDeviation.txt"), QByteArray("5"));
    EXPECT_EQ(readBytes("PlanWinds.txt"), FourGoodWindsAndOneBad);
}

} // namespace
