#include "Descent.h"
#include "Failure.h"
#include "TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace varelo;

namespace {

const QChar Dot = QLatin1Char('.');
const QChar Comma = QLatin1Char(',');

struct FormatCase
{
    double value;
    int precision;
    int digits;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.value << " (" << c.precision << ", " << c.digits << ")";
}

class FormatFixedTest : public testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatFixedTest, WritesTheFixedPointText)
{
    const FormatCase c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.digits, Dot), QString::fromLatin1(c.expected))
        << c.value << " (" << c.precision << ", " << c.digits << ")";
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Examples, FormatFixedTest,
    testing::Values(FormatCase{20.5678, 4, 2, "20.57"}, FormatCase{123.456, 4, 2, "123.50"},
                    FormatCase{1234.5, 4, 2, "1235.00"}, FormatCase{0.456, 4, 2, "0.46"},
                    FormatCase{0.004, 4, 2, "0.00"}, FormatCase{-0.006, 4, 2, "-0.01"},
                    FormatCase{9999.6, 4, 2, "1E04"}, FormatCase{12345, 4, 2, "1.235E04"},
                    FormatCase{12345, 4, 0, "1.235E4"}, FormatCase{0.5, 4, 0, "1"},
                    FormatCase{2.5, 4, 0, "3"}, FormatCase{1200, 4, 0, "1200"},
                    FormatCase{-5000, 6, 0, "-5000"}, FormatCase{1234567, 6, 0, "1.23457E6"}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, FormatFixedTest,
    testing::Values(FormatCase{NaN, 4, 2, "NAN"}, FormatCase{Inf, 4, 2, "INF"},
                    FormatCase{-Inf, 4, 2, "-INF"}, FormatCase{0.0, 4, 2, "0.00"},
                    FormatCase{-0.0, 4, 2, "0.00"}, FormatCase{-0.004, 4, 2, "0.00"},
                    FormatCase{-0.4, 4, 0, "0"}, FormatCase{-0.5, 4, 0, "-1"},
                    FormatCase{99.996, 4, 2, "100.00"}, FormatCase{10000, 4, 0, "1E4"},
                    FormatCase{9999.4, 4, 0, "9999"}, FormatCase{1e300, 4, 2, "1E300"},
                    FormatCase{123456, 6, 8, "123456.00000000"},
                    FormatCase{1234567, 6, 5, "1.23457E6"}, FormatCase{0.000123, 4, 6, "0.000123"},
                    // precision clamps to 2..18, digits to 18
                    FormatCase{123, 1, 0, "1.2E2"}, FormatCase{1.5, 4, 30, "1.500000000000000000"},
                    FormatCase{0.1, 30, 20, "0.100000000000000006"}));

TEST(FormatFixed, UsesTheGivenDecimalSeparator)
{
    EXPECT_EQ(FormatFixed(25.416, 4, 2, Comma), QStringLiteral("25,42"));
    EXPECT_EQ(FormatFixed(12345, 4, 2, Comma), QStringLiteral("1,235E04"));
}

struct ParseCase
{
    const char* text;
    double expected;
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ParseNumberAccepts : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseNumberAccepts, ReadsTheValue)
{
    EXPECT_DOUBLE_EQ(ParseNumber(QString::fromLatin1(GetParam().text), Dot), GetParam().expected)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberAccepts,
                         testing::Values(ParseCase{"240", 240}, ParseCase{"  240  ", 240},
                                         ParseCase{"-12.5", -12.5}, ParseCase{"+7", 7},
                                         ParseCase{".", 0}, ParseCase{"-.", 0}, ParseCase{"5.", 5},
                                         ParseCase{".25", 0.25}, ParseCase{"1e3", 1000},
                                         ParseCase{"1.5E-2", 0.015}, ParseCase{"2e+2", 200},
                                         ParseCase{".e1", 0}, ParseCase{"007", 7},
                                         ParseCase{"1e-400", 0}));

class ParseNumberRejects : public testing::TestWithParam<const char*>
{
};

TEST_P(ParseNumberRejects, WithTheWholeTextInTheMessage)
{
    const QString text = QString::fromLatin1(GetParam());
    try {
        ParseNumber(text, Dot);
        ADD_FAILURE() << "accepted " << GetParam();
    } catch (const Failure& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberRejects,
                         testing::Values("", " ", "-", "+", "1e", "1e+", "1,000", "1.2.3", "e5",
                                         "12a", "--1", "1 2", "\t1", "0x10", "1,5", "inf", "nan",
                                         "%1"));

TEST(ParseNumber, UsesTheGivenDecimalSeparator)
{
    EXPECT_DOUBLE_EQ(ParseNumber(QStringLiteral("12,5"), Comma), 12.5);
    EXPECT_THROW(ParseNumber(QStringLiteral("12.5"), Comma), Failure);
}

TEST(ParseNumber, ReportsATooLargeNumberAsOverflow)
{
    try {
        ParseNumber(QStringLiteral("1e400"), Dot);
        ADD_FAILURE() << "1e400 accepted";
    } catch (const Failure& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Floating point overflow"));
    }
}

DescentInputs inputs(double heading, double windDir, double windSpeed, double airSpeed,
                     double start, double target, double rate)
{
    return {heading, windDir, windSpeed, airSpeed, start, target, rate};
}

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
    const DescentResult r = ComputeDescent(c.in, Dot, [&] { notified = true; });
    EXPECT_EQ(r.MilesFromTargetText, QString::fromLatin1(c.miles));
    EXPECT_EQ(r.VerticalSpeedText, QString::fromLatin1(c.verticalSpeed));
    EXPECT_EQ(r.AltitudeToLoseText, QString::fromLatin1(c.altitudeToLose));
    EXPECT_EQ(r.TimeOfDescentText, QString::fromLatin1(c.time));
    EXPECT_EQ(notified, c.notified);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComputeDescentTest,
    testing::Values(DescentCase{"WorkedExample", inputs(300, 25, 10, 110, 20000, 10000, 1000),
                                "25.42", "1000", "10000", "10.00", false},
                    DescentCase{"DesignValues", inputs(240, 211, 15, 250, 10000, 5000, 1200),
                                "19.91", "1200", "5000", "4.17", false},
                    DescentCase{"TailWind", inputs(90, 270, 20, 200, 10000, 0, 1000), "43.33",
                                "1000", "10000", "10.00", false},
                    DescentCase{"HeadWind", inputs(90, 90, 20, 200, 10000, 0, 1000), "36.67",
                                "1000", "10000", "10.00", false},
                    DescentCase{"StartBelowTarget", inputs(240, 211, 15, 250, 5000, 10000, 1200),
                                "-18.18", "1200", "-5000", "-4.17", true},
                    DescentCase{"EqualAltitudes", inputs(240, 211, 15, 250, 8000, 8000, 1200),
                                "0.00", "1200", "0", "0.00", false},
                    DescentCase{"CrosswindBeyondAirSpeed",
                                inputs(0, 90, 300, 250, 10000, 5000, 1200), "NAN", "1200", "5000",
                                "4.17", false},
                    DescentCase{"LargeFigures", inputs(240, 211, 15, 250, 1234567, 0, 12345),
                                "1.068E04", "1.235E4", "1.23457E6", "100.00", false}),
    [](const auto& info) { return std::string(info.param.name); });

std::string failureOf(const DescentInputs& in, bool* notified = nullptr)
{
    try {
        ComputeDescent(in, Dot, [=] {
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

TEST(ComputeDescent, ACrosswindRatioOfOneLeavesOnlyTheTailWind)
{
    // Wind straight across at the air speed: the correction angle is a quarter turn.
    const DescentResult r = ComputeDescent(inputs(90, 0, 100, 100, 0, -6000, -1000), Dot);
    EXPECT_NEAR(r.MilesFromTarget, 0, 1e-6);
}

TEST(ComputeDescent, FormatsWithTheGivenSeparator)
{
    const DescentResult r = ComputeDescent(inputs(300, 25, 10, 110, 20000, 10000, 1000), Comma);
    EXPECT_EQ(r.MilesFromTargetText, QStringLiteral("25,42"));
    EXPECT_EQ(r.TimeOfDescentText, QStringLiteral("10,00"));
}

} // namespace
