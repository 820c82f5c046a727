#include "PlanTexts.h"
#include "PlanFigures.h"
#include "TestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace varelo;
using testing_support::calculatorModel;
using testing_support::Comma;
using testing_support::Dot;
using testing_support::inputs;
using testing_support::WorkedExample;

namespace {

const DescentInputs Airliner = inputs(0, 0, 0, 280, 35000, 3000, 2000);

QStringList column(const TextTable& table, qsizetype index)
{
    QStringList texts;
    for (const QStringList& row : table.Rows)
        texts << row[index];
    return texts;
}

TEST(PlanTexts, TheWorkedExamplesCardInNmToATenth)
{
    const TextTable card = CardTable(PlanDescent(WorkedExample, calculatorModel(), Dot));
    EXPECT_EQ(card.Headers, QStringList({"Checkpoint", "Altitude (ft)", "Distance (nm)",
                                         "Time to go", "TAS (kt)", "GS (kt)", "Rate (fpm)"}));
    EXPECT_EQ(column(card, 1), QStringList({"20000", "19000", "18000", "17000", "16000", "15000",
                                            "14000", "13000", "12000", "11000", "10000"}));
    EXPECT_EQ(column(card, 2), QStringList({"25.4", "22.9", "20.3", "17.8", "15.2", "12.7", "10.2",
                                            "7.6", "5.1", "2.5", "0.0"}));
    EXPECT_EQ(column(card, 3), QStringList({"10:00", "9:00", "8:00", "7:00", "6:00", "5:00", "4:00",
                                            "3:00", "2:00", "1:00", "0:00"}));
    EXPECT_EQ(card.Rows.front(),
              QStringList({"Top of descent", "20000", "25.4", "10:00", "154", "152", "1000"}));
    EXPECT_EQ(card.Rows.back(), QStringList({"Fix", "10000", "0.0", "0:00", "154", "152", "1000"}));
}

TEST(PlanTexts, TheCardAsFlownNamesTheSlowDownAndFliesItLevel)
{
    const DescentPlan plan = PlanDescent(Airliner, PlanOptions{}, Comma);
    const TextTable card = CardTable(plan);
    EXPECT_EQ(card.Rows[13],
              QStringList({"Slow down to 250 kt", "10000", "19,0", "4:05", "323", "323", "level"}));
    EXPECT_EQ(card.Rows[14],
              QStringList({"Descend at 250 kt", "10000", "16,0", "3:30", "289", "289", "2000"}));
    EXPECT_EQ(headlineText(plan), QStringLiteral("Top of descent 100,7 nm before the fix, 16:35 "
                                                 "to go (calculator: 126,9 nm)"));
}

TEST(PlanTexts, ThreeDegreesShowTheRateOfEachCheckpoint)
{
    PlanOptions o;
    o.basis = DescentBasis::Angle;
    const DescentPlan plan = PlanDescent(Airliner, o, Dot);
    const QStringList rates = column(CardTable(plan), 6);
    EXPECT_EQ(rates.front(), QStringLiteral("2510"));
    EXPECT_EQ(rates.back(), QStringLiteral("1380"));
    EXPECT_EQ(rates.size(), qsizetype(plan.Checkpoints.size()));
    EXPECT_TRUE(BasisText(plan).startsWith(
        QStringLiteral("Path angle 3.0°: 2510 fpm at the top, 1380 fpm at the fix. ")))
        << BasisText(plan).toStdString();
}

// The basis says what the plan rests on: the rule, the Mach and IAS with their crossover, the
// limit with its slow-down, the ISA deviation, and the figures at the top.
TEST(PlanTexts, TheBasisNamesEverythingThePlanRestsOn)
{
    PlanOptions o;
    o.Mach = 0.78;
    EXPECT_EQ(BasisText(PlanDescent(Airliner, o, Dot)),
              QStringLiteral("Rate 2000 fpm. Speeds as flown: Mach 0.78 / 280 kt (crossover "
                             "32500 ft), 250 kt below 10000 ft after a 3.0 nm slow-down from 280 "
                             "kt; ISA +0°C. At the top: GS 450 kt, TAS 450 kt. Mean flight-path "
                             "angle 3.1° (328 ft per nm). 3° path: top of descent 100.5 nm; "
                             "3-to-1: 96.0 nm."));
    o.Mach.reset();
    o.rateBelowLimitFpm = 1500;
    o.IsaDeviationC = -12;
    EXPECT_TRUE(
        BasisText(PlanDescent(Airliner, o, Dot))
            .startsWith(QStringLiteral("Rates 2000 fpm above 10000 ft, 1500 fpm below. "
                                       "Speeds as flown: 280 kt, 250 kt below 10000 ft "
                                       "after a 3.0 nm slow-down from 280 kt; ISA -12°C.")));
    EXPECT_TRUE(BasisText(PlanDescent(WorkedExample, calculatorModel(), Dot))
                    .startsWith(QStringLiteral("Rate 1000 fpm. Speeds as the calculator: ")));
}

TEST(PlanTexts, AnUnflyablePlanIsFlaggedInItsHeadline)
{
    DescentInputs fast = Airliner;
    fast.DescentRate = 6000;
    EXPECT_EQ(headlineText(PlanDescent(fast, PlanOptions{}, Dot)),
              QStringLiteral("Top of descent 35.6 nm before the fix, 5:55 to go (calculator: "
                             "42.3 nm) Not flyable: 13.1° through the air at 3000 ft, steeper "
                             "than 5.0°."));
    EXPECT_EQ(flyableText(PlanDescent(Airliner, PlanOptions{}, Dot)), QString());
}

TEST(PlanTexts, WhatIfsChangeInOneStyleAndOnlyWhatMoves)
{
    const TextTable table = WhatIfTable(PlanDescent(WorkedExample, calculatorModel(), Dot));
    EXPECT_EQ(table.Headers, QStringList({"Entries", "TOD (nm)", "Change (nm)"}));
    EXPECT_EQ(table.Rows[0], QStringList({"Your entries", "25.4", ""}));
    EXPECT_EQ(column(table, 0),
              QStringList({"Your entries", "+10 kt head wind", "+10 kt tail wind",
                           "Rate 800 fpm (200 lower)", "Rate 1200 fpm (200 higher)",
                           "IAS 100 kt (10 lower)", "IAS 120 kt (10 higher)"}));
    EXPECT_EQ(table.Rows[3], QStringList({"Rate 800 fpm (200 lower)", "31.8", "+6.4"}));
    EXPECT_EQ(table.Rows[4], QStringList({"Rate 1200 fpm (200 higher)", "21.2", "-4.2"}));
    PlanOptions o;
    o.basis = DescentBasis::Angle;
    o.rateBelowLimitFpm = 1500;
    const TextTable angle = WhatIfTable(PlanDescent(Airliner, o, Dot));
    EXPECT_EQ(angle.Rows[1][0], QStringLiteral("Path angle 2.5° (0.5 lower)"));
    o.basis = DescentBasis::Rate;
    const TextTable phases = WhatIfTable(PlanDescent(Airliner, o, Dot));
    EXPECT_EQ(phases.Rows[3][0], QStringLiteral("Rates 1800/1300 fpm (200 lower)"));
}

TEST(PlanTexts, DuplicateWindAltitudesAreCalledDuplicates)
{
    PlanOptions o;
    o.Winds = {{5000, 0, 10}, {5000, 90, 10}};
    EXPECT_EQ(planMessageText(PlanDescent(Airliner, o, Dot)),
              QStringLiteral("duplicate wind altitude: two winds at 5000 ft"));
    o.Winds = {{5000, 0, 10}, {2000, 90, 10}};
    EXPECT_EQ(planMessageText(PlanDescent(Airliner, o, Dot)),
              QStringLiteral("the wind levels are not at rising altitudes"));
}

TEST(PlanTexts, WindsUsed)
{
    EXPECT_EQ(WindsUsedText(PlanDescent(WorkedExample, calculatorModel(), Dot)),
              QStringLiteral("Wind: 25° at 10 kt at every altitude."));
    PlanOptions o;
    o.Winds = {{2000, 180, 15}, {18000, 265, 55}};
    EXPECT_EQ(WindsUsedText(PlanDescent(Airliner, o, Dot)),
              QStringLiteral("Winds aloft: 180° at 15 kt at 2000 ft, 265° at 55 kt at 18000 ft."));
}

// No text of the planner says "miles", and none groups thousands.
TEST(PlanTexts, OneUnitWordAndNoThousandsSeparator)
{
    PlanOptions o;
    o.Mach = 0.78;
    o.Winds = {{2000, 180, 15}, {18000, 265, 55}};
    for (const DescentPlan& plan :
         {PlanDescent(Airliner, o, Dot), PlanDescent(WorkedExample, calculatorModel(), Dot)}) {
        QString all = PlanText(plan) + headlineText(plan) + WindsUsedText(plan);
        for (double nm : {5.0, 20.0, 60.0, 95.0})
            for (double offsetFt : {-1500.0, 0.0, 1500.0})
                all += lateDescentText(
                    plan, AnswerLateDescent(plan, nm, pathAltitudeFt(plan, nm) + offsetFt));
        EXPECT_FALSE(all.contains(QLatin1String("mile"))) << all.toStdString();
        EXPECT_FALSE(all.contains(QRegularExpression(QStringLiteral("\\d,\\d\\d\\d"))))
            << all.toStdString();
    }
}

struct LateTextCase
{
    double distanceNm;
    std::optional<double> altitudeFt;
    const char* text;
};

void PrintTo(const LateTextCase& c, std::ostream* os)
{
    *os << c.distanceNm << " nm";
}

class LateDescentWords : public testing::TestWithParam<LateTextCase>
{
};

TEST_P(LateDescentWords, SayTheRateWhatItMeansAndWhereThePathIsMet)
{
    const LateTextCase c = GetParam();
    const DescentPlan plan = PlanDescent(WorkedExample, calculatorModel(), Dot);
    EXPECT_EQ(lateDescentText(plan, AnswerLateDescent(plan, c.distanceNm, c.altitudeFt)),
              QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LateDescentWords,
    testing::Values(
        LateTextCase{20, std::nullopt,
                     "1270 fpm needed: 270 fpm more than your desired rate.\nFlight-path angle "
                     "4.7°; down to 10000 ft at the fix.\n2131 ft above the planned path."},
        LateTextCase{12.708, std::nullopt,
                     "2000 fpm needed: not flyable: start down now / ask for a longer track.\n"
                     "Flight-path angle 7.4°; down to 10000 ft at the fix.\n5000 ft above the "
                     "planned path."},
        LateTextCase{30, std::nullopt,
                     "On the planned path: the top of descent is 4.6 nm ahead, then 1000 fpm."},
        LateTextCase{10, 13934.5, "On the planned path: 1000 fpm."},
        LateTextCase{10, 12000,
                     "Level off: path in 4.9 nm, then 1000 fpm.\n1935 ft below the planned path."},
        LateTextCase{10, 9000,
                     "At or below the target altitude: no descent needed.\n4935 ft below the "
                     "planned path."},
        LateTextCase{1e-9, std::nullopt,
                     "No descent rate gets there: not flyable: start down now / ask for a longer "
                     "track.\n10000 ft above the planned path."},
        LateTextCase{0, std::nullopt,
                     "Type the distance to the fix to see the rate needed from 20000 ft."},
        LateTextCase{-5, 15000.0,
                     "Type the distance to the fix to see the rate needed from 15000 ft."}));

TEST(PlanTexts, TheLateAnswerComparesWithThePlanAsItIsFlown)
{
    PlanOptions o;
    o.basis = DescentBasis::Angle;
    const DescentPlan angle = PlanDescent(Airliner, o, Dot);
    const Rejoin steeper = AnswerLateDescent(angle, 50, pathAltitudeFt(angle, 50) + 1000);
    ASSERT_EQ(steeper.verdict, LateVerdict::AboveRate);
    EXPECT_TRUE(
        lateDescentText(angle, steeper)
            .startsWith(QStringLiteral("%1 fpm needed: %2° steeper than your 3.0° path.")
                            .arg(RateText(steeper.rateFpm, Dot),
                                 AngleText(std::round(steeper.pathAngleDeg * 10) / 10 - 3, Dot))))
        << lateDescentText(angle, steeper).toStdString();
    o.basis = DescentBasis::Rate;
    o.rateBelowLimitFpm = 1500;
    const DescentPlan phases = PlanDescent(Airliner, o, Dot);
    const Rejoin low = AnswerLateDescent(phases, 15, pathAltitudeFt(phases, 15) + 500);
    ASSERT_EQ(low.verdict, LateVerdict::AboveRate);
    EXPECT_TRUE(lateDescentText(phases, low)
                    .contains(QStringLiteral(" fpm more than the planned 1500 fpm here.")))
        << lateDescentText(phases, low).toStdString();
}

TEST(PlanTexts, PlanTextHasTheSummaryTheBasisAndBothTablesInAlignedColumns)
{
    const QStringList lines =
        PlanText(PlanDescent(WorkedExample, calculatorModel(), Dot)).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 22);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral(
        "Descent from 20000 ft to 10000 ft: top of descent 25.4 nm before the fix, 10:00 to go. "
        "Checkpoints every 1000 ft. Rate 1000 fpm. Speeds as the calculator")))
        << lines[0].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("Checkpoint      Altitude (ft)  Distance (nm)  Time to go  "
                                       "TAS (kt)  GS (kt)  Rate (fpm)"));
    EXPECT_EQ(lines[3], QStringLiteral("Top of descent          20000           25.4       10:00  "
                                       "     154      152        1000"));
    EXPECT_EQ(lines[15], QStringLiteral("Entries                     TOD (nm)  Change (nm)"));
    EXPECT_EQ(lines[16], QStringLiteral("Your entries                    25.4"));
}

} // namespace
