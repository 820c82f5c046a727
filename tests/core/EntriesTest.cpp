#include "Entries.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace varelo;
using namespace testing_support;

namespace {

TEST(ConvertEntries, GivesTheSevenNumbersInFieldOrder)
{
    const DescentInputs in = ConvertEntries({"1", "2", "3", "4", "5", "6,5", "7"}, Comma);
    EXPECT_EQ(in.Heading, 1);
    EXPECT_EQ(in.WindDirection, 2);
    EXPECT_EQ(in.WindSpeed, 3);
    EXPECT_EQ(in.AirSpeed, 4);
    EXPECT_EQ(in.StartAltitude, 5);
    EXPECT_EQ(in.TargetAltitude, 6.5);
    EXPECT_EQ(in.DescentRate, 7);
}

struct FailureCase
{
    const char* name;
    QStringList texts;
    std::size_t field;
    const char* message;
};

class FirstFailure : public testing::TestWithParam<FailureCase>
{
};

// The first entry that is no number stops the conversion, with the conversion's own message.
TEST_P(FirstFailure, NamesItsFieldAndText)
{
    const FailureCase& c = GetParam();
    try {
        ConvertEntries(c.texts, Dot);
        FAIL() << "converted";
    } catch (const EntryFailure& f) {
        EXPECT_EQ(f.field(), c.field);
        EXPECT_EQ(f.text(), c.texts.value(qsizetype(c.field)));
        EXPECT_EQ(f.message(), QString::fromLatin1(c.message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, FirstFailure,
    testing::Values(FailureCase{"FirstOfTwo",
                                {"300", "x", "10", "110", "", "10000", "1000"},
                                1,
                                "'x' is not a valid floating point value"},
                    FailureCase{"LastEmpty",
                                {"300", "25", "10", "110", "20000", "10000", ""},
                                6,
                                "'' is not a valid floating point value"},
                    FailureCase{"MissingCountsAsEmpty",
                                {"300", "25"},
                                2,
                                "'' is not a valid floating point value"},
                    FailureCase{"TooLarge",
                                {"1e999", "x", "10", "110", "20000", "10000", "1000"},
                                0,
                                "Floating point overflow"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
