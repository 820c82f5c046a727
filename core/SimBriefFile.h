#pragma once

#include "Route.h"

#include <QByteArray>

namespace varelo {

/// The largest flight plan read: a SimBrief flight plan with all its text is a few hundred KB.
inline constexpr qsizetype LargestOfpBytes = 16 << 20;

/// A route from a SimBrief operational flight plan (OFP) as XML, the form SimBrief's API hands
/// out (https://www.simbrief.com/api/xml.fetcher.php?username=..., described by Navigraph in
/// "Fetching a user's latest OFP data", https://forum.navigraph.com/t/5297), whose elements are
/// also described with Microsoft's avionics framework for MSFS (SimbriefOfp, SimbriefNavlogFix).
///
/// What the plan takes from it, and why:
/// - `OFP/navlog/fix`: the route, in order: `ident` names the waypoint and `pos_lat`, `pos_long`
///   (decimal degrees) place it, from which the legs are measured. The fixes SimBrief adds for
///   its own top of climb and top of descent (`ident` TOC or TOD, `type` ltlg) are no waypoints
///   and are left out: Varelo finds its own.
/// - `OFP/general/initial_altitude`: the cruise altitude in feet, where the descent starts.
/// - `OFP/destination`: `icao_code`, `pos_lat`, `pos_long` end the route where the fix list does
///   not already end at the airport; `elevation` stands for the threshold's; `plan_rwy` names
///   the runway.
///
/// The fix list holds no restrictions: its `altitude_feet` and speeds are SimBrief's own plan
/// of the flight, not the chart's limits, so the pilot types the restrictions. Its winds aloft
/// per fix (`wind_data`) are not taken either; the planner's winds are its own setting.
///
/// A file that is not such a plan gives no route and a one-line error naming the line: "Line 214:
/// 'abc' is not a latitude".
RouteRead readSimBriefOfp(const QByteArray& bytes);

} // namespace varelo
