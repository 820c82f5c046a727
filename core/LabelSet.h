#pragma once

#include <array>
#include <cstddef>

namespace varelo {

/// The captions the user can re-word, in catalogue order, which is also the order they are
/// written in: the calculator's (its title, the entries' captions, the results' captions and
/// units, the Calculate button, the prompt), then the Setup window's own three.
enum class Caption {
    Title,
    Heading,
    WindSpeed,
    WindDirection,
    AirSpeed,
    StartAltitude,
    TargetAltitude,
    DescentRate,
    MilesFromTarget,
    VerticalSpeed,
    AltitudeToLose,
    MilesUnit,
    FeetPerMinuteUnit,
    FeetUnit,
    CalculateButton,
    MinutesUnit,
    TimeOfDescent,
    CalculatePrompt, // "Hit Enter Again to Calculate"
    Errors,          // before the Setup window's error field
    WriteButton,     // the Setup window's write button
    RestoreButton    // the Setup window's restore button
};

inline constexpr std::size_t LabelCount = 21;

/// One user-editable caption: its file, the read limits of the two windows that read it and the
/// texts the Setup window shows and its restore gives. Which control shows it is each window's
/// own affair.
struct LabelEntry
{
    Caption caption;
    const char* FileName;
    int MainLimit; // 0 where the calculator does not read the file (the Setup window's own)
    int SetupLimit;
    const char* FailureText; // names the file when its write fails
    const char* DefaultText;
    const char* MainRestoreText;  // nullptr: the restore leaves no calculator caption
    const char* SetupRestoreText; // nullptr: the restore leaves the row caption alone
    const char* setupRowCaption;  // the Setup window's row caption until the restore changes it
};

/// How many characters of a caption are ever shown: as many as the calculator reads of its own
/// captions, as many as the Setup window reads of its three (a read keeps limit - 1).
inline int ShownChars(const LabelEntry& entry)
{
    return (entry.MainLimit > 0 ? entry.MainLimit : entry.SetupLimit) - 1;
}

/// The label set in catalogue order.
extern const std::array<LabelEntry, LabelCount> LabelSet;

inline const LabelEntry& Label(Caption caption)
{
    return LabelSet[static_cast<std::size_t>(caption)];
}

/// The order in which both windows read the caption files: the start-altitude file before the
/// air-speed file.
// clang-format off
inline constexpr std::array<Caption, LabelCount> LabelLoadOrder = {
    Caption::Title,           Caption::Heading,         Caption::WindSpeed,
    Caption::WindDirection,   Caption::StartAltitude,   Caption::AirSpeed,
    Caption::TargetAltitude,  Caption::DescentRate,     Caption::MilesFromTarget,
    Caption::VerticalSpeed,   Caption::AltitudeToLose,  Caption::MilesUnit,
    Caption::FeetPerMinuteUnit, Caption::FeetUnit,      Caption::CalculateButton,
    Caption::MinutesUnit,     Caption::TimeOfDescent,   Caption::CalculatePrompt,
    Caption::Errors,          Caption::WriteButton,     Caption::RestoreButton};
// clang-format on

/// The calculator's title line when no title caption is stored.
inline constexpr const char* NoLabelsTitle = "No Labels go to File->Setup";

} // namespace varelo
