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

} // namespace
