#pragma once

#include <array>

namespace varelo {

/// One entry or result text of the calculator that is kept in a file between runs.
struct SavedValue
{
    const char* FileName;
    const char* Control;     // object name on the calculator window
    bool ReadBack;           // entries are loaded at start; results are only written
    const char* FailureText; // what a failed write puts into the calculator's error field
};

/// The eleven saved values in the order they are written. The names are those of users' existing
/// files ("VareloEdit5.txt" holds the start altitude): never rename them.
inline constexpr std::array<SavedValue, 11> SavedValues = {{
    {"HeadingEdit1.txt", "Edit1", true, "Could Not Find HeadingEdit1.txt"},
    {"WindDirectionEdit2.txt", "Edit2", true, "Could Not Find WindDirectionEdit2.txt"},
    {"WindSpeedEdit3.txt", "Edit3", true, "Could Not Find WindSpeedEdit3.txt"},
    {"IASEdit4.txt", "Edit4", true, "Could Not Find IASEdit4.txt"},
    {"VareloEdit5.txt", "Edit5", true, "Could Not Find VareloEdit5.txt"},
    {"TargetEdit6.txt", "Edit6", true, "Could Not Find TargetEdit6.txt"},
    {"DescentRateEdit7.txt", "Edit7", true, "Could Not Find DescentRateEdit7.txt"},
    {"WhenToStartLabel17.txt", "Label17", false, "Could Not Find WhenToStartLabel17.txt"},
    {"RateOfDescentLabel18.txt", "Label18", false, "Could Not Find RateOfDescentLabel18.txt"},
    {"AltToLoseLabel24.txt", "Label24", false, "Could Not Find AltToLoseLabel24.txt"},
    {"TimeOfDescentLabel32.txt", "Label32", false, "Could Not Find TimeOfDescentLabel32.txt"},
}};

} // namespace varelo
