#pragma once

#include "DescentPlan.h"
#include "PlanTexts.h"
#include "RouteFollow.h"
#include "RoutePlan.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace varelo {

/// The route plan's figures in words, for the window, the card and the picture, written with the
/// planner's figures (PlanFigures: no thousands separator anywhere) and translatable (context
/// "RouteText"). Distances to a tenth of a nm, altitudes in whole feet or, from 18000 ft (the
/// highest transition altitude in use) as flight levels, rates to 10 fpm; what would meet a
/// missed restriction is rounded up, so that it does.

/// The waypoint's name as shown: a runway designator as "RWY 26L".
QString waypointName(const Route& route, std::size_t waypoint);

/// "FL240", "5000 ft".
QString altitudeText(double altitudeFt, QChar decimalSeparator);

/// "at or below FL240", "at 5000 ft", "between 7000 ft and FL190"; empty for none.
QString restrictionText(const AltitudeRestriction& restriction, QChar decimalSeparator);

/// "Top of descent 12.4 nm before LUPOS, 118.6 nm to RWY 26"; empty without a plan.
QString topOfDescentText(const RoutePlan& plan, QChar decimalSeparator);

/// "at or below FL240 at ROBOS missed by 1800 ft: start 6 nm earlier or descend at 2600 fpm".
QString missText(const RoutePlan& plan, const Miss& miss, QChar decimalSeparator);

/// "Slow down to 250 kt before LUPOS", "Slow down to 250 kt at 10,000 ft", "Slow down to
/// 140 kt for the approach".
QString slowDownText(const RoutePlan& plan, const SlowDown& slowDown, QChar decimalSeparator);

/// The card: one row per waypoint (name, restriction, distance to the runway, altitude, IAS,
/// ground speed, time to go, rate).
TextTable routeCardTable(const RoutePlan& plan, QChar decimalSeparator);

/// What the route's plan says above its card, in the order flown: the top of descent, each
/// missed restriction, each slow-down. Empty without a plan.
QStringList routeHeadLines(const RoutePlan& plan, QChar decimalSeparator);

/// The route's plan as plain text: its head lines, then the card (with the restrictions) in
/// aligned columns. Empty without a plan.
QString routePlanText(const RoutePlan& plan, QChar decimalSeparator);

/// The live line: "Top of descent in 4.6 nm (1:48)", "420 ft above the path: 2350 fpm, path in
/// 12.4 nm", "990 ft below the path. Level off: path in 4.2 nm", with the next restriction ("; at
/// or below FL240 at ROBOS in 12.0 nm: 2400 fpm needed") and the warning when it cannot be made
/// at a flyable rate (", too high to make it").
QString progressText(const RoutePlan& plan, const RouteProgress& progress, QChar decimalSeparator);

} // namespace varelo
