#include "RouteText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace varelo;
using testing_support::Comma;
using testing_support::Dot;

namespace {

Waypoint named(const char* name, AltitudeRestriction a = {})
{
    Waypoint w;
    w.name = QString::fromLatin1(name);
    w.distanceToNextNm = 10;
    w.altitude = a;
    return w;
}

// A plan made by hand, for the words alone.
RoutePlan planOf(std::vector<Waypoint> waypoints)
{
    RoutePlan plan;
    waypoints.back().distanceToNextNm.reset();
    plan.route.waypoints = std::move(waypoints);
    plan.route.cruiseAltitudeFt = 35000;
    return plan;
}

TEST(RouteText, AltitudesAreFeetOrFlightLevels)
{
    EXPECT_EQ(altitudeText(24000, Dot), QStringLiteral("FL240"));
    EXPECT_EQ(altitudeText(18000, Dot), QStringLiteral("FL180"));
    EXPECT_EQ(altitudeText(17999.6, Dot), QStringLiteral("FL180"));
    EXPECT_EQ(altitudeText(17900, Dot), QStringLiteral("17900 ft"));
    EXPECT_EQ(altitudeText(18050, Dot), QStringLiteral("18050 ft"));
    EXPECT_EQ(altitudeText(5000, Comma), QStringLiteral("5000 ft"));
    EXPECT_EQ(altitudeText(-210, Dot), QStringLiteral("-210 ft"));
    EXPECT_EQ(altitudeText(350, Dot), QStringLiteral("350 ft"));
}

TEST(RouteText, RestrictionsInWords)
{
    EXPECT_EQ(restrictionText(AltitudeRestriction::atOrBelow(24000), Dot),
              QStringLiteral("at or below FL240"));
    EXPECT_EQ(restrictionText(AltitudeRestriction::atOrAbove(10000), Dot),
              QStringLiteral("at or above 10000 ft"));
    EXPECT_EQ(restrictionText(AltitudeRestriction::at(5000), Dot), QStringLiteral("at 5000 ft"));
    EXPECT_EQ(restrictionText(AltitudeRestriction::between(9000, 19000), Dot),
              QStringLiteral("between 9000 ft and FL190"));
    EXPECT_EQ(restrictionText({}, Dot), QString());
}

TEST(RouteText, TheTopOfDescentBeforeANamedWaypointAndToTheRunway)
{
    RoutePlan plan = planOf({named("ROBOS"), named("LUPOS"), named("26")});
    plan.topOfDescent = {118.6, 20, 1, 12.44, false};
    EXPECT_EQ(topOfDescentText(plan, Dot),
              QStringLiteral("Top of descent 12.4 nm before LUPOS, 118.6 nm to RWY 26"));
    EXPECT_EQ(topOfDescentText(plan, Comma),
              QStringLiteral("Top of descent 12,4 nm before LUPOS, 118,6 nm to RWY 26"));
    plan.route.waypoints.back().name = QStringLiteral("KRDU"); // no runway: the airport
    plan.topOfDescent = {8.04, 3, 2, 8.04, false};
    EXPECT_EQ(topOfDescentText(plan, Dot), QStringLiteral("Top of descent 8.0 nm before KRDU"));
}

TEST(RouteText, WhatMissesARestrictionAndWhatMeetsIt)
{
    const RoutePlan plan = planOf({named("ROBOS", AltitudeRestriction::atOrBelow(24000)),
                                   named("DENUT", AltitudeRestriction::atOrAbove(9000)),
                                   named("HIGH", AltitudeRestriction::atOrAbove(36000)),
                                   named("CF26", AltitudeRestriction::at(3000)), named("26")});
    const DescentRule rate{DescentBasis::Rate, 2591, std::nullopt, 3};
    const DescentRule angle{DescentBasis::Angle, 2000, std::nullopt, 3.51};
    EXPECT_EQ(missText(plan, {MissKind::TooHigh, 0, 1796, 5.2, rate, {}, {}}, Dot),
              QStringLiteral("at or below FL240 at ROBOS missed by 1800 ft: start 6 nm earlier or "
                             "descend at 2600 fpm"));
    EXPECT_EQ(missText(plan, {MissKind::TooHigh, 0, 11000, 41, {}, {}, {}}, Dot),
              QStringLiteral("at or below FL240 at ROBOS missed by 11000 ft: start 41 nm earlier"));
    EXPECT_EQ(
        missText(plan, {MissKind::BelowFloor, 1, 804, {}, angle, {}, {}}, Dot),
        QStringLiteral(
            "at or above 9000 ft at DENUT missed by 800 ft: descend at 3.6\u00B0 after DENUT"));
    EXPECT_EQ(missText(plan, {MissKind::BelowFloor, 1, 804, {}, {}, {}, {}}, Comma),
              QStringLiteral("at or above 9000 ft at DENUT missed by 800 ft: no flyable descent "
                             "after DENUT meets it"));
    EXPECT_EQ(
        missText(plan, {MissKind::Conflict, 2, 1000, {}, {}, {}, {}}, Dot),
        QStringLiteral(
            "at or above FL360 at HIGH missed by 1000 ft: it lies above the cruise altitude"));
    EXPECT_EQ(missText(plan, {MissKind::Conflict, 1, 1000, {}, {}, {}, 0}, Dot),
              QStringLiteral("at or above 9000 ft at DENUT missed by 1000 ft: it conflicts with "
                             "at or below FL240 at ROBOS"));
    EXPECT_EQ(
        missText(plan, {MissKind::FinalPath, 3, 150, {}, {}, 2.84, {}}, Dot),
        QStringLiteral("at 3000 ft at CF26 missed by 150 ft: a final path of 2.8\u00B0 meets it"));
}

// ROBOS, at or below FL240 and 250 kt, and the runway, with the card's figures.
RoutePlan robosToTheRunway()
{
    RoutePlan plan = planOf({named("ROBOS", AltitudeRestriction::atOrBelow(24000)), named("26")});
    plan.route.waypoints[0].speedLimitKt = 250;
    WaypointRow robos;
    robos.toRunwayNm = 40.04;
    robos.altitudeFt = 24000;
    robos.iasKt = 250;
    robos.gsKt = 351.4;
    robos.minutesToGo = 9.5;
    robos.rateFpm = 2004;
    WaypointRow runway;
    runway.waypoint = 1;
    runway.altitudeFt = 350;
    runway.iasKt = 140;
    runway.gsKt = 138;
    plan.rows = {robos, runway};
    return plan;
}

TEST(RouteText, TheCardHasARowPerWaypoint)
{
    const TextTable card = routeCardTable(robosToTheRunway(), Dot);
    ASSERT_EQ(card.Rows.size(), 2);
    EXPECT_EQ(card.Rows[0],
              (QStringList{"ROBOS", "at or below FL240, at or below 250 kt", "40.0 nm", "24000 ft",
                           "250 kt", "351 kt", "9:30", "2000 fpm"}));
    EXPECT_EQ(card.Rows[1],
              (QStringList{"RWY 26", "", "0.0 nm", "350 ft", "140 kt", "138 kt", "0:00", "level"}));
}

TEST(RouteText, ThePlanAsTextIsTheHeadlineTheMissesTheSlowDownsAndTheCard)
{
    RoutePlan plan = robosToTheRunway();
    plan.topOfDescent = {52.44, 20, 0, 12.44, false};
    plan.misses = {{MissKind::TooHigh, 0, 1796, 5.2, {}, {}, {}}};
    // Kept nearest the runway first.
    plan.slowDowns = {{SlowDownReason::Approach, 0, 12, 8, 3000, 250, 140},
                      {SlowDownReason::SpeedLimit, {}, 30, 27, 10000, 280, 250}};
    EXPECT_EQ(
        routePlanText(plan, Comma).split(QLatin1Char('\n')),
        (QStringList{"Top of descent 12,4 nm before ROBOS, 52,4 nm to RWY 26",
                     "at or below FL240 at ROBOS missed by 1800 ft: start 6 nm earlier",
                     "Slow down to 250 kt at 10000 ft", "Slow down to 140 kt for the approach", "",
                     QStringLiteral("Waypoint                            Restriction  To runway  "
                                    "Altitude") +
                         "     IAS      GS  Time      Rate",
                     QStringLiteral("ROBOS     at or below FL240, at or below 250 kt    40,0 nm  "
                                    "24000 ft") +
                         "  250 kt  351 kt  9:30  2000 fpm",
                     QStringLiteral("RWY 26                                              0,0 nm    "
                                    "350 ft") +
                         "  140 kt  138 kt  0:00     level",
                     ""}));
    plan.failure = QStringLiteral("no way down");
    EXPECT_EQ(routePlanText(plan, Dot), QString());
}

} // namespace
