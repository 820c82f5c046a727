#include "Entries.h"

#include <gtest/gtest.h>

using namespace varelo;

namespace {

struct MarkCase
{
    const char* name;
    Entry entry;
    double value;
    Marking marking;
};

class MarkForTest : public testing::TestWithParam<MarkCase>
{
};

TEST_P(MarkForTest, MarksOnlyBeyondTheLimitsAndSaysWhich)
{
    EXPECT_EQ(MarkFor(GetParam().entry, GetParam().value), GetParam().marking);
}

constexpr Marking Unmarked{};
constexpr Marking RedAbove360{EntryMark::Red, MarkReason::Above, 360};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Limits, MarkForTest, testing::Values(
    MarkCase{"Heading361",             Entry::Heading,        361,   RedAbove360},
    MarkCase{"Heading400",             Entry::Heading,        400,   RedAbove360},
    MarkCase{"Heading360",             Entry::Heading,        360,   Unmarked},
    MarkCase{"HeadingNegative",        Entry::Heading,        -720,  Unmarked},
    MarkCase{"WindDirection360Point5", Entry::WindDirection,  360.5, RedAbove360},
    MarkCase{"WindDirection0",         Entry::WindDirection,  0,     Unmarked},
    MarkCase{"WindSpeed51",            Entry::WindSpeed,      51,
             {EntryMark::Yellow, MarkReason::Above, 50}},
    MarkCase{"WindSpeed50",            Entry::WindSpeed,      50,    Unmarked},
    MarkCase{"AirSpeed1001",           Entry::AirSpeed,       1001,
             {EntryMark::Yellow, MarkReason::Above, 1000}},
    MarkCase{"AirSpeed1000",           Entry::AirSpeed,       1000,  Unmarked},
    MarkCase{"AirSpeed70",             Entry::AirSpeed,       70,    Unmarked},
    MarkCase{"AirSpeed69",             Entry::AirSpeed,       69,
             {EntryMark::Yellow, MarkReason::Below, 70}},
    MarkCase{"AirSpeedZero",           Entry::AirSpeed,       0,
             {EntryMark::Yellow, MarkReason::Below, 70}},
    MarkCase{"StartAltitude50001",     Entry::StartAltitude,  50001,
             {EntryMark::Yellow, MarkReason::Above, 50000}},
    MarkCase{"StartAltitude50000",     Entry::StartAltitude,  50000, Unmarked},
    MarkCase{"TargetAltitudeNever",    Entry::TargetAltitude, 1e9,   Unmarked},
    MarkCase{"DescentRateNever",       Entry::DescentRate,    -1e9,  Unmarked}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(MarkFor, TheRocketLimitIsTheAirSpeedsUpperLimit)
{
    EXPECT_EQ(MarkFor(Entry::AirSpeed, RocketAirSpeed).mark, EntryMark::None);
    EXPECT_EQ(MarkFor(Entry::AirSpeed, RocketAirSpeed + 0.01).mark, EntryMark::Yellow);
}

// Every limit a row marks at has its reason, and every reason names its limit.
TEST(MarkWhy, EveryMarkSaysWhyWithItsLimit)
{
    for (const EntryRow& row : EntryRows) {
        SCOPED_TRACE(row.words);
        EXPECT_EQ(row.markAboveWhy != nullptr, row.markAbove != NoLimit);
        EXPECT_EQ(row.markBelowWhy != nullptr, row.markBelow != -NoLimit);
        if (row.markAbove != NoLimit) {
            EXPECT_TRUE(MarkWhy(row.entry, MarkFor(row.entry, row.markAbove + 1))
                            .contains(QString::number(row.markAbove, 'f', 0)));
        }
        if (row.markBelow != -NoLimit) {
            EXPECT_TRUE(MarkWhy(row.entry, MarkFor(row.entry, row.markBelow - 1))
                            .contains(QString::number(row.markBelow, 'f', 0)));
        }
        EXPECT_EQ(MarkWhy(row.entry, {}), QString());
    }
}

TEST(MarkWhy, SaysTheSideTheValueFell)
{
    EXPECT_EQ(MarkWhy(Entry::AirSpeed, MarkFor(Entry::AirSpeed, 69)),
              QStringLiteral("Few aircraft fly slower than 70 kt: check it. It is used as typed."));
    EXPECT_EQ(
        MarkWhy(Entry::AirSpeed, MarkFor(Entry::AirSpeed, 1001)),
        QStringLiteral("No aircraft indicates more than 1000 kt: check it. It is used as typed."));
}

} // namespace
