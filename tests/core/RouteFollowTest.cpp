#include "RouteFollow.h"
#include "Atmosphere.h"
#include "PathRejoin.h"
#include "PlanFigures.h"
#include "RouteText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace varelo;
using testing_support::Dot;

namespace {

const double DegreeNm = EarthRadiusNm * std::numbers::pi / 180;

FlightConditions jet(double courseDeg, std::vector<WindLevel> winds = {})
{
    FlightConditions c;
    c.CourseDeg = courseDeg;
    c.IasKt = 280;
    c.Mach = 0.78;
    c.Winds = std::move(winds);
    return c;
}

// A constant rate flown down one course with the schedule, in small steps of altitude, written
// out apart from the planner's integration: the distance it takes to get from one altitude down
// to another, the level slow-down at the limit altitude (1 nm per 10 kt) included where it is
// passed from a faster speed.
double milesAtRate(const FlightConditions& c, double fromFt, double toFt, double rateFpm)
{
    const double stepFt = 1;
    double nm = 0;
    for (double h = fromFt - stepFt / 2; h > toFt; h -= stepFt) {
        const double ias = h < c.SpeedLimitAltitudeFt ? std::min(c.IasKt, c.SpeedLimitKt) : c.IasKt;
        const double tas =
            std::min(CasToTasKt(ias, h, c.IsaDeviationC), MachToTasKt(*c.Mach, h, c.IsaDeviationC));
        const WindLevel w = WindAt(c.Winds, h);
        const double tail =
            -w.SpeedKt * std::cos((w.FromDeg - c.CourseDeg) * std::numbers::pi / 180);
        nm += (tas + tail) / (60 * rateFpm) * stepFt;
    }
    if (fromFt > c.SpeedLimitAltitudeFt && toFt < c.SpeedLimitAltitudeFt) {
        const double atLimitKt = std::min(c.IasKt, machToCasKt(*c.Mach, c.SpeedLimitAltitudeFt));
        nm += std::max(0.0, atLimitKt - c.SpeedLimitKt) / 10;
    }
    return nm;
}

Waypoint at(const char* name, double lon, AltitudeRestriction a = {})
{
    Waypoint w;
    w.name = QString::fromLatin1(name);
    w.position = GeoPoint{0, lon};
    w.altitude = a;
    return w;
}

// Eastbound along the equator, where a degree of longitude is a degree of the great circle.
RoutePlan equatorPlan()
{
    Route r;
    r.cruiseAltitudeFt = 30000;
    r.thresholdElevationFt = 0;
    r.waypoints = {at("ALPHA", 0), at("BRAVO", 1, AltitudeRestriction::atOrBelow(20000)),
                   at("CHARL", 1.6), at("FAF", 1.85), at("09", 2.0)};
    return planRoute(r, jet(90), {DescentBasis::Rate, 2000, std::nullopt, 3});
}

// At the plan's own ground speed: the simulator has not said.
AircraftOnRoute aircraft(double lon, double altitudeFt, double lat = 0)
{
    return {GeoPoint{lat, lon}, std::nullopt, altitudeFt, 0};
}

TEST(RouteFollow, PlacesAPositionOnItsLeg)
{
    const RoutePlan plan = equatorPlan();
    ASSERT_TRUE(plan.planned()) << plan.failure.toStdString();
    for (double lon : {0.0, 0.3, 1.0, 1.2, 1.7, 1.9, 1.99}) {
        const RoutePlace place = placeOnRoute(plan, {1.0 / DegreeNm, lon}, std::nullopt);
        ASSERT_TRUE(place.placed);
        EXPECT_NEAR(place.toRunwayNm, (2.0 - lon) * DegreeNm, 1e-3) << lon;
        EXPECT_NEAR(place.offTrackNm, 1, 1e-3) << lon;
    }
    const RoutePlace before = placeOnRoute(plan, {0, -0.5}, std::nullopt);
    EXPECT_EQ(before.leg, -1);
    EXPECT_NEAR(before.toRunwayNm, 2.5 * DegreeNm, 1e-3);
    EXPECT_NEAR(placeOnRoute(plan, {0, 2.2}, 3).toRunwayNm, 0, 1e-9);
}

TEST(RouteFollow, KeepsToTheLegItWasOnWhereTheRouteDoublesBack)
{
    Route r;
    r.cruiseAltitudeFt = 30000;
    Waypoint out = at("OUT", 0);
    Waypoint turn = at("TURN", 1);
    Waypoint back = at("BACK", 0.1);
    back.position->latitudeDeg = 0.02;
    r.waypoints = {out, turn, back, at("27", 0.05)};
    r.waypoints.back().position->latitudeDeg = 0.02;
    FlightConditions c;
    c.IasKt = 250;
    const RoutePlan plan = planRoute(r, c, {DescentBasis::Rate, 1500, std::nullopt, 3});
    ASSERT_TRUE(plan.planned()) << plan.failure.toStdString();
    const GeoPoint between{0.0055, 0.5}; // as near the way out as the way back
    EXPECT_EQ(placeOnRoute(plan, between, 0).leg, 0);
    EXPECT_EQ(placeOnRoute(plan, between, 1).leg, 1);
    EXPECT_GT(placeOnRoute(plan, between, 0).toRunwayNm,
              placeOnRoute(plan, between, 1).toRunwayNm + 50);
}

TEST(RouteFollow, TellsWhereTheAircraftStandsAgainstThePath)
{
    const RoutePlan plan = equatorPlan();
    ASSERT_TRUE(plan.planned());
    const double tod = plan.topOfDescent.toRunwayNm;
    ASSERT_LT(tod, 2 * DegreeNm) << "the top of descent lies on the route";

    const double beforeLon = 2 - (tod + 10) / DegreeNm;
    const RouteProgress before = followRoute(plan, aircraft(beforeLon, 30000), std::nullopt);
    EXPECT_EQ(before.stage, RouteStage::BeforeTop);
    EXPECT_EQ(before.rejoin.kind, RejoinKind::BeforeTop);
    EXPECT_NEAR(before.toTopOfDescentNm, 10, 1e-3);
    EXPECT_TRUE(progressText(plan, before, Dot)
                    .startsWith(QStringLiteral("Top of descent in 10.0 nm (%1); ")
                                    .arg(TimeText(10 / before.rejoin.groundSpeedKt * 60))))
        << progressText(plan, before, Dot).toStdString();

    const double d = tod - 20;
    const double lon = 2 - d / DegreeNm;
    const double pathFt = profileAt(plan, d).altitudeFt;
    const RouteProgress on = followRoute(plan, aircraft(lon, pathFt + 40), std::nullopt);
    EXPECT_EQ(on.stage, RouteStage::OnPath);
    EXPECT_NEAR(on.abovePathFt, 40, 1e-3);
    EXPECT_EQ(on.rejoin.kind, RejoinKind::OnPath);
    EXPECT_EQ(on.rejoin.rateFpm, 2000);
    EXPECT_TRUE(
        progressText(plan, on, Dot)
            .startsWith(QStringLiteral("On the path: 2000 fpm; at or below FL200 at BRAVO in ")));

    const RouteProgress above = followRoute(plan, aircraft(lon, pathFt + 800), on.place.leg);
    EXPECT_EQ(above.stage, RouteStage::Above);
    EXPECT_EQ(above.rejoin.kind, RejoinKind::Descend);
    EXPECT_GT(above.rejoin.rateFpm, 2000);
    const RouteProgress below = followRoute(plan, aircraft(lon, pathFt - 800), on.place.leg);
    EXPECT_EQ(below.stage, RouteStage::Below);
    EXPECT_EQ(below.rejoin.kind, RejoinKind::LevelOff);
    // Where the path comes down to the altitude, found along the profile by halving.
    double nearNm = 0;
    double farNm = d;
    for (int i = 0; i < 60; ++i) {
        const double middle = (nearNm + farNm) / 2;
        (profileAt(plan, middle).altitudeFt < pathFt - 800 ? nearNm : farNm) = middle;
    }
    EXPECT_NEAR(below.rejoin.meetsInNm, d - nearNm, 1e-3);
    EXPECT_TRUE(progressText(plan, below, Dot)
                    .startsWith(QStringLiteral("800 ft below the path. Level off: path in ")));

    EXPECT_EQ(followRoute(plan, aircraft(1.95, 1000), 3).stage, RouteStage::OnFinal);
    EXPECT_EQ(followRoute(plan, aircraft(2.01, 0), 3).stage, RouteStage::AtRunway);
}

// The rate to make the next restriction is a constant rate flown through the schedule, checked
// by flying it in small steps; too steep for the true air speed there is an energy warning.
TEST(RouteFollow, JudgesTheNextRestrictionAndWarnsWhenTooHighForIt)
{
    const RoutePlan plan = equatorPlan();
    const FlightConditions c = jet(90);
    auto from = [&](double nmBefore, double altitudeFt) {
        return followRoute(plan, aircraft(1 - nmBefore / DegreeNm, altitudeFt), 0);
    };

    const RouteProgress high = from(10, 29000);
    ASSERT_TRUE(high.next);
    EXPECT_EQ(high.next->waypoint, 1u);
    EXPECT_NEAR(high.next->toWaypointNm, 10, 1e-3);
    EXPECT_NEAR(milesAtRate(c, 29000, 20000, high.next->neededRateFpm), 10, 0.01);
    EXPECT_FALSE(high.next->willBeMet);
    EXPECT_TRUE(high.energyWarning); // about 7,000 fpm
    EXPECT_TRUE(progressText(plan, high, Dot).endsWith(QStringLiteral(", too high to make it")));

    const RouteProgress low = from(10, 20500);
    EXPECT_NEAR(milesAtRate(c, 20500, 20000, low.next->neededRateFpm), 10, 0.01);
    EXPECT_TRUE(low.next->willBeMet);
    EXPECT_FALSE(low.energyWarning);

    const RouteProgress below = from(10, 15000);
    EXPECT_EQ(below.next->neededRateFpm, 0);
    EXPECT_TRUE(below.next->willBeMet);

    // Past the last restriction, the approach is what comes next.
    const RouteProgress approaching = followRoute(plan, aircraft(1.3, 20000), 1);
    ASSERT_TRUE(approaching.next);
    EXPECT_EQ(approaching.next->waypoint, plan.route.waypoints.size() - 1);
}

// The flyable rule judges the rate by the air speed, not the ground speed: with a strong wind
// from behind a rate can be flyable against the ground speed and too steep through the air.
TEST(RouteFollow, WarnsByTheAirSpeedNotTheGroundSpeed)
{
    Route r = equatorPlan().route;
    const RoutePlan plan =
        planRoute(r, jet(90, {{0, 270, 150}}), {DescentBasis::Rate, 2000, std::nullopt, 3});
    ASSERT_TRUE(plan.planned()) << plan.failure.toStdString();
    const RouteProgress p = followRoute(plan, aircraft(1 - 20 / DegreeNm, 28000, 0), 0);
    ASSERT_TRUE(p.next);
    const double needed = p.next->neededRateFpm;
    const double tasKt = TasKt(plan.conditions, 20000);
    EXPECT_TRUE(isFlyable(needed, tasKt + 150)) << needed;
    EXPECT_FALSE(isFlyable(needed, tasKt)) << needed;
    EXPECT_TRUE(p.energyWarning);
}

// Above the route's path the live strip answers by the planner's own rule: on a route that is
// one course with no restriction, from a position as far before the slow-down at the limit
// altitude and as high above the path as on the single descent, the same rate and the same place
// where it meets the path.
TEST(RouteFollow, RejoinsThePathByThePlannersRule)
{
    PlanOptions o;
    o.Mach = 0.78;
    const DescentPlan single =
        PlanDescent(testing_support::inputs(270, 0, 0, 280, 35000, 3000, 2000), o, Dot);
    ASSERT_EQ(single.State, PlanState::Ready);
    const double singleAboveFt = pathAltitudeFt(single, 85.4) + 517;
    const Rejoin answer = AnswerLateDescent(single, 85.4, singleAboveFt);
    ASSERT_EQ(answer.kind, RejoinKind::Descend);
    ASSERT_FALSE(answer.meetsTarget);

    Route r;
    r.cruiseAltitudeFt = 35000;
    Waypoint entry;
    entry.name = QStringLiteral("ENTRY");
    entry.distanceToNextNm = 200;
    Waypoint fix;
    fix.name = QStringLiteral("FIX");
    fix.distanceToNextNm = 10;
    Waypoint runway;
    runway.name = QStringLiteral("27");
    r.waypoints = {entry, fix, runway};
    const RoutePlan plan = planRoute(r, jet(270), {DescentBasis::Rate, 2000, std::nullopt, 3});
    ASSERT_TRUE(plan.planned()) << plan.failure.toStdString();
    const SlowDown& limit = plan.slowDowns.back();
    ASSERT_EQ(limit.reason, SlowDownReason::SpeedLimit);
    const double d = limit.startNm + (85.4 - single.Flown.SlowDownStart.DistanceNm);
    const double altitudeFt = profileAt(plan, d).altitudeFt + 517;
    EXPECT_NEAR(altitudeFt, singleAboveFt, 1);
    const RouteProgress p = followRoute(plan, {std::nullopt, d, altitudeFt, 0}, std::nullopt);
    EXPECT_EQ(p.rejoin.kind, RejoinKind::Descend);
    EXPECT_NEAR(p.rejoin.rateFpm, answer.rateFpm, 1);
    EXPECT_NEAR(p.rejoin.meetsInNm, answer.meetsInNm, 0.05);
    EXPECT_NEAR(p.rejoin.meetsAtFt, answer.meetsAtFt, 1);
    EXPECT_EQ(p.rejoin.verdict, answer.verdict);
    // Flown in small steps, the rate gets to the limit altitude where the answer says.
    EXPECT_NEAR(milesAtRate(plan.conditions, altitudeFt, 10000, p.rejoin.rateFpm),
                p.rejoin.meetsInNm, 0.05);
    EXPECT_TRUE(progressText(plan, p, Dot)
                    .startsWith(QStringLiteral("517 ft above the path: %1 fpm, path in %2 nm; ")
                                    .arg(std::round(answer.rateFpm / 10) * 10)
                                    .arg(DistanceText(p.rejoin.meetsInNm, Dot))));
}

// Along legs of other courses, into a restriction the plan holds level at and past a speed
// restriction's slow-down, the rate the answer gives meets the path where it says: flown in small
// steps of distance with each leg's course against the wind, level through the slow-down of 1 nm
// per 10 kt before the speed restriction.
TEST(RouteFollow, TheRejoinAlongTheLegsMeetsThePathWhereItSays)
{
    Route r;
    r.cruiseAltitudeFt = 36000;
    auto placed = [](const char* name, double lat, double lon) {
        Waypoint w;
        w.name = QString::fromLatin1(name);
        w.position = GeoPoint{lat, lon};
        return w;
    };
    r.waypoints = {placed("NORTH", 52.0, 3.5), placed("BEND", 51.0, 5.0), placed("EAST", 51.0, 6.5),
                   placed("FAF", 50.9, 6.75), placed("09", 50.9, 6.95)};
    r.waypoints[1].altitude = AltitudeRestriction::atOrBelow(20000);
    r.waypoints[1].speedLimitKt = 250;
    const FlightConditions c = jet(90, {{0, 250, 30}, {30000, 280, 90}});
    const RoutePlan plan = planRoute(r, c, {DescentBasis::Rate, 2200, std::nullopt, 3});
    ASSERT_TRUE(plan.planned()) << plan.failure.toStdString();
    const double bendNm = plan.geometry.toRunwayNm[1];
    ASSERT_EQ(plan.rows[1].restriction, RestrictionState::Binding);
    const double d = bendNm + 20;
    const double altitudeFt = profileAt(plan, d).altitudeFt + 1500;
    const RouteProgress p = followRoute(plan, {std::nullopt, d, altitudeFt, 0}, std::nullopt);
    ASSERT_EQ(p.rejoin.kind, RejoinKind::Descend);
    EXPECT_FALSE(p.rejoin.meetsTarget);
    EXPECT_NEAR(p.rejoin.meetsAtFt, 20000, 1);

    double x = d;
    double h = altitudeFt;
    double lowestAboveFt = std::numeric_limits<double>::infinity();
    const double stepNm = 0.001;
    // Within a few feet of it: a few thousandths of a mile at these rates.
    while (h > p.rejoin.meetsAtFt + 5) {
        const bool beforeBend = x > bendNm;
        const double casKt = std::min(c.IasKt, machToCasKt(*c.Mach, h));
        if (beforeBend && x - stepNm <= bendNm + std::max(0.0, casKt - 250) / 10) {
            x = std::max(x - stepNm, bendNm);
            continue;
        }
        const std::size_t leg = beforeBend ? 0 : 1;
        const double course =
            initialCourseDeg(*r.waypoints[leg].position, *r.waypoints[leg + 1].position);
        const double tas = std::min(CasToTasKt(beforeBend ? casKt : std::min(casKt, 250.0), h, 0),
                                    MachToTasKt(*c.Mach, h, 0));
        const double gs = GroundSpeedKt(course, tas, WindAt(c.Winds, h));
        h -= p.rejoin.rateFpm * stepNm / gs * 60;
        x -= stepNm;
        lowestAboveFt = std::min(lowestAboveFt, h - profileAt(plan, x).altitudeFt);
    }
    EXPECT_NEAR(d - x, p.rejoin.meetsInNm, 0.1);
    EXPECT_GT(lowestAboveFt, -PathBandFt);
}

TEST(RouteFollow, TakesTheDistanceWhereTheRouteHasNoPositions)
{
    Route r;
    r.cruiseAltitudeFt = 30000;
    Waypoint a;
    a.name = QStringLiteral("A");
    a.distanceToNextNm = 100;
    Waypoint runway;
    runway.name = QStringLiteral("27");
    r.waypoints = {a, runway};
    FlightConditions c;
    c.IasKt = 250;
    const RoutePlan plan = planRoute(r, c, {DescentBasis::Rate, 1500, std::nullopt, 3});
    ASSERT_TRUE(plan.planned());
    AircraftOnRoute here{GeoPoint{10, 10}, 42.0, 9000, 250};
    const RouteProgress p = followRoute(plan, here, std::nullopt);
    EXPECT_TRUE(p.located);
    EXPECT_FALSE(p.place.placed);
    EXPECT_EQ(p.toRunwayNm, 42);
    here.toRunwayNm.reset();
    EXPECT_FALSE(followRoute(plan, here, std::nullopt).located);
}

} // namespace
