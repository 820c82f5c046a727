#include "OwnFiles.h"
#include "KeptTexts.h"
#include "Leftovers.h"
#include "PlanSettings.h"
#include "Report.h"
#include "RouteFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QSet>
#include <gtest/gtest.h>

using namespace varelo;
using namespace testing_support;

namespace {

// Every file the program's writers make is on the list the cleanup reads.
TEST(OwnFiles, EveryFileWrittenIsListed)
{
    WorkingDirectory dir;
    ASSERT_TRUE(WriteCaptions(Captions()).ok());
    ASSERT_TRUE(SaveEntriesAndResults(EntryTexts(), ResultTexts(), true).ok());
    // Every setting set to something other than its default, so that each file is written.
    PlanSettingsStore store;
    PlanOptions settings;
    settings.Mach = 0.78;
    settings.SpeedKt = 280;
    settings.SpeedLimitKt = 240;
    settings.SpeedLimitAltitudeFt = 9000;
    settings.IsaDeviationC = 5;
    settings.Winds = {{10000, 270, 40}};
    settings.Model = PlanModel::Constant;
    settings.basis = DescentBasis::Angle;
    settings.pathAngleDeg = 3.5;
    settings.rateBelowLimitFpm = 1500;
    for (const PlanOptionFile& file : PlanOptionFiles)
        ASSERT_TRUE(store.save(file.Option, settings).ok()) << file.FileName;
    ASSERT_EQ(folderContent().filter(QStringLiteral("Plan")).size(), PlanOptionFiles.size());
    Route route;
    route.waypoints = {Waypoint{}};
    ASSERT_TRUE(saveRoute(route).ok());
    ASSERT_TRUE(SaveStayOnTop(false).ok());
    ASSERT_TRUE(SavePauseAtTopOfDescent(true).ok());
    ASSERT_TRUE(WriteReportBlock(ReportMode::CreateOverwrite, ReportBlock()).ok());
    const QStringList own = OwnFileNames();
    const QStringList written = folderContent();
    for (const QString& name : written)
        EXPECT_TRUE(own.contains(name)) << name.toStdString();
    // The link's file is written by the window layer, under the listed name.
    EXPECT_TRUE(own.contains(QString::fromLatin1(SimulatorLinkFileName)));
    EXPECT_EQ(QSet<QString>(own.begin(), own.end()).size(), own.size());
}

// A save cut short beside any file on the list leaves nothing after the next start: the
// planner's settings, Stay on Top, the simulator link's file and Pause at Top of Descent included.
TEST(OwnFiles, ALeftoverBesideAnyOfThemIsRemoved)
{
    WorkingDirectory dir;
    for (const QString& name : OwnFileNames())
        writeBytes(name + QStringLiteral(".varelo-save-Ab3xYz"), "cut short");
    writeBytes("PlanWinds.txt", "3000 220 20\r\n");
    RemoveSaveLeftovers();
    EXPECT_EQ(folderContent(), QStringList({"PlanWinds.txt"}));
}

} // namespace
