#include "DescentMonitor.h"
#include "PlanTexts.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace varelo;
using testing_support::calculatorModel;
using testing_support::Comma;
using testing_support::Dot;
using testing_support::WorkedExample;

namespace {

// The worked example: 20000 ft down to 10000 ft at 1000 fpm, the top of descent 25.42 nm out
// at a ground speed of 152.5 kt, so the path falls 393.5 ft a mile and is at 15000 ft 12.708 nm
// out.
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
    {"just past the top, level",   {20000, 25.3, 152.5, 0},   DescentStage::OnPath,    "On the path: 1000 fpm"},
    {"95 ft high is still on it",  {15095, 12.708, 152.5, 0}, DescentStage::OnPath,    "On the path: 1000 fpm"},
    {"high",                       {15420, 12.708, 152.5, 0}, DescentStage::Above,     "420 ft above the path: 1080 fpm, 10000 ft at the fix"},
    {"110 ft high is off it",      {15110, 12.708, 152.5, 0}, DescentStage::Above,     "110 ft above the path: 1020 fpm, 10000 ft at the fix"},
    {"high, steeper than flyable", {12420, 2.5, 152.5, 0},    DescentStage::Above,     "1436 ft above the path: 2460 fpm, 10000 ft at the fix, not flyable"},
    {"low",                        {14700, 12.708, 152.5, 0}, DescentStage::Below,     "300 ft below the path. Level off: path in 0.8 nm"},
    {"under the target",           {9000, 2, 152.5, 0},       DescentStage::Below,     "1787 ft below the path. Level off: at or below the target altitude"},
    {"low without ground speed",   {14700, 12.708, 0, 0},     DescentStage::Below,     "300 ft below the path. Level off: path in 0.8 nm"},
    {"at the fix",                 {10000, 0, 152.5, 0},      DescentStage::AtFix,     "At the fix"},
    {"past the fix",               {9500, -1, 152.5, 0},      DescentStage::AtFix,     "At the fix"},
    {"silent simulator",           {20000, 30, 152.5, 3},     DescentStage::BeforeTop, "Top of descent in 4.6 nm (1:48): no data for 3 s"},
};
// clang-format on

TEST(FollowDescent, TellsWhereTheAircraftIsAgainstThePathAndWhatRejoinsIt)
{
    const DescentPlan plan = PlanDescent(WorkedExample, calculatorModel(), Dot);
    ASSERT_EQ(plan.State, PlanState::Ready);
    for (const FollowCase& c : FollowCases) {
        const DescentProgress progress = FollowDescent(plan, c.Aircraft);
        EXPECT_EQ(progress.Stage, c.Stage) << c.What;
        EXPECT_EQ(progressText(plan, progress, c.Aircraft), QString::fromLatin1(c.Text)) << c.What;
    }
}

// Above the path the strip asks for what the late-descent answer asks for, from the same place.
TEST(FollowDescent, NeedsWhatTheLateDescentAnswerNeeds)
{
    const DescentPlan plan = PlanDescent(WorkedExample, calculatorModel(), Dot);
    const DescentProgress progress =
        FollowDescent(plan, {15000, 10, planGroundSpeedKt(plan, 15000), 0});
    const Rejoin answer = AnswerLateDescent(plan, 10, 15000);
    EXPECT_DOUBLE_EQ(progress.rejoin.rateFpm, answer.rateFpm);
    EXPECT_NEAR(progress.rejoin.pathAltitudeFt, 10000 + 10 / 25.416 * 10000, 1);
    EXPECT_NEAR(progress.MilesToTop, 10 - 25.416, 1e-3);
}

TEST(FollowDescent, WritesTheUsersDecimalSeparator)
{
    const DescentPlan plan = PlanDescent(WorkedExample, calculatorModel(), Comma);
    const AircraftPosition before{20000, 30, 152.5, 0};
    EXPECT_EQ(progressText(plan, FollowDescent(plan, before), before),
              QStringLiteral("Top of descent in 4,6 nm (1:48)"));
    const AircraftPosition low{14700, 12.708, 152.5, 0};
    EXPECT_EQ(progressText(plan, FollowDescent(plan, low), low),
              QStringLiteral("300 ft below the path. Level off: path in 0,8 nm"));
}

TEST(FollowDescent, TakesAbsurdFiguresWithoutAnExponent)
{
    const DescentPlan plan = PlanDescent(WorkedExample, calculatorModel(), Dot);
    const AircraftPosition aircraft{1e12, 5, 152.5, 0};
    const DescentProgress progress = FollowDescent(plan, aircraft);
    EXPECT_EQ(progress.Stage, DescentStage::Above);
    EXPECT_EQ(progressText(plan, progress, aircraft),
              QStringLiteral("Beyond what can be drawn: altitudes up to 1000000 ft and distances "
                             "up to 100000 nm."));
    const AircraftPosition farOut{20000, 1e300, 152.5, 0};
    EXPECT_EQ(FollowDescent(plan, farOut).Stage, DescentStage::BeforeTop);
    const AircraftPosition high{500000, 5, 152.5, 0};
    EXPECT_EQ(progressText(plan, FollowDescent(plan, high), high),
              QStringLiteral("488033 ft above the path: no rate gets down by the fix"));
}

TEST(CountDownNm, TakesOffWhatTheGroundSpeedCoversAndNothingWhenStill)
{
    EXPECT_DOUBLE_EQ(CountDownNm(30, 150, 60'000), 27.5);
    EXPECT_DOUBLE_EQ(CountDownNm(30, 0, 60'000), 30);
    EXPECT_DOUBLE_EQ(CountDownNm(30, 150, -5), 30);
}

} // namespace
