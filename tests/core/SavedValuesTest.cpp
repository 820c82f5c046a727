#include "SavedValues.h"

#include <gtest/gtest.h>

using namespace varelo;

namespace {

// The entry and result files are users' files: written out here, in their writing order, so
// that no rename in the catalogue passes unnoticed.
TEST(SavedValues, FileNamesAndFailureTextsAreTheUsersOwn)
{
    struct Expected
    {
        const char* file;
        const char* failure;
    };
    const Expected expected[] = {
        {"HeadingEdit1.txt", "Could Not Find HeadingEdit1.txt"},
        {"WindDirectionEdit2.txt", "Could Not Find WindDirectionEdit2.txt"},
        {"WindSpeedEdit3.txt", "Could Not Find WindSpeedEdit3.txt"},
        {"IASEdit4.txt", "Could Not Find IASEdit4.txt"},
        {"VareloEdit5.txt", "Could Not Find VareloEdit5.txt"},
        {"TargetEdit6.txt", "Could Not Find TargetEdit6.txt"},
        {"DescentRateEdit7.txt", "Could Not Find DescentRateEdit7.txt"},
        {"WhenToStartLabel17.txt", "Could Not Find WhenToStartLabel17.txt"},
        {"RateOfDescentLabel18.txt", "Could Not Find RateOfDescentLabel18.txt"},
        {"AltToLoseLabel24.txt", "Could Not Find AltToLoseLabel24.txt"},
        {"TimeOfDescentLabel32.txt", "Could Not Find TimeOfDescentLabel32.txt"},
    };
    ASSERT_EQ(SavedValues.size(), std::size(expected));
    for (std::size_t i = 0; i < SavedValues.size(); ++i) {
        EXPECT_STREQ(SavedValues[i].FileName, expected[i].file) << i;
        EXPECT_EQ(SavedValues[i].ReadBack, i < SavedEntryCount) << i;
        EXPECT_STREQ(SavedValues[i].FailureText, expected[i].failure) << i;
    }
}

} // namespace
