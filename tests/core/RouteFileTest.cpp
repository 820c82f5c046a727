#include "RouteFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace varelo;
using testing_support::readBytes;
using testing_support::WorkingDirectory;
using testing_support::writeBytes;

namespace {

Route sampleRoute()
{
    Route r;
    r.cruiseAltitudeFt = 37000;
    r.thresholdElevationFt = 83;
    r.approach = {55, 3.2, 135};
    Waypoint robos;
    robos.name = QStringLiteral("ROBOS");
    robos.position = GeoPoint{51.512345, -0.123456};
    robos.distanceToNextNm = 31;
    robos.altitude = AltitudeRestriction::atOrBelow(24000);
    Waypoint lupos;
    lupos.name = QStringLiteral("LUPOS");
    lupos.distanceToNextNm = 25.5;
    lupos.altitude = AltitudeRestriction::between(7000, 9000);
    lupos.speedLimitKt = 250;
    Waypoint faf;
    faf.name = QStringLiteral("CF27L");
    faf.position = GeoPoint{51.46, -0.2};
    faf.distanceToNextNm = 8;
    faf.altitude = AltitudeRestriction::at(3000);
    Waypoint above;
    above.name = QStringLiteral("DENUT");
    above.distanceToNextNm = 12;
    above.altitude = AltitudeRestriction::atOrAbove(5000);
    Waypoint runway;
    runway.name = QStringLiteral("27L");
    runway.position = GeoPoint{51.4775, -0.4614};
    r.waypoints = {robos, lupos, above, faf, runway};
    return r;
}

TEST(RouteFile, ReadsBackWhatItWrites)
{
    const Route route = sampleRoute();
    const QString text = routeText(route);
    const RouteRead read = readRouteText(text);
    ASSERT_TRUE(read.route) << read.error.toStdString();
    EXPECT_EQ(*read.route, route);
    EXPECT_EQ(routeText(*read.route), text);
    EXPECT_TRUE(text.startsWith(QLatin1Char('#')));
    EXPECT_TRUE(
        text.contains(QStringLiteral("waypoint LUPOS 25.5 nm between 7000 9000 speed 250\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(
        "runway 27L 51.4775 -0.4614 elevation 83 crossing 55 path 3.2 speed 135\n")));
}

TEST(RouteFile, ReadsWhatAPilotTypes)
{
    const RouteRead read =
        readRouteText(QStringLiteral("# my arrival\r\n\r\n"
                                     "CRUISE FL350   # the planned level\r\n"
                                     "Waypoint\tROBOS  40 nm  Below FL240\r\n"
                                     "waypoint LUPOS 30 nm at 11000 speed 250\r\n"
                                     "waypoint CF26 9 nm\r\n"
                                     "runway 26 elevation 312"));
    ASSERT_TRUE(read.route) << read.error.toStdString();
    const Route& r = *read.route;
    EXPECT_EQ(r.cruiseAltitudeFt, 35000);
    ASSERT_EQ(r.waypoints.size(), 4u);
    EXPECT_EQ(r.waypoints[0].altitude, AltitudeRestriction::atOrBelow(24000));
    EXPECT_EQ(r.waypoints[1].altitude, AltitudeRestriction::at(11000));
    EXPECT_EQ(r.waypoints[1].speedLimitKt, 250);
    EXPECT_EQ(r.waypoints[2].distanceToNextNm, 9);
    EXPECT_EQ(r.runway().name, QStringLiteral("26"));
    EXPECT_EQ(r.thresholdElevationFt, 312);
    EXPECT_EQ(r.approach, Approach{}); // the defaults: 50 ft, 3.0 degrees, 140 kt
}

struct BadText
{
    const char* name;
    const char* text;
    const char* error;
};

void PrintTo(const BadText& c, std::ostream* os)
{
    *os << c.name;
}

class BadRouteTexts : public testing::TestWithParam<BadText>
{
};

TEST_P(BadRouteTexts, AreRefusedNamingTheLine)
{
    const RouteRead read = readRouteText(QString::fromUtf8(GetParam().text));
    EXPECT_FALSE(read.route);
    EXPECT_EQ(read.error, QString::fromUtf8(GetParam().error));
    EXPECT_FALSE(read.error.contains(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(
    RouteFile, BadRouteTexts,
    testing::Values(
        BadText{"NoAltitude", "cruise FL3X0\n",
                "Line 1: 'FL3X0' is not an altitude (feet, or a flight level such as FL240)"},
        BadText{"UnknownLine", "cruise 35000\nwaypont A 3 nm\n",
                "Line 2: 'waypont' is not cruise, waypoint or runway"},
        BadText{"TwoWaysToRead", "cruise 35000\nwaypoint A 3 nm below 10,000\n",
                "Line 2: '10,000' could be read two ways: type it with '.' as the decimal "
                "separator and no thousands separator"},
        BadText{"MissingAltitude", "cruise 35000\nwaypoint A 3 nm below\n",
                "Line 2: the altitude after 'below' is missing"},
        BadText{"LeftOver", "cruise 35000\nwaypoint A 3 nm speed 250 knots\n",
                "Line 2: 'knots' is not understood here"},
        BadText{"NoElevation", "cruise 35000\nwaypoint A 3 nm\nrunway 26\n",
                "Line 3: the runway's elevation is missing ('elevation FEET')"},
        BadText{"AfterTheRunway",
                "cruise 35000\nwaypoint A 3 nm\nrunway 26 elevation 0\nwaypoint B 3 nm\n",
                "Line 4: nothing may follow the runway"},
        BadText{"NoCruise", "waypoint A 3 nm\nrunway 26 elevation 0\n",
                "No cruise line ('cruise FL350')"},
        BadText{"NoRunway", "cruise 35000\nwaypoint A 3 nm\n",
                "No runway line ('runway 26 elevation 300')"},
        BadText{"LegWithoutLength",
                "cruise 35000\n\nwaypoint A 51 0 3 nm\nwaypoint B 3 nm\nwaypoint C\nrunway 26 "
                "elevation 0\n",
                "Line 5: C: no distance to the next waypoint, and no positions at both ends of the "
                "leg"},
        BadText{"UpsideDownWindow",
                "cruise 35000\nwaypoint A 3 nm between 9000 7000\nrunway 26 elevation 0\n",
                "Line 2: A: between 9000 and 7000 ft: the lower altitude is not below the upper"},
        BadText{"OffTheGlobe", "cruise 35000\nwaypoint A 95 0\nrunway 26 0 0 elevation 0\n",
                "Line 2: A: the position is not a latitude from -90 to 90 and a longitude from "
                "-180 to 180"},
        BadText{"SteepFinal", "cruise 35000\nwaypoint A 3 nm\nrunway 26 elevation 0 path 9\n",
                "Line 1: the final path angle 9.0\u00B0 is out of range (2.0 to 7.0\u00B0)"},
        BadText{"LongWordCut",
                "cruise 35000\nwaypoint A 3 nm below 1234567890123456789012345678901234567890X\n",
                "Line 2: '1234567890123456789012345678901234567890...' is not an altitude (feet, "
                "or a flight "
                "level such as FL240)"},
        BadText{"LongName",
                "cruise 35000\nwaypoint ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJK 3 nm\nrunway 26 "
                "elevation 0\n",
                "Line 2: ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ...: a name longer than 40 "
                "characters"},
        BadText{"CruiseBelowTheRunway", "cruise 3000\nwaypoint A 3 nm\nrunway 26 elevation 5000\n",
                "Line 1: the cruise altitude is not above the threshold"}),
    [](const testing::TestParamInfo<BadText>& info) { return std::string(info.param.name); });

class RouteFileOnDisk : public testing::Test
{
protected:
    WorkingDirectory dir;
};

TEST_F(RouteFileOnDisk, IsKeptWholeWithCrLfAndReadBack)
{
    EXPECT_FALSE(loadRoute().route);
    EXPECT_TRUE(loadRoute().error.isEmpty()); // no file: no route, nothing to say
    Route route = sampleRoute();
    route.waypoints[0].name = QStringLiteral("\u0391\u0398\u0397"); // Greek: the file becomes UTF-8
    ASSERT_TRUE(saveRoute(route).ok());
    const QByteArray bytes = readBytes(QLatin1String(RouteFileName));
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF#"));
    EXPECT_TRUE(bytes.contains("\r\ncruise 37000\r\n"));
    EXPECT_FALSE(bytes.contains("0\n"));
    const RouteRead read = loadRoute();
    ASSERT_TRUE(read.route) << read.error.toStdString();
    EXPECT_EQ(*read.route, route);
}

TEST_F(RouteFileOnDisk, ThatDoesNotParseGivesNoRouteAndNamesTheFileAndLine)
{
    writeBytes(QLatin1String(RouteFileName), "cruise 35000\r\nwaypoint A 3 nm at FL\r\n");
    const RouteRead read = loadRoute();
    EXPECT_FALSE(read.route);
    EXPECT_EQ(read.error,
              QStringLiteral("PlanRoute.txt: Line 2: 'FL' is not an altitude (feet, or a "
                             "flight level such as FL240)"));
}

TEST_F(RouteFileOnDisk, WithoutARouteHoldsTheCommentAloneAndReadsBackAsNone)
{
    ASSERT_TRUE(saveRoute(sampleRoute()).ok());
    ASSERT_TRUE(saveRoute(std::nullopt).ok());
    const QByteArray bytes = readBytes(QLatin1String(RouteFileName));
    EXPECT_TRUE(bytes.startsWith("# Varelo's route"));
    EXPECT_FALSE(bytes.contains("cruise 37000"));
    const RouteRead read = loadRoute();
    EXPECT_FALSE(read.route);
    EXPECT_EQ(read.error, QString());
}

struct TypedRestriction
{
    const char* text;
    AltitudeRestriction restriction;
    const char* problem;
};

TEST(RouteFile, ReadsARestrictionAsAPilotTypesIt)
{
    const TypedRestriction cases[] = {
        {"", {}, ""},
        {"  ", {}, ""},
        {"at 5000", AltitudeRestriction::at(5000), ""},
        {"at 5000 ft", AltitudeRestriction::at(5000), ""},
        {"AT 5000FT", AltitudeRestriction::at(5000), ""},
        {"above FL100", AltitudeRestriction::atOrAbove(10000), ""},
        {"at or above 9000 ft", AltitudeRestriction::atOrAbove(9000), ""},
        {"at or below FL240", AltitudeRestriction::atOrBelow(24000), ""},
        {"below FL240", AltitudeRestriction::atOrBelow(24000), ""},
        {"between 7000 and FL190", AltitudeRestriction::between(7000, 19000), ""},
        {"between 7000 ft and 9000 ft", AltitudeRestriction::between(7000, 9000), ""},
        {"between 7000 9000", AltitudeRestriction::between(7000, 9000), ""},
        {"at FL2A0", {}, "'FL2A0' is not an altitude (feet, or a flight level such as FL240)"},
        {"FL240", {}, "'FL240' is not at, above, below or between"},
        {"below", {}, "the altitude after 'below' is missing"},
        {"between 7000", {}, "the upper altitude after 'between' is missing"},
        {"at 5000 and more", {}, "'more' is not understood here"},
        {"at 5000 or", {}, "'or' is not understood here"},
    };
    for (const TypedRestriction& c : cases) {
        const RestrictionRead read = readRestriction(QLatin1String(c.text));
        EXPECT_EQ(read.restriction, c.restriction) << c.text;
        EXPECT_EQ(read.problem, QLatin1String(c.problem)) << c.text;
    }
}

TEST(RouteFile, CommentsAloneHoldNoRouteAndSayNothing)
{
    for (const char* text : {"", "\r\n\r\n", "# nothing here\n   \n# nor here"}) {
        const RouteRead read = readRouteText(QLatin1String(text));
        EXPECT_FALSE(read.route) << text;
        EXPECT_EQ(read.error, QString()) << text;
    }
}

} // namespace
