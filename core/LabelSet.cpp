#include "LabelSet.h"

namespace varelo {

// The file names and texts below are those of users' existing files and of the program's other
// copies: "AtitudeToLose.txt", "TOD.tx file" and the like are the real names and texts, not
// slips. Never correct them; the tests hold them against a list of their own.

// clang-format off
const std::array<LabelEntry, LabelCount> LabelSet = {{
    {1, "Title.txt", "Label9", 40, "Edit1", "Label9", 50, nullptr,
     "Could Not Find Title.txt", "     When to Varelo ", "When to Varelo ", "When to Varelo "},
    {2, "Heading.txt", "Label3", 40, "Edit2", "Label3", 50, nullptr,
     "Could Not Find Heading.txt file", "Descent Heading:", "Descent Heading:", "Descent Heading:"},
    {3, "WindSpeed.txt", "Label6", 25, "Edit4", "Label6", 25, nullptr,
     "Could Not Find WindSpeed.txt file", "Wind Speed:", "Wind Speed:", "Wind Speed:"},
    {4, "WindDir.txt", "Label4", 25, "Edit3", "Label4", 25, nullptr,
     "Could Not Find WindDir.txt file", "Wind Direction:", "Wind Direction:", "Wind Direction:"},
    {5, "AirSpeed.txt", "Label5", 25, "Edit5", "Label5", 25, nullptr,
     "Could Not Find AirSpeed.txt file", "Indicated Air Speed:", "Indicated Air Speed:",
     "Indicated Air Speed:"},
    {6, "VareloAltitude.txt", "Label8", 25, "Edit6", "Label8", 35, nullptr,
     "Could Not Find VareloAltitude.txt file", "Varelo Altitude:", "Varelo Altitude:",
     "Varelo Altitude:"},
    {7, "TargetAltitude.txt", "Label7", 25, "Edit7", "Label7", 35, nullptr,
     "Could Not Find TargetAltitude.txt file", "Target Altitude:", "Target Altitude:",
     "Target Altitude:"},
    {8, "DescentRate.txt", "Label29", 25, "Edit8", "Label29", 25, nullptr,
     "Could Not Find DescentRate.txt file", "Desired Descent Rate:", "Desired Descent Rate:",
     "Desired Descent Rate:"},
    {9, "TOD.txt", "Label13", 25, "Edit10", "Label13", 25, nullptr,
     "Could Not Find TOD.tx file", "Varelo:", "Varelo:", "Varelo:"},
    {10, "VerticalSpeed.txt", "Label14", 25, "Edit11", "Label14", 35, nullptr,
     "Could Not Find VerticalSpeed.txt file", "Vertical Speed:", "Vertical Speed:",
     "Vertical Speed:"},
    {11, "AtitudeToLose.txt", "Label21", 25, "Edit15", "Label21", 35, nullptr,
     "Could Not Find AtitudeToLose.txt file", "Altitude to Lose:", "Altitude to Lose:",
     "Altitude to Lose:"},
    {12, "MilesFromTarget.txt", "Label20", 45, "Edit12", "Label20", 35, nullptr,
     "Could Not Find MilesFromTarget.txt file", "Miles From Target", "Miles From Target",
     "Miles From Target:"},
    {13, "FeetPerMinute.txt", "Label19", 25, "Edit13", "Label19", 25, nullptr,
     "Could Not Find FeetPerMinute.txt file", "FPM", "FPM", "FPM:"},
    {14, "AltToLoseFeet.txt", "Label28", 25, "Edit20", "Label28", 35, nullptr,
     "Could Not Find AltToLoseFeet.txt file", "Feet", "Feet", "Feet:"},
    {15, "RecalculateButton.txt", "Button1", 25, "Edit26", "Label11", 25, nullptr,
     "Could Not Find RecalculateButton.txt file", "Calculate", "Calculate", nullptr},
    {16, "MinuteLabel.txt", "Label34", 25, "Edit24", "Label34", 25, nullptr,
     "Could Not Find MinuteLabel.txt file", "Minutes", "Minutes", "Minutes:"},
    {17, "DescentTimeLabel.txt", "Label33", 25, "Edit14", "Label2", 25, nullptr,
     "Could Not Find DescentTimeLabel.txt file", "Time of Descent:", "Time of Descent:", nullptr},
    {18, "HitEnterAgainLabel.txt", "Label1", 45, "Edit9", "Label1", 35, nullptr,
     "Could Not Find HitEnterAgainLabel.txt file", "Hit Enter Again to Calculate",
     "Hit Enter Again to Calculate:", "Hit Enter Again to Calculate:"},
    {19, "Errors.txt", nullptr, 0, "Edit16", "Label12", 25, "Label23",
     "Could Not Find Errors.txt file", "Errors->", nullptr, "Errors:"},
    {20, "WriteButtonChangeLabels.txt", nullptr, 0, "Edit17", "Label15", 40, "Button1",
     "Could Not Find WriteButtonChangeLabels.txt file", "Write Label Changes to Disk", nullptr,
     "Write Label Changes Button:"},
    {21, "RestoreAllLabels.txt", nullptr, 0, "Edit18", "Label22", 40, "Button2",
     "Could Not Find RestoreAllLabels.txt file", "Restore Labels to Default", nullptr,
     "Restore Labels to Default Button:"},
}};
// clang-format on

} // namespace varelo
