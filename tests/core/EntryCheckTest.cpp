#include "Entries.h"

#include <gtest/gtest.h>

using namespace varelo;

namespace {

struct MarkCase
{
    const char* name;
    Entry entry;
    double value;
    EntryMark mark;
};

class MarkForTest : public testing::TestWithParam<MarkCase>
{
};

TEST_P(MarkForTest, MarksOnlyBeyondTheLimits)
{
    EXPECT_EQ(MarkFor(GetParam().entry, GetParam().value), GetParam().mark);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Limits, MarkForTest, testing::Values(
    MarkCase{"Heading361",              Entry::Heading,        361,     EntryMark::Red},
    MarkCase{"Heading360",              Entry::Heading,        360,     EntryMark::None},
    MarkCase{"HeadingNegative",         Entry::Heading,        -720,    EntryMark::None},
    MarkCase{"WindDirection360Point5",  Entry::WindDirection,  360.5,   EntryMark::Red},
    MarkCase{"WindDirection0",          Entry::WindDirection,  0,       EntryMark::None},
    MarkCase{"WindSpeed51",             Entry::WindSpeed,      51,      EntryMark::Yellow},
    MarkCase{"WindSpeed50",             Entry::WindSpeed,      50,      EntryMark::None},
    MarkCase{"AirSpeed1001",            Entry::AirSpeed,       1001,    EntryMark::Yellow},
    MarkCase{"AirSpeed1000",            Entry::AirSpeed,       1000,    EntryMark::None},
    MarkCase{"AirSpeed70",              Entry::AirSpeed,       70,      EntryMark::None},
    MarkCase{"AirSpeed69",              Entry::AirSpeed,       69,      EntryMark::Yellow},
    MarkCase{"AirSpeedZero",            Entry::AirSpeed,       0,       EntryMark::Yellow},
    MarkCase{"StartAltitude50001",      Entry::StartAltitude,  50001,   EntryMark::Yellow},
    MarkCase{"StartAltitude50000",      Entry::StartAltitude,  50000,   EntryMark::None},
    MarkCase{"TargetAltitudeNever",     Entry::TargetAltitude, 1e9,     EntryMark::None},
    MarkCase{"DescentRateNever",        Entry::DescentRate,    -1e9,    EntryMark::None}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(MarkFor, TheRocketLimitIsTheAirSpeedsUpperLimit)
{
    EXPECT_EQ(MarkFor(Entry::AirSpeed, RocketAirSpeed), EntryMark::None);
    EXPECT_EQ(MarkFor(Entry::AirSpeed, RocketAirSpeed + 0.01), EntryMark::Yellow);
}

} // namespace
