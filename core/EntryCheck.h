#pragma once

namespace varelo {

/// What leaving an entry field says about its value. A doubtful value is only marked, never
/// refused or corrected: pilots in a simulator do fly odd figures on purpose.
enum class EntryMark { None, Red, Yellow };

/// The entry fields in the calculator's order.
enum class Entry {
    Heading,
    WindDirection,
    WindSpeed,
    AirSpeed,
    StartAltitude,
    TargetAltitude,
    DescentRate
};

/// The mark for a value just left in an entry field; "above" and "below" are strict. The target
/// altitude and the descent rate are never marked.
EntryMark MarkFor(Entry entry, double value);

/// An air speed above this is no aircraft's: leaving the field says so in the error window.
inline constexpr double RocketAirSpeed = 1000;

} // namespace varelo
