#include "DescentRule.h"

#include <cmath>
#include <numbers>

namespace varelo {

namespace {
constexpr double DegreesPerRadian = 180 / std::numbers::pi;
constexpr double RightAngleDeg = 90;
} // namespace

double rateFpmAt(const DescentRule& rule, double groundSpeedKt, bool belowLimit)
{
    if (rule.basis == DescentBasis::Rate)
        return belowLimit ? rule.rateBelowLimitFpm.value_or(rule.rateFpm) : rule.rateFpm;
    return groundSpeedKt * FpmPerKt * std::tan(rule.pathAngleDeg / DegreesPerRadian);
}

double airPathAngleDeg(double rateFpm, double tasKt)
{
    const double share = rateFpm / (tasKt * FpmPerKt);
    if (!(tasKt > 0) || !(share < 1))
        return RightAngleDeg;
    return std::asin(share) * DegreesPerRadian;
}

bool isFlyable(double rateFpm, double tasKt)
{
    return rateFpm <= FastestFlyableFpm && airPathAngleDeg(rateFpm, tasKt) <= SteepestFlyableDeg;
}

} // namespace varelo
