#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace varelo {

/// The figures a simulator reports that the program takes into its entries or follows.
enum class AircraftFigure {
    TrackDeg,
    WindFromDeg,
    WindSpeedKt,
    IndicatedAirspeedKt,
    AltitudeFt,
    GroundSpeedKt,
    DistanceNm,
    LatitudeDeg,
    LongitudeDeg,
};

/// The values an aircraft can show for one figure, and why none beyond them: the one table
/// Take Entries checks the simulator's figures against.
struct PlausibleRange
{
    AircraftFigure figure;
    double lowest;
    double highest;
    const char* belowReason; // untranslated; PlausibleReason gives it in the user's language
    const char* aboveReason;
};
const std::vector<PlausibleRange>& PlausibleRanges();

/// A figure refused: which, what the simulator said, and the range it left.
struct ImplausibleFigure
{
    AircraftFigure figure;
    double value;
    const PlausibleRange* range; // nullptr for a value that is no number at all
};

/// Nothing when an aircraft can show the value; otherwise why it is refused. NaN and the
/// infinities are refused for every figure.
std::optional<ImplausibleFigure> CheckPlausible(AircraftFigure figure, double value);

/// Why the value is refused, in words: the range's reason on the side the value fell.
QString PlausibleReason(const ImplausibleFigure& refused);

} // namespace varelo
