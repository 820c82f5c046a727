#include "NumberText.h"
#include "Failure.h"
#include "TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace varelo;
using testing_support::Comma;
using testing_support::Dot;
using testing_support::inputs;

namespace {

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
        EXPECT_EQ(e.kind(), FailureKind::NotANumber);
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
        EXPECT_EQ(e.kind(), FailureKind::Overflow);
    }
}

} // namespace
