#include "AxisTicks.h"
#include "TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <utility>

using namespace varelo;
using testing_support::Comma;
using testing_support::Dot;
using testing_support::inputs;

namespace {

struct ExactCase
{
    double low;
    double high;
    int maxTicks;
    double first;
    double step;
    int count;
    std::vector<const char*> texts; // first, second and last
};

void PrintTo(const ExactCase& c, std::ostream* os)
{
    *os << c.low << ".." << c.high << " in " << c.maxTicks;
}

class ChooseTicksExamples : public testing::TestWithParam<ExactCase>
{
};

TEST_P(ChooseTicksExamples, PicksTheRoundStep)
{
    const ExactCase c = GetParam();
    const AxisTicks t = ChooseTicks(c.low, c.high, c.maxTicks);
    EXPECT_DOUBLE_EQ(t.First, c.first);
    EXPECT_DOUBLE_EQ(t.Step, c.step);
    EXPECT_EQ(t.Count, c.count);
    EXPECT_EQ(TickText(t, 0, Dot), QString::fromLatin1(c.texts[0]));
    EXPECT_EQ(TickText(t, 1, Dot), QString::fromLatin1(c.texts[1]));
    EXPECT_EQ(TickText(t, t.Count - 1, Dot), QString::fromLatin1(c.texts[2]));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseTicksExamples,
    testing::Values(ExactCase{0, 25.42, 10, 0, 5, 7, {"0", "5", "30"}},
                    ExactCase{0, 31.41, 10, 0, 5, 8, {"0", "5", "35"}},
                    ExactCase{9000, 21000, 8, 8000, 2000, 8, {"8000", "10000", "22000"}},
                    ExactCase{0, 0.1, 10, 0, 0.02, 6, {"0.00", "0.02", "0.10"}},
                    ExactCase{0, 1, 5, 0, 0.25, 5, {"0.00", "0.25", "1.00"}},
                    ExactCase{0, 25, 5, 0, 10, 4, {"0", "10", "30"}},
                    ExactCase{0, 2.5, 6, 0, 0.5, 6, {"0.0", "0.5", "2.5"}},
                    ExactCase{0, 60000, 10, 0, 10000, 7, {"0", "10000", "60000"}},
                    ExactCase{0, 1000, 10, 0, 200, 6, {"0", "200", "1000"}},
                    ExactCase{-300, 1700, 10, -500, 250, 10, {"-500", "-250", "1750"}},
                    ExactCase{5, 5, 10, 5, 0.2, 6, {"5.0", "5.2", "6.0"}}));

struct RangeCase
{
    double low;
    double high;
    int maxTicks;
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.low << ".." << c.high << " in " << c.maxTicks;
}

class ChooseTicksRanges : public testing::TestWithParam<RangeCase>
{
};

// Any axis of the profile, from a 100 ft hop to 60,000 ft and from 0.1 to 1,000 miles: a few
// round marks that enclose the range tightly and read differently from one another.
TEST_P(ChooseTicksRanges, GivesFewReadableMarksAroundTheRange)
{
    const RangeCase c = GetParam();
    const AxisTicks t = ChooseTicks(c.low, c.high, c.maxTicks);
    EXPECT_LE(t.Count, c.maxTicks);
    EXPECT_GE(t.Count, (c.maxTicks + 1) / 2);
    EXPECT_LE(t.First, c.low);
    EXPECT_GE(t.Last(), c.high * (1 - 1e-12));
    EXPECT_GT(t.First, c.low - t.Step);
    EXPECT_LT(t.Last(), c.high + t.Step);

    const double power = std::pow(10.0, std::floor(std::log10(t.Step)));
    const double mantissa = t.Step / power;
    EXPECT_TRUE(std::set<double>({1, 2, 2.5, 5}).count(std::round(mantissa * 10) / 10))
        << "step " << t.Step;

    std::set<QString> texts;
    for (int i = 0; i < t.Count; ++i) {
        const QString text = TickText(t, i, Dot);
        EXPECT_NEAR(text.toDouble(), t.Value(i), t.Step * 1e-6) << text.toStdString();
        EXPECT_LE(text.size(), 6) << text.toStdString();
        texts.insert(text);
    }
    EXPECT_EQ(int(texts.size()), t.Count);
}

std::vector<RangeCase> rangeCases()
{
    std::vector<RangeCase> cases;
    const double altitudesFt[] = {100, 150, 333, 999, 1000, 2500, 7777, 12345, 30000, 41000, 60000};
    const double distancesMiles[] = {0.1, 0.13, 0.27, 0.5, 1, 2.54, 7.3, 25.42, 99, 333, 1000};
    for (int maxTicks : {4, 6, 10}) {
        for (double feet : altitudesFt) {
            cases.push_back({0, feet, maxTicks});
            cases.push_back({feet * 0.45, feet, maxTicks}); // a target high above the ground
        }
        for (double miles : distancesMiles)
            cases.push_back({0, miles, maxTicks});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, ChooseTicksRanges, testing::ValuesIn(rangeCases()));

TEST(TickText, UsesTheSeparatorAndNeverShowsMinusZero)
{
    const AxisTicks t = ChooseTicks(-0.3, 0.3, 7);
    EXPECT_EQ(TickText(t, 0, QLatin1Char(',')), QStringLiteral("-0,3"));
    for (int i = 0; i < t.Count; ++i)
        EXPECT_NE(TickText(t, i, Dot), QStringLiteral("-0.0"));
}

TEST(ChooseTicks, NonsenseRangesStillGiveTwoMarks)
{
    EXPECT_EQ(ChooseTicks(NAN, 1, 10).Count, 2);
    EXPECT_EQ(ChooseTicks(0, INFINITY, 10).Count, 2);
    EXPECT_GE(ChooseTicks(0, 100, 0).Count, 2);
    // Two neighbouring doubles far beyond 2^53: both ends divide to one whole number of steps.
    const double low = 2.0684284701405807e+272;
    const AxisTicks far = ChooseTicks(low, std::nextafter(low, INFINITY), 8);
    EXPECT_GE(far.Count, 2);
    EXPECT_LE(far.Count, 8);
    EXPECT_LE(far.First, low);
    EXPECT_GE(far.Last(), std::nextafter(low, INFINITY));
}

// A range narrower than any step a double can hold beside its ends (a pasted 5e-321, or equal
// figures beyond 2^53) once took the logarithm of zero.
TEST(ChooseTicks, RangesTooNarrowForAStepAreWidened)
{
    for (const auto& [low, high] :
         {std::pair{0.0, 5e-321}, std::pair{1e17, 1e17}, std::pair{-1e300, -1e300}}) {
        const AxisTicks ticks = ChooseTicks(low, high, 10);
        EXPECT_TRUE(std::isfinite(ticks.First) && std::isfinite(ticks.Step)) << low;
        EXPECT_GT(ticks.Step, 0) << low;
        EXPECT_LE(ticks.First, low) << low;
        EXPECT_GE(ticks.Count, 2) << low;
        EXPECT_LE(ticks.Count, 10) << low;
    }
}

// Two marks cannot enclose a range around zero at whole steps; once the search ran until the
// step overflowed and came back with one mark at NaN.
TEST(ChooseTicks, ARangeAroundZeroGetsThreeMarksWhereTwoWereAskedFor)
{
    for (const auto& [low, high] : {std::pair{-1.5e119, 3.5e258}, std::pair{-500.0, 35000.0}}) {
        const AxisTicks ticks = ChooseTicks(low, high, 2);
        EXPECT_EQ(ticks.Count, 3) << low;
        EXPECT_LE(ticks.First, low) << low;
        EXPECT_GE(ticks.Last(), high) << low;
    }
}

// Ends whose span or outer marks overflow a double once turned infinity into an int.
TEST(ChooseTicks, RangesThatOverflowGiveTwoPlainMarks)
{
    for (const auto& [low, high] : {std::pair{-7e307, 1e308}, std::pair{-1.7e308, 1.7e308},
                                    std::pair{1e308, 1.7e308}, std::pair{-1e308, 0.0}}) {
        const AxisTicks ticks = ChooseTicks(low, high, 10);
        EXPECT_EQ(ticks.Count, 2) << low;
        EXPECT_TRUE(std::isfinite(ticks.First) && std::isfinite(ticks.Last())) << low;
        EXPECT_LE(TickText(ticks, 1, Dot).size(), 2) << low;
    }
}

} // namespace
