#include "FlownDescent.h"
#include "Atmosphere.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace varelo;

namespace {

DescentRule atRate(double rateFpm)
{
    return {DescentBasis::Rate, rateFpm, std::nullopt, 0};
}

DescentRule atAngle(double angleDeg)
{
    return {DescentBasis::Angle, 0, std::nullopt, angleDeg};
}

FlightConditions jet(double iasKt, std::vector<WindLevel> winds = {{0, 0, 0}})
{
    FlightConditions c;
    c.IasKt = iasKt;
    c.Winds = std::move(winds);
    return c;
}

// The speed a slow-down starts from, found as the calibrated speed whose true air speed is the
// Mach's at the limit altitude where the Mach is slower (by bisection, not the closed form).
double referenceSlowDownFromKt(const FlightConditions& c)
{
    if (!c.Mach)
        return c.IasKt;
    const double altitudeFt = c.SpeedLimitAltitudeFt;
    const double machTas = MachToTasKt(*c.Mach, altitudeFt, c.IsaDeviationC);
    double low = 0;
    double high = 1000;
    for (int i = 0; i < 100; ++i) {
        const double middle = (low + high) / 2;
        (CasToTasKt(middle, altitudeFt, c.IsaDeviationC) < machTas ? low : high) = middle;
    }
    return std::min(c.IasKt, low);
}

struct Reference
{
    double Nm = 0;
    double Minutes = 0;
};

// The integrals by brute force: the midpoint rule in one-foot steps over the ground speed over
// the rule's rate (miles) and one over the rate (minutes), and the slow-down's miles.
Reference reference(const FlightConditions& c, double startFt, double targetFt,
                    const DescentRule& rule)
{
    Reference sum;
    auto add = [&](double altitudeFt, double feet) {
        const double gs =
            GroundSpeedKt(c.CourseDeg, TasKt(c, altitudeFt), WindAt(c.Winds, altitudeFt));
        const double rate = rule.basis == DescentBasis::Angle
                                ? gs * 6076.12 / 60 * std::tan(rule.pathAngleDeg * M_PI / 180)
                            : altitudeFt < c.SpeedLimitAltitudeFt
                                ? rule.rateBelowLimitFpm.value_or(rule.rateFpm)
                                : rule.rateFpm;
        sum.Nm += feet * gs / (60 * rate);
        sum.Minutes += feet / rate;
    };
    for (double h = targetFt + 0.5; h < startFt; h += 1)
        add(h, 1);
    add(startFt, startFt - std::floor(startFt - targetFt) - targetFt);
    const double fromKt = referenceSlowDownFromKt(c);
    const bool slows = fromKt > c.SpeedLimitKt && startFt >= c.SpeedLimitAltitudeFt &&
                       targetFt < c.SpeedLimitAltitudeFt;
    sum.Nm += slows ? (fromKt - c.SpeedLimitKt) / 10 : 0;
    return sum;
}

TEST(FlyDescent, TheReferenceDescentStarts100Point7NmOutWith3NmOfSlowDown)
{
    const FlownDescent d = FlyDescent(jet(280), 35000, 3000, atRate(2000));
    ASSERT_TRUE(d.Flown());
    EXPECT_NEAR(d.Top().DistanceNm, 100.7, 0.05);
    EXPECT_TRUE(d.SlowsDown);
    EXPECT_DOUBLE_EQ(d.SlowDownNm(), 3.0);
    EXPECT_EQ(d.SlowDownStart.AltitudeFt, 10000);
    EXPECT_NEAR(d.SlowDownStart.TasKt, CasToTasKt(280, 10000, 0), 1e-9);
    EXPECT_NEAR(d.SlowDownEnd.TasKt, 288.7, 0.05);
    // Level at the mean of the ground speeds before and after.
    EXPECT_NEAR(d.SlowDownStart.MinutesToGo - d.SlowDownEnd.MinutesToGo,
                3.0 / ((d.SlowDownStart.GsKt + d.SlowDownEnd.GsKt) / 2) * 60, 1e-9);
    EXPECT_NEAR(d.Top().MinutesToGo, 16 + 35.0 / 60, 1.0 / 60);
    EXPECT_EQ(d.Path.front().DistanceNm, 0);
}

struct AccuracyCase
{
    const char* name;
    FlightConditions c;
    double startFt;
    double targetFt;
    DescentRule rule;
};

void PrintTo(const AccuracyCase& c, std::ostream* os)
{
    *os << c.name;
}

class Integral : public testing::TestWithParam<AccuracyCase>
{
};

// Miles and minutes, whatever the rule: a rate, rates by phase, or an angle whose rate follows
// the ground speed.
TEST_P(Integral, IsWithinAHundredthOfAMileAndASecondOfAFineReference)
{
    const AccuracyCase c = GetParam();
    const FlownDescent d = FlyDescent(c.c, c.startFt, c.targetFt, c.rule);
    ASSERT_TRUE(d.Flown()) << flightFailureText(d.failure, d.failureAtFt).toStdString();
    const Reference whole = reference(c.c, c.startFt, c.targetFt, c.rule);
    EXPECT_NEAR(d.Top().DistanceNm, whole.Nm, 0.01);
    const double levelMinutes =
        d.SlowsDown ? d.SlowDownStart.MinutesToGo - d.SlowDownEnd.MinutesToGo : 0;
    EXPECT_NEAR(d.Top().MinutesToGo - levelMinutes, whole.Minutes, 1.0 / 60);
    // Any point between agrees with the same integral up to it.
    const double middleFt = (c.startFt + c.targetFt) / 2 + 123.4;
    EXPECT_NEAR(PointAt(c.c, d, middleFt).DistanceNm,
                reference(c.c, middleFt, c.targetFt, c.rule).Nm, 0.01);
    for (const PathPoint& p : d.Path)
        EXPECT_GT(p.rateFpm, 0);
}

FlightConditions withMach(FlightConditions c, double mach)
{
    c.Mach = mach;
    return c;
}

FlightConditions warm(FlightConditions c, double deviationC)
{
    c.IsaDeviationC = deviationC;
    return c;
}

FlightConditions course(FlightConditions c, double courseDeg)
{
    c.CourseDeg = courseDeg;
    return c;
}

const std::vector<WindLevel> Jetstream = {
    {2000, 200, 15}, {10000, 250, 40}, {24000, 270, 90}, {34000, 280, 140}, {45000, 290, 60}};

INSTANTIATE_TEST_SUITE_P(
    Cases, Integral,
    testing::Values(
        AccuracyCase{"Reference", jet(280), 35000, 3000, atRate(2000)},
        AccuracyCase{"FromSixtyThousandFeet", jet(300), 60000, 0, atRate(3000)},
        AccuracyCase{"MachThenIas", withMach(jet(300), 0.82), 41000, 2000, atRate(2500)},
        AccuracyCase{"JetstreamAcross", course(jet(290, Jetstream), 75), 45000, 0, atRate(2200)},
        AccuracyCase{"JetstreamAhead", course(withMach(jet(290, Jetstream), 0.8), 280), 60000, 0,
                     atRate(1800)},
        AccuracyCase{"ColdDayBelowSeaLevelFix", warm(jet(260), -30), 28000, -1000, atRate(1500)},
        AccuracyCase{"HotDaySlowAircraft", warm(jet(110, {{0, 90, 25}}), 30), 9000, 1000,
                     atRate(500)},
        AccuracyCase{"StartingAtTheLimitAltitude", jet(300), 10000, 2000, atRate(1500)},
        AccuracyCase{"ShortLevelStep", jet(250), 10050, 10000, atRate(700)},
        AccuracyCase{"MachDownToTheLimitAltitude", withMach(jet(340), 0.55), 25000, 2000,
                     atRate(2000)},
        AccuracyCase{"ThreeDegrees", withMach(jet(280), 0.78), 35000, 3000, atAngle(3)},
        AccuracyCase{"ThreeDegreesThroughAJetstream", course(jet(290, Jetstream), 280), 45000, 0,
                     atAngle(3)},
        AccuracyCase{"SteepAngleSlowAircraft", jet(110, {{0, 90, 25}}), 9000, 1000, atAngle(5.5)},
        AccuracyCase{"IdleLikeRatesByPhase", withMach(jet(280), 0.78), 37000, 2000,
                     DescentRule{DescentBasis::Rate, 2100, 1500, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Schedule, MachIsFlownUntilTheIndicatedSpeedIsReached)
{
    FlightConditions c = withMach(jet(280), 0.78);
    // High up the Mach gives the lower true air speed; lower down the IAS does.
    EXPECT_DOUBLE_EQ(TasKt(c, 37000), MachToTasKt(0.78, 37000, 0));
    EXPECT_DOUBLE_EQ(TasKt(c, 20000), CasToTasKt(280, 20000, 0));
    EXPECT_DOUBLE_EQ(TasKt(c, 9000), CasToTasKt(250, 9000, 0));
    // The path bends where the two meet, so the integral never spans the corner.
    const FlownDescent d = FlyDescent(c, 37000, 3000, atRate(2000));
    ASSERT_TRUE(d.Flown());
    const auto corner = std::find_if(d.Path.begin(), d.Path.end(), [](const PathPoint& p) {
        return std::fabs(MachToTasKt(0.78, p.AltitudeFt, 0) - CasToTasKt(280, p.AltitudeFt, 0)) <
               0.05;
    });
    ASSERT_NE(corner, d.Path.end());
    EXPECT_NEAR(corner->AltitudeFt, 32464, 1);
    EXPECT_NEAR(*crossoverFt(c), corner->AltitudeFt, 1e-6);
}

struct SpeedCase
{
    double iasKt;
    double limitKt;
    double limitFt;
    double altitudeFt;
    double flownKt;
};

class ScheduledSpeed : public testing::TestWithParam<SpeedCase>
{
};

TEST_P(ScheduledSpeed, IsTheLimitOnlyBelowItsAltitudeAndOnlyWhenSlower)
{
    const SpeedCase s = GetParam();
    FlightConditions c = jet(s.iasKt);
    c.SpeedLimitKt = s.limitKt;
    c.SpeedLimitAltitudeFt = s.limitFt;
    EXPECT_EQ(ScheduledIasKt(c, s.altitudeFt), s.flownKt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduledSpeed,
    testing::Values(SpeedCase{280, 250, 10000, 10001, 280}, SpeedCase{280, 250, 10000, 10000, 280},
                    SpeedCase{280, 250, 10000, 9999, 250}, SpeedCase{220, 250, 10000, 5000, 220},
                    SpeedCase{280, 200, 3000, 2500, 200}, SpeedCase{280, 200, 3000, 5000, 280}));

// On a path angle the miles depend on the height alone: 1 nm for every 318.4 ft on 3 degrees,
// plus the level slow-down; the rate at each point is about 5.3 times the ground speed.
TEST(FlyDescent, OnAPathAngleTheMilesAreTheHeightOverTheSlope)
{
    const FlownDescent d = FlyDescent(jet(280), 35000, 3000, atAngle(3));
    ASSERT_TRUE(d.Flown());
    const double feetPerNm = 6076.12 * std::tan(3 * M_PI / 180);
    EXPECT_NEAR(feetPerNm, 318.4, 0.05);
    EXPECT_NEAR(d.Top().DistanceNm, 32000 / feetPerNm + d.SlowDownNm(), 1e-9);
    for (const PathPoint& p : d.Path) {
        EXPECT_NEAR(p.rateFpm, p.GsKt * feetPerNm / 60, 1e-9);
        EXPECT_NEAR(p.rateFpm / p.GsKt, 5.31, 0.01);
    }
    EXPECT_NEAR(d.Top().rateFpm, 2510, 10);        // GS 473 at the top
    EXPECT_NEAR(d.Path.front().rateFpm, 1380, 10); // GS 261 at the fix
}

// At M.55 with 340 kt set, the Mach still governs at 10,000 ft, where it is about 305 kt: the
// slow-down to 250 kt takes 5.5 nm, not the 9 nm from 340 kt.
TEST(SlowDown, StartsFromTheSpeedTheMachGivesAtTheLimitAltitude)
{
    const FlightConditions c = withMach(jet(340), 0.55);
    EXPECT_NEAR(slowDownFromKt(c), 305.0, 0.1);
    EXPECT_NEAR(slowDownFromKt(c), referenceSlowDownFromKt(c), 1e-6);
    const FlownDescent d = FlyDescent(c, 25000, 2000, atRate(2000));
    ASSERT_TRUE(d.SlowsDown);
    EXPECT_NEAR(d.SlowDownNm(), 5.5, 0.01);
    EXPECT_NEAR(d.SlowDownStart.casKt, 305.0, 0.1);
    EXPECT_NEAR(d.SlowDownStart.TasKt, MachToTasKt(0.55, 10000, 0), 1e-9);
    EXPECT_EQ(d.SlowDownEnd.casKt, 250);
    // A Mach that reaches the limit speed itself above the limit altitude leaves no slow-down.
    EXPECT_FALSE(FlyDescent(withMach(jet(340), 0.45), 25000, 2000, atRate(2000)).SlowsDown);
    // Without the Mach the slow-down starts from the descent speed.
    EXPECT_NEAR(FlyDescent(jet(340), 25000, 2000, atRate(2000)).SlowDownNm(), 9, 1e-9);
}

TEST(SlowDown, OnlyWhereTheDescentPassesTheLimitAboveTheLimitSpeed)
{
    EXPECT_FALSE(FlyDescent(jet(250), 35000, 3000, atRate(2000)).SlowsDown); // at the limit already
    EXPECT_FALSE(FlyDescent(jet(300), 35000, 10000, atRate(2000)).SlowsDown); // ends at the limit
    EXPECT_FALSE(FlyDescent(jet(300), 9000, 3000, atRate(2000)).SlowsDown);   // starts below it
    const FlownDescent fast = FlyDescent(jet(320), 12000, 3000, atRate(2000));
    EXPECT_TRUE(fast.SlowsDown);
    EXPECT_DOUBLE_EQ(fast.SlowDownNm(), 7);
}

TEST(Winds, InterpolateTheirComponentsAndHoldBeyondTheEnds)
{
    const std::vector<WindLevel> table = {{10000, 270, 40}, {20000, 0, 40}};
    const WindLevel below = WindAt(table, 0);
    EXPECT_DOUBLE_EQ(below.FromDeg, 270);
    EXPECT_DOUBLE_EQ(below.SpeedKt, 40);
    const WindLevel above = WindAt(table, 50000);
    EXPECT_DOUBLE_EQ(above.SpeedKt, 40);
    EXPECT_NEAR(std::fmod(above.FromDeg, 360), 0, 1e-6);
    // Halfway between west 40 and north 40: from the north-west at 40 / sqrt 2.
    const WindLevel middle = WindAt(table, 15000);
    EXPECT_NEAR(middle.FromDeg, 315, 1e-6);
    EXPECT_NEAR(middle.SpeedKt, 40 / std::sqrt(2.0), 1e-6);
    // Opposite winds cancel halfway instead of turning through a speed.
    EXPECT_NEAR(WindAt({{0, 90, 20}, {1000, 270, 20}}, 500).SpeedKt, 0, 1e-6);
}

struct TriangleCase
{
    double courseDeg;
    double fromDeg;
    double windKt;
    double gsKt;
};

class WindTriangle : public testing::TestWithParam<TriangleCase>
{
};

TEST_P(WindTriangle, GivesTheGroundSpeed)
{
    const TriangleCase t = GetParam();
    EXPECT_NEAR(GroundSpeedKt(t.courseDeg, 300, {0, t.fromDeg, t.windKt}), t.gsKt, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindTriangle,
                         testing::Values(TriangleCase{0, 0, 50, 250}, TriangleCase{0, 180, 50, 350},
                                         TriangleCase{90, 0, 60, std::sqrt(300.0 * 300 - 3600)},
                                         TriangleCase{45, 225, 0, 300}));

TEST(Winds, AddingAComponentAlongTheCourseTurnsCalmIntoAHeadOrTailWind)
{
    const WindLevel head = WithTailWind({5000, 0, 0}, 90, -10);
    EXPECT_NEAR(head.FromDeg, 90, 1e-6);
    EXPECT_NEAR(head.SpeedKt, 10, 1e-9);
    EXPECT_EQ(head.AltitudeFt, 5000);
    const WindLevel tail = WithTailWind({0, 270, 20}, 90, 10);
    EXPECT_NEAR(tail.FromDeg, 270, 1e-6);
    EXPECT_NEAR(tail.SpeedKt, 30, 1e-9);
}

TEST(FlyDescent, AWindThatLeavesNoGroundSpeedNamesTheAltitude)
{
    // A head wind growing to 400 kt aloft stops the aircraft above some altitude.
    const FlownDescent d =
        FlyDescent(jet(250, {{0, 0, 0}, {30000, 0, 400}}), 30000, 0, atRate(2000));
    EXPECT_FALSE(d.Flown());
    EXPECT_EQ(flightFailureText(d.failure, d.failureAtFt),
              QStringLiteral("no positive ground speed at 30000 ft"));
    EXPECT_TRUE(d.Path.empty());
}

} // namespace
