#include "DescentRule.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace varelo;

namespace {

TEST(DescentRule, ARateIsHeldAndAnAngleFollowsTheGroundSpeed)
{
    const DescentRule rate{DescentBasis::Rate, 2000, std::nullopt, 3};
    EXPECT_EQ(rateFpmAt(rate, 450), 2000);
    EXPECT_EQ(rateFpmAt(rate, 250, true), 2000);
    const DescentRule phases{DescentBasis::Rate, 2100, 1700, 3};
    EXPECT_EQ(rateFpmAt(phases, 450), 2100);
    EXPECT_EQ(rateFpmAt(phases, 250, true), 1700);
    // 3 degrees: about 5.3 times the ground speed ("GS x 5" is the pilots' shortcut).
    const DescentRule angle{DescentBasis::Angle, 0, std::nullopt, 3};
    EXPECT_NEAR(rateFpmAt(angle, 473), 2510, 1);
    EXPECT_NEAR(rateFpmAt(angle, 261), 1385, 1);
    EXPECT_NEAR(rateFpmAt(angle, 100) / 100, 5.307, 0.001);
}

struct FlyableCase
{
    const char* name;
    double rateFpm;
    double tasKt;
    bool flyable;
};

void PrintTo(const FlyableCase& c, std::ostream* os)
{
    *os << c.name;
}

class Flyable : public testing::TestWithParam<FlyableCase>
{
};

// The 737's figures: idle and speedbrake rates at their speeds are flyable; beyond the
// speedbrakes' 5 degrees through the air, or beyond 6,000 fpm, is not.
TEST_P(Flyable, IsTheAngleThroughTheAirAndTheRate)
{
    const FlyableCase c = GetParam();
    EXPECT_EQ(isFlyable(c.rateFpm, c.tasKt), c.flyable);
}

INSTANTIATE_TEST_SUITE_P(Cases, Flyable,
                         testing::Values(FlyableCase{"Idle280AtFL200", 2100, 380, true},
                                         FlyableCase{"Speedbrakes280AtFL200", 3000, 380, true},
                                         FlyableCase{"Speedbrakes250At8000", 2400, 282, true},
                                         FlyableCase{"Speedbrakes210At2000", 1900, 216, true},
                                         FlyableCase{"JustPastTheSpeedbrakes", 2500, 270, false},
                                         FlyableCase{"6000FpmAtTheFix", 6000, 261, false},
                                         FlyableCase{"FastButShallow", 6500, 900, false},
                                         FlyableCase{"NoAirSpeed", 1000, 0, false},
                                         FlyableCase{"NotANumber", NAN, 300, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DescentRule, TheAngleThroughTheAir)
{
    EXPECT_NEAR(airPathAngleDeg(2400, 270), 5.03, 0.01);
    EXPECT_NEAR(airPathAngleDeg(FpmPerKt * 100, 100), 90, 1e-9);
    EXPECT_EQ(airPathAngleDeg(1000, 0), 90);
    EXPECT_EQ(airPathAngleDeg(0, 300), 0);
}

} // namespace
