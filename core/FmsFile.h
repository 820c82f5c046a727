#pragma once

#include "Route.h"

#include <QByteArray>

namespace varelo {

/// The largest flight plan read: far beyond the thousand waypoints a route may hold.
inline constexpr qsizetype LargestFmsFileBytes = 1 << 20;

/// A route from X-Plane's flight plan (`.fms`), in the format of X-Plane 11 and 12 ("1100
/// Version"), as X-Plane's developer documentation gives it ("Flightplan files - v11 .fms file
/// format", https://developer.x-plane.com/article/flightplan-files-v11-fms-file-format/):
///
///     I                       or A: no difference
///     1100 Version            3 is X-Plane 10's older format
///     CYCLE 1710              the AIRAC cycle, mandatory as the third line
///     ADEP KGSO | DEP CTF     then optionally DEPRWY RW14, SID, SIDTRANS
///     ADES KRDU | DES RDU     then optionally DESRWY RW05L, STAR, STARTRANS, APP, APPTRANS
///     NUMENR 9                the number of waypoint lines that follow
///     1 KGSO ADEP 925.000000 36.097747 -79.937297
///
/// Each waypoint line holds the type (1 airport, 2 NDB, 3 VOR, 11 named fix, 28 latitude and
/// longitude), the identifier, the airway or ADEP/ADES/DRCT, the altitude in feet and the
/// latitude and longitude in decimal degrees. Unix or Windows line ends, UTF-8, spaces or tabs.
///
/// What the route takes: each waypoint's identifier and position, in order; the last one (the
/// destination) is the route's end, its altitude the threshold's elevation and DESRWY its
/// runway. The altitudes of the other lines are X-Plane's planned altitudes, not restrictions
/// (the format has no field for one); the highest but the airports' (their elevations) is taken
/// as the cruise altitude, or `defaultCruiseFt` when none is above the destination. The procedures
/// named in the header (SID, STAR, APP) are loaded by X-Plane from its own data and have no
/// waypoint lines, so a route read from a file ends with the last enroute waypoint and the
/// destination airport.
///
/// A file that is not such a plan gives no route and a one-line error naming the line: "Line 7:
/// '36.09x' is not a latitude".
RouteRead readFmsPlan(const QByteArray& bytes, double defaultCruiseFt);

} // namespace varelo
