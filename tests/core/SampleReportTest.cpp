#include "SampleReport.h"
#include "Report.h"
#include "TestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace varelo;

namespace {

TEST(SampleReport, ThreeTitledBlocksOfTheReportLayout)
{
    const QStringList lines = SampleReport(QLatin1Char('.')).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3 * 17 + 1);
    EXPECT_EQ(lines[0], QStringLiteral("   First Fix"));
    EXPECT_EQ(lines[17], QStringLiteral("   Second  Fix"));
    EXPECT_EQ(lines[34], QStringLiteral("   Final  Fix"));
    for (int block = 0; block < 3; ++block)
        EXPECT_EQ(lines[block * 17 + 15], QString(51, QLatin1Char('-'))) << block;
}

TEST(SampleReport, FiguresAreTheCalculatorsOwn)
{
    const QStringList lines = SampleReport(QLatin1Char('.')).split(QLatin1Char('\n'));
    // The first sample is the calculator's design entries.
    EXPECT_EQ(lines[2], QStringLiteral("Heading............ 240 Deg"));
    EXPECT_EQ(lines[11], QStringLiteral("Varelo...... 19.91 Miles From Target"));
    EXPECT_EQ(lines[14], QStringLiteral("Time of Descent.... 4.17 Minutes"));
}

TEST(SampleReport, FollowsTheDecimalSeparator)
{
    EXPECT_TRUE(SampleReport(QLatin1Char(',')).contains(QStringLiteral("19,91 Miles")));
}

} // namespace
