#include "AxisTicks.h"

#include <algorithm>
#include <cmath>

namespace varelo {

namespace {

struct Mantissa
{
    double Value;
    int ExtraDecimals; // 2.5 needs one decimal more than its power of ten
};

constexpr Mantissa Mantissas[] = {{1, 0}, {2, 0}, {2.5, 1}, {5, 0}};

} // namespace

AxisTicks ChooseTicks(double low, double high, int maxTicks)
{
    const AxisTicks unusable{0, 1, 2, 0};
    if (!std::isfinite(low) || !std::isfinite(high))
        return unusable;
    // An empty range, or one too narrow for a step a double can hold next to its ends (a pasted
    // 5e-321, or two equal figures beyond 2^53), is widened until one fits.
    const double narrowest = std::max(1.0, std::fabs(low) * 1e-9);
    if (!(high - low >= narrowest * 1e-9))
        high = low + narrowest;
    // Ends near the largest double overflow the span or the outer marks to infinity: no marks a
    // picture could place.
    if (!std::isfinite((std::fabs(low) + std::fabs(high)) * 4))
        return unusable;
    // Marks at whole steps around zero need three: one below, zero, one above.
    maxTicks = std::max(maxTicks, low < 0 && high > 0 ? 3 : 2);
    // Start a decade below the step that would just fit, so that the finest fitting step wins.
    int power = int(std::floor(std::log10((high - low) / maxTicks))) - 1;
    for (;; ++power) {
        for (const Mantissa& m : Mantissas) {
            const double step = m.Value * std::pow(10.0, power);
            if (!std::isfinite(step))
                return unusable;
            const double first = std::floor(low / step);
            const double last = std::ceil(high / step);
            // Beyond 2^53 steps a double holds no finer figure, and both ends may divide to one
            // whole number: a coarser step gives the two marks an axis needs at the least.
            if (!(last > first))
                continue;
            const double count = last - first + 1;
            if (count <= maxTicks) {
                AxisTicks ticks;
                ticks.First = first * step;
                ticks.Step = step;
                ticks.Count = int(count);
                ticks.Decimals = std::max(0, m.ExtraDecimals - power);
                return ticks;
            }
        }
    }
}

QString TickText(const AxisTicks& ticks, int index, QChar decimalSeparator)
{
    const double value = ticks.Value(index);
    // A mark at zero reached by adding steps may come out as a tiny negative number.
    const double shown = std::fabs(value) < ticks.Step / 2 ? 0.0 : value;
    QString text = QString::number(shown, 'f', ticks.Decimals);
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

} // namespace varelo
