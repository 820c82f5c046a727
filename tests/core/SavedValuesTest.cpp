#include "SavedValues.h"

#include <gtest/gtest.h>

using namespace varelo;

namespace {

// The entry and result files are users' files: written out here, in their writing order, so
// that no rename in the catalogue passes unnoticed.
TEST(SavedValues, FileNamesControlsAndFailureTextsAreTheUsersOwn)
{
    struct Expected
    {
        const char* file;
        const char* control;
        bool readBack;
        const char* failure;
    };
    const Expected expected[] = {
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
    };
    ASSERT_EQ(SavedValues.size(), std::size(expected));
    for (std::size_t i = 0; i < SavedValues.size(); ++i) {
        EXPECT_STREQ(SavedValues[i].FileName, expected[i].file) << i;
        EXPECT_STREQ(SavedValues[i].Control, expected[i].control) << i;
        EXPECT_EQ(SavedValues[i].ReadBack, expected[i].readBack) << i;
        EXPECT_STREQ(SavedValues[i].FailureText, expected[i].failure) << i;
    }
}

} // namespace
