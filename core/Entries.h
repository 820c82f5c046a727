#pragma once

#include "ByKey.h"
#include "Descent.h"
#include "Failure.h"
#include "LabelSet.h"

#include <QChar>
#include <QString>
#include <array>
#include <cstddef>
#include <limits>

/// The calculator's seven entries and four results: one catalogue row each holds everything the
/// program says about it outside the calculator's layout (its file, its check, its captions, its
/// lines in the report), so that each is listed once.
namespace varelo {

/// The entries in the order of the calculator's fields, which is also the order they are
/// converted, kept and reported in.
enum class Entry {
    Heading,
    WindDirection,
    WindSpeed,
    AirSpeed,
    StartAltitude,
    TargetAltitude,
    DescentRate
};
inline constexpr std::size_t EntryCount = 7;

/// The most an entry holds: what its field takes (a line edit's own limit), and how far its file
/// is read.
inline constexpr qsizetype EntryMaxChars = 32767;

/// The results in the order the calculator shows them.
enum class Result { MilesFromTarget, VerticalSpeed, AltitudeToLose, TimeOfDescent };
inline constexpr std::size_t ResultCount = 4;

/// What leaving an entry field says about its value. A doubtful value is only marked, never
/// refused or corrected: pilots in a simulator do fly odd figures on purpose.
enum class EntryMark { None, Red, Yellow };

/// Why a value is marked: it lies above its row's upper limit or below its lower one.
enum class MarkReason { None, Above, Below };

/// The mark a value gets, why, and the limit it passed.
struct Marking
{
    EntryMark mark = EntryMark::None;
    MarkReason reason = MarkReason::None;
    double limit = 0;

    bool operator==(const Marking&) const = default;
};

/// An air speed above this is no aircraft's: leaving the field says so in the error window.
inline constexpr double RocketAirSpeed = 1000;

inline constexpr double NoLimit = std::numeric_limits<double>::infinity();

struct EntryRow
{
    Entry entry;
    /// Where the text is kept between runs. The names are those of users' existing files
    /// ("VareloEdit5.txt" holds the start altitude): never rename them.
    const char* fileName;
    Caption caption;
    const char* accessibleName; // what a screen reader announces while the caption is empty
    const char* words;          // how a message names it: "Descent heading"
    double DescentInputs::*input;
    /// The mark leaving the field puts on a value above `markAbove` or below `markBelow`.
    EntryMark mark;
    double markAbove;
    double markBelow;
    /// The report's line ("Heading............ 300 Deg"), and the save window's summary line,
    /// before a save (`summaryCaption`) and after it.
    const char* reportLabel;
    const char* summaryCaption;
    const char* summaryLabel;
    const char* unit;
    /// Why a value beyond `markAbove` or below `markBelow` is marked, with %1 for the limit;
    /// untranslated, MarkWhy gives them in the user's language.
    const char* markAboveWhy;
    const char* markBelowWhy;
};

// Labels and units as the report has always had them: "wind Direction" is spelled so in every
// report users keep, and must stay so. The save window's runs of dots differ from the report's.
// clang-format off
inline constexpr std::array<EntryRow, EntryCount> EntryRows = {{
    {Entry::Heading, "HeadingEdit1.txt", Caption::Heading, "Descent Heading", "Descent heading",
     &DescentInputs::Heading, EntryMark::Red, 360, -NoLimit,
     "Heading............ ", "Heading", "Heading......................... ", " Deg",
     QT_TRANSLATE_NOOP("Entries", "A heading above %1° is more than a full turn. It is used as typed."),
     nullptr},
    {Entry::WindDirection, "WindDirectionEdit2.txt", Caption::WindDirection, "Wind Direction",
     "Wind direction", &DescentInputs::WindDirection, EntryMark::Red, 360, -NoLimit,
     "wind Direction..... ", "Wind Direction", "Wind Direction................ ", " Deg",
     QT_TRANSLATE_NOOP("Entries", "A wind direction above %1° is more than a full turn. It is used as typed."),
     nullptr},
    {Entry::WindSpeed, "WindSpeedEdit3.txt", Caption::WindSpeed, "Wind Speed", "Wind speed",
     &DescentInputs::WindSpeed, EntryMark::Yellow, 50, -NoLimit,
     "Wind Speed......... ", "Wind Speed", "Wind Speed.................... ", " Kts",
     QT_TRANSLATE_NOOP("Entries", "A wind above %1 kt is rare: check it. It is used as typed."),
     nullptr},
    {Entry::AirSpeed, "IASEdit4.txt", Caption::AirSpeed, "Indicated Air Speed",
     "Indicated air speed", &DescentInputs::AirSpeed, EntryMark::Yellow, RocketAirSpeed, 70,
     "IAS................ ", "IAS", "IAS................................ ", " Kts",
     QT_TRANSLATE_NOOP("Entries", "No aircraft indicates more than %1 kt: check it. It is used as typed."),
     QT_TRANSLATE_NOOP("Entries", "Few aircraft fly slower than %1 kt: check it. It is used as typed.")},
    {Entry::StartAltitude, "VareloEdit5.txt", Caption::StartAltitude, "Start Altitude",
     "Start altitude", &DescentInputs::StartAltitude, EntryMark::Yellow, 50000, -NoLimit,
     "TOD................ ", "TOD", "TOD............................... ", " Ft.",
     QT_TRANSLATE_NOOP("Entries", "Few aircraft fly above %1 ft: check it. It is used as typed."),
     nullptr},
    {Entry::TargetAltitude, "TargetEdit6.txt", Caption::TargetAltitude, "Target Altitude",
     "Target altitude", &DescentInputs::TargetAltitude, EntryMark::None, NoLimit, -NoLimit,
     "Target Altitude.... ", "Target Altitude", "Target Altitude................. ", " Ft.", nullptr, nullptr},
    {Entry::DescentRate, "DescentRateEdit7.txt", Caption::DescentRate, "Desired Descent Rate",
     "Desired descent rate", &DescentInputs::DescentRate, EntryMark::None, NoLimit, -NoLimit,
     "Descent Rate....... ", "Descent Rate", "Descent Rate.................... ",
     " Ft. Per Min.", nullptr, nullptr},
}};
// clang-format on

struct ResultRow
{
    Result result;
    /// Where the text shown is kept at the close (never read back). Users' names: never rename.
    const char* fileName;
    Caption caption;
    Caption unitCaption;
    const char* accessibleDescription; // what the figure is
    double DescentResult::*value;
    /// The figure as shown: at most `precision` significant digits and `decimals` decimals.
    int precision;
    int decimals;
    /// As EntryRow's.
    const char* reportLabel;
    const char* reportUnit;
    const char* summaryCaption;
    const char* summaryLabel;
    const char* summaryUnit;
};

// "Altitude to Loose" is spelled so in every report users keep, and must stay so.
// clang-format off
inline constexpr std::array<ResultRow, ResultCount> ResultRows = {{
    {Result::MilesFromTarget, "WhenToStartLabel17.txt", Caption::MilesFromTarget,
     Caption::MilesUnit, "Miles From Target", &DescentResult::MilesFromTarget, 4, 2,
     "Varelo...... ", " Miles From Target", "Varelo", "Varelo........  ", "  Miles From Target"},
    {Result::VerticalSpeed, "RateOfDescentLabel18.txt", Caption::VerticalSpeed,
     Caption::FeetPerMinuteUnit, "Vertical Speed", &DescentResult::VerticalSpeed, 4, 0,
     "Rate of Descent.... ", " Ft. Per Min.", "Rate of Descent", "Rate of Descent................. ",
     " Ft. Per Min."},
    {Result::AltitudeToLose, "AltToLoseLabel24.txt", Caption::AltitudeToLose, Caption::FeetUnit,
     "Altitude to Lose", &DescentResult::AltitudeToLose, 6, 0,
     "Altitude to Loose.. ", " Ft.", "Altitude to Loose", "Altitude to Loose............... ",
     " Ft."},
    {Result::TimeOfDescent, "TimeOfDescentLabel32.txt", Caption::TimeOfDescent,
     Caption::MinutesUnit, "Time of Descent", &DescentResult::TimeOfDescent, 4, 2,
     "Time of Descent.... ", " Minutes", "Time of Descent", "Time of Descent................ ",
     " Minutes"},
}};
// clang-format on

inline constexpr const EntryRow& RowOf(Entry entry)
{
    return EntryRows[static_cast<std::size_t>(entry)];
}

inline constexpr const ResultRow& RowOf(Result result)
{
    return ResultRows[static_cast<std::size_t>(result)];
}

/// The mark for a value just left in an entry field, and why; "above" and "below" are strict.
/// The target altitude and the descent rate are never marked.
Marking MarkFor(Entry entry, double value);

/// Why a value is marked, in the user's language; empty for an unmarked one.
QString MarkWhy(Entry entry, const Marking& marking);

/// One entry as typed, which the report and the entry file keep, and as the calculation takes
/// it: its number, or why the text is no number (the conversion's own message as the reason).
struct EntryValue
{
    QString text;
    Outcome<double> number = Fault{FailureKind::NotANumber, {}, {}};
};

/// Reads an entry's text as Calculate does.
EntryValue ReadEntry(const QString& text, QChar decimalSeparator);

using EntryValues = ByKey<Entry, EntryValue, EntryCount>;
using EntryTexts = ByKey<Entry, QString, EntryCount>;
using ResultTexts = ByKey<Result, QString, ResultCount>;

/// Reads each of the texts.
EntryValues ReadEntries(const EntryTexts& texts, QChar decimalSeparator);

/// The first entry in field order that is no number, none when every entry is one.
const EntryRow* FirstUnreadEntry(const EntryValues& entries);

/// The entries as the calculation takes them; only when FirstUnreadEntry finds none.
DescentInputs InputsOf(const EntryValues& entries);

/// A result as the calculator shows it, with its catalogue row's digits.
QString ResultText(Result result, const DescentResult& descent, QChar decimalSeparator);

/// The four results as the calculator shows them.
ResultTexts ResultTextsOf(const DescentResult& descent, QChar decimalSeparator);

} // namespace varelo
