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

TEST(LabelSet, NumbersFilesAndEditsAreUnique)
{
    std::set<std::string> files;
    std::set<std::string> edits;
    for (int n = 1; n <= LabelCount; ++n) {
        EXPECT_EQ(Label(n).Number, n);
        EXPECT_TRUE(files.insert(Label(n).FileName).second);
        EXPECT_TRUE(edits.insert(Label(n).SetupEdit).second);
        EXPECT_EQ((Label(n).MainControl != nullptr), n <= 18) << n;
        EXPECT_EQ((Label(n).SetupControl != nullptr), n >= 19) << n;
    }
    EXPECT_EQ(std::set<int>(LabelLoadOrder.begin(), LabelLoadOrder.end()).size(), 21u);
}

// The caption files are users' files: their names and the failure texts are written out here,
// odd spellings included, so that no "correction" in the catalogue passes unnoticed.
TEST(LabelSet, FileNamesAndFailureTextsAreTheUsersOwn)
{
    const std::pair<const char*, const char*> expected[LabelCount] = {
        {"Title.txt", "Could Not Find Title.txt"},
        {"Heading.txt", "Could Not Find Heading.txt file"},
        {"WindSpeed.txt", "Could Not Find WindSpeed.txt file"},
        {"WindDir.txt", "Could Not Find WindDir.txt file"},
        {"AirSpeed.txt", "Could Not Find AirSpeed.txt file"},
        {"VareloAltitude.txt", "Could Not Find VareloAltitude.txt file"},
        {"TargetAltitude.txt", "Could Not Find TargetAltitude.txt file"},
        {"DescentRate.txt", "Could Not Find DescentRate.txt file"},
        {"TOD.txt", "Could Not Find TOD.tx file"},
        {"VerticalSpeed.txt", "Could Not Find VerticalSpeed.txt file"},
        {"AtitudeToLose.txt", "Could Not Find AtitudeToLose.txt file"},
        {"MilesFromTarget.txt", "Could Not Find MilesFromTarget.txt file"},
        {"FeetPerMinute.txt", "Could Not Find FeetPerMinute.txt file"},
        {"AltToLoseFeet.txt", "Could Not Find AltToLoseFeet.txt file"},
        {"RecalculateButton.txt", "Could Not Find RecalculateButton.txt file"},
        {"MinuteLabel.txt", "Could Not Find MinuteLabel.txt file"},
        {"DescentTimeLabel.txt", "Could Not Find DescentTimeLabel.txt file"},
        {"HitEnterAgainLabel.txt", "Could Not Find HitEnterAgainLabel.txt file"},
        {"Errors.txt", "Could Not Find Errors.txt file"},
        {"WriteButtonChangeLabels.txt", "Could Not Find WriteButtonChangeLabels.txt file"},
        {"RestoreAllLabels.txt", "Could Not Find RestoreAllLabels.txt file"},
    };
    for (int n = 1; n <= LabelCount; ++n) {
        EXPECT_STREQ(Label(n).FileName, expected[n - 1].first) << n;
        EXPECT_STREQ(Label(n).FailureText, expected[n - 1].second) << n;
    }
}

TEST(LabelSet, ReadLimitsAndDefaults)
{
    struct Expected
    {
        int mainLimit;
        int setupLimit;
        const char* defaultText;
    };
    const Expected expected[LabelCount] = {
        {40, 50, "     When to Varelo "},
        {40, 50, "Descent Heading:"},
        {25, 25, "Wind Speed:"},
        {25, 25, "Wind Direction:"},
        {25, 25, "Indicated Air Speed:"},
        {25, 35, "Varelo Altitude:"},
        {25, 35, "Target Altitude:"},
        {25, 25, "Desired Descent Rate:"},
        {25, 25, "Varelo:"},
        {25, 35, "Vertical Speed:"},
        {25, 35, "Altitude to Lose:"},
        {45, 35, "Miles From Target"},
        {25, 25, "FPM"},
        {25, 35, "Feet"},
        {25, 25, "Calculate"},
        {25, 25, "Minutes"},
        {25, 25, "Time of Descent:"},
        {45, 35, "Hit Enter Again to Calculate"},
        {0, 25, "Errors->"},
        {0, 40, "Write Label Changes to Disk"},
        {0, 40, "Restore Labels to Default"},
    };
    for (int n = 1; n <= LabelCount; ++n) {
        EXPECT_EQ(Label(n).MainLimit, expected[n - 1].mainLimit) << n;
        EXPECT_EQ(Label(n).SetupLimit, expected[n - 1].setupLimit) << n;
        EXPECT_STREQ(Label(n).DefaultText, expected[n - 1].defaultText) << n;
    }
}

} // namespace
