#include "DescentPlan.h"
#include "Failure.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace varelo;
using testing_support::calculatorModel;
using testing_support::Comma;
using testing_support::Dot;
using testing_support::inputs;

namespace {

using testing_support::WorkedExample;
constexpr const char* BeyondDrawingMessage =
    "Beyond what can be drawn: altitudes up to 1,000,000 ft and distances up to 100,000 miles.";

QStringList column(const DescentPlan& plan, QString Checkpoint::*text)
{
    QStringList texts;
    for (const Checkpoint& c : plan.Checkpoints)
        texts << c.*text;
    return texts;
}

TEST(PlanDescent, WorkedExampleHasACheckpointEach1000FtAbout2Point54MilesApart)
{
    const DescentPlan plan = PlanDescent(WorkedExample, calculatorModel(), Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    EXPECT_NEAR(plan.Result.GroundSpeed, 152.496, 1e-3);
    EXPECT_EQ(ResultText(Result::MilesFromTarget, plan.Result, Dot), QStringLiteral("25.42"));
    EXPECT_DOUBLE_EQ(plan.Result.TimeOfDescent, 10);
    EXPECT_EQ(plan.CheckpointStepFt, 1000);
    EXPECT_EQ(column(plan, &Checkpoint::AltitudeText),
              QStringList({"20000", "19000", "18000", "17000", "16000", "15000", "14000", "13000",
                           "12000", "11000", "10000"}));
    EXPECT_EQ(column(plan, &Checkpoint::DistanceText),
              QStringList({"25.42", "22.87", "20.33", "17.79", "15.25", "12.71", "10.17", "7.62",
                           "5.08", "2.54", "0.00"}));
    EXPECT_EQ(column(plan, &Checkpoint::TimeText),
              QStringList({"10:00", "9:00", "8:00", "7:00", "6:00", "5:00", "4:00", "3:00", "2:00",
                           "1:00", "0:00"}));
    EXPECT_EQ(plan.Checkpoints.front().Name, QStringLiteral("Top of descent"));
    EXPECT_EQ(plan.Checkpoints.back().Name, QStringLiteral("Fix"));
    for (size_t i = 1; i < plan.Checkpoints.size(); ++i)
        EXPECT_NEAR(plan.Checkpoints[i - 1].DistanceMiles - plan.Checkpoints[i].DistanceMiles,
                    2.5416, 1e-4);
    EXPECT_NEAR(plan.ThreeDegreeMiles, 31.407, 1e-3);
    EXPECT_TRUE(plan.Headline.startsWith(
        QStringLiteral("Top of descent 25.42 nm before the fix, 10:00 to go (as flown: ")))
        << plan.Headline.toStdString();
}

struct AgreementCase
{
    const char* name;
    DescentInputs in;
    QChar separator;
};

void PrintTo(const AgreementCase& c, std::ostream* os)
{
    *os << c.name;
}

class TopOfDescentRow : public testing::TestWithParam<AgreementCase>
{
};

// The card's first row is the calculator's answer to the last digit, whatever the figures.
TEST_P(TopOfDescentRow, EqualsTheCalculatorsDistanceExactly)
{
    const AgreementCase c = GetParam();
    const DescentResult calculator = ComputeDescent(c.in);
    const QString calculatorText = ResultText(Result::MilesFromTarget, calculator, c.separator);
    const DescentPlan plan = PlanDescent(c.in, calculatorModel(), c.separator);
    ASSERT_EQ(plan.State, PlanState::Ready);
    const Checkpoint& top = plan.Checkpoints.front();
    EXPECT_EQ(top.DistanceMiles, calculator.MilesFromTarget);
    // From 100 up the calculator pads its four digits with a 0 it never worked out, and from
    // 1,000 up it drops decimals or writes an exponent; the card shows what was worked out.
    if (calculator.MilesFromTarget < 100) {
        EXPECT_EQ(top.DistanceText, calculatorText);
    } else if (calculator.MilesFromTarget < 1000) {
        EXPECT_EQ(top.DistanceText + QLatin1Char('0'), calculatorText);
    }
    EXPECT_EQ(top.AltitudeFt, c.in.StartAltitude);
    EXPECT_EQ(top.MinutesToGo, calculator.TimeOfDescent);
    EXPECT_EQ(plan.Checkpoints.back().DistanceMiles, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TopOfDescentRow,
    testing::Values(
        AgreementCase{"WorkedExample", WorkedExample, Dot},
        AgreementCase{"WorkedExampleComma", WorkedExample, Comma},
        AgreementCase{"DesignValues", inputs(240, 211, 15, 250, 10000, 5000, 1200), Dot},
        AgreementCase{"TailWind", inputs(90, 270, 20, 200, 10000, 0, 1000), Dot},
        AgreementCase{"HeadWind", inputs(90, 90, 20, 200, 10000, 0, 1000), Dot},
        AgreementCase{"OddFigures", inputs(17, 123.4, 33.3, 187.7, 23456.7, 3210.9, 1333), Dot},
        AgreementCase{"Airliner", inputs(45, 300, 60, 280, 37000, 11000, 2200), Dot},
        AgreementCase{"ShortHop", inputs(0, 0, 0, 90, 3000, 2500, 500), Dot},
        AgreementCase{"TinyDescent", inputs(10, 200, 5, 120, 10050, 10000, 700), Dot},
        AgreementCase{"BelowSeaLevelFix", inputs(0, 180, 10, 100, 2000, -150, 800), Dot},
        AgreementCase{"HugeRange", inputs(0, 0, 0, 300, 1e6, 0, 6000), Dot},
        AgreementCase{"ExponentText", inputs(240, 211, 15, 250, 999999, 0, 12345), Dot}),
    [](const auto& info) { return std::string(info.param.name); });

struct StepCase
{
    double startFt;
    double targetFt;
    double stepFt;
    size_t rows;
};

void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.startFt << " to " << c.targetFt;
}

class CheckpointStep : public testing::TestWithParam<StepCase>
{
};

TEST_P(CheckpointStep, IsTheFinestRoundStepThatKeepsTheCardTo25Rows)
{
    const StepCase c = GetParam();
    const DescentPlan plan =
        PlanDescent(inputs(0, 0, 0, 250, c.startFt, c.targetFt, 1500), calculatorModel(), Dot);
    EXPECT_EQ(plan.CheckpointStepFt, c.stepFt);
    ASSERT_EQ(plan.Checkpoints.size(), c.rows);
    EXPECT_EQ(plan.Checkpoints.front().AltitudeFt, c.startFt);
    EXPECT_EQ(plan.Checkpoints.back().AltitudeFt, c.targetFt);
    for (size_t i = 1; i + 1 < plan.Checkpoints.size(); ++i) {
        const double altitude = plan.Checkpoints[i].AltitudeFt;
        EXPECT_EQ(std::fmod(altitude, c.stepFt), 0) << altitude;
        EXPECT_LT(altitude, plan.Checkpoints[i - 1].AltitudeFt);
        EXPECT_GT(altitude, plan.Checkpoints[i + 1].AltitudeFt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckpointStep,
    testing::Values(StepCase{20000, 10000, 1000, 11}, StepCase{20500, 10000, 1000, 12},
                    StepCase{20000, 9500, 1000, 12}, StepCase{33000, 10000, 1000, 24},
                    StepCase{34000, 10000, 1000, 25}, StepCase{35000, 10000, 2000, 14},
                    StepCase{35000, 0, 2000, 19}, StepCase{60000, 0, 5000, 13},
                    StepCase{1e6, 0, 50000, 21}, StepCase{10050, 10000, 1000, 2},
                    StepCase{10000.5, 10000, 1000, 2}, StepCase{1500, -500, 1000, 4}));

TEST(PlanDescent, WindFromBehindOrAheadMovesTheTopOfDescent)
{
    const DescentPlan tail =
        PlanDescent(inputs(90, 270, 20, 200, 10000, 0, 1000), calculatorModel(), Dot);
    const DescentPlan head =
        PlanDescent(inputs(90, 90, 20, 200, 10000, 0, 1000), calculatorModel(), Dot);
    EXPECT_DOUBLE_EQ(tail.Result.GroundSpeed, 260);
    EXPECT_DOUBLE_EQ(head.Result.GroundSpeed, 220);
    EXPECT_EQ(tail.Checkpoints.front().DistanceText, QStringLiteral("43.33"));
    EXPECT_EQ(head.Checkpoints.front().DistanceText, QStringLiteral("36.67"));
    EXPECT_EQ(tail.Checkpoints[5].DistanceText, QStringLiteral("21.67")); // 5,000 ft
}

struct NoPlanCase
{
    const char* name;
    DescentInputs in;
    PlanState state;
    const char* message;
};

void PrintTo(const NoPlanCase& c, std::ostream* os)
{
    *os << c.name;
}

class NoPlan : public testing::TestWithParam<NoPlanCase>
{
};

TEST_P(NoPlan, SaysWhyInOneLine)
{
    const NoPlanCase c = GetParam();
    const DescentPlan plan = PlanDescent(c.in, calculatorModel(), Dot);
    EXPECT_EQ(plan.State, c.state);
    EXPECT_EQ(plan.Message, QString::fromLatin1(c.message));
    EXPECT_TRUE(plan.Checkpoints.empty());
    EXPECT_TRUE(plan.WhatIfs.empty());
    EXPECT_EQ(PlanText(plan), plan.Message + QLatin1Char('\n'));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoPlan,
    testing::Values(
        NoPlanCase{"StartBelowTarget", inputs(240, 211, 15, 250, 5000, 10000, 1200),
                   PlanState::NothingToDescend, "The start is below the target: this is a climb"},
        NoPlanCase{"EqualAltitudes", inputs(240, 211, 15, 250, 8000, 8000, 1200),
                   PlanState::NothingToDescend, "Nothing to descend"},
        NoPlanCase{"NegativeRate", inputs(240, 211, 15, 250, 10000, 5000, -1200), PlanState::NoPlan,
                   "No descent: the desired descent rate is below zero."},
        NoPlanCase{"HeadWindAboveAirSpeed", inputs(90, 90, 300, 200, 10000, 0, 1000),
                   PlanState::NoPlan, "No descent: the wind leaves no ground speed."},
        NoPlanCase{"CrosswindBeyondAirSpeed", inputs(0, 90, 300, 250, 10000, 5000, 1200),
                   PlanState::NoPlan, "No descent: the wind leaves no ground speed."},
        NoPlanCase{"ZeroRate", inputs(240, 211, 15, 250, 10000, 5000, 0), PlanState::NoPlan,
                   "Descent rate is 0"},
        NoPlanCase{"ZeroAirSpeed", inputs(240, 211, 15, 0, 10000, 5000, 1200), PlanState::NoPlan,
                   "Air speed is 0"},
        NoPlanCase{"AltitudeBeyondAMillionFeet", inputs(0, 0, 0, 250, 1000001, 0, 1200),
                   PlanState::BeyondDrawing, BeyondDrawingMessage},
        NoPlanCase{"OverflowToInfinity", inputs(0, 0, 0, 1e-300, 1e308, -7e307, 1e300),
                   PlanState::BeyondDrawing, BeyondDrawingMessage},
        NoPlanCase{"NotFinite", inputs(0, 0, NAN, 250, 10000, 0, 1200), PlanState::BeyondDrawing,
                   BeyondDrawingMessage},
        NoPlanCase{"DistanceBeyond100000Miles", inputs(0, 0, 0, 250, 900000, 0, 1),
                   PlanState::BeyondDrawing, BeyondDrawingMessage}),
    [](const auto& info) { return std::string(info.param.name); });

struct EntriesCase
{
    const char* name;
    QStringList texts;
    QChar separator;
    const char* message; // empty: planned
};

void PrintTo(const EntriesCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlanEntriesTest : public testing::TestWithParam<EntriesCase>
{
};

TEST_P(PlanEntriesTest, ConvertsAsCalculateDoesAndNamesTheFirstBadEntry)
{
    const EntriesCase c = GetParam();
    const DescentPlan plan = PlanEntries(testing_support::entriesOf(c.texts, c.separator),
                                         calculatorModel(), c.separator);
    EXPECT_EQ(plan.Message, QString::fromLatin1(c.message));
    EXPECT_EQ(plan.State, *c.message ? PlanState::NoPlan : PlanState::Ready);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanEntriesTest,
    testing::Values(
        EntriesCase{"WorkedExample", {"300", "25", "10", "110", "20000", "10000", "1000"}, Dot, ""},
        EntriesCase{"Comma", {"300", "25", "10,5", "110", "20000", "10000", "1000"}, Comma, ""},
        EntriesCase{"Blanks", {" 300", "25 ", "10", "110", "20000", "10000", "1000"}, Dot, ""},
        EntriesCase{"EmptyHeading",
                    {"", "x", "10", "110", "20000", "10000", "1000"},
                    Dot,
                    "Descent heading is not a number: ''"},
        EntriesCase{"GroupedAltitude",
                    {"300", "25", "10", "110", "20,000", "10000", "1000"},
                    Dot,
                    "Start altitude is not a number: '20,000'"},
        EntriesCase{"PointWithComma",
                    {"300", "25", "10.5", "110", "20000", "10000", "1000"},
                    Comma,
                    "Wind speed is not a number: '10.5'"},
        EntriesCase{"TooLarge",
                    {"300", "25", "10", "110", "20000", "10000", "1e999"},
                    Dot,
                    "Desired descent rate is too large: '1e999'"},
        EntriesCase{"ZeroRate",
                    {"300", "25", "10", "110", "20000", "10000", "0"},
                    Dot,
                    "Descent rate is 0"},
        EntriesCase{"ZeroAirSpeed",
                    {"300", "25", "0", "0", "20000", "10000", "1000"},
                    Dot,
                    "Air speed is 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlanEntries, ComesOutAsTheCalculatorsNumbers)
{
    const DescentPlan plan = PlanEntries(
        testing_support::entriesOf({"300", "25", "10", "110", "20000", "10000", "1000"}, Comma),
        calculatorModel(), Comma);
    EXPECT_EQ(plan.Checkpoints.front().DistanceText, QStringLiteral("25,42"));
    EXPECT_EQ(plan.Checkpoints[1].DistanceText, QStringLiteral("22,87"));
}

TEST(WhatIfs, EachIsAFullComputationWithOneEntryChanged)
{
    const DescentPlan plan = PlanDescent(WorkedExample, calculatorModel(), Dot);
    auto changed = [](double DescentInputs::*entry, double value) {
        DescentInputs in = WorkedExample;
        in.*entry = value;
        return ResultText(Result::MilesFromTarget, ComputeDescent(in), Dot);
    };
    auto alongCourse = [](double tailWindKt) {
        DescentInputs in = WorkedExample;
        const WindLevel w =
            WithTailWind({0, in.WindDirection, in.WindSpeed}, in.Heading, tailWindKt);
        in.WindDirection = w.FromDeg;
        in.WindSpeed = w.SpeedKt;
        return ResultText(Result::MilesFromTarget, ComputeDescent(in), Dot);
    };
    ASSERT_EQ(plan.WhatIfs.size(), 7u);
    const QStringList changes = {"Your entries",
                                 "+10 kt head wind",
                                 "+10 kt tail wind",
                                 "Rate 800 fpm (200 lower)",
                                 "Rate 1200 fpm (200 higher)",
                                 "IAS 100 kt (10 lower)",
                                 "IAS 120 kt (10 higher)"};
    const QStringList distances = {"25.42",
                                   alongCourse(-10),
                                   alongCourse(10),
                                   changed(&DescentInputs::DescentRate, 800),
                                   changed(&DescentInputs::DescentRate, 1200),
                                   changed(&DescentInputs::AirSpeed, 100),
                                   changed(&DescentInputs::AirSpeed, 120)};
    for (size_t i = 0; i < plan.WhatIfs.size(); ++i) {
        EXPECT_EQ(plan.WhatIfs[i].Change, changes[qsizetype(i)]);
        EXPECT_EQ(plan.WhatIfs[i].DistanceText, distances[qsizetype(i)]);
        EXPECT_TRUE(plan.WhatIfs[i].Planned);
    }
    EXPECT_LT(plan.WhatIfs[1].DistanceMiles, plan.TopOfDescentNm);
    EXPECT_GT(plan.WhatIfs[2].DistanceMiles, plan.TopOfDescentNm);
    EXPECT_EQ(plan.WhatIfs[3].DistanceText, QStringLiteral("31.77")); // 12.5 minutes down
    EXPECT_EQ(plan.WhatIfs[3].DifferenceText, QStringLiteral("+6.35"));
    EXPECT_EQ(plan.WhatIfs[4].DifferenceText, QStringLiteral("-4.24"));
    EXPECT_EQ(plan.WhatIfs[0].DifferenceText, QString());
}

TEST(WhatIfs, ACalmWindGetsAHeadAndATailWindAndARateOfZeroIsNoDescent)
{
    const DescentPlan plan =
        PlanDescent(inputs(90, 0, 0, 200, 10000, 0, 200), calculatorModel(), Dot);
    EXPECT_EQ(plan.WhatIfs[1].Change, QStringLiteral("+10 kt head wind"));
    EXPECT_EQ(plan.WhatIfs[2].Change, QStringLiteral("+10 kt tail wind"));
    EXPECT_NEAR(plan.WhatIfs[1].DistanceMiles,
                ComputeDescent(inputs(90, 90, 10, 200, 10000, 0, 200)).MilesFromTarget, 1e-9);
    EXPECT_NEAR(plan.WhatIfs[2].DistanceMiles,
                ComputeDescent(inputs(90, 270, 10, 200, 10000, 0, 200)).MilesFromTarget, 1e-9);
    EXPECT_FALSE(plan.WhatIfs[3].Planned);
    EXPECT_EQ(plan.WhatIfs[3].DistanceText, QStringLiteral("no descent"));
    EXPECT_EQ(plan.WhatIfs[3].DifferenceText, QString());
}

TEST(WhatIfs, AsFlownChangeTheWindAtEveryLevelAndThePlannersOwnSpeed)
{
    PlanOptions o;
    o.SpeedKt = 280;
    o.Winds = {{0, 0, 0}, {30000, 0, 0}};
    const DescentPlan plan = PlanDescent(inputs(0, 0, 0, 110, 35000, 3000, 2000), o, Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    EXPECT_EQ(plan.WhatIfs[0].DistanceText, QStringLiteral("100.7"));
    EXPECT_EQ(plan.WhatIfs[5].Change, QStringLiteral("IAS 270 kt (10 lower)"));
    PlanOptions slower = o;
    slower.SpeedKt = 270;
    EXPECT_EQ(
        plan.WhatIfs[5].DistanceText,
        PlanDescent(inputs(0, 0, 0, 110, 35000, 3000, 2000), slower, Dot).WhatIfs[0].DistanceText);
    PlanOptions headWind = o;
    headWind.Winds = {{0, 0, 10}, {30000, 0, 10}};
    EXPECT_EQ(plan.WhatIfs[1].DistanceText,
              PlanDescent(inputs(0, 0, 0, 110, 35000, 3000, 2000), headWind, Dot)
                  .WhatIfs[0]
                  .DistanceText);
    // Each change is the difference of the figures as shown, so the column adds up.
    for (size_t i = 1; i < plan.WhatIfs.size(); ++i)
        EXPECT_EQ(plan.WhatIfs[i].DifferenceText,
                  DistanceChangeText(plan.WhatIfs[i].DistanceMiles, plan.TopOfDescentNm, Dot));
}

constexpr const char* Prompt = "Type the distance to the fix to see the rate needed from 20000 ft.";

struct LateCase
{
    double distanceMiles;
    bool answered;
    double neededFpm;
    double angleDeg;
    const char* text;
};

void PrintTo(const LateCase& c, std::ostream* os)
{
    *os << c.distanceMiles << " miles";
}

class LateDescentTest : public testing::TestWithParam<LateCase>
{
};

TEST_P(LateDescentTest, GivesTheRateAndAngleFromTheStartAltitude)
{
    const LateCase c = GetParam();
    const LateDescent answer =
        AnswerLateDescent(PlanDescent(WorkedExample, calculatorModel(), Dot), c.distanceMiles);
    EXPECT_EQ(answer.Answered, c.answered);
    EXPECT_NEAR(answer.NeededRateFpm, c.neededFpm, 0.1);
    EXPECT_NEAR(answer.PathAngleDeg, c.angleDeg, 0.01);
    EXPECT_EQ(answer.Text, QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LateDescentTest,
    testing::Values(
        LateCase{20, true, 1270.8, 4.70,
                 "1271 fpm needed: 271 fpm more than your desired rate.\nFlight-path angle 4.7°."
                 "\n2131 ft above the planned path."},
        LateCase{12.708, true, 2000, 7.38,
                 "2000 fpm needed: not flyable: start down now / ask for more track miles.\n"
                 "Flight-path angle 7.4°.\n5000 ft above the planned path."},
        LateCase{30, true, 847.2, 3.14,
                 "847 fpm needed: within your desired rate; the top of descent is 4.58 miles "
                 "ahead.\nFlight-path angle 3.1°.\nOn the planned path."},
        LateCase{0, false, 0, 0, Prompt}, LateCase{-5, false, 0, 0, Prompt}));

TEST(LateDescent, FlagsWhatCannotBeFlownAndNothingWithinTheRate)
{
    const DescentPlan plan = PlanDescent(WorkedExample, calculatorModel(), Dot);
    EXPECT_EQ(AnswerLateDescent(plan, 20).Verdict, LateVerdict::AboveRate);
    EXPECT_EQ(AnswerLateDescent(plan, 12.708).Verdict, LateVerdict::NotFlyable); // 7.4 degrees
    EXPECT_EQ(AnswerLateDescent(plan, 30).Verdict, LateVerdict::WithinRate);
    const LateDescent tooClose = AnswerLateDescent(plan, 1e-9);
    EXPECT_EQ(tooClose.Verdict, LateVerdict::NotFlyable);
    EXPECT_TRUE(tooClose.Text.startsWith(QStringLiteral(
        "No descent rate gets there: not flyable: start down now / ask for more track miles.")));
}

TEST(LateDescent, TheAltitudeNowGivesTheOffsetFromThePathAndTheRateBackToIt)
{
    const DescentPlan plan = PlanDescent(WorkedExample, calculatorModel(), Dot);
    // 10 miles out the path is at 13,934.54 ft.
    const LateDescent onPath = AnswerLateDescent(plan, 10, 13934.5);
    EXPECT_NEAR(onPath.AbovePathFt, 0, 1);
    EXPECT_NEAR(onPath.NeededRateFpm, 1000, 1);
    EXPECT_EQ(onPath.Verdict, LateVerdict::WithinRate);
    const LateDescent high = AnswerLateDescent(plan, 10, 15000);
    EXPECT_NEAR(high.AbovePathFt, 1065.46, 0.01);
    EXPECT_TRUE(high.Text.endsWith(QStringLiteral("\n1065 ft above the planned path.")));
    EXPECT_NEAR(high.NeededRateFpm, 5000 / (10 / (152.496 / 60)), 1);
    const LateDescent low = AnswerLateDescent(plan, 10, 12000);
    EXPECT_TRUE(low.Text.startsWith(QStringLiteral("508 fpm needed: within your desired rate")));
    EXPECT_TRUE(low.Text.endsWith(QStringLiteral("1935 ft below the planned path.")));
    EXPECT_EQ(AnswerLateDescent(plan, 10, 9000).Text,
              QStringLiteral("At or below the target altitude: no descent needed.\n"
                             "4935 ft below the planned path."));
}

TEST(LateDescent, AsFlownFollowsTheBentPathAndLeavesRoomForTheSlowDown)
{
    const DescentPlan plan =
        PlanDescent(inputs(0, 0, 0, 280, 35000, 3000, 2000), PlanOptions{}, Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    // At the top of descent from the start altitude: the desired rate, on the path.
    const LateDescent atTop = AnswerLateDescent(plan, plan.TopOfDescentNm);
    EXPECT_NEAR(atTop.NeededRateFpm, 2000, 0.5);
    EXPECT_NEAR(atTop.AbovePathFt, 0, 0.5);
    // Where the card says 20,000 ft, a pilot at 20,000 ft is on the path at the desired rate.
    const Checkpoint& row = plan.Checkpoints[8];
    ASSERT_EQ(row.AltitudeFt, 20000);
    const LateDescent there = AnswerLateDescent(plan, row.DistanceMiles, 20000);
    EXPECT_NEAR(there.AbovePathFt, 0, 1);
    EXPECT_NEAR(there.NeededRateFpm, 2000, 0.5);
    // Within the slow-down the path is level at the limit altitude.
    EXPECT_NEAR(AnswerLateDescent(plan, 17.5, 10000).AbovePathFt, 0, 0.1);
}

// A rate of 1e-318 fpm gives a plan of a few feet and a few nanomiles, but the miles from any
// other altitude overflow.
TEST(LateDescent, FiguresThatOverflowGiveTheOneLineMessage)
{
    const DescentPlan plan =
        PlanDescent(inputs(0, 0, 0, 4e-311, 4e-309, 0, 1e-318), calculatorModel(), Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    const LateDescent answer = AnswerLateDescent(plan, 1e-5, 200);
    EXPECT_FALSE(answer.Answered);
    EXPECT_EQ(answer.Text, QString::fromLatin1(BeyondDrawingMessage));
}

TEST(LateDescent, NoAnswerWithoutAPlan)
{
    const DescentPlan none =
        PlanDescent(inputs(240, 211, 15, 250, 5000, 10000, 1200), calculatorModel(), Dot);
    EXPECT_FALSE(AnswerLateDescent(none, 10).Answered);
    EXPECT_EQ(AnswerLateDescent(none, 10).Text, QString());
}

TEST(PlanText, CardAndWhatIfsInAlignedColumns)
{
    const QStringList lines =
        PlanText(PlanDescent(WorkedExample, calculatorModel(), Dot)).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 22);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Descent from 20000 ft to 10000 ft at 1000 fpm "
                                                   "and a ground speed of 152: top of descent "
                                                   "25.42 miles before the fix")));
    EXPECT_EQ(
        lines[2],
        QStringLiteral("Checkpoint      Altitude (ft)  Distance (miles)  Time to go  TAS (kt)  "
                       "GS (kt)"));
    EXPECT_EQ(
        lines[3],
        QStringLiteral("Top of descent          20000             25.42       10:00       154  "
                       "    152"));
    EXPECT_EQ(
        lines[4],
        QStringLiteral("                        19000             22.87        9:00       154  "
                       "    152"));
    EXPECT_EQ(
        lines[13],
        QStringLiteral("Fix                     10000              0.00        0:00       154  "
                       "    152"));
    EXPECT_EQ(lines[15], QStringLiteral("Entries                     TOD (miles)  Change"));
    EXPECT_EQ(lines[16], QStringLiteral("Your entries                      25.42"));
}

} // namespace

namespace {

const DescentInputs Airliner = inputs(0, 0, 0, 280, 35000, 3000, 2000);

TEST(PlanAsFlown, TheReferenceDescentStarts100Point7MilesOutBesideTheCalculators126Point9)
{
    const DescentPlan plan = PlanDescent(Airliner, PlanOptions{}, Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    EXPECT_EQ(plan.Headline, QStringLiteral("Top of descent 100.7 nm before the fix, 16:35 to go "
                                            "(calculator: 126.9 nm)"));
    const DescentPlan calculator = PlanDescent(Airliner, calculatorModel(), Dot);
    EXPECT_EQ(calculator.Headline, QStringLiteral("Top of descent 126.9 nm before the fix, 16:00 "
                                                  "to go (as flown: 100.7 nm)"));
    EXPECT_TRUE(plan.Summary.endsWith(QStringLiteral(
        "Speeds as flown: 280 kt, 250 kt below 10000 ft after a 3.00-mile slow-down; ISA +0°C.")));
}

// Every 2,000 ft as the calculator's card; at 10,000 ft the slow-down's start and end take the
// round row's place, and the rows below it come closer together at the lower speed.
TEST(PlanAsFlown, TheCardShowsTheSlowDownAndTheSpeedsOfEachRow)
{
    const DescentPlan plan = PlanDescent(Airliner, PlanOptions{}, Dot);
    EXPECT_EQ(column(plan, &Checkpoint::Name),
              QStringList({"Top of descent", "", "", "", "", "", "", "", "", "", "", "", "",
                           "Slow down to 250 kt", "Descend at 250 kt", "", "", "", "Fix"}));
    EXPECT_EQ(column(plan, &Checkpoint::AltitudeText),
              QStringList({"35000", "34000", "32000", "30000", "28000", "26000", "24000", "22000",
                           "20000", "18000", "16000", "14000", "12000", "10000", "10000", "8000",
                           "6000", "4000", "3000"}));
    EXPECT_EQ(column(plan, &Checkpoint::DistanceText),
              QStringList({"100.7", "96.80", "89.15", "81.75", "74.57", "67.61", "60.87", "54.34",
                           "48.00", "41.85", "35.88", "30.09", "24.47", "19.01", "16.01", "11.27",
                           "6.66", "2.19", "0.00"}));
    EXPECT_EQ(column(plan, &Checkpoint::TimeText),
              QStringList({"16:35", "16:05", "15:05", "14:05", "13:05", "12:05", "11:05", "10:05",
                           "9:05", "8:05", "7:05", "6:05", "5:05", "4:05", "3:30", "2:30", "1:30",
                           "0:30", "0:00"}));
    EXPECT_EQ(plan.Checkpoints.front().TasText, QStringLiteral("473"));
    EXPECT_EQ(plan.Checkpoints[13].TasText, QStringLiteral("323"));
    EXPECT_EQ(plan.Checkpoints[14].TasText, QStringLiteral("289"));
    EXPECT_EQ(plan.Checkpoints[14].GsText, QStringLiteral("289"));
    EXPECT_DOUBLE_EQ(plan.Checkpoints[13].DistanceMiles - plan.Checkpoints[14].DistanceMiles, 3);
    EXPECT_EQ(plan.TopOfDescentNm, plan.Checkpoints.front().DistanceMiles);
}

TEST(PlanAsFlown, NoGroundSpeedAloftIsNamedInPlainWords)
{
    PlanOptions o;
    o.SpeedKt = 150;
    o.Winds = {{0, 0, 0}, {20000, 0, 300}};
    const DescentPlan plan = PlanDescent(Airliner, o, Dot);
    EXPECT_EQ(plan.State, PlanState::NoPlan);
    EXPECT_EQ(plan.Message, QStringLiteral("No descent: no positive ground speed at 13333 ft."));
    o.Model = PlanModel::Constant; // the calculator's wind is calm: its figure stands
    EXPECT_TRUE(PlanDescent(Airliner, o, Dot)
                    .Headline.endsWith(QStringLiteral("(as flown: no "
                                                      "descent)")));
}

TEST(PlanAsFlown, SettingsOutOfRangeGiveNoPlanButSaySo)
{
    PlanOptions o;
    o.Mach = 1.4;
    const DescentPlan plan = PlanDescent(Airliner, o, Comma);
    EXPECT_EQ(plan.State, PlanState::NoPlan);
    EXPECT_EQ(plan.Message, QStringLiteral("Descent Mach 1,4 is out of range (0,1 to 0,99)"));
}

} // namespace
