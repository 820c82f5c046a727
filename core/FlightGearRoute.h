#pragma once

#include "Route.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace varelo {

/// FlightGear's route manager mirrors its flight plan into the property tree, where the property
/// server reads it (FlightGear's src/Autopilot/route_mgr.cxx, FGRouteMgr::update_mirror() and
/// the properties tied in FGRouteMgr's constructor; FlightGear 2020.3):
///
/// - `/autopilot/route-manager/route/num`: the number of legs, set after every `wp[n]`;
/// - `/autopilot/route-manager/route/wp[n]/id`: the waypoint's identifier; a runway's is the
///   airport's and the runway's joined by '-' ("EDDF-25C", RunwayWaypt::ident() in
///   src/Navaids/waypoint.cxx), and its position the threshold (RunwayWaypt::position());
/// - `.../wp[n]/latitude-deg`, `.../wp[n]/longitude-deg`: the position in degrees;
/// - `.../wp[n]/altitude-ft`: the altitude of the leg's restriction, -9999.9 without one. The
///   mirror gives no kind (at, above or below, kept in the saved flight plan as `alt-restrict`);
///   Varelo takes it as "at", which meets each of the three;
/// - `.../wp[n]/speed-kts`: a speed restriction in knots, absent without one (`speed-mach` for
///   one in Mach, which a descent below the Mach's altitude does not need), taken as at or below;
/// - `.../wp[n]/departure`, `.../wp[n]/missed-approach`: true on the departure's and the missed
///   approach's waypoints, absent otherwise. A departure's restrictions are climb limits and are
///   left out; the missed approach after the runway is left out whole;
/// - `/autopilot/route-manager/cruise/altitude-ft`: the cruise altitude, 0 where none is set (a
///   flight plan loaded from a file brings none);
/// - `/autopilot/route-manager/destination/airport`, `.../destination/runway` (the runway's
///   designator) and `.../destination/field-elevation-ft`, which stands for the threshold's.
///
/// A leg that repeats the one before it (the same identifier at the same place) is taken once:
/// FlightGear 2020.3 held the runway twice after loading a flight plan that ended with it.
///
/// The property server answers a `get` of a property that is not there with an empty line
/// (src/Network/props.cxx), which these functions take as "absent".

/// The paths to ask first: the number of waypoints, the cruise and the destination.
QStringList flightGearRoutePaths();

/// The paths to ask for each of `count` waypoints, after flightGearRoutePaths().
QStringList flightGearWaypointPaths(int count);

/// How many waypoints to ask for, from the answers to flightGearRoutePaths(): `route/num` when
/// it is a whole number from 2 to RouteLimits::MostWaypoints, else 0, for which
/// routeFromFlightGear() of the same answers says why.
int flightGearWaypointCount(const QHash<QString, QString>& answers);

/// The route from the property server's answers (path to the text answered, empty or missing
/// for a property that is not there), or why there is none: "no route is loaded in FlightGear's
/// route manager", "wp[3]/latitude-deg: 'abc' is not a latitude".
RouteRead routeFromFlightGear(const QHash<QString, QString>& answers);

} // namespace varelo
