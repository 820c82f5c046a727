#include "DescentMonitor.h"

#include "NumberText.h"
#include "PlanFigures.h"

#include <algorithm>
#include <cmath>

namespace varelo {

namespace {

constexpr double MsPerHour = 3'600'000;

// Whole feet with thousands set apart, "2,350"; a decimal comma takes a point between them.
QString groupedText(double value, QChar decimalSeparator)
{
    const QChar group = decimalSeparator == u',' ? QLatin1Char('.') : QLatin1Char(',');
    QString text = FormatFixed(std::round(value), 9, 0, decimalSeparator);
    const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
    // A figure too large for nine digits is shown in exponent form, left as it is.
    if (text.contains(u'E'))
        return text;
    for (qsizetype at = text.size() - 3; at > firstDigit; at -= 3)
        text.insert(at, group);
    return text;
}

QString stageText(const DescentProgress& progress, const AircraftPosition& aircraft,
                  QChar separator)
{
    const bool moving = aircraft.GroundSpeedKt > 0;
    switch (progress.Stage) {
    case DescentStage::BeforeTop: {
        QString text = QStringLiteral("Top of descent in %1 nm")
                           .arg(FormatFixed(progress.MilesToTop, 5, 1, separator));
        if (!moving)
            return text;
        return text + QStringLiteral(" (%1)").arg(
                          TimeText(progress.MilesToTop / aircraft.GroundSpeedKt * 60));
    }
    case DescentStage::AtFix:
        return QStringLiteral("At the fix");
    case DescentStage::OnPath:
        return QStringLiteral("On the path");
    case DescentStage::Above:
    case DescentStage::Below:
        break;
    }
    QString off = QStringLiteral("%1 ft %2 the path")
                      .arg(groupedText(std::abs(progress.AbovePathFt), separator),
                           progress.Stage == DescentStage::Above ? QStringLiteral("above")
                                                                 : QStringLiteral("below"));
    if (!moving)
        return off;
    return off +
           QStringLiteral(": %1 fpm needed").arg(groupedText(progress.NeededRateFpm, separator));
}

} // namespace

double PathAltitudeAt(const DescentPlan& plan, double distanceNm)
{
    const std::vector<Checkpoint>& path = plan.Checkpoints; // the top of descent first
    if (path.empty())
        return plan.Inputs.StartAltitude;
    if (distanceNm >= path.front().DistanceMiles)
        return path.front().AltitudeFt;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Checkpoint& far = path[i - 1];
        const Checkpoint& near = path[i];
        if (distanceNm >= near.DistanceMiles) {
            const double span = far.DistanceMiles - near.DistanceMiles;
            const double share = span > 0 ? (distanceNm - near.DistanceMiles) / span : 0;
            return near.AltitudeFt + share * (far.AltitudeFt - near.AltitudeFt);
        }
    }
    return path.back().AltitudeFt;
}

DescentProgress FollowDescent(const DescentPlan& plan, const AircraftPosition& aircraft)
{
    DescentProgress progress;
    const double topNm = plan.Checkpoints.empty() ? 0 : plan.Checkpoints.front().DistanceMiles;
    const double targetFt = plan.Inputs.TargetAltitude;
    progress.MilesToTop = aircraft.DistanceNm - topNm;
    progress.PathAltitudeFt = PathAltitudeAt(plan, aircraft.DistanceNm);
    progress.AbovePathFt = aircraft.AltitudeFt - progress.PathAltitudeFt;
    if (aircraft.DistanceNm > 0 && aircraft.GroundSpeedKt > 0) {
        const double minutesLeft = aircraft.DistanceNm / aircraft.GroundSpeedKt * 60;
        progress.NeededRateFpm = std::max(0.0, (aircraft.AltitudeFt - targetFt) / minutesLeft);
    }
    if (aircraft.DistanceNm <= 0)
        progress.Stage = DescentStage::AtFix;
    else if (progress.MilesToTop > 0)
        progress.Stage = DescentStage::BeforeTop;
    else if (std::abs(progress.AbovePathFt) <= PathToleranceFt)
        progress.Stage = DescentStage::OnPath;
    else
        progress.Stage = progress.AbovePathFt > 0 ? DescentStage::Above : DescentStage::Below;

    progress.Text = stageText(progress, aircraft, plan.DecimalSeparator);
    if (aircraft.QuietSeconds > 0)
        progress.Text += QStringLiteral(": no data for %1 s").arg(aircraft.QuietSeconds);
    return progress;
}

double CountDownNm(double distanceNm, double groundSpeedKt, qint64 elapsedMs)
{
    if (groundSpeedKt <= 0 || elapsedMs <= 0)
        return distanceNm;
    return distanceNm - groundSpeedKt * double(elapsedMs) / MsPerHour;
}

} // namespace varelo
