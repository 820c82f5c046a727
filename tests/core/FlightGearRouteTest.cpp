#include "FlightGearRoute.h"
#include "RouteFile.h"
#include "RoutePlan.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace varelo;

namespace {

const QString Rm = QStringLiteral("/autopilot/route-manager/");

// What FlightGear's property server answers for an arrival into Heathrow loaded in the route
// manager: the departure runway first, the missed approach after the runway. A property the
// mirror does not hold is not there (no entry); `get` answers it with an empty line.
QHash<QString, QString> heathrowArrival()
{
    QHash<QString, QString> a;
    a[Rm + QStringLiteral("route/num")] = QStringLiteral("6");
    a[Rm + QStringLiteral("cruise/altitude-ft")] = QStringLiteral("35000");
    a[Rm + QStringLiteral("destination/airport")] = QStringLiteral("EGLL");
    a[Rm + QStringLiteral("destination/runway")] = QStringLiteral("27L");
    a[Rm + QStringLiteral("destination/field-elevation-ft")] = QStringLiteral("83.0");
    auto wp = [&](int i, const char* id, const char* lat, const char* lon, const char* altitude) {
        QString p = Rm + QStringLiteral("route/wp[%1]/").arg(i);
        a[p + QStringLiteral("id")] = QString::fromLatin1(id);
        a[p + QStringLiteral("latitude-deg")] = QString::fromLatin1(lat);
        a[p + QStringLiteral("longitude-deg")] = QString::fromLatin1(lon);
        a[p + QStringLiteral("altitude-ft")] = QString::fromLatin1(altitude);
        return p;
    };
    a[wp(0, "EGKK-26L", "51.150837", "-0.171400", "3000") + QStringLiteral("departure")] =
        QStringLiteral("true");
    wp(1, "BIG", "51.330875", "0.034811", "-9999.9");
    a[wp(2, "OCK", "51.305000", "-0.447222", "7000") + QStringLiteral("speed-kts")] =
        QStringLiteral("220");
    wp(3, "CF27L", "51.475000", "-0.250000", "3000");
    wp(4, "EGLL-27L", "51.477500", "-0.433300", "83");
    a[wp(5, "MAP", "51.480000", "-0.600000", "3000") + QStringLiteral("missed-approach")] =
        QStringLiteral("true");
    return a;
}

const char* const TheSameTyped = "cruise 35000\n"
                                 "waypoint EGKK-26L 51.150837 -0.1714\n"
                                 "waypoint BIG 51.330875 0.034811\n"
                                 "waypoint OCK 51.305 -0.447222 at 7000 speed 220\n"
                                 "waypoint CF27L 51.475 -0.25 at 3000\n"
                                 "runway 27L 51.4775 -0.4333 elevation 83\n";

TEST(FlightGearRoute, IsTheSameRouteAsTyped)
{
    const RouteRead fromSimulator = routeFromFlightGear(heathrowArrival());
    ASSERT_TRUE(fromSimulator.route) << fromSimulator.error.toStdString();
    const RouteRead typed = readRouteText(QString::fromLatin1(TheSameTyped));
    ASSERT_TRUE(typed.route) << typed.error.toStdString();
    EXPECT_EQ(*fromSimulator.route, *typed.route);

    FlightConditions c;
    c.IasKt = 280;
    c.Mach = 0.78;
    const DescentRule rule{DescentBasis::Rate, 2000, std::nullopt, 3};
    const RoutePlan a = planRoute(*fromSimulator.route, c, rule);
    const RoutePlan b = planRoute(*typed.route, c, rule);
    ASSERT_TRUE(a.planned()) << a.failure.toStdString();
    EXPECT_EQ(a.topOfDescent.toRunwayNm, b.topOfDescent.toRunwayNm);
}

// As FlightGear 2020.3 held a flight plan loaded from a file that ends with the runway: the
// runway's leg twice.
TEST(FlightGearRoute, TakesALegRepeatedAtOnceAsOne)
{
    QHash<QString, QString> answers = heathrowArrival();
    answers[Rm + QStringLiteral("route/num")] = QStringLiteral("7");
    constexpr qsizetype PerWaypoint = 7;
    const QStringList twice = flightGearWaypointPaths(7).mid(5 * PerWaypoint);
    for (qsizetype i = 0; i < PerWaypoint; ++i) {
        answers[twice[PerWaypoint + i]] = answers.value(twice[i]); // the missed approach later
        answers[twice[i]] = answers.value(flightGearWaypointPaths(5)[4 * PerWaypoint + i]);
    }
    const RouteRead read = routeFromFlightGear(answers);
    ASSERT_TRUE(read.route) << read.error.toStdString();
    EXPECT_EQ(*read.route, *readRouteText(QString::fromLatin1(TheSameTyped)).route);
}

TEST(FlightGearRoute, AsksForEveryPropertyItReads)
{
    const QStringList head = flightGearRoutePaths();
    EXPECT_EQ(head.first(), QStringLiteral("/autopilot/route-manager/route/num"));
    const QStringList paths = flightGearWaypointPaths(6);
    EXPECT_EQ(paths.size(), 6 * 7);
    EXPECT_TRUE(
        paths.contains(QStringLiteral("/autopilot/route-manager/route/wp[5]/missed-approach")));
    // Every answer the route is read from was asked for.
    const QHash<QString, QString> answers = heathrowArrival();
    for (auto it = answers.cbegin(); it != answers.cend(); ++it)
        EXPECT_TRUE(head.contains(it.key()) || paths.contains(it.key())) << it.key().toStdString();
}

TEST(FlightGearRoute, AsksForTheWaypointsOfAReadableCountOnly)
{
    const std::pair<const char*, int> counts[] = {
        {"6", 6},   {"1000", 1000}, {"2", 2},  {"", 0},    {"1", 0},
        {"2.5", 0}, {"1001", 0},    {"-3", 0}, {"nan", 0}, {"6 wp", 0}};
    for (const auto& [answer, count] : counts) {
        QHash<QString, QString> answers;
        answers[Rm + QStringLiteral("route/num")] = QString::fromLatin1(answer);
        EXPECT_EQ(flightGearWaypointCount(answers), count) << answer;
        // Where no waypoint is asked for, the route read from the same answers says why.
        if (count == 0) {
            EXPECT_FALSE(routeFromFlightGear(answers).error.isEmpty()) << answer;
        }
    }
}

struct BadAnswer
{
    const char* name;
    const char* path; // below /autopilot/route-manager/
    const char* answer;
    const char* error;
};

void PrintTo(const BadAnswer& c, std::ostream* os)
{
    *os << c.name;
}

class BadAnswers : public testing::TestWithParam<BadAnswer>
{
};

TEST_P(BadAnswers, GiveNoRouteAndSayWhy)
{
    QHash<QString, QString> answers = heathrowArrival();
    answers[Rm + QString::fromLatin1(GetParam().path)] = QString::fromLatin1(GetParam().answer);
    const RouteRead read = routeFromFlightGear(answers);
    EXPECT_FALSE(read.route);
    EXPECT_EQ(read.error, QString::fromLatin1(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    FlightGearRoute, BadAnswers,
    testing::Values(
        BadAnswer{"NoRoute", "route/num", "0", "no route is loaded in FlightGear's route manager"},
        BadAnswer{"NotThere", "route/num", "", "no route is loaded in FlightGear's route manager"},
        BadAnswer{"TooMany", "route/num", "100000",
                  "route/num: '100000' is not a number of waypoints up to 1000"},
        BadAnswer{"BadLatitude", "route/wp[2]/latitude-deg", "north",
                  "route/wp[2]/latitude-deg: 'north' is not a latitude"},
        BadAnswer{"NoLongitude", "route/wp[1]/longitude-deg", "",
                  "route/wp[1]/longitude-deg: no answer"},
        BadAnswer{"NoId", "route/wp[3]/id", "", "route/wp[3]/id: no answer"},
        BadAnswer{"NoCruise", "cruise/altitude-ft", "", "cruise/altitude-ft: no answer"},
        BadAnswer{"NoCruiseSet", "cruise/altitude-ft", "0",
                  "no cruise altitude is set in FlightGear's route manager"},
        BadAnswer{"OnlyAMissedApproach", "route/wp[0]/missed-approach", "true",
                  "the route holds only a missed approach"}),
    [](const testing::TestParamInfo<BadAnswer>& info) { return std::string(info.param.name); });

} // namespace
