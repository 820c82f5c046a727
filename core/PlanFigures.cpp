#include "PlanFigures.h"

#include <QCoreApplication>
#include <cmath>

namespace varelo {

// These texts in the user's language (the program's translations).
struct FigureWords
{
    Q_DECLARE_TR_FUNCTIONS(FigureWords)
};

namespace {

constexpr int DistanceDecimals = 1;
constexpr double RateStepFpm = 10;

double roundedTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// Fixed point, no exponent, no negative zero.
QString fixedText(double value, int decimals, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return FigureWords::tr("no figure");
    const double shown = roundedTo(value, decimals);
    QString text = QString::number(shown == 0 ? 0.0 : shown, 'f', decimals);
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

} // namespace

QString DistanceText(double distanceNm, QChar decimalSeparator)
{
    return fixedText(distanceNm, DistanceDecimals, decimalSeparator);
}

double ShownDistance(double distanceNm)
{
    return roundedTo(distanceNm, DistanceDecimals);
}

QString DistanceChangeText(double distanceNm, double baseNm, QChar decimalSeparator)
{
    const double change =
        roundedTo(ShownDistance(distanceNm) - ShownDistance(baseNm), DistanceDecimals);
    QString text = fixedText(std::fabs(change), DistanceDecimals, decimalSeparator);
    if (change == 0)
        return text;
    return (change < 0 ? QLatin1Char('-') : QLatin1Char('+')) + text;
}

QString TimeText(double minutes)
{
    // A time too long to count in seconds has no figure either (minutes near the largest double).
    const double seconds = std::round(std::fabs(minutes) * 60);
    if (!std::isfinite(seconds))
        return FigureWords::tr("no figure");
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

double ShownRate(double rateFpm)
{
    return std::round(rateFpm / RateStepFpm) * RateStepFpm;
}

QString RateText(double rateFpm, QChar decimalSeparator)
{
    return fixedText(ShownRate(rateFpm), 0, decimalSeparator);
}

QString SpeedText(double knots, QChar decimalSeparator)
{
    return fixedText(knots, 0, decimalSeparator);
}

QString AngleText(double degrees, QChar decimalSeparator)
{
    return fixedText(degrees, 1, decimalSeparator);
}

QString MachText(double mach, QChar decimalSeparator)
{
    return fixedText(mach, 2, decimalSeparator);
}

} // namespace varelo
