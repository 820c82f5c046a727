#include "DescentPlan.h"
#include "Atmosphere.h"
#include "PlanFigures.h"
#include "PlanTexts.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace varelo;
using testing_support::calculatorModel;
using testing_support::Comma;
using testing_support::Dot;
using testing_support::inputs;

namespace {

using testing_support::WorkedExample;

std::vector<double> column(const DescentPlan& plan, double Checkpoint::*figure)
{
    std::vector<double> figures;
    for (const Checkpoint& c : plan.Checkpoints)
        figures.push_back(c.*figure);
    return figures;
}

std::vector<double> shownDistances(const DescentPlan& plan)
{
    std::vector<double> figures;
    for (const Checkpoint& c : plan.Checkpoints)
        figures.push_back(ShownDistance(c.DistanceNm));
    return figures;
}

TEST(PlanDescent, WorkedExampleHasACheckpointEach1000FtAbout2Point54NmApart)
{
    const DescentPlan plan = PlanDescent(WorkedExample, calculatorModel(), Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    EXPECT_NEAR(plan.Result.GroundSpeed, 152.496, 1e-3);
    EXPECT_EQ(ResultText(Result::MilesFromTarget, plan.Result, Dot), QStringLiteral("25.42"));
    EXPECT_DOUBLE_EQ(plan.Result.TimeOfDescent, 10);
    EXPECT_EQ(plan.CheckpointStepFt, 1000);
    EXPECT_EQ(column(plan, &Checkpoint::AltitudeFt),
              std::vector<double>(
                  {20000, 19000, 18000, 17000, 16000, 15000, 14000, 13000, 12000, 11000, 10000}));
    EXPECT_EQ(shownDistances(plan),
              std::vector<double>({25.4, 22.9, 20.3, 17.8, 15.2, 12.7, 10.2, 7.6, 5.1, 2.5, 0}));
    EXPECT_EQ(column(plan, &Checkpoint::MinutesToGo),
              std::vector<double>({10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(plan.Checkpoints.front().kind, CheckpointKind::TopOfDescent);
    EXPECT_EQ(plan.Checkpoints.back().kind, CheckpointKind::Fix);
    for (size_t i = 1; i < plan.Checkpoints.size(); ++i) {
        EXPECT_NEAR(plan.Checkpoints[i - 1].DistanceNm - plan.Checkpoints[i].DistanceNm, 2.5416,
                    1e-4);
        EXPECT_EQ(plan.Checkpoints[i].rateFpm, 1000);
    }
    EXPECT_NEAR(plan.ThreeDegreeNm, 31.407, 1e-3);
    EXPECT_NEAR(plan.threeToOneNm, 30, 1e-9);
    ASSERT_TRUE(plan.otherModelNm.has_value());
    EXPECT_EQ(plan.rule.basis, DescentBasis::Rate);
    EXPECT_EQ(plan.rule.rateFpm, 1000);
    EXPECT_TRUE(plan.flyable);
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
    EXPECT_EQ(top.DistanceNm, calculator.MilesFromTarget);
    EXPECT_EQ(top.AltitudeFt, c.in.StartAltitude);
    EXPECT_EQ(top.MinutesToGo, calculator.TimeOfDescent);
    EXPECT_EQ(plan.Checkpoints.back().DistanceNm, 0);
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
    EXPECT_NEAR(tail.Checkpoints.front().DistanceNm, 43.333, 1e-3);
    EXPECT_NEAR(head.Checkpoints.front().DistanceNm, 36.667, 1e-3);
    EXPECT_NEAR(tail.Checkpoints[5].DistanceNm, 21.667, 1e-3); // 5,000 ft
}

struct NoPlanCase
{
    const char* name;
    DescentInputs in;
    PlanState state;
    PlanRefusal refusal;
    const char* message;
};

void PrintTo(const NoPlanCase& c, std::ostream* os)
{
    *os << c.name;
}

class NoPlan : public testing::TestWithParam<NoPlanCase>
{
};

constexpr const char* BeyondDrawingMessage =
    "Beyond what can be drawn: altitudes up to 1000000 ft and distances up to 100000 nm.";

TEST_P(NoPlan, SaysWhyInOneLine)
{
    const NoPlanCase c = GetParam();
    const DescentPlan plan = PlanDescent(c.in, calculatorModel(), Dot);
    EXPECT_EQ(plan.State, c.state);
    EXPECT_EQ(plan.problem.refusal, c.refusal);
    EXPECT_EQ(planMessageText(plan), QString::fromLatin1(c.message));
    EXPECT_TRUE(plan.Checkpoints.empty());
    EXPECT_TRUE(plan.WhatIfs.empty());
    EXPECT_EQ(PlanText(plan), planMessageText(plan) + QLatin1Char('\n'));
    EXPECT_EQ(headlineText(plan), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoPlan,
    testing::Values(
        NoPlanCase{"StartBelowTarget", inputs(240, 211, 15, 250, 5000, 10000, 1200),
                   PlanState::NothingToDescend, PlanRefusal::Climb,
                   "The start is below the target: this is a climb"},
        NoPlanCase{"EqualAltitudes", inputs(240, 211, 15, 250, 8000, 8000, 1200),
                   PlanState::NothingToDescend, PlanRefusal::NothingToDescend,
                   "Nothing to descend"},
        NoPlanCase{"NegativeRate", inputs(240, 211, 15, 250, 10000, 5000, -1200), PlanState::NoPlan,
                   PlanRefusal::NegativeRate,
                   "No descent: the desired descent rate is below zero."},
        NoPlanCase{"HeadWindAboveAirSpeed", inputs(90, 90, 300, 200, 10000, 0, 1000),
                   PlanState::NoPlan, PlanRefusal::NoGroundSpeed,
                   "No descent: the wind leaves no ground speed."},
        NoPlanCase{"CrosswindBeyondAirSpeed", inputs(0, 90, 300, 250, 10000, 5000, 1200),
                   PlanState::NoPlan, PlanRefusal::NoGroundSpeed,
                   "No descent: the wind leaves no ground speed."},
        NoPlanCase{"ZeroRate", inputs(240, 211, 15, 250, 10000, 5000, 0), PlanState::NoPlan,
                   PlanRefusal::ZeroRate, "Descent rate is 0"},
        NoPlanCase{"ZeroAirSpeed", inputs(240, 211, 15, 0, 10000, 5000, 1200), PlanState::NoPlan,
                   PlanRefusal::ZeroAirSpeed, "Air speed is 0"},
        NoPlanCase{"AltitudeBeyondAMillionFeet", inputs(0, 0, 0, 250, 1000001, 0, 1200),
                   PlanState::BeyondDrawing, PlanRefusal::BeyondDrawing, BeyondDrawingMessage},
        NoPlanCase{"OverflowToInfinity", inputs(0, 0, 0, 1e-300, 1e308, -7e307, 1e300),
                   PlanState::BeyondDrawing, PlanRefusal::BeyondDrawing, BeyondDrawingMessage},
        NoPlanCase{"NotFinite", inputs(0, 0, NAN, 250, 10000, 0, 1200), PlanState::BeyondDrawing,
                   PlanRefusal::BeyondDrawing, BeyondDrawingMessage},
        NoPlanCase{"DistanceBeyond100000Nm", inputs(0, 0, 0, 250, 900000, 0, 1),
                   PlanState::BeyondDrawing, PlanRefusal::BeyondDrawing, BeyondDrawingMessage}),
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
    EXPECT_EQ(planMessageText(plan), QString::fromLatin1(c.message));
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

// Every what-if is the whole plan again with one change, in the plan's own model.
TEST(WhatIfs, EachIsAFullComputationWithOneEntryChanged)
{
    const DescentPlan plan = PlanDescent(WorkedExample, calculatorModel(), Dot);
    auto changed = [](double DescentInputs::*entry, double value) {
        DescentInputs in = WorkedExample;
        in.*entry = value;
        return ComputeDescent(in).MilesFromTarget;
    };
    auto alongCourse = [](double tailWindKt) {
        DescentInputs in = WorkedExample;
        const WindLevel w =
            WithTailWind({0, in.WindDirection, in.WindSpeed}, in.Heading, tailWindKt);
        in.WindDirection = w.FromDeg;
        in.WindSpeed = w.SpeedKt;
        return ComputeDescent(in).MilesFromTarget;
    };
    ASSERT_EQ(plan.WhatIfs.size(), 6u);
    const std::vector<WhatIfChange> changes = {WhatIfChange::HeadWind,   WhatIfChange::TailWind,
                                               WhatIfChange::LowerRate,  WhatIfChange::HigherRate,
                                               WhatIfChange::LowerSpeed, WhatIfChange::HigherSpeed};
    const std::vector<double> figures = {0, 0, 800, 1200, 100, 120};
    const std::vector<double> distances = {alongCourse(-10),
                                           alongCourse(10),
                                           changed(&DescentInputs::DescentRate, 800),
                                           changed(&DescentInputs::DescentRate, 1200),
                                           changed(&DescentInputs::AirSpeed, 100),
                                           changed(&DescentInputs::AirSpeed, 120)};
    for (size_t i = 0; i < plan.WhatIfs.size(); ++i) {
        EXPECT_EQ(plan.WhatIfs[i].change, changes[i]);
        EXPECT_EQ(plan.WhatIfs[i].changedFigure, figures[i]);
        EXPECT_EQ(plan.WhatIfs[i].DistanceNm, distances[i]);
    }
    EXPECT_LT(plan.WhatIfs[0].DistanceNm, plan.TopOfDescentNm);
    EXPECT_GT(plan.WhatIfs[1].DistanceNm, plan.TopOfDescentNm);
    EXPECT_NEAR(plan.WhatIfs[2].DistanceNm, 31.77, 0.005); // 12.5 minutes down
}

// A what-if that gives no descent, or leaves the top of descent where it is shown, says nothing
// and is left out: here the rate 200 fpm lower is none at all.
TEST(WhatIfs, ThoseThatChangeNothingAreLeftOut)
{
    const DescentPlan plan =
        PlanDescent(inputs(90, 0, 0, 200, 10000, 0, 200), calculatorModel(), Dot);
    ASSERT_EQ(plan.WhatIfs.size(), 5u);
    EXPECT_EQ(plan.WhatIfs[0].change, WhatIfChange::HeadWind);
    EXPECT_NEAR(plan.WhatIfs[0].DistanceNm,
                ComputeDescent(inputs(90, 90, 10, 200, 10000, 0, 200)).MilesFromTarget, 1e-9);
    EXPECT_NEAR(plan.WhatIfs[1].DistanceNm,
                ComputeDescent(inputs(90, 270, 10, 200, 10000, 0, 200)).MilesFromTarget, 1e-9);
    EXPECT_EQ(plan.WhatIfs[2].change, WhatIfChange::HigherRate);
    // Below the limit altitude all the way, the descent speed above the limit is never flown:
    // its what-ifs move nothing.
    PlanOptions o;
    o.SpeedKt = 280;
    const DescentPlan low = PlanDescent(inputs(0, 0, 0, 280, 9000, 2000, 1500), o, Dot);
    for (const WhatIf& w : low.WhatIfs) {
        EXPECT_NE(w.change, WhatIfChange::LowerSpeed);
        EXPECT_NE(w.change, WhatIfChange::HigherSpeed);
        EXPECT_NE(ShownDistance(w.DistanceNm), ShownDistance(low.TopOfDescentNm));
    }
}

TEST(WhatIfs, AsFlownChangeTheWindAtEveryLevelAndThePlannersOwnSpeed)
{
    PlanOptions o;
    o.SpeedKt = 280;
    o.Winds = {{0, 0, 0}, {30000, 0, 0}};
    const DescentInputs in = inputs(0, 0, 0, 110, 35000, 3000, 2000);
    const DescentPlan plan = PlanDescent(in, o, Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    EXPECT_NEAR(plan.TopOfDescentNm, 100.7, 0.05);
    ASSERT_EQ(plan.WhatIfs[4].change, WhatIfChange::LowerSpeed);
    EXPECT_EQ(plan.WhatIfs[4].changedFigure, 270);
    PlanOptions slower = o;
    slower.SpeedKt = 270;
    EXPECT_EQ(plan.WhatIfs[4].DistanceNm, PlanDescent(in, slower, Dot).TopOfDescentNm);
    PlanOptions headWind = o;
    headWind.Winds = {{0, 0, 10}, {30000, 0, 10}};
    EXPECT_EQ(plan.WhatIfs[0].DistanceNm, PlanDescent(in, headWind, Dot).TopOfDescentNm);
}

// On a path angle the what-ifs change the angle, and a wind changes nothing: the miles depend
// on the height alone.
TEST(WhatIfs, OnAPathAngleVaryTheAngle)
{
    PlanOptions o;
    o.basis = DescentBasis::Angle;
    const DescentPlan plan = PlanDescent(inputs(0, 0, 0, 280, 35000, 3000, 2000), o, Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    std::vector<WhatIfChange> changes;
    for (const WhatIf& w : plan.WhatIfs)
        changes.push_back(w.change);
    EXPECT_EQ(changes,
              std::vector<WhatIfChange>({WhatIfChange::LowerAngle, WhatIfChange::HigherAngle,
                                         WhatIfChange::LowerSpeed, WhatIfChange::HigherSpeed}));
    EXPECT_EQ(plan.WhatIfs[0].changedFigure, 2.5);
    PlanOptions shallower = o;
    shallower.pathAngleDeg = 2.5;
    EXPECT_EQ(plan.WhatIfs[0].DistanceNm,
              PlanDescent(inputs(0, 0, 0, 280, 35000, 3000, 2000), shallower, Dot).TopOfDescentNm);
}

const DescentInputs Airliner = inputs(0, 0, 0, 280, 35000, 3000, 2000);

// Every 2,000 ft as the calculator's card; at 10,000 ft the slow-down's start and end take the
// round row's place, and the rows below it come closer together at the lower speed.
TEST(PlanAsFlown, TheCardShowsTheSlowDownAndTheSpeedsAndRateOfEachRow)
{
    const DescentPlan plan = PlanDescent(Airliner, PlanOptions{}, Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    std::vector<CheckpointKind> kinds;
    for (const Checkpoint& c : plan.Checkpoints)
        kinds.push_back(c.kind);
    std::vector<CheckpointKind> expected(19, CheckpointKind::Round);
    expected.front() = CheckpointKind::TopOfDescent;
    expected[13] = CheckpointKind::SlowDown;
    expected[14] = CheckpointKind::DescendAtLimit;
    expected.back() = CheckpointKind::Fix;
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(
        column(plan, &Checkpoint::AltitudeFt),
        std::vector<double>({35000, 34000, 32000, 30000, 28000, 26000, 24000, 22000, 20000, 18000,
                             16000, 14000, 12000, 10000, 10000, 8000, 6000, 4000, 3000}));
    EXPECT_EQ(shownDistances(plan),
              std::vector<double>({100.7, 96.8, 89.2, 81.7, 74.6, 67.6, 60.9, 54.3, 48.0, 41.8,
                                   35.9, 30.1, 24.5, 19.0, 16.0, 11.3, 6.7, 2.2, 0.0}));
    EXPECT_NEAR(plan.Checkpoints.front().TasKt, 473.4, 0.05);
    EXPECT_NEAR(plan.Checkpoints[14].TasKt, 288.7, 0.05);
    EXPECT_EQ(plan.Checkpoints[13].rateFpm, 0); // level through the slow-down
    EXPECT_EQ(plan.Checkpoints[14].rateFpm, 2000);
    EXPECT_DOUBLE_EQ(plan.Checkpoints[13].DistanceNm - plan.Checkpoints[14].DistanceNm, 3);
    EXPECT_EQ(plan.TopOfDescentNm, plan.Checkpoints.front().DistanceNm);
    EXPECT_NEAR(*plan.otherModelNm, 126.9, 0.05);
    EXPECT_FALSE(plan.crossoverFt.has_value());
    EXPECT_EQ(plan.slowDownFromKt, 280);
}

// The basis figures: the crossover of M.78 and 280 kt at about FL325, the mean angle and feet
// per nm over the miles descending.
TEST(PlanAsFlown, HoldsTheFiguresItRestsOn)
{
    PlanOptions o;
    o.Mach = 0.78;
    const DescentPlan plan = PlanDescent(Airliner, o, Dot);
    ASSERT_TRUE(plan.crossoverFt.has_value());
    EXPECT_NEAR(*plan.crossoverFt, 32464, 1);
    const double descendingNm = plan.TopOfDescentNm - plan.Flown.SlowDownNm();
    EXPECT_NEAR(plan.meanFeetPerNm, 32000 / descendingNm, 1e-9);
    EXPECT_NEAR(plan.meanAngleDeg, std::atan(32000 / descendingNm / 6076.12) * 180 / M_PI, 1e-9);
    EXPECT_NEAR(plan.threeToOneNm, 96, 1e-9);
    EXPECT_NEAR(plan.ThreeDegreeNm, 32000 / 318.4, 1e-9);
}

// The slow-down starts from the speed the Mach gives at the limit altitude when the Mach
// governs down to it: at M.55 with 340 kt, about 305 kt and 5.5 nm, not 9 nm from 340 kt.
TEST(PlanAsFlown, SlowsDownFromTheSpeedTheMachGives)
{
    PlanOptions o;
    o.Mach = 0.55;
    o.SpeedKt = 340;
    const DescentPlan plan = PlanDescent(Airliner, o, Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    EXPECT_NEAR(plan.slowDownFromKt, 305.0, 0.1);
    EXPECT_NEAR(plan.Flown.SlowDownNm(), 5.5, 0.01);
}

// A 3-degree plan from FL350: the rate at each checkpoint follows the ground speed, about 5.3
// times it, from about 2,510 fpm at the top to 1,380 fpm at the fix.
TEST(PlanAsFlown, OnAPathAngleTheRateFollowsTheGroundSpeed)
{
    PlanOptions o;
    o.basis = DescentBasis::Angle;
    const DescentPlan plan = PlanDescent(Airliner, o, Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    EXPECT_EQ(plan.rule.basis, DescentBasis::Angle);
    for (const Checkpoint& c : plan.Checkpoints) {
        if (c.kind == CheckpointKind::SlowDown)
            EXPECT_EQ(c.rateFpm, 0);
        else
            EXPECT_NEAR(c.rateFpm, c.GsKt * 6076.12 / 60 * std::tan(3 * M_PI / 180), 1e-6);
    }
    EXPECT_NEAR(plan.Checkpoints.front().rateFpm, 2510, 10);
    EXPECT_NEAR(plan.Checkpoints.back().rateFpm, 1380, 10);
    EXPECT_NEAR(plan.TopOfDescentNm, 32000 / (6076.12 * std::tan(3 * M_PI / 180)) + 3, 1e-6);
    EXPECT_NEAR(plan.meanAngleDeg, 3, 1e-9);
    EXPECT_TRUE(plan.flyable);
    // The calculator's model keeps the desired rate, as the calculator does.
    o.Model = PlanModel::Constant;
    EXPECT_EQ(PlanDescent(Airliner, o, Dot).rule.basis, DescentBasis::Rate);
}

// An idle-like descent: 2,100 fpm above the limit altitude, 1,500 below.
TEST(PlanAsFlown, RatesByPhaseChangeAtTheLimitAltitude)
{
    PlanOptions o;
    o.rateBelowLimitFpm = 1500;
    const DescentPlan plan = PlanDescent(inputs(0, 0, 0, 280, 35000, 3000, 2100), o, Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    for (const Checkpoint& c : plan.Checkpoints) {
        if (c.kind == CheckpointKind::SlowDown)
            continue;
        EXPECT_EQ(c.rateFpm,
                  c.AltitudeFt < 10000 || c.kind == CheckpointKind::DescendAtLimit ? 1500 : 2100)
            << c.AltitudeFt;
    }
    // 7,000 ft below the limit at 1,500 fpm, 25,000 ft above it at 2,100 fpm, and the level
    // slow-down at the mean of its ground speeds.
    const double levelMinutes =
        plan.Flown.SlowDownStart.MinutesToGo - plan.Flown.SlowDownEnd.MinutesToGo;
    EXPECT_NEAR(plan.TopOfDescentMinutes - levelMinutes, 7000.0 / 1500 + 25000.0 / 2100, 1e-6);
}

// One rule: 6,000 fpm from FL350 comes down at 13 degrees through the air at the fix.
TEST(PlanAsFlown, APlanSteeperThanAnAirlinerFliesIsNotFlyable)
{
    DescentInputs fast = Airliner;
    fast.DescentRate = 6000;
    const DescentPlan plan = PlanDescent(fast, PlanOptions{}, Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    EXPECT_FALSE(plan.flyable);
    EXPECT_EQ(plan.steepest.altitudeFt, 3000);
    EXPECT_NEAR(plan.steepest.airAngleDeg, airPathAngleDeg(6000, CasToTasKt(250, 3000, 0)), 1e-9);
    EXPECT_GT(plan.steepest.airAngleDeg, SteepestFlyableDeg);
    EXPECT_TRUE(PlanDescent(Airliner, PlanOptions{}, Dot).flyable);
    // The calculator's model judges its one speed the same way.
    EXPECT_FALSE(PlanDescent(fast, calculatorModel(), Dot).flyable);
}

TEST(PlanAsFlown, NoGroundSpeedAloftIsNamedInPlainWords)
{
    PlanOptions o;
    o.SpeedKt = 150;
    o.Winds = {{0, 0, 0}, {20000, 0, 300}};
    const DescentPlan plan = PlanDescent(Airliner, o, Dot);
    EXPECT_EQ(plan.State, PlanState::NoPlan);
    EXPECT_EQ(planMessageText(plan),
              QStringLiteral("No descent: no positive ground speed at 13333 ft."));
    o.Model = PlanModel::Constant; // the calculator's wind is calm: its figure stands
    const DescentPlan calculator = PlanDescent(Airliner, o, Dot);
    EXPECT_FALSE(calculator.otherModelNm.has_value());
}

TEST(PlanAsFlown, SettingsOutOfRangeGiveNoPlanButSaySo)
{
    PlanOptions o;
    o.Mach = 1.4;
    const DescentPlan plan = PlanDescent(Airliner, o, Comma);
    EXPECT_EQ(plan.State, PlanState::NoPlan);
    EXPECT_EQ(plan.problem.setting, PlanOption::Mach);
    EXPECT_EQ(planMessageText(plan),
              QStringLiteral("Descent Mach 1,4 is out of range (0,1 to 0,99)"));
}

// The one altitude at a distance on the path, and its inverse: level at the start altitude
// before the top, at the limit altitude through the slow-down, the target at the fix.
TEST(PathAltitude, FollowsThePathAsFlownAndItsInverse)
{
    for (const PlanOptions& options : {PlanOptions{}, calculatorModel()}) {
        const DescentPlan plan = PlanDescent(Airliner, options, Dot);
        for (const Checkpoint& c : plan.Checkpoints) {
            if (c.kind == CheckpointKind::SlowDown || c.kind == CheckpointKind::DescendAtLimit)
                continue;
            EXPECT_NEAR(pathAltitudeFt(plan, c.DistanceNm), c.AltitudeFt, 0.05) << c.AltitudeFt;
            EXPECT_NEAR(pathDistanceNm(plan, c.AltitudeFt), c.DistanceNm, 1e-9) << c.AltitudeFt;
        }
        EXPECT_EQ(pathAltitudeFt(plan, plan.TopOfDescentNm + 10), 35000);
        EXPECT_EQ(pathAltitudeFt(plan, 0), 3000);
        EXPECT_EQ(pathAltitudeFt(plan, -2), 3000);
        EXPECT_EQ(pathDistanceNm(plan, 40000), plan.TopOfDescentNm);
        EXPECT_EQ(pathDistanceNm(plan, 2000), 0);
    }
    const DescentPlan plan = PlanDescent(Airliner, PlanOptions{}, Dot);
    EXPECT_NEAR(pathAltitudeFt(plan, 17.5), 10000, 0.01);
    EXPECT_EQ(pathDistanceNm(plan, 10000), plan.Flown.SlowDownStart.DistanceNm);
}

} // namespace
