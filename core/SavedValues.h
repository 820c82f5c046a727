#pragma once

#include <array>
#include <cstddef>

namespace varelo {

/// One entry or result text of the calculator that is kept in a file between runs.
struct SavedValue
{
    const char* FileName;
    bool ReadBack;           // entries are loaded at start; results are only written
    const char* FailureText; // names the file when its write fails
};

/// The eleven saved values in the order they are written: the seven entries in the order of the
/// calculator's fields, then its four results. The names are those of users' existing files
/// ("VareloEdit5.txt" holds the start altitude): never rename them.
inline constexpr std::size_t SavedEntryCount = 7;

inline constexpr std::array<SavedValue, 11> SavedValues = {{
    {"HeadingEdit1.txt", true, "Could Not Find HeadingEdit1.txt"},
    {"WindDirectionEdit2.txt", true, "Could Not Find WindDirectionEdit2.txt"},
    {"WindSpeedEdit3.txt", true, "Could Not Find WindSpeedEdit3.txt"},
    {"IASEdit4.txt", true, "Could Not Find IASEdit4.txt"},
    {"VareloEdit5.txt", true, "Could Not Find VareloEdit5.txt"},
    {"TargetEdit6.txt", true, "Could Not Find TargetEdit6.txt"},
    {"DescentRateEdit7.txt", true, "Could Not Find DescentRateEdit7.txt"},
    {"WhenToStartLabel17.txt", false, "Could Not Find WhenToStartLabel17.txt"},
    {"RateOfDescentLabel18.txt", false, "Could Not Find RateOfDescentLabel18.txt"},
    {"AltToLoseLabel24.txt", false, "Could Not Find AltToLoseLabel24.txt"},
    {"TimeOfDescentLabel32.txt", false, "Could Not Find TimeOfDescentLabel32.txt"},
}};

} // namespace varelo
