#include "Route.h"

#include "NumberText.h"

#include <QCoreApplication>
#include <algorithm>

namespace varelo {

// These texts in the user's language (the program's translations).
struct RouteWords
{
    Q_DECLARE_TR_FUNCTIONS(RouteWords)
};

namespace {

bool within(double value, double lowest, double highest)
{
    return value >= lowest && value <= highest; // false for NaN
}

QString figure(double value)
{
    return FormatFixed(value, 15, 0, QLatin1Char('.'));
}

QString altitudeProblem(double altitudeFt)
{
    if (within(altitudeFt, RouteLimits::LowestAltitudeFt, RouteLimits::HighestAltitudeFt))
        return {};
    return RouteWords::tr("the altitude %1 ft is out of range (%2 to %3 ft)")
        .arg(figure(altitudeFt), figure(RouteLimits::LowestAltitudeFt),
             figure(RouteLimits::HighestAltitudeFt));
}

QString restrictionProblem(const AltitudeRestriction& r)
{
    if (r.hasFloor()) {
        if (QString problem = altitudeProblem(r.lowerFt); !problem.isEmpty())
            return problem;
    }
    if (r.hasCeiling()) {
        if (QString problem = altitudeProblem(r.upperFt); !problem.isEmpty())
            return problem;
    }
    if (r.kind == AltitudeKind::At && r.lowerFt != r.upperFt)
        return RouteWords::tr("an \"at\" restriction holds one altitude");
    if (r.kind == AltitudeKind::Between && !(r.lowerFt < r.upperFt))
        return RouteWords::tr("between %1 and %2 ft: the lower altitude is not below the upper")
            .arg(figure(r.lowerFt), figure(r.upperFt));
    return {};
}

QString waypointProblem(const Route& route, std::size_t index)
{
    const Waypoint& w = route.waypoints[index];
    const bool last = index + 1 == route.waypoints.size();
    if (w.name.isEmpty())
        return RouteWords::tr("a waypoint without a name");
    if (std::any_of(w.name.begin(), w.name.end(), [](QChar ch) { return ch.isSpace(); }))
        return RouteWords::tr("a name holds a space");
    if (w.name.size() > RouteLimits::LongestName)
        return RouteWords::tr("a name longer than %1 characters").arg(RouteLimits::LongestName);
    if (w.name.contains(QLatin1Char('#')))
        return RouteWords::tr("a name holds '#'");
    if (w.position && !isValidPoint(*w.position))
        return RouteWords::tr("the position is not a latitude from -90 to 90 and a longitude "
                              "from -180 to 180");
    if (w.distanceToNextNm) {
        if (last)
            return RouteWords::tr("the runway has no next waypoint to give a distance to");
        if (!(*w.distanceToNextNm > 0 && *w.distanceToNextNm <= RouteLimits::LongestLegNm))
            return RouteWords::tr("the distance to the next waypoint %1 nm is out of range "
                                  "(more than 0 to %2 nm)")
                .arg(FormatFixed(*w.distanceToNextNm, 15, 1, QLatin1Char('.')),
                     figure(RouteLimits::LongestLegNm));
    } else if (!last && !(w.position && route.waypoints[index + 1].position)) {
        return RouteWords::tr("no distance to the next waypoint, and no positions at both "
                              "ends of the leg");
    }
    if (last && (w.altitude.kind != AltitudeKind::None || w.speedLimitKt))
        return RouteWords::tr("the runway takes no restriction: its threshold elevation and "
                              "the approach set its altitude and speed");
    if (QString problem = restrictionProblem(w.altitude); !problem.isEmpty())
        return problem;
    if (w.speedLimitKt &&
        !within(*w.speedLimitKt, RouteLimits::LowestSpeedKt, RouteLimits::HighestSpeedKt))
        return RouteWords::tr("the speed %1 kt is out of range (%2 to %3 kt)")
            .arg(figure(*w.speedLimitKt), figure(RouteLimits::LowestSpeedKt),
                 figure(RouteLimits::HighestSpeedKt));
    return {};
}

QString wholeRouteProblem(const Route& route)
{
    if (route.waypoints.size() < 2)
        return RouteWords::tr("a route needs a waypoint before the runway");
    if (route.waypoints.size() > std::size_t(RouteLimits::MostWaypoints))
        return RouteWords::tr("more than %1 waypoints").arg(RouteLimits::MostWaypoints);
    if (!within(route.thresholdElevationFt, RouteLimits::LowestElevationFt,
                RouteLimits::HighestElevationFt))
        return RouteWords::tr("the threshold elevation %1 ft is out of range (%2 to %3 ft)")
            .arg(figure(route.thresholdElevationFt), figure(RouteLimits::LowestElevationFt),
                 figure(RouteLimits::HighestElevationFt));
    const Approach& a = route.approach;
    if (!within(a.crossingHeightFt, 0, RouteLimits::HighestCrossingFt))
        return RouteWords::tr("the threshold crossing height %1 ft is out of range (0 to %2 ft)")
            .arg(figure(a.crossingHeightFt), figure(RouteLimits::HighestCrossingFt));
    if (!within(a.pathAngleDeg, RouteLimits::FlattestFinalDeg, RouteLimits::SteepestFinalDeg))
        return RouteWords::tr("the final path angle %1\u00B0 is out of range (%2 to %3\u00B0)")
            .arg(FormatFixed(a.pathAngleDeg, 15, 1, QLatin1Char('.')),
                 FormatFixed(RouteLimits::FlattestFinalDeg, 15, 1, QLatin1Char('.')),
                 FormatFixed(RouteLimits::SteepestFinalDeg, 15, 1, QLatin1Char('.')));
    if (!within(a.speedKt, RouteLimits::LowestSpeedKt, RouteLimits::HighestSpeedKt))
        return RouteWords::tr("the approach speed %1 kt is out of range (%2 to %3 kt)")
            .arg(figure(a.speedKt), figure(RouteLimits::LowestSpeedKt),
                 figure(RouteLimits::HighestSpeedKt));
    if (QString problem = altitudeProblem(route.cruiseAltitudeFt); !problem.isEmpty())
        return RouteWords::tr("cruise: ") + problem;
    if (!(route.cruiseAltitudeFt > route.thresholdElevationFt + a.crossingHeightFt))
        return RouteWords::tr("the cruise altitude is not above the threshold");
    return {};
}

} // namespace

bool AltitudeRestriction::hasFloor() const
{
    return kind == AltitudeKind::At || kind == AltitudeKind::AtOrAbove ||
           kind == AltitudeKind::Between;
}

bool AltitudeRestriction::hasCeiling() const
{
    return kind == AltitudeKind::At || kind == AltitudeKind::AtOrBelow ||
           kind == AltitudeKind::Between;
}

RouteGeometry routeGeometry(const Route& route)
{
    const std::size_t count = route.waypoints.size();
    RouteGeometry g;
    g.toRunwayNm.assign(count, 0);
    g.legNm.assign(count, 0);
    g.legCourseDeg.assign(count, std::nullopt);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const Waypoint& from = route.waypoints[i];
        const Waypoint& to = route.waypoints[i + 1];
        if (from.position && to.position) {
            g.legCourseDeg[i] = initialCourseDeg(*from.position, *to.position);
            g.legNm[i] = greatCircleNm(*from.position, *to.position);
        }
        if (from.distanceToNextNm)
            g.legNm[i] = *from.distanceToNextNm;
    }
    for (std::size_t i = count; i-- > 1;)
        g.toRunwayNm[i - 1] = g.toRunwayNm[i] + g.legNm[i - 1];
    return g;
}

QString textForMessage(const QString& text)
{
    const QString simple = text.simplified();
    return simple.size() <= RouteLimits::LongestName
               ? simple
               : simple.left(RouteLimits::LongestName) + QStringLiteral("...");
}

std::optional<RouteFault> routeFault(const Route& route)
{
    if (QString problem = wholeRouteProblem(route); !problem.isEmpty())
        return RouteFault{std::nullopt, problem};
    for (std::size_t i = 0; i < route.waypoints.size(); ++i) {
        if (QString problem = waypointProblem(route, i); !problem.isEmpty())
            return RouteFault{i, problem};
    }
    return std::nullopt;
}

QString faultText(const Route& route, const RouteFault& fault)
{
    if (!fault.waypoint || *fault.waypoint >= route.waypoints.size())
        return fault.reason;
    const QString name = textForMessage(route.waypoints[*fault.waypoint].name);
    return (name.isEmpty() ? RouteWords::tr("Waypoint %1").arg(*fault.waypoint + 1) : name) +
           QStringLiteral(": ") + fault.reason;
}

} // namespace varelo
