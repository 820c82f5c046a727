#include "RouteFollow.h"
#include "RouteText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace varelo;
using testing_support::Dot;

namespace {

const double DegreeNm = EarthRadiusNm * std::numbers::pi / 180;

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
    FlightConditions c;
    c.CourseDeg = 90;
    c.IasKt = 280;
    c.Mach = 0.78;
    return planRoute(r, c, {DescentBasis::Rate, 2000, 3});
}

AircraftOnRoute aircraft(double lon, double altitudeFt, double lat = 0)
{
    return {GeoPoint{lat, lon}, std::nullopt, altitudeFt, 300};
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
    const RoutePlan plan = planRoute(r, c, {DescentBasis::Rate, 1500, 3});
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
    const FollowRules rules = interimFollowRules();
    const double tod = plan.topOfDescent.toRunwayNm;
    ASSERT_LT(tod, 2 * DegreeNm) << "the top of descent lies on the route";

    const double beforeLon = 2 - (tod + 10) / DegreeNm;
    const RouteProgress before = followRoute(plan, aircraft(beforeLon, 30000), std::nullopt, rules);
    EXPECT_EQ(before.stage, RouteStage::BeforeTop);
    EXPECT_NEAR(before.toTopOfDescentNm, 10, 1e-3);
    EXPECT_EQ(progressText(plan, before, Dot).left(27),
              QStringLiteral("Top of descent in 10.0 nm; "));

    const double d = tod - 20;
    const double lon = 2 - d / DegreeNm;
    const double pathFt = profileAt(plan, d).altitudeFt;
    const RouteProgress on = followRoute(plan, aircraft(lon, pathFt + 40), std::nullopt, rules);
    EXPECT_EQ(on.stage, RouteStage::OnPath);
    EXPECT_NEAR(on.abovePathFt, 40, 1e-3);
    EXPECT_EQ(on.rejoinRateFpm, 0);

    const RouteProgress above = followRoute(plan, aircraft(lon, pathFt + 800), on.place.leg, rules);
    EXPECT_EQ(above.stage, RouteStage::Above);
    EXPECT_GT(above.rejoinRateFpm, 0);
    EXPECT_EQ(followRoute(plan, aircraft(lon, pathFt - 800), on.place.leg, rules).stage,
              RouteStage::Below);

    EXPECT_EQ(followRoute(plan, aircraft(1.95, 1000), 3, rules).stage, RouteStage::OnFinal);
    EXPECT_EQ(followRoute(plan, aircraft(2.01, 0), 3, rules).stage, RouteStage::AtRunway);
}

TEST(RouteFollow, JudgesTheNextRestrictionAndWarnsWhenTooHighForIt)
{
    const RoutePlan plan = equatorPlan();
    const FollowRules rules = interimFollowRules();
    const double bravoNm = plan.geometry.toRunwayNm[1];
    auto from = [&](double nmBefore, double altitudeFt) {
        return followRoute(plan, aircraft(1 - nmBefore / DegreeNm, altitudeFt), 0, rules);
    };
    const double minutes =
        profileAt(plan, bravoNm + 10).minutesToGo - profileAt(plan, bravoNm).minutesToGo;

    const RouteProgress high = from(10, 29000);
    ASSERT_TRUE(high.next);
    EXPECT_EQ(high.next->waypoint, 1u);
    EXPECT_NEAR(high.next->toWaypointNm, 10, 1e-3);
    EXPECT_NEAR(high.next->neededRateFpm, 9000 / minutes, 1e-6);
    EXPECT_FALSE(high.next->willBeMet);
    EXPECT_TRUE(high.energyWarning); // far beyond 6,000 fpm
    EXPECT_TRUE(progressText(plan, high, Dot).endsWith(QStringLiteral(", too high to make it")));

    const RouteProgress low = from(10, 20500);
    EXPECT_NEAR(low.next->neededRateFpm, 500 / minutes, 1e-6);
    EXPECT_TRUE(low.next->willBeMet);
    EXPECT_FALSE(low.energyWarning);

    const RouteProgress below = from(10, 15000);
    EXPECT_EQ(below.next->neededRateFpm, 0);
    EXPECT_TRUE(below.next->willBeMet);

    // Past the last restriction, the approach is what comes next.
    const RouteProgress approaching = followRoute(plan, aircraft(1.3, 20000), 1, rules);
    ASSERT_TRUE(approaching.next);
    EXPECT_EQ(approaching.next->waypoint, plan.route.waypoints.size() - 1);
}

TEST(RouteFollow, RestsOnThePlannersRulesWhereTheyAreGiven)
{
    const RoutePlan plan = equatorPlan();
    FollowRules rules;
    rules.flyable = [](double, double) { return false; };
    rules.rejoinRateFpm = [](const RoutePlan&, double, double, double) { return 1234.0; };
    const double d = plan.topOfDescent.toRunwayNm - 20;
    const RouteProgress p = followRoute(
        plan, aircraft(2 - d / DegreeNm, profileAt(plan, d).altitudeFt + 500), 0, rules);
    EXPECT_EQ(p.rejoinRateFpm, 1234);
    EXPECT_TRUE(p.energyWarning);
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
    const RoutePlan plan = planRoute(r, c, {DescentBasis::Rate, 1500, 3});
    ASSERT_TRUE(plan.planned());
    AircraftOnRoute here{GeoPoint{10, 10}, 42.0, 9000, 250};
    const RouteProgress p = followRoute(plan, here, std::nullopt, interimFollowRules());
    EXPECT_TRUE(p.located);
    EXPECT_FALSE(p.place.placed);
    EXPECT_EQ(p.toRunwayNm, 42);
    here.toRunwayNm.reset();
    EXPECT_FALSE(followRoute(plan, here, std::nullopt, interimFollowRules()).located);
}

} // namespace
