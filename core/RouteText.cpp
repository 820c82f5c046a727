#include "RouteText.h"

#include "PlanFigures.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>

namespace varelo {

namespace {

constexpr double FlightLevelsFromFt = 18000;
constexpr double RateStepFpm = 10;
constexpr double MissStepFt = 10;

// These texts in the user's language (the program's translations).
struct RouteTextWords
{
    Q_DECLARE_TR_FUNCTIONS(RouteTextWords)
};

constexpr double MinutesPerHour = 60;

double roundedUp(double value, double step)
{
    return std::ceil(value / step - 1e-9) * step;
}

QString feetText(double feet, QChar decimalSeparator)
{
    return RouteTextWords::tr("%1 ft").arg(FeetText(feet, decimalSeparator));
}

QString rateText(double rateFpm, QChar decimalSeparator)
{
    if (!std::isfinite(rateFpm))
        return RouteTextWords::tr("no rate");
    return RouteTextWords::tr("%1 fpm").arg(RateText(rateFpm, decimalSeparator));
}

QString nmText(double distanceNm, QChar decimalSeparator)
{
    return RouteTextWords::tr("%1 nm").arg(DistanceText(distanceNm, decimalSeparator));
}

QString ktText(double speedKt, QChar decimalSeparator)
{
    return RouteTextWords::tr("%1 kt").arg(SpeedText(speedKt, decimalSeparator));
}

QString degreesText(double angleDeg, QChar decimalSeparator)
{
    return RouteTextWords::tr("%1\u00B0").arg(AngleText(angleDeg, decimalSeparator));
}

// What a steeper rule is, rounded up so that it meets what it is for: a rate, or an angle.
QString meetingText(const DescentRule& rule, QChar decimalSeparator)
{
    if (rule.basis == DescentBasis::Rate)
        return rateText(roundedUp(rule.rateFpm, RateStepFpm), decimalSeparator);
    return degreesText(roundedUp(rule.pathAngleDeg, 0.1), decimalSeparator);
}

QString restrictionAt(const RoutePlan& plan, std::size_t waypoint, QChar decimalSeparator)
{
    const Route& route = plan.route;
    if (waypoint + 1 >= route.waypoints.size())
        return RouteTextWords::tr("the approach at %1")
            .arg(altitudeText(plan.final.fixAltitudeFt, decimalSeparator));
    return RouteTextWords::tr("%1 at %2")
        .arg(restrictionText(route.waypoints[waypoint].altitude, decimalSeparator),
             waypointName(route, waypoint));
}

QString remedy(const RoutePlan& plan, const Miss& miss, QChar decimalSeparator)
{
    const QString name = waypointName(plan.route, miss.waypoint);
    switch (miss.kind) {
    case MissKind::BelowFloor:
        return miss.meetingRule
                   ? RouteTextWords::tr("descend at %1 after %2")
                         .arg(meetingText(*miss.meetingRule, decimalSeparator), name)
                   : RouteTextWords::tr("no flyable descent after %1 meets it").arg(name);
    case MissKind::TooHigh: {
        QStringList ways;
        // Whole miles, rounded up as what would meet it is.
        if (miss.earlierStartNm)
            ways << RouteTextWords::tr("start %1 nm earlier")
                        .arg(FeetText(roundedUp(*miss.earlierStartNm, 1), decimalSeparator));
        if (miss.meetingRule)
            ways << RouteTextWords::tr("descend at %1")
                        .arg(meetingText(*miss.meetingRule, decimalSeparator));
        return ways.join(RouteTextWords::tr(" or "));
    }
    case MissKind::Conflict:
        return miss.conflictsWith
                   ? RouteTextWords::tr("it conflicts with %1")
                         .arg(restrictionAt(plan, *miss.conflictsWith, decimalSeparator))
                   : RouteTextWords::tr("it lies above the cruise altitude");
    case MissKind::FinalPath:
        if (miss.finalPathAngleDeg)
            return RouteTextWords::tr("a final path of %1 meets it")
                .arg(degreesText(*miss.finalPathAngleDeg, decimalSeparator));
        return RouteTextWords::tr("the final approach leaves no room for it");
    }
    return {};
}

// "On the path: 2000 fpm", "420 ft above the path: 2350 fpm, path in 12.4 nm", "990 ft below
// the path. Level off: path in 4.2 nm": the planner's words for the one rule's answer.
QString pathText(const RouteProgress& p, QChar decimalSeparator)
{
    const Rejoin& r = p.rejoin;
    QString off = (p.abovePathFt > 0 ? RouteTextWords::tr("%1 above the path")
                                     : RouteTextWords::tr("%1 below the path"))
                      .arg(feetText(std::fabs(p.abovePathFt), decimalSeparator));
    switch (r.kind) {
    case RejoinKind::OnPath:
        return r.rateFpm > 0 ? RouteTextWords::tr("On the path: %1")
                                   .arg(rateText(r.rateFpm, decimalSeparator))
                             : RouteTextWords::tr("On the path: level");
    case RejoinKind::LevelOff:
        return r.meetsTarget ? RouteTextWords::tr("%1. Level off").arg(off)
                             : RouteTextWords::tr("%1. Level off: path in %2")
                                   .arg(off, nmText(r.meetsInNm, decimalSeparator));
    case RejoinKind::Descend: {
        const QString where =
            r.meetsTarget
                ? RouteTextWords::tr("%1 at the approach")
                      .arg(feetText(r.meetsAtFt, decimalSeparator))
                : RouteTextWords::tr("path in %1").arg(nmText(r.meetsInNm, decimalSeparator));
        QString text =
            RouteTextWords::tr("%1: %2, %3").arg(off, rateText(r.rateFpm, decimalSeparator), where);
        if (r.verdict == LateVerdict::NotFlyable)
            text += RouteTextWords::tr(", not flyable");
        return text;
    }
    case RejoinKind::Unreachable:
        return RouteTextWords::tr("%1: no rate gets down by the approach").arg(off);
    case RejoinKind::NoDescent:
        return RouteTextWords::tr("%1: no descent, %2")
            .arg(off, flightFailureText(r.failure, r.failureAtFt));
    case RejoinKind::NoAnswer:
    case RejoinKind::BeyondDrawing:
    case RejoinKind::BeforeTop:
        break;
    }
    return off;
}

} // namespace

QString waypointName(const Route& route, std::size_t waypoint)
{
    const QString& name = route.waypoints[waypoint].name;
    static const QRegularExpression designator(
        QStringLiteral("^(0?[1-9]|[12][0-9]|3[0-6])[LCR]?$"));
    if (waypoint + 1 == route.waypoints.size() && designator.match(name).hasMatch())
        return RouteTextWords::tr("RWY %1").arg(name);
    return name;
}

QString altitudeText(double altitudeFt, QChar decimalSeparator)
{
    const double rounded = std::round(altitudeFt);
    if (rounded >= FlightLevelsFromFt && std::fmod(rounded, 100) == 0)
        return RouteTextWords::tr("FL%1").arg(int(rounded / 100), 3, 10, QLatin1Char('0'));
    return feetText(rounded, decimalSeparator);
}

QString restrictionText(const AltitudeRestriction& r, QChar decimalSeparator)
{
    switch (r.kind) {
    case AltitudeKind::None:
        return {};
    case AltitudeKind::At:
        return RouteTextWords::tr("at %1").arg(altitudeText(r.lowerFt, decimalSeparator));
    case AltitudeKind::AtOrAbove:
        return RouteTextWords::tr("at or above %1").arg(altitudeText(r.lowerFt, decimalSeparator));
    case AltitudeKind::AtOrBelow:
        return RouteTextWords::tr("at or below %1").arg(altitudeText(r.upperFt, decimalSeparator));
    case AltitudeKind::Between:
        return RouteTextWords::tr("between %1 and %2")
            .arg(altitudeText(r.lowerFt, decimalSeparator),
                 altitudeText(r.upperFt, decimalSeparator));
    }
    return {};
}

QString topOfDescentText(const RoutePlan& plan, QChar decimalSeparator)
{
    if (!plan.planned() || plan.route.waypoints.empty())
        return {};
    const TopOfDescent& top = plan.topOfDescent;
    const QString runway = waypointName(plan.route, plan.route.waypoints.size() - 1);
    if (top.beforeWaypoint + 1 == plan.route.waypoints.size())
        return RouteTextWords::tr("Top of descent %1 before %2")
            .arg(nmText(top.toRunwayNm, decimalSeparator), runway);
    return RouteTextWords::tr("Top of descent %1 before %2, %3 to %4")
        .arg(nmText(top.beforeWaypointNm, decimalSeparator),
             waypointName(plan.route, top.beforeWaypoint), nmText(top.toRunwayNm, decimalSeparator),
             runway);
}

QString missText(const RoutePlan& plan, const Miss& miss, QChar decimalSeparator)
{
    const double missedBy = std::round(miss.missedByFt / MissStepFt) * MissStepFt;
    const QString missed = RouteTextWords::tr("%1 missed by %2")
                               .arg(restrictionAt(plan, miss.waypoint, decimalSeparator),
                                    feetText(missedBy, decimalSeparator));
    const QString how = remedy(plan, miss, decimalSeparator);
    return how.isEmpty() ? missed : RouteTextWords::tr("%1: %2").arg(missed, how);
}

QString slowDownText(const RoutePlan& plan, const SlowDown& s, QChar decimalSeparator)
{
    const QString speed = ktText(s.toKt, decimalSeparator);
    switch (s.reason) {
    case SlowDownReason::SpeedLimit:
        return RouteTextWords::tr("Slow down to %1 at %2")
            .arg(speed, altitudeText(s.altitudeFt, decimalSeparator));
    case SlowDownReason::SpeedRestriction:
        return RouteTextWords::tr("Slow down to %1 before %2")
            .arg(speed, waypointName(plan.route, s.waypoint.value_or(0)));
    case SlowDownReason::Approach:
        return RouteTextWords::tr("Slow down to %1 for the approach").arg(speed);
    }
    return {};
}

TextTable routeCardTable(const RoutePlan& plan, QChar decimalSeparator)
{
    TextTable table;
    table.Headers = {RouteTextWords::tr("Waypoint"),  RouteTextWords::tr("Restriction"),
                     RouteTextWords::tr("To runway"), RouteTextWords::tr("Altitude"),
                     RouteTextWords::tr("IAS"),       RouteTextWords::tr("GS"),
                     RouteTextWords::tr("Time"),      RouteTextWords::tr("Rate")};
    for (const WaypointRow& row : plan.rows) {
        const Waypoint& w = plan.route.waypoints[row.waypoint];
        QStringList restriction;
        if (w.altitude.kind != AltitudeKind::None)
            restriction << restrictionText(w.altitude, decimalSeparator);
        if (w.speedLimitKt)
            restriction << RouteTextWords::tr("at or below %1")
                               .arg(ktText(*w.speedLimitKt, decimalSeparator));
        table.Rows << QStringList{waypointName(plan.route, row.waypoint),
                                  restriction.join(QStringLiteral(", ")),
                                  nmText(row.toRunwayNm, decimalSeparator),
                                  feetText(row.altitudeFt, decimalSeparator),
                                  ktText(row.iasKt, decimalSeparator),
                                  ktText(row.gsKt, decimalSeparator),
                                  TimeText(row.minutesToGo),
                                  row.rateFpm > 0 ? rateText(row.rateFpm, decimalSeparator)
                                                  : RouteTextWords::tr("level")};
    }
    return table;
}

QStringList routeHeadLines(const RoutePlan& plan, QChar decimalSeparator)
{
    if (!plan.planned() || plan.route.waypoints.empty())
        return {};
    QStringList lines{topOfDescentText(plan, decimalSeparator)};
    for (const Miss& miss : plan.misses)
        lines << missText(plan, miss, decimalSeparator);
    // Kept nearest the runway first; said as they come.
    for (auto s = plan.slowDowns.rbegin(); s != plan.slowDowns.rend(); ++s)
        lines << slowDownText(plan, *s, decimalSeparator);
    return lines;
}

QString routePlanText(const RoutePlan& plan, QChar decimalSeparator)
{
    const QStringList lines = routeHeadLines(plan, decimalSeparator);
    if (lines.isEmpty())
        return {};
    return lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
           tableText(routeCardTable(plan, decimalSeparator));
}

QString progressText(const RoutePlan& plan, const RouteProgress& p, QChar decimalSeparator)
{
    if (!p.located)
        return RouteTextWords::tr("Not on the route");
    QString text;
    switch (p.stage) {
    case RouteStage::BeforeTop:
        text = RouteTextWords::tr("Top of descent in %1")
                   .arg(nmText(p.toTopOfDescentNm, decimalSeparator));
        if (p.rejoin.groundSpeedKt > 0)
            text += RouteTextWords::tr(" (%1)").arg(
                TimeText(p.toTopOfDescentNm / p.rejoin.groundSpeedKt * MinutesPerHour));
        break;
    case RouteStage::OnPath:
    case RouteStage::Above:
    case RouteStage::Below:
        text = pathText(p, decimalSeparator);
        break;
    case RouteStage::OnFinal:
        text = RouteTextWords::tr("On final");
        break;
    case RouteStage::AtRunway:
        return RouteTextWords::tr("At the runway");
    }
    if (p.next && p.next->neededRateFpm > 0) {
        text += RouteTextWords::tr("; %1 in %2: %3 needed")
                    .arg(restrictionAt(plan, p.next->waypoint, decimalSeparator),
                         nmText(p.next->toWaypointNm, decimalSeparator),
                         rateText(p.next->neededRateFpm, decimalSeparator));
        if (p.energyWarning)
            text += RouteTextWords::tr(", too high to make it");
    }
    return text;
}

} // namespace varelo
