#include "PlausibleFigures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

using namespace varelo;

namespace {

using enum AircraftFigure;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double FloatMax = 3.4028234663852886e38; // what a broken float dataref sends

struct FigureCase
{
    const char* name;
    AircraftFigure figure;
    double value;
    bool plausible;
};

class CheckPlausibleTest : public testing::TestWithParam<FigureCase>
{
};

TEST_P(CheckPlausibleTest, RefusesWhatNoAircraftShows)
{
    const std::optional<ImplausibleFigure> refused =
        CheckPlausible(GetParam().figure, GetParam().value);
    EXPECT_EQ(!refused, GetParam().plausible);
    if (refused) {
        EXPECT_EQ(refused->figure, GetParam().figure);
        EXPECT_FALSE(PlausibleReason(*refused).isEmpty());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Figures, CheckPlausibleTest, testing::Values(
    FigureCase{"Cruise",               AltitudeFt,          35000,    true},
    FigureCase{"SeaLevel",             AltitudeFt,          0,        true},
    FigureCase{"HighestLevelFlight",   AltitudeFt,          90000,    true},
    FigureCase{"AboveAnyAircraft",     AltitudeFt,          90001,    false},
    FigureCase{"ATrillionFeet",        AltitudeFt,          1e12,     false},
    FigureCase{"BelowSeaLevel",        AltitudeFt,          -10,      false},
    FigureCase{"FloatMaxAltitude",     AltitudeFt,          FloatMax, false},
    FigureCase{"Approach",             IndicatedAirspeedKt, 140,      true},
    FigureCase{"Parked",               IndicatedAirspeedKt, 0,        false},
    FigureCase{"NegativeAirspeed",     IndicatedAirspeedKt, -5,       false},
    FigureCase{"AirspeedTwentyThousand", IndicatedAirspeedKt, 20000,  false},
    FigureCase{"Calm",                 WindSpeedKt,         0,        true},
    FigureCase{"JetStream",            WindSpeedKt,         250,      true},
    FigureCase{"WindOf1e300",          WindSpeedKt,         1e300,    false},
    FigureCase{"NegativeWind",         WindSpeedKt,         -1,       false},
    FigureCase{"TrackBelowZero",       TrackDeg,            -90.2,    true},
    FigureCase{"North",                TrackDeg,            360,      true},
    FigureCase{"FloatMaxTrack",        TrackDeg,            FloatMax, false},
    FigureCase{"WindFromTwoTurns",     WindFromDeg,         720,      false},
    FigureCase{"NaNWind",              WindFromDeg,         NaN,      false},
    FigureCase{"InfiniteSpeed",        GroundSpeedKt,       Inf,      false},
    FigureCase{"Jet",                  GroundSpeedKt,       480,      true},
    FigureCase{"NoWaypoint",           DistanceNm,          -1,       false},
    FigureCase{"AtTheFix",             DistanceNm,          0,        true},
    FigureCase{"FarSide",              DistanceNm,          20000,    false},
    FigureCase{"SouthPole",            LatitudeDeg,         -90,      true},
    FigureCase{"BeyondTheNorthPole",   LatitudeDeg,         90.01,    false},
    FigureCase{"Antimeridian",         LongitudeDeg,        -180,     true},
    FigureCase{"RadiansTakenForDegrees", LongitudeDeg,      -190,     false},
    FigureCase{"NaNLongitude",         LongitudeDeg,        NaN,      false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(PlausibleRanges, EveryFigureHasOneRangeWithItsReasons)
{
    for (AircraftFigure figure :
         {TrackDeg, WindFromDeg, WindSpeedKt, IndicatedAirspeedKt, AltitudeFt, GroundSpeedKt,
          DistanceNm, LatitudeDeg, LongitudeDeg}) {
        const auto count =
            std::count_if(PlausibleRanges().begin(), PlausibleRanges().end(),
                          [&](const PlausibleRange& range) { return range.figure == figure; });
        EXPECT_EQ(count, 1) << int(figure);
    }
    for (const PlausibleRange& range : PlausibleRanges()) {
        EXPECT_LT(range.lowest, range.highest);
        EXPECT_NE(QString::fromLatin1(range.belowReason), QString::fromLatin1(range.aboveReason));
    }
}

TEST(PlausibleReason, SaysTheSideTheValueFellOn)
{
    EXPECT_EQ(PlausibleReason(*CheckPlausible(AltitudeFt, -10)),
              QStringLiteral("an altitude below sea level cannot be entered"));
    EXPECT_EQ(PlausibleReason(*CheckPlausible(AltitudeFt, 1e12)),
              QStringLiteral("no aircraft flies level above 90,000 ft"));
    EXPECT_EQ(PlausibleReason(*CheckPlausible(AltitudeFt, NaN)),
              QStringLiteral("the simulator sent no number"));
}

} // namespace
