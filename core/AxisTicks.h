#pragma once

#include <QChar>
#include <QString>

namespace varelo {

/// Round-number marks along one axis: Count values First, First + Step, ... that enclose the
/// range asked for, with Step 1, 2, 2.5 or 5 times a power of ten.
struct AxisTicks
{
    double First = 0;
    double Step = 1;
    int Count = 0;
    int Decimals = 0; // decimals every mark needs to be told apart

    double Value(int index) const { return First + index * Step; }
    double Last() const { return Value(Count - 1); }
};

/// The widest round step that still encloses [low, high] in at most `maxTicks` marks (at least
/// two, three around zero). An empty or reversed range is widened to one unit.
AxisTicks ChooseTicks(double low, double high, int maxTicks);

/// A mark's text: fixed point with the ticks' decimals, no digit grouping, no negative zero.
QString TickText(const AxisTicks& ticks, int index, QChar decimalSeparator);

} // namespace varelo
