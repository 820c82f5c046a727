#include "DescentPlannerWindow.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "NumberText.h"
#include "PlanFigures.h"
#include "PlanTexts.h"
#include "PrintModule.h"
#include "ProfileDrawing.h"
#include "WindowTest.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace varelo;
using namespace varelo::ui;
using testing_support::calculatorModel;

namespace {

QStringList rowTexts(const QTableWidget* table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << table->item(row, c)->text();
    return texts;
}

bool near(const QColor& seen, const QColor& expected)
{
    constexpr int Tolerance = 48; // antialiased edges blend with the paper
    return std::abs(seen.red() - expected.red()) <= Tolerance &&
           std::abs(seen.green() - expected.green()) <= Tolerance &&
           std::abs(seen.blue() - expected.blue()) <= Tolerance;
}

QString describe(const QColor& c)
{
    return c.name();
}

} // namespace

class TestProfile : public WindowTest
{
    Q_OBJECT

private:
    DescentPlannerWindow* page() { return s->windows().descentPlanner; }
    ProfilePicture* picture()
    {
        return static_cast<ProfilePicture*>(
            reach::named<QWidget>(page(), QStringLiteral("Descent profile picture")));
    }
    QTableWidget* table(const char* name)
    {
        return reach::named<QTableWidget>(page(), QLatin1String(name));
    }
    QLabel* describedLabel(const char* description)
    {
        return reach::described<QLabel>(page(), QLatin1String(description));
    }
    // The calculator's distance to the tenth of a mile the planner shows.
    QString calculatorsDistance()
    {
        const QString shown =
            reach::described<QLabel>(s->calculator(), QStringLiteral("Miles From Target"))->text();
        return DistanceText(ParseNumber(shown, varelo::ui::DecimalSeparator()),
                            varelo::ui::DecimalSeparator());
    }
    QPushButton* button(const char* caption)
    {
        return reach::named<QPushButton>(page(), QLatin1String(caption));
    }
    // Print loads the module in this folder, as the program loads it.
    static void printWithTheModuleIn(const QString& folder)
    {
        PrintModule::SetSink(
            [folder]() -> const PagePrinter& { return PrintModule::Load({folder}); });
    }

    void pressF9InTheCalculator()
    {
        QVERIFY(Session::activate(s->calculator()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QVERIFY(Session::waitActive(page()));
    }

    void chooseModel(const char* caption)
    {
        QVERIFY(press(reach::named<QRadioButton>(page(), QLatin1String(caption))));
        // Back to the distance, as the user clicks into it.
        QTest::mouseClick(
            reach::named<QLineEdit>(page(), QStringLiteral("Distance to the fix now")),
            Qt::LeftButton);
    }

    // The planner answering as the calculator does, so that its figures are the calculator's.
    void openAfterTheWorkedExample()
    {
        s->calculate(testing_support::WorkedExampleEntries);
        pressF9InTheCalculator();
        chooseModel("as the calculator (constant)");
    }

    void setEntry(int number, const QString& text)
    {
        s->field(EntryFieldNames[number - 1])->setText(text);
    }

    QLineEdit* field(const char* name)
    {
        return reach::named<QLineEdit>(page(), QLatin1String(name));
    }

    // Replaces a field's text by typing, as a user who selects it and types over it.
    void typeInto(const char* name, const QString& text)
    {
        QLineEdit* edit = field(name);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            Session::type(text);
    }

    // The jet case: calm air, 280 kt from FL350 to 3,000 ft at 2,000 fpm.
    void openForTheJet()
    {
        s->calculate({"0", "0", "0", "280", "35000", "3000", "2000"});
        pressF9InTheCalculator();
    }

    QString headline() { return describedLabel("Top of descent")->text(); }

    // Calculate, pressed in the calculator while the planner stays open.
    void calculate()
    {
        QVERIFY(Session::activate(s->calculator()));
        QVERIFY(press(reach::described<QPushButton>(s->calculator(), QStringLiteral("Calculate"))));
    }

private slots:
    void theMenuGainsProfileAfterAboutAndKeepsTheRest()
    {
        QStringList captions;
        for (QAction* a : s->calculator()->menuBar()->actions())
            captions << a->text();
        QCOMPARE(captions, QStringList({"&File", "&Help", "&About", "&Profile", "&Simulator",
                                        "&Clear All", "&Exit Don't Save"}));
        QCOMPARE(reach::barCommand(s->calculator(), QStringLiteral("Profile"))->shortcut(),
                 QKeySequence(Qt::Key_F9));
    }

    void opensFromTheMenuAndWithF9AfterACalculation()
    {
        s->calculate(testing_support::WorkedExampleEntries);
        QVERIFY(press(reach::barCommand(s->calculator(), QStringLiteral("Profile"))));
        QVERIFY(Session::waitActive(page()));
        QCOMPARE(page()->windowTitle(), QStringLiteral("Descent Profile"));
        QCOMPARE(page()->windowType(), Qt::Dialog);
        QCOMPARE(page()->windowHandle()->transientParent(), s->calculator()->windowHandle());
        QCOMPARE(QApplication::focusWidget(),
                 reach::named<QLineEdit>(page(), QStringLiteral("Distance to the fix now")));

        QVERIFY(press(button("Close")));
        QVERIFY(!page()->isVisible());
        pressF9InTheCalculator();
        QVERIFY(page()->isVisible());
        QVERIFY(describedLabel("Top of descent")->isVisible());
        QVERIFY(s->errors.isEmpty());
    }

    void theCardHasACheckpointEach1000FtFromTheTopOfDescentToTheFix()
    {
        openAfterTheWorkedExample();
        const QTableWidget* card = table("Descent card");
        QCOMPARE(card->rowCount(), 11);
        QCOMPARE(rowTexts(card, 0),
                 QStringList({"Top of descent", "20000", "25.4", "10:00", "154", "152", "1000"}));
        QCOMPARE(rowTexts(card, 1),
                 QStringList({"", "19000", "22.9", "9:00", "154", "152", "1000"}));
        QCOMPARE(rowTexts(card, 10),
                 QStringList({"Fix", "10000", "0.0", "0:00", "154", "152", "1000"}));
        // The calculator's "25.42" to the tenth of a mile the planner shows.
        QCOMPARE(card->item(0, 2)->text(), calculatorsDistance());
        QCOMPARE(describedLabel("Top of descent")->text(),
                 QStringLiteral("Top of descent 25.4 nm before the fix, 10:00 to go (as flown: "
                                "22.9 nm)"));
        QCOMPARE(table("What if")->rowCount(), 7);
        QCOMPARE(rowTexts(table("What if"), 3),
                 QStringList({"Rate 800 fpm (200 lower)", "31.8", "+6.4"}));
    }

    void thePictureDrawsThePathAndTheTopOfDescentWhereThePlanPutsThem()
    {
        openAfterTheWorkedExample();
        const DescentPlan& plan = *s->state().plan();
        for (qreal ratio : {1.0, 2.0}) {
            const QSize size(700, 320);
            const QImage image = picture()->Render(size, ratio);
            QCOMPARE(image.size(), size * ratio);
            const ProfileLayout layout =
                LayOutProfile(plan, QRectF(QPoint(0, 0), size), picture()->font());
            auto colourAt = [&](double miles, double feet) {
                return image.pixelColor((layout.At(miles, feet) * ratio).toPoint());
            };
            const Checkpoint& c3 = plan.Checkpoints[3];
            const Checkpoint& c4 = plan.Checkpoints[4];
            const QColor top = colourAt(plan.Result.MilesFromTarget, 20000);
            const QColor path =
                colourAt((c3.DistanceNm + c4.DistanceNm) / 2, (c3.AltitudeFt + c4.AltitudeFt) / 2);
            const QColor sky = colourAt(plan.Checkpoints[5].DistanceNm, 19000);
            QVERIFY2(near(top, ProfileColour::TopOfDescent), qPrintable(describe(top)));
            QVERIFY2(near(path, ProfileColour::Path), qPrintable(describe(path)));
            QVERIFY2(near(sky, ProfileColour::Paper), qPrintable(describe(sky)));
        }
        QCOMPARE(picture()->accessibleDescription(), summaryText(plan));
    }

    void theAxisMarksNeverTouchForAnyRangeOrSize_data()
    {
        QTest::addColumn<double>("startFt");
        QTest::addColumn<double>("targetFt");
        QTest::addColumn<double>("miles");
        for (double span : {100.0, 1500.0, 12345.0, 60000.0}) {
            for (double miles : {0.1, 2.54, 47.0, 1000.0}) {
                QTest::addRow("%g ft over %g miles", span, miles) << span << 0.0 << miles;
                QTest::addRow("from %g ft to 5000 ft over %g miles", span + 5000, miles)
                    << span + 5000 << 5000.0 << miles;
            }
        }
    }

    void theAxisMarksNeverTouchForAnyRangeOrSize()
    {
        QFETCH(double, startFt);
        QFETCH(double, targetFt);
        QFETCH(double, miles);
        // The rate that puts the top of descent `miles` out at 250 knots, no wind.
        DescentInputs in{0, 0, 0, 250, startFt, targetFt, 1000};
        const double groundSpeed = ComputeDescent(in).GroundSpeed;
        in.DescentRate = (startFt - targetFt) * groundSpeed / 60 / miles;
        const DescentPlan plan = PlanDescent(in, calculatorModel(), QLatin1Char('.'));
        QCOMPARE(plan.State, PlanState::Ready);

        pressF9InTheCalculator(); // the picture's font as the window shows it
        for (const QSize size : {QSize(360, 200), QSize(760, 330), QSize(1600, 900)}) {
            const QRectF area(QPointF(0, 0), size);
            const ProfileLayout l = LayOutProfile(plan, area, picture()->font());
            QVERIFY(l.DistanceTicks.Count >= 2 && l.DistanceTicks.Count <= 10);
            QVERIFY(l.AltitudeTicks.Count >= 2 && l.AltitudeTicks.Count <= 10);
            QVERIFY(l.DistanceTicks.Last() >= plan.Result.MilesFromTarget);
            QVERIFY(l.AltitudeTicks.First <= targetFt && l.AltitudeTicks.Last() >= startFt);
            for (const auto* labels : {&l.DistanceLabels, &l.AltitudeLabels}) {
                for (size_t i = 0; i < labels->size(); ++i) {
                    const QRectF rect = (*labels)[i].Rect;
                    QVERIFY2(area.contains(rect), qPrintable((*labels)[i].Value));
                    if (i > 0)
                        QVERIFY2(!rect.intersects((*labels)[i - 1].Rect),
                                 qPrintable((*labels)[i].Value));
                }
            }
        }
    }

    void aDistanceTypedGivesTheVerticalSpeedNeeded()
    {
        openAfterTheWorkedExample();
        QCOMPARE(
            describedLabel("Late-descent answer")->text(),
            QStringLiteral("Type the distance to the fix to see the rate needed from 20000 ft."));
        Session::type(QStringLiteral("2x0"));
        QCOMPARE(reach::named<QLineEdit>(page(), QStringLiteral("Distance to the fix now"))->text(),
                 QStringLiteral("20"));
        QVERIFY(describedLabel("Late-descent answer")
                    ->text()
                    .startsWith(
                        QStringLiteral("1270 fpm needed: 270 fpm more than your desired rate.")));
        Session::type(QStringLiteral(".5"));
        QVERIFY(describedLabel("Late-descent answer")
                    ->text()
                    .startsWith(QStringLiteral("1240 fpm needed: 240 fpm")));
        reach::named<QLineEdit>(page(), QStringLiteral("Distance to the fix now"))->clear();
        Session::type(QStringLiteral("30"));
        QCOMPARE(describedLabel("Late-descent answer")->text(),
                 QStringLiteral("On the planned path: the top of descent is 4.6 nm ahead, then "
                                "1000 fpm."));
    }

    void theWindowFollowsEachCalculate()
    {
        openAfterTheWorkedExample();
        setEntry(3, QStringLiteral("40"));
        calculate();
        const QString stronger = calculatorsDistance();
        QVERIFY(stronger != QStringLiteral("25.4"));
        QCOMPARE(table("Descent card")->item(0, 2)->text(), stronger);
        QVERIFY(page()->isVisible());

        page()->close();
        setEntry(3, QStringLiteral("10"));
        calculate();
        QCOMPARE(table("Descent card")->item(0, 2)->text(), stronger); // closed: not planned
        pressF9InTheCalculator();
        QCOMPARE(table("Descent card")->item(0, 2)->text(), QStringLiteral("25.4"));
    }

    void entriesWithoutAPlanGiveOneLineOfText_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty wind speed") << 3 << ""
                                          << "Wind speed is not a number: ''";
        QTest::newRow("pasted grouping") << 5 << "20,000"
                                         << "Start altitude is not a number: '20,000'";
        QTest::newRow("start below target") << 5 << "5000"
                                            << "The start is below the target: this is a climb";
        QTest::newRow("start at target") << 5 << "10000"
                                         << "Nothing to descend";
        QTest::newRow("zero rate") << 7 << "0"
                                   << "Descent rate is 0";
    }

    void entriesWithoutAPlanGiveOneLineOfText()
    {
        QFETCH(int, entry);
        QFETCH(QString, text);
        QFETCH(QString, message);
        openAfterTheWorkedExample();
        setEntry(entry, text);
        calculate(); // the calculator reports its own error; the planner shows a line
        QCOMPARE(describedLabel("No plan")->text(), message);
        QVERIFY(describedLabel("No plan")->isVisible());
        QVERIFY(!describedLabel("Top of descent")->isVisible());
        for (QPushButton* b : {button("Copy"), button("Save Picture..."), button("Print...")})
            QVERIFY(!b->isEnabled());
        const int calculatorErrors = int(s->errors.size());

        page()->close();
        pressF9InTheCalculator(); // opened with the same entries: no box at all
        QCOMPARE(describedLabel("No plan")->text(), message);
        QCOMPARE(int(s->errors.size()), calculatorErrors);

        setEntry(entry, testing_support::WorkedExampleEntries[entry - 1]);
        calculate();
        QVERIFY(describedLabel("Top of descent")->isVisible());
        QVERIFY(!describedLabel("No plan")->isVisible());
    }

    void theJetDescendsAsFlownBesideTheCalculatorsFigure()
    {
        openForTheJet();
        QCOMPARE(headline(), QStringLiteral("Top of descent 100.7 nm before the fix, 16:35 to go "
                                            "(calculator: 126.9 nm)"));
        QVERIFY(
            reach::named<QRadioButton>(page(), QStringLiteral("as flown (schedule)"))->isChecked());
        // Opening plans with the defaults and writes no setting.
        for (const PlanOptionFile& file : PlanOptionFiles)
            QCOMPARE(s->bytes(QLatin1String(file.FileName)), testing_support::MissingFile);

        // Below 10,000 ft the rows come closer: 250 kt after the slow-down.
        const QTableWidget* card = table("Descent card");
        auto milesAt = [&](const QString& altitude) {
            for (int r = 0; r < card->rowCount(); ++r) {
                if (card->item(r, 1)->text() == altitude)
                    return card->item(r, 2)->text().toDouble();
            }
            return -1.0;
        };
        const double above = milesAt(QStringLiteral("14000")) - milesAt(QStringLiteral("12000"));
        const double below = milesAt(QStringLiteral("8000")) - milesAt(QStringLiteral("6000"));
        QVERIFY2(below < above - 0.5, qPrintable(QStringLiteral("%1 %2").arg(above).arg(below)));
        QStringList names;
        for (int r = 0; r < card->rowCount(); ++r)
            names << card->item(r, 0)->text();
        QVERIFY2(names.contains(QStringLiteral("Slow down to 250 kt")),
                 qPrintable(names.join('|')));
        QVERIFY(names.contains(QStringLiteral("Descend at 250 kt")));
        QCOMPARE(card->horizontalHeaderItem(4)->text(), QStringLiteral("TAS (kt)"));
        QCOMPARE(card->horizontalHeaderItem(5)->text(), QStringLiteral("GS (kt)"));

        const QString basis = describedLabel("Basis of the plan")->text();
        QVERIFY2(basis.contains(QStringLiteral("3-to-1: 96.0 nm")), qPrintable(basis));
        QVERIFY2(basis.startsWith(QStringLiteral("Rate 2000 fpm. Speeds as flown: 280 kt, 250 kt "
                                                 "below 10000 ft after a 3.0 nm slow-down")),
                 qPrintable(basis));
        QVERIFY2(basis.contains(QStringLiteral("At the top: GS 473 kt, TAS 473 kt.")),
                 qPrintable(basis));

        chooseModel("as the calculator (constant)");
        QCOMPARE(headline(), QStringLiteral("Top of descent 126.9 nm before the fix, 16:00 to go "
                                            "(as flown: 100.7 nm)"));
        QCOMPARE(s->bytes(QStringLiteral("PlanModel.txt")), QByteArray("Constant"));
    }

    void thePictureMarksTheSlowDownAndKeepsTheFixLabelOffThePath()
    {
        openForTheJet();
        const DescentPlan& plan = *s->state().plan();
        QVERIFY(plan.Flown.SlowsDown);
        const QSize size(760, 330);
        const QImage image = picture()->Render(size, 1);
        const ProfileLayout layout =
            LayOutProfile(plan, QRectF(QPoint(0, 0), size), picture()->font());
        const double middleNm =
            (plan.Flown.SlowDownStart.DistanceNm + plan.Flown.SlowDownEnd.DistanceNm) / 2;
        const QColor slowDown = image.pixelColor(layout.At(middleNm, 10000).toPoint());
        QVERIFY2(near(slowDown, ProfileColour::SlowDown), qPrintable(describe(slowDown)));
        // Every path ends at the fix, at the plot's right edge; the label stands beyond it.
        QCOMPARE(layout.FixLabel.Value, QStringLiteral("Fix"));
        QVERIFY(layout.FixLabel.Rect.left() > layout.At(0, 3000).x());
        QVERIFY(QRectF(QPoint(0, 0), size).contains(layout.FixLabel.Rect));
    }

    void theSettingsAreReadFromTheirFilesAndABadOneIsNoted()
    {
        s->write(QStringLiteral("PlanMach.txt"), "0.78\r\n");
        s->write(QStringLiteral("PlanSpeed.txt"), "290\r\n");
        s->write(QStringLiteral("PlanIsaDeviation.txt"), "warm\r\n");
        s->write(QStringLiteral("PlanWinds.txt"), "30000 270 80\r\n5000 250 20\r\n");
        s->write(QStringLiteral("PlanModel.txt"), "Schedule\r\n");
        s->restart();
        openForTheJet();
        QCOMPARE(field("Descent Mach")->text(), QStringLiteral("0.78"));
        QCOMPARE(field("Descent IAS")->text(), QStringLiteral("290"));
        QCOMPARE(field("ISA deviation")->text(), QString()); // the default, 0
        QCOMPARE(field("Wind 1 altitude")->text(), QStringLiteral("5000"));
        QCOMPARE(field("Wind 2 direction")->text(), QStringLiteral("270"));
        QCOMPARE(field("Wind 2 speed")->text(), QStringLiteral("80"));
        const QString note = describedLabel("Settings note")->text();
        QVERIFY2(note.startsWith(QStringLiteral("PlanIsaDeviation.txt: ")), qPrintable(note));
        QVERIFY(note.endsWith(QStringLiteral("; the default is used")));
        QVERIFY(describedLabel("Settings note")->isVisible());
        const DescentPlan& plan = *s->state().plan();
        QCOMPARE(plan.Options.Mach, std::optional<double>(0.78));
        QCOMPARE(plan.Options.Winds.size(), size_t(2));
        QVERIFY(WindsUsedText(plan).startsWith(QStringLiteral("Winds aloft: 250")));
        QVERIFY(s->errors.isEmpty());
    }

    // The settings are those the program started with, however late the planner is first opened:
    // files changed meanwhile (by another copy, say) are not read again.
    void theSettingsAreThoseReadAtStart()
    {
        s->write(QStringLiteral("PlanMach.txt"), "0.78\r\n");
        s->write(QStringLiteral("PlanIsaDeviation.txt"), "warm\r\n");
        s->restart();
        s->write(QStringLiteral("PlanMach.txt"), "0.82\r\n");
        s->write(QStringLiteral("PlanIsaDeviation.txt"), "10\r\n");
        openForTheJet();
        QCOMPARE(field("Descent Mach")->text(), QStringLiteral("0.78"));
        QCOMPARE(field("ISA deviation")->text(), QString());
        QVERIFY(describedLabel("Settings note")->isVisible());
        QCOMPARE(s->state().plan()->Options.Mach, std::optional<double>(0.78));
        QCOMPARE(s->state().plan()->Options.IsaDeviationC, 0.0);
    }

    // A file start-up could not read survives a change of another setting byte for byte, and its
    // note stays; a file another copy changed since start is read again, not written over.
    void aSettingChangeWritesItsOwnFileAlone()
    {
        const QByteArray winds =
            "2000 180 15\r\n10000 250 40\r\n18000 265 55\r\n24000 270 90\r\n3000 220 2O";
        s->write(QStringLiteral("PlanWinds.txt"), winds);
        s->restart();
        openForTheJet();
        typeInto("Descent IAS", QStringLiteral("300"));
        QCOMPARE(s->bytes(QStringLiteral("PlanSpeed.txt")), QByteArray("300"));
        QCOMPARE(s->bytes(QStringLiteral("PlanWinds.txt")), winds);
        QCOMPARE(s->bytes(QStringLiteral("PlanModel.txt")), testing_support::MissingFile);
        QVERIFY(describedLabel("Settings note")
                    ->text()
                    .contains(QStringLiteral("PlanWinds.txt: '2O' is not a number")));

        s->write(QStringLiteral("PlanSpeed.txt"), "310"); // another copy's
        typeInto("Descent IAS", QStringLiteral("290"));
        QCOMPARE(s->bytes(QStringLiteral("PlanSpeed.txt")), QByteArray("310"));
        QCOMPARE(field("Descent IAS")->text(), QStringLiteral("310"));
        QCOMPARE(s->state().plan()->Options.SpeedKt, std::optional<double>(310));
        QVERIFY(describedLabel("Settings note")
                    ->text()
                    .startsWith(QStringLiteral("PlanSpeed.txt was changed by another copy of "
                                               "Varelo: its value is used")));
    }

    void aChangedSettingIsWrittenToItsFileAndPlannedWith()
    {
        openForTheJet();
        typeInto("Descent IAS", QStringLiteral("250"));
        QCOMPARE(s->bytes(QStringLiteral("PlanSpeed.txt")), QByteArray("250"));
        QCOMPARE(s->state().plan()->Options.SpeedKt, std::optional<double>(250));
        QVERIFY(!s->state().plan()->Flown.SlowsDown); // already at the limit speed
        typeInto("Wind 1 altitude", QStringLiteral("20000"));
        typeInto("Wind 1 direction", QStringLiteral("0"));
        // Only the setting changed is written: no table yet, no file.
        QCOMPARE(s->bytes(QStringLiteral("PlanWinds.txt")), testing_support::MissingFile);
        typeInto("Wind 1 speed", QStringLiteral("50"));
        QCOMPARE(s->bytes(QStringLiteral("PlanWinds.txt")), QByteArray("20000 0 50"));
        typeInto("Wind 2 altitude", QStringLiteral("3000"));
        typeInto("Wind 2 direction", QStringLiteral("180"));
        typeInto("Wind 2 speed", QStringLiteral("10.5"));
        QCOMPARE(s->bytes(QStringLiteral("PlanWinds.txt")),
                 QByteArray("3000 180 10.5\r\n20000 0 50"));
        // The settings not changed keep no file.
        QCOMPARE(s->bytes(QStringLiteral("PlanModel.txt")), testing_support::MissingFile);
        QCOMPARE(s->bytes(QStringLiteral("PlanMach.txt")), testing_support::MissingFile);

        s->restart(); // kept between runs
        openForTheJet();
        QCOMPARE(field("Wind 1 altitude")->text(), QStringLiteral("3000"));
        QCOMPARE(field("Wind 1 speed")->text(), QStringLiteral("10.5"));
        QCOMPARE(s->state().plan()->Options.SpeedKt, std::optional<double>(250));
    }

    void aValueOutOfRangeIsRefusedBesideItsFieldAndKeepsTheLastPlan_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problemLabel");
        QTest::addColumn<QString>("problem");
        QTest::newRow("Mach") << "Descent Mach"
                              << "1.2"
                              << "Descent Mach problem"
                              << "Descent Mach 1.2 is out of range (0.1 to 0.99)";
        QTest::newRow("IAS") << "Descent IAS"
                             << "500"
                             << "Descent IAS problem"
                             << "Descent IAS 500 kt is out of range (40 to 450 kt)";
        QTest::newRow("ISA") << "ISA deviation"
                             << "-60"
                             << "ISA deviation problem"
                             << "ISA deviation -60 \u00B0C is out of range (-50 to 50 \u00B0C)";
        QTest::newRow("two separators") << "Speed limit"
                                        << "2.5,0"
                                        << "Speed limit problem"
                                        << "'2.5,0' could be read two ways: type it with '.' as "
                                           "the decimal separator and no thousands separator";
        QTest::newRow("half a wind") << "Wind 3 speed"
                                     << "40"
                                     << "Winds aloft problem"
                                     << "Wind 3: altitude, direction and speed are all needed";
    }

    void aValueOutOfRangeIsRefusedBesideItsFieldAndKeepsTheLastPlan()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, problemLabel);
        QFETCH(QString, problem);
        openForTheJet();
        typeInto(qPrintable(name), text.chopped(1)); // what the plan rests on as it is typed
        const QString before = headline();
        Session::type(text.right(1));
        QCOMPARE(describedLabel(qPrintable(problemLabel))->text(), problem);
        QCOMPARE(headline(), before);
        typeInto(qPrintable(name), QString()); // empty again: the default, and no complaint
        QCOMPARE(describedLabel(qPrintable(problemLabel))->text(), QString());
        QCOMPARE(headline(), QStringLiteral("Top of descent 100.7 nm before the fix, 16:35 to go "
                                            "(calculator: 126.9 nm)"));
    }

    void theLateDescentAnswerFlagsWhatCannotBeFlownAndAnswersFromTheAltitudeNow()
    {
        openForTheJet();
        QCOMPARE(field("Altitude now")->placeholderText(), QStringLiteral("35000"));
        const QLabel* answer = describedLabel("Late-descent answer");
        const QColor normal = QApplication::palette().color(QPalette::WindowText);
        typeInto("Distance to the fix now", QStringLiteral("120"));
        QVERIFY2(answer->text().contains(QStringLiteral("the top of descent is 19.3 nm ahead")),
                 qPrintable(answer->text()));
        QCOMPARE(answer->palette().color(QPalette::WindowText), normal);
        typeInto("Distance to the fix now", QStringLiteral("40"));
        QVERIFY2(answer->text().contains(
                     QStringLiteral("not flyable: start down now / ask for a longer track")),
                 qPrintable(answer->text()));
        QVERIFY(answer->palette().color(QPalette::WindowText) != normal);

        // Past the top of descent, 3,000 ft high on the path: the feet above it and a rate.
        typeInto("Distance to the fix now", QStringLiteral("50"));
        const double pathFt = s->state().plan()->Flown.Path.front().AltitudeFt; // the fix
        QVERIFY(pathFt == 3000);
        typeInto("Altitude now", QStringLiteral("25000"));
        QVERIFY2(answer->text().contains(QStringLiteral("ft above the planned path")),
                 qPrintable(answer->text()));
        QVERIFY(answer->text().contains(QStringLiteral(" fpm needed")));
        typeInto("Altitude now", QStringLiteral("15000"));
        QVERIFY2(answer->text().contains(QStringLiteral("ft below the planned path")),
                 qPrintable(answer->text()));
    }

    void aDistanceWithTheOtherSeparatorIsReadAsMeantOrRefused()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        openAfterTheWorkedExample();
        const QLabel* answer = describedLabel("Late-descent answer");
        typeInto("Distance to the fix now", QStringLiteral("20,5"));
        const QString meant = answer->text();
        QVERIFY(meant.startsWith(QStringLiteral("1240 fpm needed")));
        typeInto("Distance to the fix now", QStringLiteral("20.5"));
        QCOMPARE(answer->text(), meant);
        typeInto("Distance to the fix now", QStringLiteral("20.500"));
        QCOMPARE(answer->text(),
                 QStringLiteral("Distance to the fix: '20.500' could be read two ways: type it "
                                "with ',' as the decimal separator and no thousands separator"));
    }

    void clearAllInTheCalculatorClearsThePlanner()
    {
        openAfterTheWorkedExample();
        typeInto("Distance to the fix now", QStringLiteral("20"));
        typeInto("Altitude now", QStringLiteral("15000"));
        QVERIFY(press(reach::barCommand(s->calculator(), QStringLiteral("Clear All"))));
        QCOMPARE(field("Distance to the fix now")->text(), QString());
        QCOMPARE(field("Altitude now")->text(), QString());
        QVERIFY(describedLabel("No plan")->isVisible());
        QVERIFY(!describedLabel("Top of descent")->isVisible());
        QVERIFY(!button("Copy")->isEnabled());
    }

    void everyControlCanBeReachedOnASmallScreenAtALargeScale()
    {
        openForTheJet();
        // 1366 x 768 at 150 %, less a panel.
        page()->resize(910, 470);
        QVERIFY(QTest::qWaitForWindowExposed(page()));
        // Tab goes round every control once, each scrolled into view as it takes the focus.
        button("Close")->setFocus();
        QSet<QWidget*> seen;
        for (Session::pressTab(); !seen.contains(QApplication::focusWidget());
             Session::pressTab()) {
            QWidget* w = QApplication::focusWidget();
            seen.insert(w);
            QVERIFY2(!w->visibleRegion().isEmpty(), qPrintable(w->accessibleName()));
        }
        QVERIFY(seen.contains(field("Wind 5 speed")));
        QVERIFY(seen.contains(button("Close")));

        // At the smallest size the card's distance and time stay in view.
        page()->resize(page()->minimumSizeHint());
        QTableWidget* card = table("Descent card");
        QTest::qWait(0);
        QVERIFY(card->columnViewportPosition(3) + card->columnWidth(3) <=
                card->viewport()->width());
        QVERIFY(card->columnWidth(0) <
                card->fontMetrics().horizontalAdvance(QStringLiteral("Slow down to 250 kt")));
    }

    void copyPutsTheCardAndTheWhatIfsOnTheClipboard()
    {
        openAfterTheWorkedExample();
        QVERIFY(press(button("Copy")));
        const QString text = QApplication::clipboard()->text();
        QCOMPARE(text, PlanText(*s->state().plan()));
        QVERIFY(text.contains(QStringLiteral("Top of descent          20000           25.4")));
        QVERIFY(text.contains(QStringLiteral("Rate 1200 fpm (200 higher)")));
        QCOMPARE(describedLabel("Copy, save and print")->text(),
                 QStringLiteral("The card and the what-ifs are on the clipboard."));
    }

    void savePictureWritesAPngWhereTheUserSays()
    {
        openAfterTheWorkedExample();
        const QString path = s->path(QStringLiteral("my profile.png"));
        QString suggested;
        SaveFileDialog::SetSink([&](const QString& offered) {
            suggested = offered;
            return path;
        });
        const QSize shown = picture()->size();
        QVERIFY(press(button("Save Picture...")));
        QCOMPARE(suggested,
                 QDir::current().absoluteFilePath(QStringLiteral("descent-profile.png")));
        QImage saved(path, "PNG");
        QVERIFY(!saved.isNull());
        QCOMPARE(saved.size(), shown * 2);
        QCOMPARE(picture()->size(), shown);
        QCOMPARE(describedLabel("Copy, save and print")->text(),
                 QStringLiteral("Picture saved to %1.").arg(path));
    }

    void aFailedSaveSaysWhereAndWhy()
    {
        openAfterTheWorkedExample();
        const QString path = s->path(QStringLiteral("no such folder/profile.png"));
        SaveFileDialog::SetSink([&](const QString&) { return path; });
        QVERIFY(press(button("Save Picture...")));
        QVERIFY(!QFile::exists(path));
        const QString status = describedLabel("Copy, save and print")->text();
        QVERIFY2(status.startsWith(QStringLiteral("The picture was not saved to %1: ").arg(path)),
                 qPrintable(status));
        QVERIFY2(status.size() >
                     QStringLiteral("The picture was not saved to %1: ").arg(path).size(),
                 "no reason given");

        SaveFileDialog::SetSink([](const QString&) { return QString(); }); // cancelled
        QVERIFY(press(button("Copy")));
        QVERIFY(press(button("Save Picture...")));
        QVERIFY(!describedLabel("Copy, save and print")->text().contains(QStringLiteral("saved")));
    }

    void printingToPdfPutsThePictureAndTheCardOnOnePage()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext is missing: tools/install-deps.sh installs it");
        printWithTheModuleIn(QStringLiteral(PRINT_MODULE_FOLDER));
        openAfterTheWorkedExample();
        Session::type(QStringLiteral("20"));
        const QString pdf = s->path(QStringLiteral("card.pdf"));
        QString offered;
        PrintDialog::SetSink([&](QPrinter& printer) {
            offered = printer.outputFileName();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        QVERIFY(press(button("Print...")));
        QCOMPARE(describedLabel("Copy, save and print")->text(),
                 QStringLiteral("Printed to %1.").arg(pdf));

        QProcess convert;
        convert.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(convert.waitForFinished());
        QCOMPARE(convert.exitCode(), 0);
        const QString text = QString::fromUtf8(convert.readAllStandardOutput());
        QVERIFY2(!text.contains(QLatin1Char('\f') + QStringLiteral("Descent card")), "two pages");
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int row = 0; row < table("Descent card")->rowCount(); ++row) {
            QStringList cells = rowTexts(table("Descent card"), row);
            cells.removeAll(QString());
            QStringList escaped;
            for (const QString& cell : cells)
                escaped << QRegularExpression::escape(cell);
            const QRegularExpression pattern(escaped.join(QStringLiteral("\\s+")));
            QVERIFY2(!lines.filter(pattern).isEmpty(), qPrintable(cells.join(' ')));
        }
        QVERIFY(text.contains(QStringLiteral("Descent Profile")));
        QVERIFY(text.contains(QStringLiteral("Rate 800 fpm (200 lower)")));
        QVERIFY(text.contains(QStringLiteral("Late descent: 1270 fpm needed")));
        QVERIFY(text.contains(QStringLiteral("at every altitude")));
        QVERIFY(text.contains(QStringLiteral("3-to-1")));
        // Without a printer set up, the dialog offers a file in the working folder.
        if (QPrinterInfo::defaultPrinter().isNull())
            QCOMPARE(offered,
                     QDir::current().absoluteFilePath(QStringLiteral("descent-profile.pdf")));
    }

    void aFailedPrintIsNotReportedAsPrinted()
    {
        printWithTheModuleIn(QStringLiteral(PRINT_MODULE_FOLDER));
        openAfterTheWorkedExample();
        const QString pdf = s->path(QStringLiteral("no such folder/card.pdf"));
        PrintDialog::SetSink([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QPainter::begin")));
        QVERIFY(press(button("Print...")));
        QCOMPARE(describedLabel("Copy, save and print")->text(),
                 QStringLiteral("Printing to %1 failed.").arg(pdf));

        PrintDialog::SetSink([](QPrinter&) { return false; }); // cancelled: nothing is said
        QVERIFY(press(button("Copy")));
        QVERIFY(press(button("Print...")));
        QVERIFY(
            !describedLabel("Copy, save and print")->text().startsWith(QStringLiteral("Print")));
    }

    void withoutThePrintModuleThePlannerSaysSoAndGoesOn()
    {
        const QTemporaryDir empty;
        printWithTheModuleIn(empty.path());
        openAfterTheWorkedExample();
        QVERIFY(press(button("Print...")));
        QCOMPARE(describedLabel("Copy, save and print")->text(),
                 QStringLiteral("Printing is not available: printing.so is missing"));
        QCOMPARE(s->dialogs, QStringList());
        QCOMPARE(s->errors, QStringList());
        QVERIFY(press(button("Copy")));
        QCOMPARE(describedLabel("Copy, save and print")->text(),
                 QStringLiteral("The card and the what-ifs are on the clipboard."));
    }

    void everyTextCanBeReadAndEveryFieldIsNamed()
    {
        openAfterTheWorkedExample();
        for (QWidget* field :
             {static_cast<QWidget*>(
                  reach::named<QLineEdit>(page(), QStringLiteral("Distance to the fix now"))),
              static_cast<QWidget*>(table("Descent card")), static_cast<QWidget*>(table("What if")),
              static_cast<QWidget*>(picture())}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
            QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), field->metaObject()->className());
        }
        QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(picture());
        QCOMPARE(drawing->text(QAccessible::Description), summaryText(*s->state().plan()));
        QAccessibleTableInterface* card =
            QAccessible::queryAccessibleInterface(table("Descent card"))->tableInterface();
        QVERIFY(card);
        QCOMPARE(card->rowCount(), 11);
        QCOMPARE(card->cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("22.9"));
        QAccessibleTableInterface* whatIf =
            QAccessible::queryAccessibleInterface(table("What if"))->tableInterface();
        QCOMPARE(whatIf->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("+10 kt tail wind"));
        Session::type(QStringLiteral("20"));
        QCOMPARE(QAccessible::queryAccessibleInterface(describedLabel("Late-descent answer"))
                     ->text(QAccessible::Name),
                 describedLabel("Late-descent answer")->text());
    }

    void planUsesTheUsersDecimalSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        s->calculate(testing_support::WorkedExampleEntries);
        pressF9InTheCalculator();
        chooseModel("as the calculator (constant)");
        QCOMPARE(table("Descent card")->item(0, 2)->text(), QStringLiteral("25,4"));
        Session::type(QStringLiteral("20,5"));
        QCOMPARE(reach::named<QLineEdit>(page(), QStringLiteral("Distance to the fix now"))->text(),
                 QStringLiteral("20,5"));
        QVERIFY(describedLabel("Late-descent answer")
                    ->text()
                    .startsWith(QStringLiteral("1240 fpm needed")));
    }
};

QTEST_MAIN(TestProfile)
#include "tst_profile.moc"
