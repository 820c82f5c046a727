#pragma once

#include "Failure.h"
#include "Route.h"

#include <QString>
#include <optional>

namespace varelo {

/// The route kept in the working folder, beside the planner's other files.
inline constexpr const char* RouteFileName = "PlanRoute.txt";

/// How much of the file is read: room for a thousand waypoints of long lines.
inline constexpr qsizetype RouteFileMaxChars = 200'000;

/// The file's own words for it, written at its top:
///
///     # Varelo's route for the descent planner: from the cruise to the runway, one line each.
///     # cruise ALTITUDE
///     # waypoint NAME [LATITUDE LONGITUDE] [DISTANCE nm] [at ALT | above ALT | below ALT |
///     #          between ALT ALT] [speed KT]
///     # runway NAME [LATITUDE LONGITUDE] elevation FEET [crossing FEET] [path DEGREES] [speed KT]
///
/// Altitudes are feet or flight levels ("FL240"); positions decimal degrees, north and east
/// positive; a distance is to the next waypoint, in nm, and is needed where the next point has no
/// position. "above" and "below" mean at or above and at or below; "speed" at a waypoint is at or
/// below that speed from there on, at the runway the approach speed. The runway's name is its
/// designator ("26L") or, without one, the airport's. Blank lines and text after '#' are left out.

/// The route a text holds, or the first line that is not understood: "Line 4: 'FL2A0' is not an
/// altitude (feet, or a flight level such as FL240)". Nothing is taken from a text with an error.
/// A text of comments and blank lines alone holds no route, and says nothing.
RouteRead readRouteText(const QString& text);

/// The route as the file holds it, the comment above first; readRouteText reads it back the same.
/// Without a route, the comment alone.
QString routeText(const std::optional<Route>& route);

/// An altitude restriction as a pilot types it or the file holds it: "at 5000", "above FL100",
/// "at or below FL240", "between 7000 and FL190", "ft" after a figure allowed; the empty text is
/// none. `problem` says why a text is none of these: "'FL2A0' is not an altitude (feet, or a
/// flight level such as FL240)".
struct RestrictionRead
{
    AltitudeRestriction restriction;
    QString problem;
};
RestrictionRead readRestriction(const QString& text);

/// The kept route: none, and no error, when there is no file; a file that cannot be read or
/// understood gives no route and the error naming the file (and the line).
RouteRead loadRoute();

/// Replaces the kept route's file whole, as every file of the program is written; without a
/// route, with the comment alone, which reads back as none.
Outcome<> saveRoute(const std::optional<Route>& route);

} // namespace varelo
