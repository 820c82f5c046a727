#include "PlausibleFigures.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace varelo {

const std::vector<PlausibleRange>& PlausibleRanges()
{
    using enum AircraftFigure;
    // clang-format off
    static const std::vector<PlausibleRange> ranges = {
        // A direction is one turn of the compass; simulators give -180 to 180 as well as 0 to 360.
        {TrackDeg, -360, 360,
         QT_TRANSLATE_NOOP("PlausibleFigures", "a track more than a turn to the left is no direction"),
         QT_TRANSLATE_NOOP("PlausibleFigures", "a track more than a turn to the right is no direction")},
        {WindFromDeg, -360, 360,
         QT_TRANSLATE_NOOP("PlausibleFigures", "a wind from more than a turn to the left is no direction"),
         QT_TRANSLATE_NOOP("PlausibleFigures", "a wind from more than a turn to the right is no direction")},
        // The strongest jet streams measured blow at about 250 kt.
        {WindSpeedKt, 0, 300,
         QT_TRANSLATE_NOOP("PlausibleFigures", "a wind speed is never below zero"),
         QT_TRANSLATE_NOOP("PlausibleFigures", "no wind aloft blows faster than 300 kt")},
        // Below 20 kt nothing flies but a balloon; the fastest aircraft indicate well under
        // 1000 kt (their structural limits).
        {IndicatedAirspeedKt, 20, 1000,
         QT_TRANSLATE_NOOP("PlausibleFigures", "below 20 kt indicated no aircraft is flying"),
         QT_TRANSLATE_NOOP("PlausibleFigures", "no aircraft indicates more than 1000 kt")},
        // The altitude entry takes no sign; the highest level flight was the SR-71's, 85,069 ft.
        {AltitudeFt, 0, 90000,
         QT_TRANSLATE_NOOP("PlausibleFigures", "an altitude below sea level cannot be entered"),
         QT_TRANSLATE_NOOP("PlausibleFigures", "no aircraft flies level above 90,000 ft")},
        // The SR-71 flew at about 1,900 kt over the ground.
        {GroundSpeedKt, 0, 2500,
         QT_TRANSLATE_NOOP("PlausibleFigures", "a ground speed is never below zero"),
         QT_TRANSLATE_NOOP("PlausibleFigures", "no aircraft flies faster than 2500 kt over the ground")},
        // No fix is farther than half the way round the earth, 10,800 nm.
        {DistanceNm, 0, 10800,
         QT_TRANSLATE_NOOP("PlausibleFigures", "a distance is never below zero"),
         QT_TRANSLATE_NOOP("PlausibleFigures", "no fix is farther than half the way round the earth")},
        // A place on the earth: the poles are at 90 degrees, the antimeridian at 180.
        {LatitudeDeg, -90, 90,
         QT_TRANSLATE_NOOP("PlausibleFigures", "no latitude is south of the South Pole"),
         QT_TRANSLATE_NOOP("PlausibleFigures", "no latitude is north of the North Pole")},
        {LongitudeDeg, -180, 180,
         QT_TRANSLATE_NOOP("PlausibleFigures", "a longitude is never west of -180 degrees"),
         QT_TRANSLATE_NOOP("PlausibleFigures", "a longitude is never east of 180 degrees")},
    };
    // clang-format on
    return ranges;
}

std::optional<ImplausibleFigure> CheckPlausible(AircraftFigure figure, double value)
{
    const std::vector<PlausibleRange>& ranges = PlausibleRanges();
    const auto range = std::find_if(ranges.begin(), ranges.end(),
                                    [&](const PlausibleRange& r) { return r.figure == figure; });
    if (!std::isfinite(value))
        return ImplausibleFigure{figure, value, nullptr};
    if (range == ranges.end() || (value >= range->lowest && value <= range->highest))
        return std::nullopt;
    return ImplausibleFigure{figure, value, &*range};
}

QString PlausibleReason(const ImplausibleFigure& refused)
{
    if (!refused.range)
        return QCoreApplication::translate("PlausibleFigures", "the simulator sent no number");
    const char* reason = refused.value < refused.range->lowest ? refused.range->belowReason
                                                               : refused.range->aboveReason;
    return QCoreApplication::translate("PlausibleFigures", reason);
}

} // namespace varelo
