#include "DescentPlan.h"
#include "Failure.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace varelo;
using testing_support::Comma;
using testing_support::Dot;
using testing_support::inputs;

namespace {

using testing_support::WorkedExample;

QStringList column(const DescentPlan& plan, QString Checkpoint::*text)
{
    QStringList texts;
    for (const Checkpoint& c : plan.Checkpoints)
        texts << c.*text;
    return texts;
}

TEST(PlanDescent, WorkedExampleHasACheckpointEach1000FtAbout2Point54MilesApart)
{
    const DescentPlan plan = PlanDescent(WorkedExample, Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    EXPECT_NEAR(plan.Result.GroundSpeed, 152.496, 1e-3);
    EXPECT_EQ(plan.Result.MilesFromTargetText, QStringLiteral("25.42"));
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
    EXPECT_EQ(plan.Headline, QStringLiteral("Top of descent 25.42 miles before the fix, 10:00 "
                                            "minutes to go"));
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
    const DescentResult calculator = ComputeDescent(c.in, c.separator);
    const DescentPlan plan = PlanDescent(c.in, c.separator);
    ASSERT_EQ(plan.State, PlanState::Ready);
    const Checkpoint& top = plan.Checkpoints.front();
    EXPECT_EQ(top.DistanceMiles, calculator.MilesFromTarget);
    EXPECT_EQ(top.DistanceText, calculator.MilesFromTargetText);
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
        AgreementCase{"ExponentText", inputs(240, 211, 15, 250, 1234567, 0, 12345), Dot}),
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
    const DescentPlan plan = PlanDescent(inputs(0, 0, 0, 250, c.startFt, c.targetFt, 1500), Dot);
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
    const DescentPlan tail = PlanDescent(inputs(90, 270, 20, 200, 10000, 0, 1000), Dot);
    const DescentPlan head = PlanDescent(inputs(90, 90, 20, 200, 10000, 0, 1000), Dot);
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
    const DescentPlan plan = PlanDescent(c.in, Dot);
    EXPECT_EQ(plan.State, c.state);
    EXPECT_EQ(plan.Message, QString::fromLatin1(c.message));
    EXPECT_TRUE(plan.Checkpoints.empty());
    EXPECT_TRUE(plan.WhatIfs.empty());
    EXPECT_EQ(PlanText(plan), plan.Message + QLatin1Char('\n'));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoPlan,
    testing::Values(NoPlanCase{"StartBelowTarget", inputs(240, 211, 15, 250, 5000, 10000, 1200),
                               PlanState::NothingToDescend, "Nothing to descend"},
                    NoPlanCase{"EqualAltitudes", inputs(240, 211, 15, 250, 8000, 8000, 1200),
                               PlanState::NothingToDescend, "Nothing to descend"},
                    NoPlanCase{"NegativeRate", inputs(240, 211, 15, 250, 10000, 5000, -1200),
                               PlanState::NoPlan,
                               "No descent: the desired descent rate is below zero."},
                    NoPlanCase{"HeadWindAboveAirSpeed", inputs(90, 90, 300, 200, 10000, 0, 1000),
                               PlanState::NoPlan, "No descent: the wind leaves no ground speed."},
                    NoPlanCase{"CrosswindBeyondAirSpeed",
                               inputs(0, 90, 300, 250, 10000, 5000, 1200), PlanState::NoPlan,
                               "No descent: the wind leaves no ground speed."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlanDescent, AZeroRateIsTheCalculatorsDivisionError)
{
    try {
        PlanDescent(inputs(240, 211, 15, 250, 10000, 5000, 0), Dot);
        ADD_FAILURE() << "a zero rate was planned";
    } catch (const Failure& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Floating point division by zero"));
    }
    EXPECT_THROW(PlanDescent(inputs(240, 211, 15, 0, 10000, 5000, 1200), Dot), Failure);
}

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
    const DescentPlan plan = PlanEntries(c.texts, c.separator);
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
                    "No descent: Floating point division by zero."},
        EntriesCase{"ZeroAirSpeed",
                    {"300", "25", "0", "0", "20000", "10000", "1000"},
                    Dot,
                    "No descent: Invalid floating point operation."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlanEntries, ComesOutAsTheCalculatorsNumbers)
{
    const DescentPlan plan =
        PlanEntries({"300", "25", "10", "110", "20000", "10000", "1000"}, Comma);
    EXPECT_EQ(plan.Checkpoints.front().DistanceText, QStringLiteral("25,42"));
    EXPECT_EQ(plan.Checkpoints[1].DistanceText, QStringLiteral("22,87"));
}

TEST(WhatIfs, EachIsAFullComputationWithOneEntryChanged)
{
    const DescentPlan plan = PlanDescent(WorkedExample, Dot);
    auto changed = [](double DescentInputs::*entry, double value) {
        DescentInputs in = WorkedExample;
        in.*entry = value;
        return ComputeDescent(in, Dot).MilesFromTargetText;
    };
    ASSERT_EQ(plan.WhatIfs.size(), 5u);
    const QStringList changes = {"Your entries", "Wind 0 (10 weaker)", "Wind 20 (10 stronger)",
                                 "Rate 800 fpm (200 lower)", "Rate 1200 fpm (200 higher)"};
    const QStringList distances = {
        "25.42", changed(&DescentInputs::WindSpeed, 0), changed(&DescentInputs::WindSpeed, 20),
        changed(&DescentInputs::DescentRate, 800), changed(&DescentInputs::DescentRate, 1200)};
    for (size_t i = 0; i < plan.WhatIfs.size(); ++i) {
        EXPECT_EQ(plan.WhatIfs[i].Change, changes[i]);
        EXPECT_EQ(plan.WhatIfs[i].DistanceText, distances[i]);
        EXPECT_TRUE(plan.WhatIfs[i].Planned);
    }
    EXPECT_EQ(plan.WhatIfs[3].DistanceText, QStringLiteral("31.77")); // 12.5 minutes down
    EXPECT_EQ(plan.WhatIfs[3].DifferenceText, QStringLiteral("+6.35"));
    EXPECT_EQ(plan.WhatIfs[4].DifferenceText, QStringLiteral("-4.24"));
    EXPECT_EQ(plan.WhatIfs[0].DifferenceText, QString());
}

TEST(WhatIfs, WindStaysCalmAtWorstAndARateOfZeroIsNoDescent)
{
    const DescentPlan plan = PlanDescent(inputs(300, 25, 4, 110, 20000, 10000, 200), Dot);
    EXPECT_EQ(plan.WhatIfs[1].Change, QStringLiteral("Wind 0 (10 weaker)"));
    DescentInputs calm = plan.Inputs;
    calm.WindSpeed = 0;
    EXPECT_EQ(plan.WhatIfs[1].DistanceText, ComputeDescent(calm, Dot).MilesFromTargetText);
    EXPECT_FALSE(plan.WhatIfs[3].Planned);
    EXPECT_EQ(plan.WhatIfs[3].DistanceText, QStringLiteral("no descent"));
    EXPECT_EQ(plan.WhatIfs[3].DifferenceText, QString());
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
    const LateDescent answer = AnswerLateDescent(PlanDescent(WorkedExample, Dot), c.distanceMiles);
    EXPECT_EQ(answer.Answered, c.answered);
    EXPECT_NEAR(answer.NeededRateFpm, c.neededFpm, 0.1);
    EXPECT_NEAR(answer.PathAngleDeg, c.angleDeg, 0.01);
    EXPECT_EQ(answer.Text, QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LateDescentTest,
    testing::Values(
        LateCase{20, true, 1270.8, 4.70,
                 "1271 fpm needed: 271 fpm more than your desired rate.\nFlight-path angle 4.7°."},
        LateCase{12.708, true, 2000, 7.38,
                 "2000 fpm needed: 1000 fpm more than your desired rate.\nFlight-path angle 7.4°."},
        LateCase{30, true, 847.2, 3.14,
                 "847 fpm needed: within your desired rate; the top of descent is 4.58 miles "
                 "ahead.\nFlight-path angle 3.1°."},
        LateCase{0, false, 0, 0, Prompt}, LateCase{-5, false, 0, 0, Prompt}));

TEST(LateDescent, NoAnswerWithoutAPlan)
{
    const DescentPlan none = PlanDescent(inputs(240, 211, 15, 250, 5000, 10000, 1200), Dot);
    EXPECT_FALSE(AnswerLateDescent(none, 10).Answered);
    EXPECT_EQ(AnswerLateDescent(none, 10).Text, QString());
}

TEST(PlanText, CardAndWhatIfsInAlignedColumns)
{
    const QStringList lines = PlanText(PlanDescent(WorkedExample, Dot)).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 22);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Descent from 20000 ft to 10000 ft at 1000 fpm "
                                                   "and a ground speed of 152: top of descent "
                                                   "25.42 miles before the fix")));
    EXPECT_EQ(lines[2],
              QStringLiteral("Checkpoint      Altitude (ft)  Distance (miles)  Time to go"));
    EXPECT_EQ(lines[3],
              QStringLiteral("Top of descent          20000             25.42       10:00"));
    EXPECT_EQ(lines[4],
              QStringLiteral("                        19000             22.87        9:00"));
    EXPECT_EQ(lines[13],
              QStringLiteral("Fix                     10000              0.00        0:00"));
    EXPECT_EQ(lines[15], QStringLiteral("Entries                     TOD (miles)  Change"));
    EXPECT_EQ(lines[16], QStringLiteral("Your entries                      25.42"));
}

} // namespace
