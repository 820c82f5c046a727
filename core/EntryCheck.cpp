#include "EntryCheck.h"

#include <array>
#include <limits>

namespace varelo {

namespace {

struct EntryRule
{
    Entry Field;
    double Above; // marked when the value lies above this
    double Below; // or below this
    EntryMark Mark;
};

constexpr double NoLimit = std::numeric_limits<double>::infinity();

// clang-format off
constexpr std::array<EntryRule, 5> Rules = {{
    {Entry::Heading,       360,            -NoLimit, EntryMark::Red},
    {Entry::WindDirection, 360,            -NoLimit, EntryMark::Red},
    {Entry::WindSpeed,     50,             -NoLimit, EntryMark::Yellow},
    {Entry::AirSpeed,      RocketAirSpeed, 70,       EntryMark::Yellow},
    {Entry::StartAltitude, 50000,          -NoLimit, EntryMark::Yellow},
}};
// clang-format on

} // namespace

EntryMark MarkFor(Entry entry, double value)
{
    for (const EntryRule& rule : Rules) {
        if (rule.Field == entry)
            return value > rule.Above || value < rule.Below ? rule.Mark : EntryMark::None;
    }
    return EntryMark::None;
}

} // namespace varelo
