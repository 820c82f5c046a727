#include "LabelSet.h"

namespace varelo {

// The file names and texts below are those of users' existing files and of the program's other
// copies: "AtitudeToLose.txt", "TOD.tx file" and the like are the real names and texts, not
// slips. Never correct them; the tests hold them against a list of their own.

// clang-format off
const std::array<LabelEntry, LabelCount> LabelSet = {{
    {1, "Title.txt", 40, 50,
     "Could Not Find Title.txt", "     When to Varelo ", "When to Varelo ", "When to Varelo "},
    {2, "Heading.txt", 40, 50,
     "Could Not Find Heading.txt file", "Descent Heading:", "Descent Heading:", "Descent Heading:"},
    {3, "WindSpeed.txt", 25, 25,
     "Could Not Find WindSpeed.txt file", "Wind Speed:", "Wind Speed:", "Wind Speed:"},
    {4, "WindDir.txt", 25, 25,
     "Could Not Find WindDir.txt file", "Wind Direction:", "Wind Direction:", "Wind Direction:"},
    {5, "AirSpeed.txt", 25, 25,
     "Could Not Find AirSpeed.txt file", "Indicated Air Speed:", "Indicated Air Speed:",
     "Indicated Air Speed:"},
    {6, "VareloAltitude.txt", 25, 35,
     "Could Not Find VareloAltitude.txt file", "Varelo Altitude:", "Varelo Altitude:",
     "Varelo Altitude:"},
    {7, "TargetAltitude.txt", 25, 35,
     "Could Not Find TargetAltitude.txt file", "Target Altitude:", "Target Altitude:",
     "Target Altitude:"},
    {8, "DescentRate.txt", 25, 25,
     "Could Not Find DescentRate.txt file", "Desired Descent Rate:", "Desired Descent Rate:",
     "Desired Descent Rate:"},
    {9, "TOD.txt", 25, 25,
     "Could Not Find TOD.tx file", "Varelo:", "Varelo:", "Varelo:"},
    {10, "VerticalSpeed.txt", 25, 35,
     "Could Not Find VerticalSpeed.txt file", "Vertical Speed:", "Vertical Speed:",
     "Vertical Speed:"},
    {11, "AtitudeToLose.txt", 25, 35,
     "Could Not Find AtitudeToLose.txt file", "Altitude to Lose:", "Altitude to Lose:",
     "Altitude to Lose:"},
    {12, "MilesFromTarget.txt", 45, 45,
     "Could Not Find MilesFromTarget.txt file", "Miles From Target", "Miles From Target",
     "Miles From Target:"},
    {13, "FeetPerMinute.txt", 25, 25,
     "Could Not Find FeetPerMinute.txt file", "FPM", "FPM", "FPM:"},
    {14, "AltToLoseFeet.txt", 25, 35,
     "Could Not Find AltToLoseFeet.txt file", "Feet", "Feet", "Feet:"},
    {15, "RecalculateButton.txt", 25, 25,
     "Could Not Find RecalculateButton.txt file", "Calculate", "Calculate", nullptr},
    {16, "MinuteLabel.txt", 25, 25,
     "Could Not Find MinuteLabel.txt file", "Minutes", "Minutes", "Minutes:"},
    {17, "DescentTimeLabel.txt", 25, 25,
     "Could Not Find DescentTimeLabel.txt file", "Time of Descent:", "Time of Descent:", nullptr},
    {18, "HitEnterAgainLabel.txt", 45, 45,
     "Could Not Find HitEnterAgainLabel.txt file", "Hit Enter Again to Calculate",
     "Hit Enter Again to Calculate:", "Hit Enter Again to Calculate:"},
    {19, "Errors.txt", 0, 25,
     "Could Not Find Errors.txt file", "Errors->", nullptr, "Errors:"},
    {20, "WriteButtonChangeLabels.txt", 0, 40,
     "Could Not Find WriteButtonChangeLabels.txt file", "Write Label Changes to Disk", nullptr,
     "Write Label Changes Button:"},
    {21, "RestoreAllLabels.txt", 0, 40,
     "Could Not Find RestoreAllLabels.txt file", "Restore Labels to Default", nullptr,
     "Restore Labels to Default Button:"},
}};
// clang-format on

} // namespace varelo
