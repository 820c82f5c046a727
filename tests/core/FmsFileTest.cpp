#include "FmsFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace varelo;

namespace {

// A plan as X-Plane 11 writes it (the layout of X-Plane's "Flightplan files - v11 .fms file
// format"), Windows line ends, tabs and spaces mixed.
const QByteArray Plan = "I\r\n"
                        "1100 Version\r\n"
                        "CYCLE 1710\r\n"
                        "ADEP KGSO\r\n"
                        "DEPRWY RW14\r\n"
                        "SID TRSHA1\r\n"
                        "ADES KRDU\r\n"
                        "DESRWY RW05L\r\n"
                        "STAR ALDAN1\r\n"
                        "APP I05L\r\n"
                        "NUMENR 5\r\n"
                        "1 KGSO ADEP 925.000000 36.097747 -79.937297\r\n"
                        "3 GSO DRCT 35000.000000 36.045444 -79.976078\r\n"
                        "11 BAWDS V155 35000.000000 36.125278 -78.809444\r\n"
                        "28 +36.0_-78.7\tDRCT\t24000.000000\t36.000000\t-78.700000\r\n"
                        "1 KRDU ADES 435.000000 35.877639 -78.787472\r\n";

TEST(FmsFile, ReadsTheWaypointsTheDestinationAndTheCruise)
{
    const RouteRead read = readFmsPlan(Plan, 30000);
    ASSERT_TRUE(read.route) << read.error.toStdString();
    const Route& r = *read.route;
    ASSERT_EQ(r.waypoints.size(), 5u);
    EXPECT_EQ(r.waypoints[0].name, QStringLiteral("KGSO"));
    EXPECT_EQ(r.waypoints[3].name, QStringLiteral("+36.0_-78.7"));
    EXPECT_EQ(r.waypoints[2].position, (GeoPoint{36.125278, -78.809444}));
    EXPECT_EQ(r.runway().name, QStringLiteral("05L")); // DESRWY without X-Plane's "RW"
    EXPECT_EQ(r.runway().position, (GeoPoint{35.877639, -78.787472}));
    EXPECT_EQ(r.thresholdElevationFt, 435);
    EXPECT_EQ(r.cruiseAltitudeFt, 35000);
    for (const Waypoint& w : r.waypoints) {
        EXPECT_EQ(w.altitude.kind, AltitudeKind::None); // planned altitudes, not restrictions
        EXPECT_FALSE(w.distanceToNextNm);
    }
}

TEST(FmsFile, WithoutAnAltitudeAboveTheDestinationTakesTheCruiseGiven)
{
    QByteArray plan = Plan;
    plan.replace("35000.000000", "0.000000").replace("24000.000000", "0.000000");
    const RouteRead read = readFmsPlan(plan.replace("\r\n", "\n"), 31000);
    ASSERT_TRUE(read.route) << read.error.toStdString();
    EXPECT_EQ(read.route->cruiseAltitudeFt, 31000);
}

struct BadPlan
{
    const char* name;
    const char* from;
    const char* to;
    const char* error;
};

void PrintTo(const BadPlan& c, std::ostream* os)
{
    *os << c.name;
}

class BadPlans : public testing::TestWithParam<BadPlan>
{
};

TEST_P(BadPlans, AreRefusedNamingTheLine)
{
    QByteArray plan = Plan;
    plan.replace(GetParam().from, GetParam().to);
    const RouteRead read = readFmsPlan(plan, 30000);
    EXPECT_FALSE(read.route);
    EXPECT_EQ(read.error, QString::fromUtf8(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    FmsFile, BadPlans,
    testing::Values(
        BadPlan{"NotAPlan", "I\r\n1100", "X\r\n1100",
                "Line 1: an X-Plane flight plan starts with 'I' or 'A'"},
        BadPlan{"XPlane10", "1100 Version", "3 version",
                "Line 2: a flight plan of X-Plane 10 or older (version 3): save it again from "
                "X-Plane 11 or 12"},
        BadPlan{"NoCycle", "CYCLE 1710\r\n", "", "Line 3: not 'CYCLE' and the AIRAC cycle"},
        BadPlan{"UnknownLine", "STAR ALDAN1", "STARS ALDAN1",
                "Line 9: 'STARS' is not a line of an X-Plane flight plan"},
        BadPlan{"FewerWaypoints", "NUMENR 5", "NUMENR 6",
                "Line 17: NUMENR says 6 waypoints, the file holds 5"},
        BadPlan{"MoreWaypoints", "NUMENR 5", "NUMENR 4",
                "Line 16: more waypoints than NUMENR says (4)"},
        BadPlan{"NoCount", "NUMENR 5", "NUMENR five",
                "Line 11: 'five' is not a number of waypoints"},
        BadPlan{"BadLatitude", "36.125278", "36.12x", "Line 14: '36.12x' is not a latitude"},
        BadPlan{"OffTheGlobe", "36.125278 -78.809444", "36.125278 -278.809444",
                "Line 14: 36.125278 -278.809444 is not a latitude from -90 to 90 and a longitude "
                "from -180 to 180"},
        BadPlan{"MissingField", "3 GSO DRCT 35000.000000", "3 GSO 35000.000000",
                "Line 13: a waypoint line holds six fields: type, name, airway, altitude, "
                "latitude, longitude"},
        BadPlan{"NameWithHash", "BAWDS", "BA#DS", "Line 14: BA#DS: a name holds '#'"}),
    [](const testing::TestParamInfo<BadPlan>& info) { return std::string(info.param.name); });

TEST(FmsFile, RefusesAFileFarTooLargeForAPlan)
{
    const RouteRead read = readFmsPlan(QByteArray(LargestFmsFileBytes + 1, 'I'), 30000);
    EXPECT_FALSE(read.route);
    EXPECT_EQ(read.error, QStringLiteral("The file is larger than a flight plan can be (1 MB)"));
}

} // namespace
