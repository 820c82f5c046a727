#include "PlanFigures.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace varelo {

namespace {

constexpr double OneDecimalFromNm = 100;

int decimalsOf(double distanceNm)
{
    return std::fabs(std::round(distanceNm * 100) / 100) >= OneDecimalFromNm ? 1 : 2;
}

double roundedTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// Fixed point, no exponent, no negative zero.
QString fixedText(double value, int decimals, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return QStringLiteral("no figure");
    const double shown = roundedTo(value, decimals);
    QString text = QString::number(shown == 0 ? 0.0 : shown, 'f', decimals);
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

} // namespace

QString DistanceText(double distanceNm, QChar decimalSeparator)
{
    return fixedText(distanceNm, decimalsOf(distanceNm), decimalSeparator);
}

double ShownDistance(double distanceNm)
{
    return roundedTo(distanceNm, decimalsOf(distanceNm));
}

QString DistanceChangeText(double distanceNm, double baseNm, QChar decimalSeparator)
{
    const int decimals = std::max(decimalsOf(distanceNm), decimalsOf(baseNm));
    const double change = roundedTo(ShownDistance(distanceNm) - ShownDistance(baseNm), decimals);
    const QString text = fixedText(change, decimals, decimalSeparator);
    return change > 0 ? QLatin1Char('+') + text : text;
}

QString TimeText(double minutes)
{
    // A time too long to count in seconds has no figure either (minutes near the largest double).
    const double seconds = std::round(std::fabs(minutes) * 60);
    if (!std::isfinite(seconds))
        return QStringLiteral("no figure");
    const double secondsPart = std::fmod(seconds, 60); // exact, and an int even for long descents
    return QStringLiteral("%1%2:%3")
        .arg(minutes < 0 && seconds > 0 ? QStringLiteral("-") : QString())
        .arg(QString::number((seconds - secondsPart) / 60, 'f', 0))
        .arg(int(secondsPart), 2, 10, QLatin1Char('0'));
}

QString FeetText(double feet, QChar decimalSeparator)
{
    return fixedText(feet, 0, decimalSeparator);
}

LateVerdict JudgeLateDescent(double neededFpm, double pathAngleDeg, double desiredFpm)
{
    if (!(pathAngleDeg <= SteepestFlyableDeg && neededFpm <= FastestFlyableFpm))
        return LateVerdict::NotFlyable;
    return neededFpm <= desiredFpm ? LateVerdict::WithinRate : LateVerdict::AboveRate;
}

QString PathOffsetText(double aboveFt, QChar decimalSeparator)
{
    if (std::fabs(aboveFt) < 0.5)
        return QStringLiteral("On the planned path");
    return QStringLiteral("%1 ft %2 the planned path")
        .arg(FeetText(std::fabs(aboveFt), decimalSeparator),
             aboveFt > 0 ? QStringLiteral("above") : QStringLiteral("below"));
}

} // namespace varelo
