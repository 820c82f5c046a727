#include "FlightGearRoute.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace varelo {

namespace {

const QString Base = QStringLiteral("/autopilot/route-manager/");
const QString CountPath = Base + QStringLiteral("route/num");
const QString CruisePath = Base + QStringLiteral("cruise/altitude-ft");
const QString AirportPath = Base + QStringLiteral("destination/airport");
const QString RunwayPath = Base + QStringLiteral("destination/runway");
const QString ElevationPath = Base + QStringLiteral("destination/field-elevation-ft");

// What route_mgr.cxx writes as the altitude of a leg without a restriction.
constexpr double NoAltitudeBelowFt = -9000;

const char* const WaypointProperties[] = {
    "id",        "latitude-deg", "longitude-deg",  "altitude-ft",
    "speed-kts", "departure",    "missed-approach"};

struct Refusal
{
    QString text;
};

QString waypointPath(int index, const char* property)
{
    return Base + QStringLiteral("route/wp[%1]/%2").arg(index).arg(QLatin1String(property));
}

// The answer for a path, trimmed; empty for a property that is not there.
class Answers
{
public:
    explicit Answers(const QHash<QString, QString>& answers) : m_answers(answers) {}

    QString text(const QString& path) const { return m_answers.value(path).trimmed(); }

    std::optional<double> number(const QString& path, const char* what) const
    {
        const QString t = text(path);
        if (t.isEmpty())
            return std::nullopt;
        bool ok = false;
        const double value = QLocale::c().toDouble(t, &ok);
        if (!ok || !std::isfinite(value))
            throw Refusal{QStringLiteral("%1: '%2' is not %3")
                              .arg(shortPath(path), textForMessage(t), QLatin1String(what))};
        return value;
    }

    double required(const QString& path, const char* what) const
    {
        const std::optional<double> value = number(path, what);
        if (!value)
            throw Refusal{QStringLiteral("%1: no answer").arg(shortPath(path))};
        return *value;
    }

    bool flag(const QString& path) const
    {
        const QString t = text(path);
        return t == QLatin1String("true") || t == QLatin1String("1");
    }

    static QString shortPath(const QString& path) { return path.mid(Base.size()); }

private:
    const QHash<QString, QString>& m_answers;
};

Waypoint waypoint(const Answers& a, int index)
{
    Waypoint w;
    w.name = a.text(waypointPath(index, "id"));
    if (w.name.isEmpty())
        throw Refusal{QStringLiteral("route/wp[%1]/id: no answer").arg(index)};
    const GeoPoint p{a.required(waypointPath(index, "latitude-deg"), "a latitude"),
                     a.required(waypointPath(index, "longitude-deg"), "a longitude")};
    if (!isValidPoint(p))
        throw Refusal{QStringLiteral("route/wp[%1]: not a latitude from -90 to 90 and a longitude "
                                     "from -180 to 180")
                          .arg(index)};
    w.position = p;
    if (a.flag(waypointPath(index, "departure")))
        return w;
    const std::optional<double> altitude =
        a.number(waypointPath(index, "altitude-ft"), "an altitude in feet");
    if (altitude && *altitude > NoAltitudeBelowFt)
        w.altitude = AltitudeRestriction::at(std::round(*altitude));
    w.speedLimitKt = a.number(waypointPath(index, "speed-kts"), "a speed in knots");
    return w;
}

int waypointCount(const Answers& a)
{
    const double count = a.number(CountPath, "a number of waypoints").value_or(0);
    if (!(count >= 2))
        throw Refusal{QStringLiteral("no route is loaded in FlightGear's route manager")};
    if (count > RouteLimits::MostWaypoints || count != std::floor(count))
        throw Refusal{QStringLiteral("route/num: '%1' is not a number of waypoints up to %2")
                          .arg(textForMessage(a.text(CountPath)))
                          .arg(RouteLimits::MostWaypoints)};
    return int(count);
}

} // namespace

QStringList flightGearRoutePaths()
{
    return {CountPath, CruisePath, AirportPath, RunwayPath, ElevationPath};
}

QStringList flightGearWaypointPaths(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        for (const char* property : WaypointProperties)
            paths << waypointPath(i, property);
    }
    return paths;
}

int flightGearWaypointCount(const QHash<QString, QString>& answers)
{
    try {
        return waypointCount(Answers(answers));
    } catch (const Refusal&) {
        return 0;
    }
}

RouteRead routeFromFlightGear(const QHash<QString, QString>& answers)
{
    RouteRead read;
    const Answers a(answers);
    try {
        const int count = waypointCount(a);
        Route route;
        route.cruiseAltitudeFt = a.required(CruisePath, "an altitude in feet");
        // The route manager's 0 is no cruise altitude: FlightGear 2020.3 loads none from a
        // flight plan's file (FlightPlan::loadXMLRouteHeader()).
        if (route.cruiseAltitudeFt <= 0)
            throw Refusal{
                QStringLiteral("no cruise altitude is set in FlightGear's route manager")};
        route.thresholdElevationFt = a.required(ElevationPath, "an elevation in feet");
        for (int i = 0; i < count; ++i) {
            if (a.flag(waypointPath(i, "missed-approach")))
                break;
            Waypoint w = waypoint(a, i);
            // The same waypoint again at once is one: FlightGear 2020.3 adds the destination's
            // runway after a flight plan loaded from a file that ends with it (measured).
            if (!route.waypoints.empty() && route.waypoints.back().name == w.name &&
                route.waypoints.back().position == w.position)
                continue;
            route.waypoints.push_back(std::move(w));
        }
        // The runway's leg ends the route as its threshold, named by its designator; without
        // one the route ends at the last waypoint, the airport itself.
        if (route.waypoints.empty())
            throw Refusal{QStringLiteral("the route holds only a missed approach")};
        Waypoint& last = route.waypoints.back();
        const QString airport = a.text(AirportPath);
        const QString runway = a.text(RunwayPath);
        if (!runway.isEmpty() && last.name == airport + QLatin1Char('-') + runway)
            last.name = runway;
        last.altitude = {};
        last.speedLimitKt.reset();
        if (const std::optional<RouteFault> fault = routeFault(route))
            throw Refusal{faultText(route, *fault)};
        read.route = route;
    } catch (const Refusal& r) {
        read.error = r.text;
    }
    return read;
}

} // namespace varelo
