#include "DescentMonitor.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace varelo;
using testing_support::calculatorModel;
using testing_support::Comma;
using testing_support::Dot;
using testing_support::WorkedExample;

namespace {

// The worked example: 20000 ft down to 10000 ft at 1000 fpm, the top of descent 25.42 nm out
// at a ground speed of 152.5 kt, so the path falls 393.5 ft a mile.
struct FollowCase
{
    const char* What;
    AircraftPosition Aircraft;
    DescentStage Stage;
    const char* Text;
};

// clang-format off
const FollowCase FollowCases[] = {
    {"the done-when case",         {20000, 30, 152.5, 0},     DescentStage::BeforeTop, "Top of descent in 4.6 nm (1:48)"},
    {"no ground speed yet",        {20000, 30, 0, 0},         DescentStage::BeforeTop, "Top of descent in 4.6 nm"},
    {"just past the top, level",   {20000, 25.3, 152.5, 0},   DescentStage::OnPath,    "On the path"},
    {"95 ft high is still on it",  {15095, 12.708, 152.5, 0}, DescentStage::OnPath,    "On the path"},
    {"high",                       {15420, 12.708, 152.5, 0}, DescentStage::Above,     "420 ft above the path: 1,084 fpm needed"},
    {"110 ft high is off it",      {15110, 12.708, 152.5, 0}, DescentStage::Above,     "110 ft above the path: 1,022 fpm needed"},
    {"high, thousands apart",      {12420, 2.5, 152.5, 0},    DescentStage::Above,     "1,436 ft above the path: 2,460 fpm needed"},
    {"low",                        {14700, 12.708, 152.5, 0}, DescentStage::Below,     "300 ft below the path: 940 fpm needed"},
    {"under the target",           {9000, 2, 152.5, 0},       DescentStage::Below,     "1,787 ft below the path: 0 fpm needed"},
    {"low without ground speed",   {14700, 12.708, 0, 0},     DescentStage::Below,     "300 ft below the path"},
    {"at the fix",                 {10000, 0, 152.5, 0},      DescentStage::AtFix,     "At the fix"},
    {"past the fix",               {9500, -1, 152.5, 0},      DescentStage::AtFix,     "At the fix"},
    {"silent simulator",           {20000, 30, 152.5, 3},     DescentStage::BeforeTop, "Top of descent in 4.6 nm (1:48): no data for 3 s"},
};
// clang-format on

TEST(FollowDescent, TellsWhereTheAircraftIsAgainstThePath)
{
    const DescentPlan plan = PlanDescent(WorkedExample, calculatorModel(), Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    for (const FollowCase& c : FollowCases) {
        const DescentProgress progress = FollowDescent(plan, c.Aircraft);
        EXPECT_EQ(progress.Stage, c.Stage) << c.What;
        EXPECT_EQ(progress.Text, QString::fromLatin1(c.Text)) << c.What;
    }
}

TEST(FollowDescent, NeedsTheRateThatReachesTheTargetAtTheFix)
{
    const DescentPlan plan = PlanDescent(WorkedExample, calculatorModel(), Dot);
    // 5000 ft to lose over 10 nm at 150 kt: 4 minutes.
    const DescentProgress progress = FollowDescent(plan, {15000, 10, 150, 0});
    EXPECT_DOUBLE_EQ(progress.NeededRateFpm, 1250);
    EXPECT_NEAR(progress.PathAltitudeFt, 10000 + 10 / 25.416 * 10000, 1);
    EXPECT_NEAR(progress.MilesToTop, 10 - 25.416, 1e-3);
}

TEST(FollowDescent, WritesTheUsersDecimalSeparator)
{
    const DescentPlan plan = PlanDescent(WorkedExample, calculatorModel(), Comma);
    EXPECT_EQ(FollowDescent(plan, {20000, 30, 152.5, 0}).Text,
              QStringLiteral("Top of descent in 4,6 nm (1:48)"));
    EXPECT_EQ(FollowDescent(plan, {15420, 12.708, 152.5, 0}).Text,
              QStringLiteral("420 ft above the path: 1.084 fpm needed"));
}

TEST(FollowDescent, TakesAbsurdFiguresWithoutGroupingAnExponent)
{
    const DescentPlan plan = PlanDescent(WorkedExample, calculatorModel(), Dot);
    const DescentProgress progress = FollowDescent(plan, {1e12, 5, 152.5, 0});
    EXPECT_EQ(progress.Stage, DescentStage::Above);
    EXPECT_FALSE(progress.Text.contains(u','));
}

TEST(PathAltitudeAt, IsLevelBeforeTheTopAndStraightBetweenCheckpoints)
{
    DescentPlan plan = PlanDescent(WorkedExample, calculatorModel(), Dot);
    // A path that bends, as a plan flown at changing speeds does: the altitude follows its
    // checkpoints, not one straight line from the top to the fix.
    const auto at = [](double altitudeFt, double distanceNm) {
        Checkpoint c;
        c.AltitudeFt = altitudeFt;
        c.DistanceMiles = distanceNm;
        return c;
    };
    plan.Checkpoints = {at(20000, 30), at(15000, 10), at(10000, 0)};
    const struct
    {
        double DistanceNm;
        double AltitudeFt;
    } cases[] = {{50, 20000}, {30, 20000}, {20, 17500}, {10, 15000},
                 {5, 12500},  {0, 10000},  {-3, 10000}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PathAltitudeAt(plan, c.DistanceNm), c.AltitudeFt) << c.DistanceNm;
}

TEST(CountDownNm, TakesOffWhatTheGroundSpeedCoversAndNothingWhenStill)
{
    EXPECT_DOUBLE_EQ(CountDownNm(30, 150, 60'000), 27.5);
    EXPECT_DOUBLE_EQ(CountDownNm(30, 0, 60'000), 30);
    EXPECT_DOUBLE_EQ(CountDownNm(30, 150, -5), 30);
}

} // namespace
