#include "LabelSet.h"
#include "TestSupport.h"

#include <QString>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace varelo;

namespace {

// Each caption is where its name says: the windows reach it by name.
TEST(LabelSet, RowsStandInTheOrderOfTheirCaptions)
{
    for (std::size_t i = 0; i < LabelSet.size(); ++i)
        EXPECT_EQ(LabelSet[i].caption, static_cast<Caption>(i)) << LabelSet[i].FileName;
}

TEST(LabelSet, FilesAreUniqueAndReadOnceEach)
{
    std::set<std::string> files;
    for (const LabelEntry& e : LabelSet)
        EXPECT_TRUE(files.insert(e.FileName).second) << e.FileName;
    const std::set<Caption> loaded(LabelLoadOrder.begin(), LabelLoadOrder.end());
    EXPECT_EQ(loaded.size(), LabelCount);
}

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

// The calculator reads, and the restore gives it, exactly its own captions, the ones before the
// Setup window's three.
TEST(LabelSet, TheCalculatorHasItsOwnCaptionsOnly)
{
    for (const LabelEntry& e : LabelSet) {
        const bool calculators = e.caption < Caption::Errors;
        EXPECT_EQ(e.MainLimit > 0, calculators) << e.FileName;
        EXPECT_EQ(e.MainRestoreText != nullptr, calculators) << e.FileName;
        EXPECT_TRUE(e.setupRowCaption && *e.setupRowCaption) << e.FileName;
    }
}

// The failure texts are those of the program's other copies, which users compare: "Could Not
// Find", the file and " file", but for the title without " file" and for TOD.txt cut to "TOD.tx".
TEST(LabelSet, EachFailureTextNamesItsFile)
{
    for (const LabelEntry& e : LabelSet) {
        QString named = QLatin1String(e.FileName);
        if (e.caption == Caption::MilesFromTarget)
            named.chop(1);
        if (e.caption != Caption::Title)
            named += QStringLiteral(" file");
        EXPECT_EQ(QLatin1String(e.FailureText), QStringLiteral("Could Not Find ") + named);
    }
}

} // namespace
