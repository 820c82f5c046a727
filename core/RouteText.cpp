#include "RouteText.h"

#include "NumberText.h"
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

// Whole units with thousands set apart ("2,350"); a decimal comma takes a point between them.
QString grouped(double value, QChar decimalSeparator)
{
    const QChar group = decimalSeparator == u',' ? QLatin1Char('.') : QLatin1Char(',');
    QString text = QString::number(std::round(value), 'f', 0);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
    for (qsizetype at = text.size() - 3; at > firstDigit; at -= 3)
        text.insert(at, group);
    return text;
}

QString tenth(double value, QChar decimalSeparator)
{
    QString text = QString::number(std::round(value * 10) / 10, 'f', 1);
    if (text == QLatin1String("-0.0"))
        text = QStringLiteral("0.0");
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

double roundedUp(double value, double step)
{
    return std::ceil(value / step - 1e-9) * step;
}

QString rateText(double rateFpm, QChar decimalSeparator)
{
    if (!std::isfinite(rateFpm))
        return RouteTextWords::tr("no rate");
    return RouteTextWords::tr("%1 fpm").arg(
        grouped(std::round(rateFpm / RateStepFpm) * RateStepFpm, decimalSeparator));
}

// What a steeper rule is: a rate, or an angle and its rate at no wind.
QString meetingText(const DescentRule& rule, QChar decimalSeparator)
{
    if (rule.basis == DescentBasis::Rate)
        return RouteTextWords::tr("%1 fpm").arg(
            grouped(roundedUp(rule.rateFpm, RateStepFpm), decimalSeparator));
    QString angle = QString::number(roundedUp(rule.pathAngleDeg, 0.1), 'f', 1);
    angle.replace(QLatin1Char('.'), decimalSeparator);
    return RouteTextWords::tr("%1\u00B0").arg(angle);
}

QString restrictionAt(const RoutePlan& plan, const Miss& miss, QChar decimalSeparator)
{
    const Route& route = plan.route;
    if (miss.waypoint + 1 >= route.waypoints.size())
        return RouteTextWords::tr("the approach at %1")
            .arg(altitudeText(plan.final.fixAltitudeFt, decimalSeparator));
    return RouteTextWords::tr("%1 at %2")
        .arg(restrictionText(route.waypoints[miss.waypoint].altitude, decimalSeparator),
             waypointName(route, miss.waypoint));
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
        if (miss.earlierStartNm)
            ways << RouteTextWords::tr("start %1 nm earlier")
                        .arg(grouped(roundedUp(*miss.earlierStartNm, 1), decimalSeparator));
        if (miss.meetingRule)
            ways << RouteTextWords::tr("descend at %1")
                        .arg(meetingText(*miss.meetingRule, decimalSeparator));
        return ways.join(RouteTextWords::tr(" or "));
    }
    case MissKind::Conflict:
        return miss.conflictsWith
                   ? RouteTextWords::tr("it conflicts with %1 at %2")
                         .arg(restrictionText(plan.route.waypoints[*miss.conflictsWith].altitude,
                                              decimalSeparator),
                              waypointName(plan.route, *miss.conflictsWith))
                   : RouteTextWords::tr("it lies above the cruise altitude");
    case MissKind::FinalPath:
        if (miss.finalPathAngleDeg) {
            QString angle = QString::number(*miss.finalPathAngleDeg, 'f', 1);
            angle.replace(QLatin1Char('.'), decimalSeparator);
            return RouteTextWords::tr("a final path of %1\u00B0 meets it").arg(angle);
        }
        return RouteTextWords::tr("the final approach leaves no room for it");
    }
    return {};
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
    return RouteTextWords::tr("%1 ft").arg(grouped(rounded, decimalSeparator));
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
        return RouteTextWords::tr("Top of descent %1 nm before %2")
            .arg(tenth(top.toRunwayNm, decimalSeparator), runway);
    return RouteTextWords::tr("Top of descent %1 nm before %2, %3 nm to %4")
        .arg(tenth(top.beforeWaypointNm, decimalSeparator),
             waypointName(plan.route, top.beforeWaypoint), tenth(top.toRunwayNm, decimalSeparator),
             runway);
}

QString missText(const RoutePlan& plan, const Miss& miss, QChar decimalSeparator)
{
    const double missedBy = std::round(miss.missedByFt / MissStepFt) * MissStepFt;
    const QString missed =
        RouteTextWords::tr("%1 missed by %2 ft")
            .arg(restrictionAt(plan, miss, decimalSeparator), grouped(missedBy, decimalSeparator));
    const QString how = remedy(plan, miss, decimalSeparator);
    return how.isEmpty() ? missed : missed + QStringLiteral(": ") + how;
}

QString slowDownText(const RoutePlan& plan, const SlowDown& s, QChar decimalSeparator)
{
    const QString speed = grouped(s.toKt, decimalSeparator);
    switch (s.reason) {
    case SlowDownReason::SpeedLimit:
        return RouteTextWords::tr("Slow down to %1 kt at %2")
            .arg(speed, altitudeText(s.altitudeFt, decimalSeparator));
    case SlowDownReason::SpeedRestriction:
        return RouteTextWords::tr("Slow down to %1 kt before %2")
            .arg(speed, waypointName(plan.route, s.waypoint.value_or(0)));
    case SlowDownReason::Approach:
        return RouteTextWords::tr("Slow down to %1 kt for the approach").arg(speed);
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
        QString restriction = restrictionText(w.altitude, decimalSeparator);
        if (w.speedLimitKt)
            restriction += (restriction.isEmpty() ? QString() : QStringLiteral(", ")) +
                           RouteTextWords::tr("at or below %1 kt")
                               .arg(grouped(*w.speedLimitKt, decimalSeparator));
        table.Rows << QStringList{
            waypointName(plan.route, row.waypoint),
            restriction,
            RouteTextWords::tr("%1 nm").arg(tenth(row.toRunwayNm, decimalSeparator)),
            RouteTextWords::tr("%1 ft").arg(grouped(row.altitudeFt, decimalSeparator)),
            RouteTextWords::tr("%1 kt").arg(grouped(row.iasKt, decimalSeparator)),
            RouteTextWords::tr("%1 kt").arg(grouped(row.gsKt, decimalSeparator)),
            TimeText(row.minutesToGo),
            row.rateFpm > 0 ? rateText(row.rateFpm, decimalSeparator)
                            : RouteTextWords::tr("level")};
    }
    return table;
}

QString progressText(const RoutePlan& plan, const RouteProgress& p, QChar decimalSeparator)
{
    if (!p.located)
        return RouteTextWords::tr("Not on the route");
    QString text;
    switch (p.stage) {
    case RouteStage::BeforeTop:
        text = RouteTextWords::tr("Top of descent in %1 nm")
                   .arg(tenth(p.toTopOfDescentNm, decimalSeparator));
        break;
    case RouteStage::OnPath:
        text = RouteTextWords::tr("On the path");
        break;
    case RouteStage::Above:
    case RouteStage::Below:
        text = (p.stage == RouteStage::Above ? RouteTextWords::tr("%1 ft above the path")
                                             : RouteTextWords::tr("%1 ft below the path"))
                   .arg(grouped(std::fabs(p.abovePathFt), decimalSeparator));
        if (p.rejoinRateFpm > 0)
            text += RouteTextWords::tr(": %1 rejoins it")
                        .arg(rateText(p.rejoinRateFpm, decimalSeparator));
        break;
    case RouteStage::OnFinal:
        text = RouteTextWords::tr("On final");
        break;
    case RouteStage::AtRunway:
        return RouteTextWords::tr("At the runway");
    }
    if (p.next && p.next->neededRateFpm > 0) {
        const Miss asMiss{MissKind::TooHigh, p.next->waypoint, 0, {}, {}, {}, {}};
        text += RouteTextWords::tr("; %1 in %2 nm: %3 needed")
                    .arg(restrictionAt(plan, asMiss, decimalSeparator),
                         tenth(p.next->toWaypointNm, decimalSeparator),
                         rateText(p.next->neededRateFpm, decimalSeparator));
        if (p.energyWarning)
            text += RouteTextWords::tr(", too high to make it");
    }
    return text;
}

} // namespace varelo
