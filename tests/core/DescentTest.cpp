#include "Descent.h"
#include "Entries.h"
#include "Failure.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace varelo;
using testing_support::Comma;
using testing_support::Dot;
using testing_support::inputs;
using testing_support::WorkedExample;

namespace {
struct DescentCase
{
    const char* name;
    DescentInputs in;
    const char* miles;
    const char* verticalSpeed;
    const char* altitudeToLose;
    const char* time;
    bool notified;
};

void PrintTo(const DescentCase& c, std::ostream* os)
{
    *os << c.name;
}

class ComputeDescentTest : public testing::TestWithParam<DescentCase>
{
};

TEST_P(ComputeDescentTest, GivesTheFourTexts)
{
    const DescentCase c = GetParam();
    bool notified = false;
    const ResultTexts texts = ResultTextsOf(ComputeDescent(c.in, [&] { notified = true; }), Dot);
    EXPECT_EQ(texts[Result::MilesFromTarget], QString::fromLatin1(c.miles));
    EXPECT_EQ(texts[Result::VerticalSpeed], QString::fromLatin1(c.verticalSpeed));
    EXPECT_EQ(texts[Result::AltitudeToLose], QString::fromLatin1(c.altitudeToLose));
    EXPECT_EQ(texts[Result::TimeOfDescent], QString::fromLatin1(c.time));
    EXPECT_EQ(notified, c.notified);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComputeDescentTest,
    testing::Values(
        DescentCase{"WorkedExample", WorkedExample, "25.42", "1000", "10000", "10.00", false},
        DescentCase{"DesignValues", inputs(240, 211, 15, 250, 10000, 5000, 1200), "19.91", "1200",
                    "5000", "4.17", false},
        DescentCase{"TailWind", inputs(90, 270, 20, 200, 10000, 0, 1000), "43.33", "1000", "10000",
                    "10.00", false},
        DescentCase{"HeadWind", inputs(90, 90, 20, 200, 10000, 0, 1000), "36.67", "1000", "10000",
                    "10.00", false},
        DescentCase{"StartBelowTarget", inputs(240, 211, 15, 250, 5000, 10000, 1200), "-18.18",
                    "1200", "-5000", "-4.17", true},
        DescentCase{"EqualAltitudes", inputs(240, 211, 15, 250, 8000, 8000, 1200), "0.00", "1200",
                    "0", "0.00", false},
        DescentCase{"CrosswindBeyondAirSpeed", inputs(0, 90, 300, 250, 10000, 5000, 1200), "NAN",
                    "1200", "5000", "4.17", false},
        DescentCase{"LargeFigures", inputs(240, 211, 15, 250, 1234567, 0, 12345), "1.068E04",
                    "1.235E4", "1.23457E6", "100.00", false}),
    [](const auto& info) { return std::string(info.param.name); });

std::string failureOf(const DescentInputs& in, bool* notified = nullptr)
{
    try {
        ComputeDescent(in, [=] {
            if (notified)
                *notified = true;
        });
    } catch (const Failure& e) {
        return e.message().toStdString();
    }
    return "no failure";
}

TEST(ComputeDescent, ZeroRateFailsAfterTheNotification)
{
    bool notified = false;
    EXPECT_EQ(failureOf(inputs(240, 211, 15, 250, 10000, 5000, 0)),
              "Floating point division by zero");
    EXPECT_EQ(failureOf(inputs(240, 211, 15, 250, 5000, 10000, 0), &notified),
              "Floating point division by zero");
    EXPECT_TRUE(notified);
    EXPECT_EQ(failureOf(inputs(240, 211, 15, 250, 5000, 5000, 0)),
              "Invalid floating point operation");
}

TEST(ComputeDescent, ZeroAirSpeedFailsBeforeTheNotification)
{
    bool notified = false;
    EXPECT_EQ(failureOf(inputs(240, 211, 15, 0, 5000, 10000, 1200), &notified),
              "Floating point division by zero");
    EXPECT_FALSE(notified);
    EXPECT_EQ(failureOf(inputs(240, 211, 0, 0, 10000, 5000, 1200)),
              "Invalid floating point operation");
    EXPECT_EQ(failureOf(inputs(211 + 180, 211, 15, 0, 10000, 5000, 1200)),
              "Invalid floating point operation");
}

TEST(ComputeDescent, OverflowIsAnError)
{
    EXPECT_EQ(failureOf(inputs(0, 0, 0, 1e300, 1e300, 0, 1)), "Floating point overflow");
    EXPECT_EQ(failureOf(inputs(0, 0, 0, 250, 1e308, -1e308, 1)), "Floating point overflow");
}

// Callers decide by the kind, never by the words.
TEST(ComputeDescent, FailuresCarryTheirKind)
{
    const std::pair<DescentInputs, FailureKind> cases[] = {
        {inputs(240, 211, 15, 250, 10000, 5000, 0), FailureKind::DivisionByZero},
        {inputs(240, 211, 15, 250, 5000, 5000, 0), FailureKind::InvalidOperation},
        {inputs(0, 0, 0, 1e300, 1e300, 0, 1), FailureKind::Overflow},
    };
    for (const auto& [in, kind] : cases) {
        try {
            ComputeDescent(in);
            ADD_FAILURE() << "no failure";
        } catch (const Failure& e) {
            EXPECT_EQ(e.kind(), kind) << e.message().toStdString();
        }
    }
}

TEST(ComputeDescent, ACrosswindRatioOfOneLeavesOnlyTheTailWind)
{
    // Wind straight across at the air speed: the correction angle is a quarter turn.
    const DescentResult r = ComputeDescent(inputs(90, 0, 100, 100, 0, -6000, -1000));
    EXPECT_NEAR(r.MilesFromTarget, 0, 1e-6);
}

TEST(ResultText, FormatsWithTheGivenSeparator)
{
    const DescentResult r = ComputeDescent(WorkedExample);
    EXPECT_EQ(ResultText(Result::MilesFromTarget, r, Comma), QStringLiteral("25,42"));
    EXPECT_EQ(ResultText(Result::TimeOfDescent, r, Comma), QStringLiteral("10,00"));
}

} // namespace
