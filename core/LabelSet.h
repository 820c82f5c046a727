#pragma once

#include <array>
#include <cstddef>

namespace varelo {

/// One user-editable caption: its file, the read limits of the two windows that read it and the
/// texts the Setup window's restore gives. Which control shows it is each window's own affair.
struct LabelEntry
{
    int Number; // 1 to 21, also the write order
    const char* FileName;
    int MainLimit; // 0 where the calculator does not read the file (19 to 21)
    int SetupLimit;
    const char* FailureText; // names the file when its write fails
    const char* DefaultText;
    const char* MainRestoreText;  // nullptr: the restore leaves no calculator caption
    const char* SetupRestoreText; // nullptr: the restore leaves the row caption alone
};

inline constexpr int LabelCount = 21;

/// The label set in catalogue order (entry n at index n - 1).
extern const std::array<LabelEntry, LabelCount> LabelSet;

/// The order in which both windows read the caption files: the start-altitude file before the
/// air-speed file.
inline constexpr std::array<int, LabelCount> LabelLoadOrder = {
    1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

/// Where entry `number` (1 to 21) stands in a table in catalogue order.
inline constexpr std::size_t LabelIndex(int number)
{
    return static_cast<std::size_t>(number - 1);
}

inline const LabelEntry& Label(int number)
{
    return LabelSet[LabelIndex(number)];
}

/// The calculator's title line when no title caption is stored.
inline constexpr const char* NoLabelsTitle = "No Labels go to File->Setup";

} // namespace varelo
