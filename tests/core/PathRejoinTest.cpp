#include "PathRejoin.h"
#include "DescentMonitor.h"
#include "PlanTexts.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace varelo;
using testing_support::calculatorModel;
using testing_support::Dot;
using testing_support::inputs;

namespace {

// An independent model of a jet's descent, written out again from the textbook formulas rather
// than taken from the program: the standard atmosphere, the compressible calibrated air speed,
// the speed schedule with its level slow-down of 1 nm per 10 kt, and the flight itself stepped
// through time half a second at a time.
namespace model {

constexpr double SoundAtSeaLevelKt = 661.4786;
constexpr double TropopauseFt = 36089.24;

double temperatureRatio(double altitudeFt)
{
    return 1 - std::min(altitudeFt, TropopauseFt) / 145442.16;
}

double pressureRatio(double altitudeFt)
{
    if (altitudeFt <= TropopauseFt)
        return std::pow(temperatureRatio(altitudeFt), 5.255876);
    return 0.2233609 * std::exp(-(altitudeFt - TropopauseFt) / 20805.8);
}

double machOfCas(double casKt, double altitudeFt)
{
    const double impact = std::pow(1 + 0.2 * std::pow(casKt / SoundAtSeaLevelKt, 2), 3.5) - 1;
    return std::sqrt(5 * (std::pow(impact / pressureRatio(altitudeFt) + 1, 2.0 / 7) - 1));
}

double casOfMach(double mach, double altitudeFt)
{
    const double impact = (std::pow(1 + 0.2 * mach * mach, 3.5) - 1) * pressureRatio(altitudeFt);
    return SoundAtSeaLevelKt * std::sqrt(5 * (std::pow(impact + 1, 2.0 / 7) - 1));
}

struct Jet
{
    double iasKt = 280;
    double mach = 0; // none
    double limitKt = 250;
    double limitFt = 10000;
    double tailWindKt = 0;

    double machAt(double altitudeFt, bool slowed) const
    {
        const double casKt = slowed || altitudeFt < limitFt ? std::min(iasKt, limitKt) : iasKt;
        const double byCas = machOfCas(casKt, altitudeFt);
        return mach > 0 ? std::min(byCas, mach) : byCas;
    }
    double groundSpeedKt(double altitudeFt, bool slowed) const
    {
        return machAt(altitudeFt, slowed) * SoundAtSeaLevelKt *
                   std::sqrt(temperatureRatio(altitudeFt)) +
               tailWindKt;
    }
    double slowDownNm() const
    {
        const double fromKt = casOfMach(machAt(limitFt, false), limitFt);
        return std::max(0.0, (fromKt - limitKt) / 10);
    }
};

// The planned path: the distance before the fix at every foot above the target, flown at the
// rule's rate (a rate, or an angle through the ground speed).
struct Path
{
    double targetFt;
    std::vector<double> nmAt; // by whole feet above the target

    double distanceNm(double altitudeFt) const
    {
        const double index = std::clamp(altitudeFt - targetFt, 0.0, double(nmAt.size() - 1));
        const size_t low = size_t(index);
        const size_t high = std::min(low + 1, nmAt.size() - 1);
        return nmAt[low] + (index - double(low)) * (nmAt[high] - nmAt[low]);
    }
    // The altitude at a distance, where the path is level the highest end of it.
    double altitudeFt(double distanceNm) const
    {
        const auto at = std::upper_bound(nmAt.begin(), nmAt.end(), distanceNm);
        if (at == nmAt.begin())
            return targetFt;
        return targetFt + double(at - nmAt.begin() - 1);
    }
};

Path plannedPath(const Jet& jet, double startFt, double targetFt, double rateFpm, double angleDeg)
{
    Path path{targetFt, {0}};
    double nm = 0;
    for (double h = targetFt + 0.5; h < startFt; h += 1) {
        const double gs = jet.groundSpeedKt(h, false);
        const double rate =
            angleDeg > 0 ? gs * 6076.12 / 60 * std::tan(angleDeg * M_PI / 180) : rateFpm;
        nm += gs / (60 * rate);
        if (h + 0.5 == jet.limitFt)
            nm += jet.slowDownNm();
        path.nmAt.push_back(nm);
    }
    return path;
}

// A constant rate flown from the position down to an altitude: where the aircraft gets there,
// and the lowest it came against the path on the way.
struct Flight
{
    double reachesNm;
    double lowestAbovePathFt;
};

Flight fly(const Jet& jet, const Path& path, double altitudeFt, double distanceNm, double rateFpm,
           double downToFt)
{
    const double dtHours = 0.5 / 3600;
    double h = altitudeFt;
    double x = distanceNm;
    bool slowed = altitudeFt < jet.limitFt;
    double lowest = std::numeric_limits<double>::infinity();
    while (true) {
        if (!slowed && h <= jet.limitFt && downToFt < jet.limitFt) {
            h = jet.limitFt;
            x -= jet.slowDownNm();
            slowed = true;
        }
        const double nextH = h - rateFpm * dtHours * 60;
        const double nextX = x - jet.groundSpeedKt(h, slowed) * dtHours;
        if (nextH <= downToFt) {
            const double share = (h - downToFt) / (h - nextH);
            return {x + share * (nextX - x), lowest};
        }
        h = nextH;
        x = nextX;
        lowest = std::min(lowest, h - path.altitudeFt(x));
    }
}

} // namespace model

const DescentInputs Jet = inputs(0, 0, 0, 280, 35000, 3000, 2000);

PlanOptions mach78()
{
    PlanOptions o;
    o.Mach = 0.78;
    return o;
}

PlanOptions angle3()
{
    PlanOptions o = mach78();
    o.basis = DescentBasis::Angle;
    return o;
}

struct RejoinCase
{
    const char* name;
    PlanOptions options;
    double distanceNm;
    double abovePathFt; // against the plan's path at that distance
    double tailWindKt;  // the ground speed now above the plan's
    RejoinKind kind;
    bool meetsTarget;
};

void PrintTo(const RejoinCase& c, std::ostream* os)
{
    *os << c.name;
}

class RejoinAgainstAModel : public testing::TestWithParam<RejoinCase>
{
};

// Above, on and below the path: flying the answer in the independent model meets the path (or
// the target) within half a mile of where the answer says; level below the path meets it where
// the model's path comes down to the altitude.
TEST_P(RejoinAgainstAModel, MeetsThePathWhereItSays)
{
    const RejoinCase c = GetParam();
    const DescentPlan plan = PlanDescent(Jet, c.options, Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    model::Jet jet;
    jet.mach = c.options.Mach.value_or(0);
    jet.tailWindKt = c.tailWindKt;
    const bool angle = c.options.basis == DescentBasis::Angle;
    model::Jet calm = jet;
    calm.tailWindKt = 0;
    const model::Path path = model::plannedPath(calm, 35000, 3000, angle ? 0 : 2000, angle ? 3 : 0);
    const double altitudeFt = path.altitudeFt(c.distanceNm) + c.abovePathFt;
    // The program's path and the model's agree to a few feet.
    EXPECT_NEAR(pathAltitudeFt(plan, c.distanceNm), path.altitudeFt(c.distanceNm), 15);

    PlanPosition position{altitudeFt, c.distanceNm, std::nullopt};
    if (c.tailWindKt != 0)
        position.groundSpeedKt = planGroundSpeedKt(plan, altitudeFt) + c.tailWindKt;
    const Rejoin r = rejoinPlan(plan, position);
    ASSERT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.meetsTarget, c.meetsTarget);
    const double answerNm = c.distanceNm - r.meetsInNm;
    switch (r.kind) {
    case RejoinKind::OnPath:
        EXPECT_EQ(r.rateFpm, r.planRateFpm);
        EXPECT_EQ(r.meetsInNm, 0);
        break;
    case RejoinKind::LevelOff:
        EXPECT_EQ(r.rateFpm, 0);
        EXPECT_NEAR(answerNm, path.distanceNm(altitudeFt), 0.1);
        break;
    case RejoinKind::Descend: {
        // Flying the rate gets to the altitude where it says, and never below the path before.
        const model::Flight flight =
            model::fly(jet, path, altitudeFt, c.distanceNm, r.rateFpm, r.meetsAtFt);
        EXPECT_NEAR(flight.reachesNm, answerNm, 0.5);
        EXPECT_GT(flight.lowestAbovePathFt, -PathBandFt);
        EXPECT_NEAR(path.altitudeFt(answerNm), r.meetsAtFt, 15);
        break;
    }
    default:
        ADD_FAILURE();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RejoinAgainstAModel,
    testing::Values(
        // The case the rule was made for: 517 ft high at 85.4 nm, the path met at the slow-down.
        RejoinCase{"HighAt85Nm", mach78(), 85.4, 517, 0, RejoinKind::Descend, false},
        RejoinCase{"HighWithATailWindNow", mach78(), 85.4, 517, 30, RejoinKind::Descend, false},
        RejoinCase{"HighNearerTheLimit", mach78(), 40, 1000, 0, RejoinKind::Descend, false},
        // Too high to make the slow-down at a flyable rate: the target at the fix instead.
        RejoinCase{"FarTooHighForTheSlowDown", mach78(), 26, 4000, 0, RejoinKind::Descend, true},
        RejoinCase{"HighBelowTheLimit", mach78(), 10, 800, 0, RejoinKind::Descend, true},
        RejoinCase{"JustWithinTheBand", mach78(), 60, 95, 0, RejoinKind::OnPath, false},
        RejoinCase{"OnThePath", mach78(), 50, 0, 0, RejoinKind::OnPath, false},
        RejoinCase{"Low", mach78(), 70.9, -990, 0, RejoinKind::LevelOff, false},
        RejoinCase{"LowBelowTheLimit", mach78(), 12, -2500, 0, RejoinKind::LevelOff, false},
        RejoinCase{"HighOnThreeDegrees", angle3(), 85.4, 600, 0, RejoinKind::Descend, false},
        RejoinCase{"LowOnThreeDegrees", angle3(), 70.9, -990, 0, RejoinKind::LevelOff, false},
        RejoinCase{"OnThreeDegrees", angle3(), 40, 30, 0, RejoinKind::OnPath, false}),
    [](const auto& info) { return std::string(info.param.name); });

// 517 ft high at 85.4 nm: the strip and the late-descent answer give one rate, 2,060 fpm, and the
// answer says where flying it meets the path: at the slow-down, 66.4 nm on.
TEST(Rejoin, TheStripAndTheAnswerGiveTheSameRate)
{
    const DescentPlan plan = PlanDescent(Jet, mach78(), Dot);
    const double altitudeFt = pathAltitudeFt(plan, 85.4) + 517;
    const Rejoin answer = AnswerLateDescent(plan, 85.4, altitudeFt);
    const AircraftPosition aircraft{altitudeFt, 85.4, planGroundSpeedKt(plan, altitudeFt), 0};
    const DescentProgress live = FollowDescent(plan, aircraft);
    EXPECT_EQ(live.Stage, DescentStage::Above);
    EXPECT_EQ(live.rejoin.rateFpm, answer.rateFpm);
    EXPECT_EQ(live.rejoin.meetsInNm, answer.meetsInNm);
    EXPECT_NEAR(answer.rateFpm, 2058, 1);
    EXPECT_NEAR(answer.meetsInNm, 85.4 - plan.Flown.SlowDownStart.DistanceNm, 1e-9);
    EXPECT_EQ(answer.meetsAtFt, 10000);
    EXPECT_EQ(answer.verdict, LateVerdict::AboveRate);
    EXPECT_EQ(progressText(plan, live, aircraft),
              QStringLiteral("517 ft above the path: 2060 fpm, path in 66.4 nm"));
    EXPECT_EQ(lateDescentText(plan, answer),
              QStringLiteral("2060 fpm needed: 60 fpm more than your desired rate.\n"
                             "Flight-path angle 3.1°; meets the path in 66.4 nm at 10000 ft.\n"
                             "517 ft above the planned path."));
    // Below the path the strip says to hold the altitude and where the path is met.
    const double lowFt = pathAltitudeFt(plan, 70.9) - 990;
    const AircraftPosition low{lowFt, 70.9, planGroundSpeedKt(plan, lowFt), 0};
    EXPECT_EQ(progressText(plan, FollowDescent(plan, low), low),
              QStringLiteral("990 ft below the path. Level off: path in 3.4 nm"));
}

// On a path angle the strip gives the rate for the angle at the ground speed now.
TEST(Rejoin, OnAPathAngleTheRateFollowsTheGroundSpeedNow)
{
    const DescentPlan plan = PlanDescent(Jet, angle3(), Dot);
    const double altitudeFt = pathAltitudeFt(plan, 40);
    for (double groundSpeedKt : {300.0, 400.0}) {
        const DescentProgress live = FollowDescent(plan, {altitudeFt, 40, groundSpeedKt, 0});
        EXPECT_EQ(live.Stage, DescentStage::OnPath);
        EXPECT_NEAR(live.rejoin.rateFpm, groundSpeedKt * 6076.12 / 60 * std::tan(3 * M_PI / 180),
                    1e-6);
    }
}

// A faster ground speed now than planned needs a faster rate to make the same gate.
TEST(Rejoin, ATailWindNowAsksForMore)
{
    const DescentPlan plan = PlanDescent(Jet, mach78(), Dot);
    const double altitudeFt = pathAltitudeFt(plan, 60) + 1000;
    const double plannedKt = planGroundSpeedKt(plan, altitudeFt);
    const Rejoin asPlanned = rejoinPlan(plan, {altitudeFt, 60, plannedKt});
    const Rejoin faster = rejoinPlan(plan, {altitudeFt, 60, plannedKt + 40});
    EXPECT_EQ(asPlanned.rateFpm, rejoinPlan(plan, {altitudeFt, 60, std::nullopt}).rateFpm);
    EXPECT_GT(faster.rateFpm, asPlanned.rateFpm * 1.05);
}

struct VerdictCase
{
    const char* name;
    double distanceNm;
    std::optional<double> altitudeFt;
    RejoinKind kind;
    LateVerdict verdict;
};

void PrintTo(const VerdictCase& c, std::ostream* os)
{
    *os << c.name;
}

class LateVerdicts : public testing::TestWithParam<VerdictCase>
{
};

// The worked example (20,000 ft to 10,000 ft at 1,000 fpm, 152.5 kt over the ground, 154 kt
// through the air): the one flyable rule judges the answer.
TEST_P(LateVerdicts, FollowTheFlyableRule)
{
    const VerdictCase c = GetParam();
    const DescentPlan plan = PlanDescent(testing_support::WorkedExample, calculatorModel(), Dot);
    const Rejoin r = AnswerLateDescent(plan, c.distanceNm, c.altitudeFt);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.verdict, c.verdict);
    if (c.kind == RejoinKind::Descend) {
        EXPECT_EQ(r.verdict == LateVerdict::NotFlyable, !isFlyable(r.rateFpm, 154));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LateVerdicts,
    testing::Values(
        VerdictCase{"AboveTheRate", 20, std::nullopt, RejoinKind::Descend, LateVerdict::AboveRate},
        VerdictCase{"SevenDegrees", 12.708, std::nullopt, RejoinKind::Descend,
                    LateVerdict::NotFlyable},
        VerdictCase{"BeforeTheTop", 30, std::nullopt, RejoinKind::BeforeTop,
                    LateVerdict::WithinRate},
        VerdictCase{"Low", 10, 12000.0, RejoinKind::LevelOff, LateVerdict::WithinRate},
        VerdictCase{"NoRateGetsThere", 1e-9, std::nullopt, RejoinKind::Unreachable,
                    LateVerdict::NotFlyable},
        VerdictCase{"NoDistance", 0, std::nullopt, RejoinKind::NoAnswer, LateVerdict::WithinRate},
        VerdictCase{"BeyondTheFix", -5, std::nullopt, RejoinKind::NoAnswer,
                    LateVerdict::WithinRate}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rejoin, TheCalculatorsModelIsAStraightLineToTheTarget)
{
    const DescentPlan plan = PlanDescent(testing_support::WorkedExample, calculatorModel(), Dot);
    // 10 nm out the path is at 13,934.5 ft; 15,000 ft is 1,065 ft above it, and 5,000 ft to lose
    // over 10 nm at 152.5 kt is 1,270 fpm.
    const Rejoin high = AnswerLateDescent(plan, 10, 15000);
    EXPECT_EQ(high.kind, RejoinKind::Descend);
    EXPECT_NEAR(high.abovePathFt, 1065.46, 0.01);
    EXPECT_NEAR(high.rateFpm, 5000 / (10 / (152.496 / 60)), 0.01);
    EXPECT_TRUE(high.meetsTarget);
    EXPECT_EQ(high.meetsInNm, 10);
    const Rejoin onPath = AnswerLateDescent(plan, 10, 13934.5);
    EXPECT_EQ(onPath.kind, RejoinKind::OnPath);
    EXPECT_EQ(onPath.rateFpm, 1000);
    const Rejoin low = AnswerLateDescent(plan, 10, 12000);
    EXPECT_EQ(low.kind, RejoinKind::LevelOff);
    EXPECT_NEAR(low.meetsInNm, 10 - 2000.0 / 1000 * 152.496 / 60, 1e-3);
    const Rejoin underTarget = AnswerLateDescent(plan, 10, 9000);
    EXPECT_EQ(underTarget.kind, RejoinKind::LevelOff);
    EXPECT_TRUE(underTarget.meetsTarget);
}

// A rate of 1e-318 fpm gives a plan of a few feet and a few nanomiles; whatever comes out of it
// is a figure or the one-line message, never infinity.
TEST(Rejoin, FiguresThatOverflowGiveNoAnswer)
{
    const DescentPlan plan =
        PlanDescent(inputs(0, 0, 0, 4e-311, 4e-309, 0, 1e-318), calculatorModel(), Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    const Rejoin answer = AnswerLateDescent(plan, 1e-5, 200);
    EXPECT_TRUE(std::isfinite(answer.rateFpm) || answer.kind == RejoinKind::Unreachable);
    EXPECT_FALSE(lateDescentText(plan, answer).contains(QLatin1String("inf")));
}

TEST(Rejoin, NoAnswerWithoutAPlan)
{
    const DescentPlan none =
        PlanDescent(inputs(240, 211, 15, 250, 5000, 10000, 1200), calculatorModel(), Dot);
    EXPECT_FALSE(AnswerLateDescent(none, 10).answered());
    EXPECT_EQ(lateDescentText(none, AnswerLateDescent(none, 10)), QString());
}

} // namespace
