#include "Atmosphere.h"

#include <gtest/gtest.h>

using namespace varelo;

namespace {

struct TasCase
{
    const char* name;
    double speed; // knots, or a Mach number
    bool mach;
    double altitudeFt;
    double isaDeviationC;
    double tasKt;
};

void PrintTo(const TasCase& c, std::ostream* os)
{
    *os << c.name;
}

class TrueAirSpeed : public testing::TestWithParam<TasCase>
{
};

TEST_P(TrueAirSpeed, MatchesTheFlightComputer)
{
    const TasCase c = GetParam();
    const double tas = c.mach ? MachToTasKt(c.speed, c.altitudeFt, c.isaDeviationC)
                              : CasToTasKt(c.speed, c.altitudeFt, c.isaDeviationC);
    EXPECT_NEAR(tas, c.tasKt, 0.05);
}

// The first three are the pilots' reference figures; the rest pin sea level, the tropopause and
// the temperature's share.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrueAirSpeed,
    testing::Values(TasCase{"Ias250At10000", 250, false, 10000, 0, 288.7},
                    TasCase{"Ias280AtFL350", 280, false, 35000, 0, 473.4},
                    TasCase{"Mach078AtFL370", 0.78, true, 37000, 0, 447.4},
                    TasCase{"SeaLevelIsTheIndicatedSpeed", 250, false, 0, 0, 250},
                    TasCase{"Mach1AtSeaLevel", 1, true, 0, 0, 661.5},
                    TasCase{"StratosphereIsAtConstantTemperature", 0.78, true, 45000, 0, 447.4},
                    TasCase{"WarmAirIsFaster", 0.78, true, 37000, 15, 462.6},
                    TasCase{"WarmAirAtLowLevel", 250, false, 10000, 20, 299.3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Atmosphere, PressureAndTemperatureMeetAtTheTropopause)
{
    EXPECT_NEAR(PressureRatio(TropopauseFt - 1e-6), PressureRatio(TropopauseFt + 1e-6), 1e-6);
    EXPECT_NEAR(PressureRatio(TropopauseFt), 0.2233609, 1e-6);
    EXPECT_DOUBLE_EQ(PressureRatio(0), 1);
    EXPECT_NEAR(TemperatureK(TropopauseFt, 0), 216.65, 1e-3);
    EXPECT_DOUBLE_EQ(TemperatureK(50000, -10), TemperatureK(TropopauseFt, 0) - 10);
    // The pressure does not depend on the temperature, so neither does the Mach of an IAS.
    EXPECT_NEAR(CasToTasKt(280, 35000, 10) / SpeedOfSoundKt(35000, 10),
                CasToTasKt(280, 35000, -10) / SpeedOfSoundKt(35000, -10), 1e-12);
}

// M.78 and 280 kt meet at about FL325, the figure of the pilots' tables; M.55 at 10,000 ft is
// about 305 kt, which is where a slow-down from that Mach starts.
TEST(Atmosphere, MachAndCalibratedSpeedMeetAtTheCrossover)
{
    const double crossoverFt = crossoverAltitudeFt(280, 0.78);
    EXPECT_NEAR(crossoverFt, 32464, 1);
    for (double deviationC : {-20.0, 0.0, 25.0})
        EXPECT_NEAR(CasToTasKt(280, crossoverFt, deviationC),
                    MachToTasKt(0.78, crossoverFt, deviationC), 1e-6);
    EXPECT_NEAR(machToCasKt(0.78, crossoverFt), 280, 1e-9);
    EXPECT_NEAR(machToCasKt(0.55, 10000), 305.0, 0.1);
    EXPECT_NEAR(machToCasKt(1, 0), SeaLevelSpeedOfSoundKt, 1e-9);
    // Above the tropopause too: 250 kt is Mach 0.8 at about FL425.
    const double highFt = crossoverAltitudeFt(250, 0.8);
    EXPECT_GT(highFt, TropopauseFt);
    EXPECT_NEAR(machToCasKt(0.8, highFt), 250, 1e-9);
}

TEST(Atmosphere, PressureAltitudeIsTheInverseOfThePressureRatio)
{
    // The two layers' formulas meet at the tropopause to a few thousandths of a foot.
    for (double altitudeFt : {-2000.0, 0.0, 10000.0, 36089.24, 36100.0, 60000.0})
        EXPECT_NEAR(pressureAltitudeFt(PressureRatio(altitudeFt)), altitudeFt, 0.01);
}

} // namespace
