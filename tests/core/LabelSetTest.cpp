#include "LabelSet.h"

#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace varelo;

namespace {

TEST(LabelSet, EveryDefaultFitsBothReadLimits)
{
    for (const LabelEntry& e : LabelSet) {
        const int length = int(std::strlen(e.DefaultText));
        EXPECT_LT(length, e.SetupLimit) << e.FileName;
        if (e.MainLimit > 0) {
            EXPECT_LT(length, e.MainLimit) << e.FileName;
        }
    }
}

// Setup writes back what it read: a caption it read shorter than the calculator does would lose
// the rest of the user's text.
TEST(LabelSet, SetupReadsEveryCaptionAsFarAsTheCalculator)
{
    for (const LabelEntry& e : LabelSet)
        EXPECT_GE(e.SetupLimit, e.MainLimit) << e.FileName;
}

TEST(LabelSet, NumbersAndFilesAreUnique)
{
    std::set<std::string> files;
    for (int n = 1; n <= LabelCount; ++n) {
        EXPECT_EQ(Label(n).Number, n);
        EXPECT_TRUE(files.insert(Label(n).FileName).second);
        EXPECT_EQ(Label(n).MainLimit > 0, n <= 18) << n;
    }
    EXPECT_EQ(std::set<int>(LabelLoadOrder.begin(), LabelLoadOrder.end()).size(), 21u);
}

// The caption files are users' files: their names, the failure texts and the defaults the restore
// writes into them are written out here, odd spellings included, so that no "correction" in the
// catalogue passes unnoticed.
TEST(LabelSet, FileNamesFailureTextsAndDefaultsAreTheUsersOwn)
{
    struct Expected
    {
        const char* file;
        const char* failure;
        const char* defaultText;
    };
    const Expected expected[LabelCount] = {
        {"Title.txt", "Could Not Find Title.txt", "     When to Varelo "},
        {"Heading.txt", "Could Not Find Heading.txt file", "Descent Heading:"},
        {"WindSpeed.txt", "Could Not Find WindSpeed.txt file", "Wind Speed:"},
        {"WindDir.txt", "Could Not Find WindDir.txt file", "Wind Direction:"},
        {"AirSpeed.txt", "Could Not Find AirSpeed.txt file", "Indicated Air Speed:"},
        {"VareloAltitude.txt", "Could Not Find VareloAltitude.txt file", "Varelo Altitude:"},
        {"TargetAltitude.txt", "Could Not Find TargetAltitude.txt file", "Target Altitude:"},
        {"DescentRate.txt", "Could Not Find DescentRate.txt file", "Desired Descent Rate:"},
        {"TOD.txt", "Could Not Find TOD.tx file", "Varelo:"},
        {"VerticalSpeed.txt", "Could Not Find VerticalSpeed.txt file", "Vertical Speed:"},
        {"AtitudeToLose.txt", "Could Not Find AtitudeToLose.txt file", "Altitude to Lose:"},
        {"MilesFromTarget.txt", "Could Not Find MilesFromTarget.txt file", "Miles From Target"},
        {"FeetPerMinute.txt", "Could Not Find FeetPerMinute.txt file", "FPM"},
        {"AltToLoseFeet.txt", "Could Not Find AltToLoseFeet.txt file", "Feet"},
        {"RecalculateButton.txt", "Could Not Find RecalculateButton.txt file", "Calculate"},
        {"MinuteLabel.txt", "Could Not Find MinuteLabel.txt file", "Minutes"},
        {"DescentTimeLabel.txt", "Could Not Find DescentTimeLabel.txt file", "Time of Descent:"},
        {"HitEnterAgainLabel.txt", "Could Not Find HitEnterAgainLabel.txt file",
         "Hit Enter Again to Calculate"},
        {"Errors.txt", "Could Not Find Errors.txt file", "Errors->"},
        {"WriteButtonChangeLabels.txt", "Could Not Find WriteButtonChangeLabels.txt file",
         "Write Label Changes to Disk"},
        {"RestoreAllLabels.txt", "Could Not Find RestoreAllLabels.txt file",
         "Restore Labels to Default"},
    };
    for (int n = 1; n <= LabelCount; ++n) {
        EXPECT_STREQ(Label(n).FileName, expected[n - 1].file) << n;
        EXPECT_STREQ(Label(n).FailureText, expected[n - 1].failure) << n;
        EXPECT_STREQ(Label(n).DefaultText, expected[n - 1].defaultText) << n;
    }
}

} // namespace
