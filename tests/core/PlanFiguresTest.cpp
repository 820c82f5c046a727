#include "PlanFigures.h"
#include "NumberText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace varelo;
using testing_support::Comma;
using testing_support::Dot;

namespace {

struct DistanceCase
{
    double nm;
    const char* text;
};

void PrintTo(const DistanceCase& c, std::ostream* os)
{
    *os << c.nm;
}

class Distance : public testing::TestWithParam<DistanceCase>
{
};

TEST_P(Distance, HasOneDecimalAlways)
{
    const DistanceCase c = GetParam();
    EXPECT_EQ(DistanceText(c.nm, Dot), QString::fromLatin1(c.text));
    EXPECT_EQ(ShownDistance(c.nm), QString::fromLatin1(c.text).toDouble());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Distance,
    testing::Values(DistanceCase{0, "0.0"}, DistanceCase{-0.01, "0.0"},
                    DistanceCase{25.4166, "25.4"}, DistanceCase{99.94, "99.9"},
                    DistanceCase{99.96, "100.0"}, DistanceCase{100, "100.0"},
                    DistanceCase{100.66, "100.7"}, DistanceCase{126.94, "126.9"},
                    DistanceCase{1234.56, "1234.6"}, DistanceCase{12345.6, "12345.6"},
                    DistanceCase{99999.96, "100000.0"}, DistanceCase{-2.5, "-2.5"}));

TEST(Distance, NeverAnExponentNorANumberItIsNot)
{
    EXPECT_EQ(DistanceText(1234.56, Comma), QStringLiteral("1234,6"));
    EXPECT_EQ(DistanceText(std::numeric_limits<double>::infinity(), Dot),
              QStringLiteral("no figure"));
    EXPECT_EQ(DistanceText(std::nan(""), Dot), QStringLiteral("no figure"));
}

struct ChangeCase
{
    double nm;
    double baseNm;
    const char* text;
};

class Change : public testing::TestWithParam<ChangeCase>
{
};

// The column adds up: the change is what the two shown figures differ by, one sign and one
// decimal style all the way down.
TEST_P(Change, IsTheDifferenceOfTheFiguresAsShown)
{
    const ChangeCase c = GetParam();
    EXPECT_EQ(DistanceChangeText(c.nm, c.baseNm, Dot), QString::fromLatin1(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Change,
    testing::Values(ChangeCase{31.766, 25.416, "+6.4"}, ChangeCase{21.176, 25.416, "-4.2"},
                    ChangeCase{103.44, 100.66, "+2.7"}, ChangeCase{98.04, 100.66, "-2.7"},
                    ChangeCase{25.449, 25.451, "-0.1"}, ChangeCase{25.42, 25.38, "0.0"}));

struct TimeCase
{
    double minutes;
    const char* text;
};

class Time : public testing::TestWithParam<TimeCase>
{
};

TEST_P(Time, IsAlwaysMinutesAndSeconds)
{
    EXPECT_EQ(TimeText(GetParam().minutes), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Cases, Time,
                         testing::Values(TimeCase{0, "0:00"}, TimeCase{10, "10:00"},
                                         TimeCase{16.5833, "16:35"}, TimeCase{2.5, "2:30"},
                                         TimeCase{0.999, "1:00"}, TimeCase{75, "75:00"},
                                         TimeCase{1e6, "1000000:00"}, TimeCase{1e308, "no figure"},
                                         TimeCase{-1e308, "no figure"}));

// No thousands separator anywhere: "2.050" would be two fpm where the comma is the decimal
// separator.
TEST(Figures, RatesToTenFpmAndNoThousandsSeparator)
{
    EXPECT_EQ(RateText(2046, Dot), QStringLiteral("2050"));
    EXPECT_EQ(RateText(2044.9, Comma), QStringLiteral("2040"));
    EXPECT_EQ(RateText(4, Dot), QStringLiteral("0"));
    EXPECT_EQ(RateText(-2046, Dot), QStringLiteral("-2050"));
    EXPECT_EQ(ShownRate(2046), 2050);
    EXPECT_EQ(FeetText(35000, Comma), QStringLiteral("35000"));
    EXPECT_EQ(FeetText(-0.4, Dot), QStringLiteral("0"));
    EXPECT_EQ(SpeedText(279.6, Dot), QStringLiteral("280"));
    EXPECT_EQ(AngleText(3, Comma), QStringLiteral("3,0"));
    EXPECT_EQ(MachText(0.78, Comma), QStringLiteral("0,78"));
    EXPECT_EQ(RateText(std::nan(""), Dot), QStringLiteral("no figure"));
}

struct TypedCase
{
    const char* name;
    const char* text;
    QChar separator;
    double value; // NaN: refused
    bool refused;
};

void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << c.name;
}

class TypedDistance : public testing::TestWithParam<TypedCase>
{
};

// "20.5" in a comma locale is what the pilot meant, never 205.
TEST_P(TypedDistance, IsReadAsMeantOrRefusedWithAMessage)
{
    const TypedCase c = GetParam();
    const TypedNumber read = ReadTypedNumber(QString::fromLatin1(c.text), c.separator);
    if (c.refused) {
        EXPECT_FALSE(read.Value.has_value());
        EXPECT_FALSE(read.Problem.isEmpty());
    } else {
        ASSERT_TRUE(read.Value.has_value()) << read.Problem.toStdString();
        EXPECT_EQ(*read.Value, c.value);
        EXPECT_TRUE(read.Problem.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedDistance,
    testing::Values(TypedCase{"OwnSeparator", "20,5", Comma, 20.5, false},
                    TypedCase{"PointInACommaLocale", "20.5", Comma, 20.5, false},
                    TypedCase{"CommaInAPointLocale", "20,5", Dot, 20.5, false},
                    TypedCase{"TwoDecimals", "20.25", Comma, 20.25, false},
                    TypedCase{"Whole", "20", Comma, 20, false},
                    TypedCase{"ThousandsOrDecimals", "10.000", Comma, 0, true},
                    TypedCase{"ThousandsInAPointLocale", "1,000", Dot, 0, true},
                    TypedCase{"BothSeparators", "1.000,5", Comma, 0, true},
                    TypedCase{"TwoPoints", "1.2.3", Comma, 0, true},
                    TypedCase{"Letters", "2x0", Dot, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypedDistance, ABlankTextIsNoValueAndNoProblem)
{
    const TypedNumber read = ReadTypedNumber(QStringLiteral("  "), Dot);
    EXPECT_FALSE(read.Value.has_value());
    EXPECT_TRUE(read.Problem.isEmpty());
    EXPECT_EQ(ReadTypedNumber(QStringLiteral("10.000"), Comma).Problem,
              QStringLiteral("'10.000' could be read two ways: type it with ',' as the decimal "
                             "separator and no thousands separator"));
}

} // namespace
