#include "PlanOptions.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace varelo;
using testing_support::Comma;
using testing_support::Dot;

namespace {

PlanOptionTexts texts(std::initializer_list<std::pair<PlanOption, const char*>> kept)
{
    PlanOptionTexts t;
    for (const auto& [option, text] : kept)
        t[size_t(option)] = QString::fromLatin1(text);
    return t;
}

TEST(PlanOptions, MissingFilesAreTheDefaults)
{
    const PlanOptionsRead read = ReadPlanOptions(PlanOptionTexts{});
    EXPECT_TRUE(read.Notes.isEmpty());
    EXPECT_EQ(read.Options, PlanOptions{});
    EXPECT_FALSE(read.Options.Mach.has_value());
    EXPECT_FALSE(read.Options.SpeedKt.has_value());
    EXPECT_EQ(read.Options.SpeedLimitKt, 250);
    EXPECT_EQ(read.Options.SpeedLimitAltitudeFt, 10000);
    EXPECT_EQ(read.Options.IsaDeviationC, 0);
    EXPECT_TRUE(read.Options.Winds.empty());
    EXPECT_EQ(read.Options.Model, PlanModel::Schedule);
    EXPECT_EQ(read.Options.basis, DescentBasis::Rate);
    EXPECT_EQ(read.Options.pathAngleDeg, 3.0);
    EXPECT_FALSE(read.Options.rateBelowLimitFpm.has_value());
}

TEST(PlanOptions, KeptTextsComeBackAsTheyWereWritten)
{
    PlanOptions o;
    o.Mach = 0.78;
    o.SpeedKt = 290;
    o.SpeedLimitKt = 220;
    o.SpeedLimitAltitudeFt = 8000;
    o.IsaDeviationC = -12.5;
    o.Winds = {{2000, 180, 15}, {18000, 265, 55.5}};
    o.Model = PlanModel::Constant;
    o.basis = DescentBasis::Angle;
    o.pathAngleDeg = 3.5;
    o.rateBelowLimitFpm = 1500;
    const PlanOptionTexts written = PlanOptionTextsOf(o);
    EXPECT_EQ(written[size_t(PlanOption::Basis)], QStringLiteral("Angle"));
    EXPECT_EQ(written[size_t(PlanOption::PathAngle)], QStringLiteral("3.5"));
    EXPECT_EQ(written[size_t(PlanOption::RateBelowLimit)], QStringLiteral("1500"));
    EXPECT_EQ(written[size_t(PlanOption::Mach)], QStringLiteral("0.78"));
    EXPECT_EQ(written[size_t(PlanOption::IsaDeviation)], QStringLiteral("-12.5"));
    EXPECT_EQ(written[size_t(PlanOption::Winds)], QStringLiteral("2000 180 15\n18000 265 55.5"));
    EXPECT_EQ(written[size_t(PlanOption::Model)], QStringLiteral("Constant"));
    const PlanOptionsRead read = ReadPlanOptions(written);
    EXPECT_TRUE(read.Notes.isEmpty()) << read.Notes.join(' ').toStdString();
    EXPECT_EQ(read.Options, o);
    // None written as an empty file, read back as none.
    EXPECT_EQ(ReadPlanOptions(PlanOptionTextsOf(PlanOptions{})).Options, PlanOptions{});
}

struct BadCase
{
    const char* name;
    PlanOption option;
    const char* text;
    const char* note;
};

void PrintTo(const BadCase& c, std::ostream* os)
{
    *os << c.name;
}

class BadText : public testing::TestWithParam<BadCase>
{
};

// Whatever a file holds, the planner goes on with the default and says which file it was.
TEST_P(BadText, IsTheDefaultAndANote)
{
    const BadCase c = GetParam();
    const PlanOptionsRead read = ReadPlanOptions(texts({{c.option, c.text}}));
    EXPECT_EQ(read.Options, PlanOptions{});
    ASSERT_EQ(read.Notes.size(), 1);
    EXPECT_EQ(read.Notes[0], QString::fromUtf8(c.note));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadText,
    testing::Values(
        BadCase{"MachWord", PlanOption::Mach, "fast",
                "PlanMach.txt: 'fast' is not a number; the default is used"},
        BadCase{"MachTooHigh", PlanOption::Mach, "1.2",
                "PlanMach.txt: Descent Mach 1.2 is out of range (0.1 to 0.99); the default is "
                "used"},
        BadCase{"SpeedTooLow", PlanOption::Speed, "20",
                "PlanSpeed.txt: Descent IAS 20 kt is out of range (40 to 450 kt); the default is "
                "used"},
        BadCase{"LimitGrouped", PlanOption::SpeedLimit, "2,500",
                "PlanSpeedLimit.txt: '2,500' could be read two ways: type it with '.' as the "
                "decimal separator and no thousands separator; the default is used"},
        BadCase{"LimitAltitudeHuge", PlanOption::SpeedLimitAltitude, "1e9",
                "PlanSpeedLimitAltitude.txt: Speed limit altitude 1000000000 ft is out of range "
                "(0 to 60000 ft); the default is used"},
        BadCase{"IsaTooCold", PlanOption::IsaDeviation, "-90",
                "PlanIsaDeviation.txt: ISA deviation -90 °C is out of range (-50 to 50 °C); the "
                "default is used"},
        BadCase{"WindsTwoFields", PlanOption::Winds, "10000 270",
                "PlanWinds.txt: '10000 270' is not \"altitude direction speed\"; the default is "
                "used"},
        BadCase{"WindsDoubleSpace", PlanOption::Winds, "10000  270 20",
                "PlanWinds.txt: '10000  270 20' is not \"altitude direction speed\"; the default "
                "is used"},
        BadCase{"WindsDirection", PlanOption::Winds, "10000 400 20",
                "PlanWinds.txt: Wind direction 400° is out of range (0 to 360°); the default is "
                "used"},
        BadCase{"WindsSixLevels", PlanOption::Winds, "1 0 0\n2 0 0\n3 0 0\n4 0 0\n5 0 0\n6 0 0",
                "PlanWinds.txt: more than 5 wind levels; the default is used"},
        BadCase{"WindsSameAltitude", PlanOption::Winds, "5000 0 10\r\n5000 90 10",
                "PlanWinds.txt: duplicate wind altitude: two winds at 5000 ft; the default is "
                "used"},
        BadCase{"WindsLetterO", PlanOption::Winds, "3000 220 2O",
                "PlanWinds.txt: '2O' is not a number; the default is used"},
        BadCase{"ModelWord", PlanOption::Model, "schedule",
                "PlanModel.txt: 'schedule' is neither Schedule nor Constant; the default is "
                "used"},
        BadCase{"BasisWord", PlanOption::Basis, "3 degrees",
                "PlanBasis.txt: '3 degrees' is neither Rate nor Angle; the default is used"},
        BadCase{"AngleTooSteep", PlanOption::PathAngle, "12",
                "PlanPathAngle.txt: Path angle 12° is out of range (1 to 10°); the default is "
                "used"},
        BadCase{"RateBelowTooSlow", PlanOption::RateBelowLimit, "50",
                "PlanRateBelowLimit.txt: Rate below the limit 50 fpm is out of range (100 to "
                "10000 fpm); the default is used"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlanOptions, WindsReadInAnyOrderCrLfOrLfAndComeBackLowestFirst)
{
    const PlanOptionsRead read = ReadPlanOptions(
        texts({{PlanOption::Winds, "30000 270 80\r\n2000 180 10\r\n15000 250 35.5\r\n"},
               {PlanOption::Model, "Constant"},
               {PlanOption::Mach, "0,8"}}));
    EXPECT_TRUE(read.Notes.isEmpty()) << read.Notes.join(' ').toStdString();
    ASSERT_EQ(read.Options.Winds.size(), 3u);
    EXPECT_EQ(read.Options.Winds[0].AltitudeFt, 2000);
    EXPECT_EQ(read.Options.Winds[1].SpeedKt, 35.5);
    EXPECT_EQ(read.Options.Winds[2].FromDeg, 270);
    EXPECT_EQ(read.Options.Model, PlanModel::Constant);
    EXPECT_EQ(read.Options.Mach, 0.8);
}

TEST(PlanOptions, OneBadFileLeavesTheOthersAsKept)
{
    const PlanOptionsRead read =
        ReadPlanOptions(texts({{PlanOption::Speed, "xyz"}, {PlanOption::SpeedLimit, "230"}}));
    EXPECT_EQ(read.Notes.size(), 1);
    EXPECT_FALSE(read.Options.SpeedKt.has_value());
    EXPECT_EQ(read.Options.SpeedLimitKt, 230);
}

TEST(PlanOptions, OutOfRangeSettingsAreRefusedInWords)
{
    EXPECT_EQ(RangeProblem(MachRange, 0.5, Dot), QString());
    EXPECT_EQ(RangeProblem(MachRange, 1.5, Comma),
              QStringLiteral("Descent Mach 1,5 is out of range (0,1 to 0,99)"));
    PlanOptions o;
    EXPECT_EQ(OptionsProblem(o, Dot), QString());
    o.Winds = {{5000, 0, 10}, {1000, 0, 10}};
    EXPECT_EQ(OptionsProblem(o, Dot),
              QStringLiteral("the wind levels are not at rising altitudes"));
    o.Winds = {{5000, 0, 10}, {5000, 0, 20}};
    EXPECT_EQ(OptionsProblem(o, Comma),
              QStringLiteral("duplicate wind altitude: two winds at 5000 ft"));
    o.Winds.clear();
    o.IsaDeviationC = std::nan("");
    EXPECT_FALSE(OptionsProblem(o, Dot).isEmpty());
}

// Each setting alone: its problem, whether two options hold the same value of it, copying it, its
// figure and its text.
TEST(PlanOptions, EachSettingOnItsOwn)
{
    PlanOptions a;
    PlanOptions b;
    b.SpeedKt = 999;
    b.rateBelowLimitFpm = 1500;
    EXPECT_EQ(optionProblem(PlanOption::Speed, b, Dot),
              QStringLiteral("Descent IAS 999 kt is out of range (40 to 450 kt)"));
    EXPECT_EQ(optionProblem(PlanOption::Mach, b, Dot), QString());
    EXPECT_FALSE(sameOption(PlanOption::Speed, a, b));
    EXPECT_TRUE(sameOption(PlanOption::Winds, a, b));
    copyOption(PlanOption::RateBelowLimit, b, a);
    EXPECT_EQ(a.rateBelowLimitFpm, 1500);
    EXPECT_FALSE(a.SpeedKt.has_value());
    EXPECT_EQ(optionFigure(PlanOption::SpeedLimit, a), 250);
    EXPECT_FALSE(optionFigure(PlanOption::Mach, a).has_value());
    EXPECT_FALSE(optionFigure(PlanOption::Winds, a).has_value());
    setOptionFigure(PlanOption::SpeedLimit, a, 230);
    EXPECT_EQ(a.SpeedLimitKt, 230);
    setOptionFigure(PlanOption::SpeedLimit, a, std::nullopt);
    EXPECT_EQ(a.SpeedLimitKt, 250);
    EXPECT_EQ(optionText(PlanOption::Speed, a), QString());
    // A text that does not read leaves the setting as it was.
    PlanOptions c;
    c.SpeedKt = 300;
    EXPECT_FALSE(readOption(PlanOption::Speed, QStringLiteral("3OO"), c).isEmpty());
    EXPECT_EQ(c.SpeedKt, 300);
    EXPECT_EQ(readOption(PlanOption::Speed, QStringLiteral(" "), c), QString());
    EXPECT_FALSE(c.SpeedKt.has_value());
}

TEST(PlanOptions, FileNamesAreInTheOptionsOrder)
{
    for (size_t i = 0; i < PlanOptionFiles.size(); ++i)
        EXPECT_EQ(size_t(PlanOptionFiles[i].Option), i);
    EXPECT_STREQ(PlanOptionFiles[size_t(PlanOption::Winds)].FileName, "PlanWinds.txt");
}

} // namespace
