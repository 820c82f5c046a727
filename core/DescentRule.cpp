#include "DescentRule.h"

#include <cmath>
#include <numbers>

namespace varelo {

namespace {
constexpr double FeetPerNm = 6076.12;
constexpr double MinutesPerHour = 60;
} // namespace

double rateFpmAt(const DescentRule& rule, double groundSpeedKt)
{
    if (rule.basis == DescentBasis::Rate)
        return rule.rateFpm;
    const double feetPerMinute = groundSpeedKt * FeetPerNm / MinutesPerHour;
    return feetPerMinute * std::tan(rule.pathAngleDeg * std::numbers::pi / 180);
}

} // namespace varelo
