#include "Contrast.h"
#include "DescentPlannerWindow.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "FakeXPlane.h"
#include "Look.h"
#include "ManualClock.h"
#include "NumberText.h"
#include "PlanFigures.h"
#include "PlanTexts.h"
#include "PrintModule.h"
#include "ProfileDrawing.h"
#include "SimulatorLink.h"
#include "SocketLinkFactory.h"
#include "WindowTest.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <numbers>

using namespace varelo;
using namespace varelo::ui;
using testing_support::calculatorModel;

Q_DECLARE_METATYPE(varelo::PlanOptions)

namespace {

QStringList rowTexts(const QTableWidget* table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << table->item(row, c)->text();
    return texts;
}

Rgb rgb(const QColor& c)
{
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

// A dark desktop palette, as a dark theme sets it.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Text, text);
    return p;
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
    ManualClock m_clock;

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

    // Types a setting and leaves its field with Tab, as a user going on to the next one does.
    void setInto(const char* name, const QString& text)
    {
        typeInto(name, text);
        Session::pressTab();
    }

    QString basis() { return describedLabel("Basis of the plan")->text(); }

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
    void initTestCase()
    {
        WindowTest::initTestCase();
        // A link made in this process to the fake simulator, on a clock that stands still.
        SimulatorLink::SetClockSink([this]() -> const LinkClock& { return m_clock; });
        SimulatorLink::SetFactorySink([]() -> const LinkFactory& {
            static const SocketLinkFactory factory;
            return factory;
        });
    }

    void cleanup()
    {
        WindowTest::cleanup();
        QApplication::setPalette(QPalette());
    }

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
            const QImage image = picture()->render(size, ratio);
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
        const QImage image = picture()->render(size, 1);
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
        setInto("Descent IAS", QStringLiteral("300"));
        QCOMPARE(s->bytes(QStringLiteral("PlanSpeed.txt")), QByteArray("300"));
        QCOMPARE(s->bytes(QStringLiteral("PlanWinds.txt")), winds);
        QCOMPARE(s->bytes(QStringLiteral("PlanModel.txt")), testing_support::MissingFile);
        QVERIFY(describedLabel("Settings note")
                    ->text()
                    .contains(QStringLiteral("PlanWinds.txt: '2O' is not a number")));

        s->write(QStringLiteral("PlanSpeed.txt"), "310"); // another copy's
        setInto("Descent IAS", QStringLiteral("290"));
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
        setInto("Descent IAS", QStringLiteral("250"));
        QCOMPARE(s->bytes(QStringLiteral("PlanSpeed.txt")), QByteArray("250"));
        QCOMPARE(s->state().plan()->Options.SpeedKt, std::optional<double>(250));
        QVERIFY(!s->state().plan()->Flown.SlowsDown); // already at the limit speed
        // Tab on through a level: nothing is said or kept until the level is whole.
        setInto("Wind 1 altitude", QStringLiteral("20000"));
        setInto("Wind 1 direction", QStringLiteral("0"));
        QCOMPARE(describedLabel("Winds aloft problem")->text(), QString());
        QCOMPARE(s->bytes(QStringLiteral("PlanWinds.txt")), testing_support::MissingFile);
        setInto("Wind 1 speed", QStringLiteral("50"));
        QCOMPARE(s->bytes(QStringLiteral("PlanWinds.txt")), QByteArray("20000 0 50"));
        setInto("Wind 2 altitude", QStringLiteral("3000"));
        setInto("Wind 2 direction", QStringLiteral("180"));
        setInto("Wind 2 speed", QStringLiteral("10.5"));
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

    // Keystroke by keystroke nothing is taken: "2" and "25" are no descent speeds the user meant.
    void aSettingIsTakenAsItsFieldIsLeftOrEnterIsPressed()
    {
        openForTheJet();
        const QString before = headline();
        typeInto("Descent IAS", QStringLiteral("25"));
        QCOMPARE(headline(), before);
        Session::type(QStringLiteral("0"));
        QCOMPARE(headline(), before);
        QCOMPARE(s->bytes(QStringLiteral("PlanSpeed.txt")), testing_support::MissingFile);
        QTest::keyClick(field("Descent IAS"), Qt::Key_Return);
        QCOMPARE(s->state().plan()->Options.SpeedKt, std::optional<double>(250));
        QCOMPARE(s->bytes(QStringLiteral("PlanSpeed.txt")), QByteArray("250"));
        QVERIFY(headline() != before);
        QCOMPARE(QApplication::focusWidget(), field("Descent IAS")); // Enter takes, Tab moves on
    }

    void aRefusedValueIsMarkedSaysWhyAndChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problemLabel");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("marked"); // the field marked: the one typed, or what is missing
        QTest::newRow("Mach") << "Descent Mach"
                              << "1.2"
                              << "Descent Mach problem"
                              << "Descent Mach 1.2 is out of range (0.1 to 0.99)"
                              << "PlanMach.txt"
                              << "";
        QTest::newRow("IAS") << "Descent IAS"
                             << "999"
                             << "Descent IAS problem"
                             << "Descent IAS 999 kt is out of range (40 to 450 kt)"
                             << "PlanSpeed.txt"
                             << "";
        QTest::newRow("ISA") << "ISA deviation"
                             << "-60"
                             << "ISA deviation problem"
                             << "ISA deviation -60 \u00B0C is out of range (-50 to 50 \u00B0C)"
                             << "PlanIsaDeviation.txt"
                             << "";
        QTest::newRow("two separators") << "Speed limit"
                                        << "2.5,0"
                                        << "Speed limit problem"
                                        << "'2.5,0' could be read two ways: type it with '.' as "
                                           "the decimal separator and no thousands separator"
                                        << "PlanSpeedLimit.txt"
                                        << "";
        QTest::newRow("rate below the limit")
            << "Rate below the limit"
            << "50"
            << "Rate below the limit problem"
            << "Rate below the limit 50 fpm is out of range (100 to 10000 fpm)"
            << "PlanRateBelowLimit.txt"
            << "";
        QTest::newRow("half a wind") << "Wind 3 speed"
                                     << "40"
                                     << "Winds aloft problem"
                                     << "Wind 3: altitude, direction and speed are all needed"
                                     << "PlanWinds.txt"
                                     << "Wind 3 altitude";
        QTest::newRow("a wind altitude with a thousands separator")
            << "Wind 1 altitude"
            << "20,000"
            << "Winds aloft problem"
            << "Wind 1: '20,000' could be read two ways: type it with '.' as the decimal "
               "separator and no thousands separator"
            << "PlanWinds.txt"
            << "";
    }

    // The value is refused beside its field, which is marked; the plan and the setting's file
    // stay as they were, and emptying the field takes the default without a word.
    void aRefusedValueIsMarkedSaysWhyAndChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, problemLabel);
        QFETCH(QString, problem);
        QFETCH(QString, fileName);
        QFETCH(QString, marked);
        if (marked.isEmpty())
            marked = name;
        openForTheJet();
        const QString before = headline();
        const PlanOptions settings = s->state().plan()->Options;
        setInto(qPrintable(name), text);
        const QLabel* said = describedLabel(qPrintable(problemLabel));
        QCOMPARE(said->text(), problem);
        QVERIFY(said->isVisible());
        QCOMPARE(FieldColour(field(qPrintable(marked))), Colour::Red);
        QCOMPARE(headline(), before);
        QVERIFY(s->state().plan()->Options == settings);
        QCOMPARE(s->bytes(fileName), testing_support::MissingFile);

        setInto(qPrintable(name), QString()); // empty again: the default, and no complaint
        QCOMPARE(said->text(), QString());
        QVERIFY(!said->isVisible());
        QVERIFY(FieldColour(field(qPrintable(marked))) != Colour::Red);
        QCOMPARE(headline(), before);
    }

    // The case: 999 in Descent IAS, then Tab; a valid edit elsewhere is taken all the same.
    void aRefusedSettingLeavesItsFileAndTheOthersApplyOnTheirOwn()
    {
        s->write(QStringLiteral("PlanSpeed.txt"), "300\r\n");
        s->restart();
        openForTheJet();
        const QString before = headline();
        setInto("Descent IAS", QStringLiteral("999"));
        QCOMPARE(headline(), before);
        QCOMPARE(s->state().plan()->Options.SpeedKt, std::optional<double>(300));
        QCOMPARE(s->bytes(QStringLiteral("PlanSpeed.txt")), QByteArray("300\r\n"));

        setInto("ISA deviation", QStringLiteral("10"));
        QCOMPARE(s->bytes(QStringLiteral("PlanIsaDeviation.txt")), QByteArray("10"));
        QCOMPARE(s->state().plan()->Options.IsaDeviationC, 10.0);
        QVERIFY(headline() != before);
        // The refused field still says why, and its setting is still the file's.
        QCOMPARE(describedLabel("Descent IAS problem")->text(),
                 QStringLiteral("Descent IAS 999 kt is out of range (40 to 450 kt)"));
        QCOMPARE(FieldColour(field("Descent IAS")), Colour::Red);
        QCOMPARE(s->state().plan()->Options.SpeedKt, std::optional<double>(300));
        QCOMPARE(s->bytes(QStringLiteral("PlanSpeed.txt")), QByteArray("300\r\n"));
    }

    // A level at an altitude another level has is called a duplicate, and both are marked.
    void twoWindsAtOneAltitudeAreCalledDuplicates()
    {
        openForTheJet();
        setInto("Wind 1 altitude", QStringLiteral("5000"));
        setInto("Wind 1 direction", QStringLiteral("250"));
        setInto("Wind 1 speed", QStringLiteral("20"));
        setInto("Wind 2 altitude", QStringLiteral("5000"));
        setInto("Wind 2 direction", QStringLiteral("270"));
        setInto("Wind 2 speed", QStringLiteral("30"));
        QCOMPARE(describedLabel("Winds aloft problem")->text(),
                 QStringLiteral("duplicate wind altitude: two winds at 5000 ft"));
        for (const char* name : {"Wind 1 altitude", "Wind 2 altitude"})
            QCOMPARE(FieldColour(field(name)), Colour::Red);
        QVERIFY(FieldColour(field("Wind 2 speed")) != Colour::Red);
        QCOMPARE(s->bytes(QStringLiteral("PlanWinds.txt")), QByteArray("5000 250 20"));
        QCOMPARE(s->state().plan()->Options.Winds.size(), size_t(1));
    }

    // On a path angle the rate follows the ground speed: at each checkpoint about 5.3 times the
    // ground speed on 3 degrees; the basis says so.
    void aPathAnglePlanGivesTheRateForEachCheckpoint()
    {
        openForTheJet();
        QVERIFY(!field("Path angle")->isEnabled());
        QCOMPARE(field("Path angle")->placeholderText(), QStringLiteral("3.0"));
        QVERIFY(press(reach::named<QRadioButton>(page(), QStringLiteral("the path angle"))));
        QCOMPARE(s->bytes(QStringLiteral("PlanBasis.txt")), QByteArray("Angle"));
        QVERIFY(field("Path angle")->isEnabled());
        QVERIFY(!field("Rate below the limit")->isEnabled());
        QVERIFY2(basis().startsWith(QStringLiteral("Path angle 3.0\u00B0: ")), qPrintable(basis()));

        const QTableWidget* card = table("Descent card");
        const double fpmPerKt = FpmPerKt * std::tan(3 * std::numbers::pi / 180);
        QStringList rates;
        for (int r = 0; r < card->rowCount(); ++r) {
            const QString rate = card->item(r, 6)->text();
            rates << rate;
            if (rate == QStringLiteral("level"))
                continue;
            const double groundSpeed = card->item(r, 5)->text().toDouble();
            QVERIFY2(std::abs(rate.toDouble() - groundSpeed * fpmPerKt) <= 10,
                     qPrintable(rates.join(' ')));
        }
        QVERIFY2(card->item(0, 6)->text().toDouble() >
                     card->item(card->rowCount() - 1, 6)->text().toDouble() + 500,
                 qPrintable(rates.join(' ')));

        setInto("Path angle", QStringLiteral("3.5"));
        QCOMPARE(s->bytes(QStringLiteral("PlanPathAngle.txt")), QByteArray("3.5"));
        QVERIFY2(basis().startsWith(QStringLiteral("Path angle 3.5\u00B0: ")), qPrintable(basis()));
    }

    // An idle-like descent: a second rate below the limit altitude, on the card and in the basis.
    void aSecondRateBelowTheLimitAltitude()
    {
        openForTheJet();
        QCOMPARE(field("Rate below the limit")->placeholderText(), QStringLiteral("same"));
        setInto("Rate below the limit", QStringLiteral("1500"));
        QCOMPARE(s->bytes(QStringLiteral("PlanRateBelowLimit.txt")), QByteArray("1500"));
        QVERIFY2(
            basis().startsWith(QStringLiteral("Rates 2000 fpm above 10000 ft, 1500 fpm below. ")),
            qPrintable(basis()));
        const QTableWidget* card = table("Descent card");
        for (int r = 0; r < card->rowCount(); ++r) {
            const int altitude = card->item(r, 1)->text().toInt();
            if (altitude != 10000)
                QCOMPARE(card->item(r, 6)->text(),
                         altitude < 10000 ? QStringLiteral("1500") : QStringLiteral("2000"));
        }
        // The calculator's model flies the desired rate all the way: the rule's fields rest.
        chooseModel("as the calculator (constant)");
        for (const char* name : {"Rate below the limit", "Path angle"})
            QVERIFY(!field(name)->isEnabled());
        QVERIFY(!reach::named<QRadioButton>(page(), QStringLiteral("the path angle"))->isEnabled());
        QVERIFY2(basis().startsWith(QStringLiteral("Rate 2000 fpm. ")), qPrintable(basis()));
    }

    void anUnflyablePlanIsFlaggedInWordsAndColour_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // 6000 fpm from FL350: the headline says so, in a colour of its own readable on either
    // palette.
    void anUnflyablePlanIsFlaggedInWordsAndColour()
    {
        QFETCH(bool, dark);
        if (dark) {
            QApplication::setPalette(darkPalette());
            s->restart();
        }
        openForTheJet();
        const QLabel* line = describedLabel("Top of descent");
        const QColor flyable = line->palette().color(QPalette::WindowText);
        s->calculate({"0", "0", "0", "280", "35000", "3000", "6000"});
        QVERIFY2(headline().contains(QStringLiteral(" Not flyable: ")), qPrintable(headline()));
        const QColor flagged = line->palette().color(QPalette::WindowText);
        QVERIFY(flagged != flyable);
        const QColor background = line->palette().color(line->backgroundRole());
        for (const QColor& colour : {flyable, flagged})
            QVERIFY2(ContrastRatio(rgb(colour), rgb(background)) >= ReadableContrast,
                     qPrintable(colour.name()));
        QApplication::setPalette(QPalette());
    }

    // F1 in the planner, or its Help button, opens the planner's help: the settings, the model
    // and how to read the card and the strip. The calculator's help names the planner, the
    // Simulator menu and Stay on Top.
    void f1InThePlannerOpensItsHelp()
    {
        openForTheJet();
        TextWindow* help = s->windows().plannerHelp;
        QVERIFY(!help->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Descent Profile Help"));
        QVERIFY(!s->windows().calculatorHelp->isVisible());
        const QString text = help->text();
        for (const char* words :
             {"Descent Mach", "Descent IAS", "Speed limit altitude", "ISA deviation", "Winds aloft",
              "path angle", "Rate below the limit", "standard atmosphere", "true air speed",
              "wind triangle", "1 nm for every 10 kt", "5.0 degrees through the air", "6000 fpm",
              "737", "descent card", "Level off: path in 4.2 nm", "517 ft above the path: 2060 fpm",
              "duplicates", "leave its field"})
            QVERIFY2(text.contains(QLatin1String(words)), words);
        QVERIFY(!text.contains(QStringLiteral("mile"), Qt::CaseInsensitive));

        help->close();
        QVERIFY(press(button("Help")));
        QTRY_VERIFY(help->isVisible());

        const QString calculators = s->windows().calculatorHelp->text();
        for (const char* words : {"F9", "Simulator menu", "Stay on Top", "HEADINGS:"})
            QVERIFY2(calculators.contains(QLatin1String(words)), words);
    }

    // One distance unit word in the planner, "nm": in every text it shows, its tables, the
    // picture's labels, what it copies and its help.
    void theWordMilesIsNowhereInThePlanner()
    {
        openForTheJet();
        typeInto("Distance to the fix now", QStringLiteral("90"));
        QStringList texts{PlanText(*s->state().plan()), s->windows().plannerHelp->text()};
        for (const QLabel* label : page()->findChildren<QLabel*>())
            texts << label->text() << label->accessibleDescription();
        for (const QLineEdit* edit : page()->findChildren<QLineEdit*>())
            texts << edit->placeholderText() << edit->accessibleName();
        for (const QAbstractButton* b : page()->findChildren<QAbstractButton*>())
            texts << b->text();
        for (const QGroupBox* group : page()->findChildren<QGroupBox*>())
            texts << group->title();
        for (const QTableWidget* t : page()->findChildren<QTableWidget*>()) {
            for (int c = 0; c < t->columnCount(); ++c)
                texts << t->horizontalHeaderItem(c)->text();
            for (int r = 0; r < t->rowCount(); ++r)
                texts << rowTexts(t, r);
        }
        const ProfileLayout layout =
            LayOutProfile(*s->state().plan(), QRectF(0, 0, 760, 260), picture()->font());
        texts << layout.DistanceTitle.Value << layout.AltitudeTitle.Value;
        for (const ProfileLabel& label :
             PlaceProfileLabels(*s->state().plan(), layout, picture()->font()))
            texts << label.text;
        QVERIFY(texts.join(' ').contains(QStringLiteral(" nm")));
        for (const QString& text : texts)
            QVERIFY2(!text.contains(QStringLiteral("mile"), Qt::CaseInsensitive), qPrintable(text));
    }

    // On a 1366 x 768 screen at 100 %, the window as large as the screen lets it be (less its
    // frame): the headline, the basis and the picture, and with them the card, the late descent
    // and every setting, are in view without scrolling.
    void everythingIsInViewOnA1366By768Screen()
    {
        openForTheJet();
        page()->resize(1342, 720);
        // Once the layout has settled: the route's tab is laid out after the card's.
        const auto* scroll = page()->findChild<QScrollArea*>();
        QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QList<QWidget*> shown{describedLabel("Top of descent"),
                              describedLabel("Basis of the plan"),
                              picture(),
                              table("Descent card"),
                              table("What if"),
                              field("Distance to the fix now"),
                              field("Wind 5 speed")};
        for (QWidget* w : shown)
            QVERIFY2(w->visibleRegion().boundingRect() == w->rect(),
                     qPrintable(w->accessibleName() + w->accessibleDescription()));
        QVERIFY(picture()->height() >= 240);
        // The settings stand beside the plan.
        QVERIFY(field("Descent IAS")->mapTo(page(), QPoint()).x() >
                picture()->mapTo(page(), QPoint(picture()->width(), 0)).x());
    }

    void thePicturesLabelsAreNeverCoveredByThePathOrTheTopOfDescent_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<PlanOptions>("options");
        PlanOptions angle;
        angle.basis = DescentBasis::Angle;
        PlanOptions calculator;
        calculator.Model = PlanModel::Constant;
        PlanOptions mach;
        mach.Mach = 0.78;
        PlanOptions idle;
        idle.rateBelowLimitFpm = 1500;
        PlanOptions winds;
        winds.Winds = {{5000, 90, 20}, {30000, 270, 120}};
        const QStringList jet{"0", "0", "0", "280", "35000", "3000", "2000"};
        QTest::newRow("the jet") << jet << PlanOptions{};
        QTest::newRow("the jet at M.78") << jet << mach;
        QTest::newRow("the jet on 3 degrees") << jet << angle;
        QTest::newRow("the jet, idle below the limit") << jet << idle;
        QTest::newRow("the jet in strong winds") << jet << winds;
        QTest::newRow("the jet as the calculator") << jet << calculator;
        QTest::newRow("too steep")
            << QStringList{"0", "0", "0", "280", "35000", "3000", "6000"} << PlanOptions{};
        QTest::newRow("the worked example")
            << QStringList(testing_support::WorkedExampleEntries) << PlanOptions{};
        QTest::newRow("a short step down")
            << QStringList{"90", "270", "30", "160", "5000", "3000", "500"} << PlanOptions{};
        QTest::newRow("from FL450 to the sea")
            << QStringList{"0", "0", "0", "300", "45000", "0", "1500"} << PlanOptions{};
    }

    // Each label of the picture stands clear of every point of the planned path (drawn 3 px
    // wide) and of the top of descent's dot, inside the picture and clear of the others.
    void thePicturesLabelsAreNeverCoveredByThePathOrTheTopOfDescent()
    {
        QFETCH(QStringList, entries);
        QFETCH(PlanOptions, options);
        DescentInputs in;
        double* fields[] = {&in.Heading,       &in.WindDirection,  &in.WindSpeed,  &in.AirSpeed,
                            &in.StartAltitude, &in.TargetAltitude, &in.DescentRate};
        for (int i = 0; i < entries.size(); ++i)
            *fields[i] = entries[i].toDouble();
        const DescentPlan plan = PlanDescent(in, options, QLatin1Char('.'));
        QCOMPARE(plan.State, PlanState::Ready);
        pressF9InTheCalculator(); // the picture's font as the window shows it
        const QFont font = picture()->font();
        for (const QSize size :
             {QSize(360, 200), QSize(760, 260), QSize(953, 264), QSize(1600, 900)}) {
            const QRectF area(QPointF(0, 0), size);
            const ProfileLayout l = LayOutProfile(plan, area, font);
            // The path as drawn: level to the top of descent, then down through its points.
            QPolygonF path{QPointF(l.Plot.left(), l.At(0, in.StartAltitude).y())};
            if (options.Model == PlanModel::Schedule) {
                for (auto p = plan.Flown.Path.rbegin(); p != plan.Flown.Path.rend(); ++p)
                    path << l.At(p->DistanceNm, p->AltitudeFt);
            } else {
                path << l.At(plan.TopOfDescentNm, in.StartAltitude) << l.At(0, in.TargetAltitude);
            }
            const QPointF top = l.At(plan.TopOfDescentNm, in.StartAltitude);
            const std::vector<ProfileLabel> labels = PlaceProfileLabels(plan, l, font);
            QVERIFY(std::any_of(labels.begin(), labels.end(), [](const ProfileLabel& label) {
                return label.kind == ProfileLabelKind::TopOfDescent;
            }));
            for (size_t i = 0; i < labels.size(); ++i) {
                const QRectF rect = labels[i].rect;
                const QString what = QStringLiteral("'%1' at %2 x %3")
                                         .arg(labels[i].text)
                                         .arg(size.width())
                                         .arg(size.height());
                QVERIFY2(area.contains(rect), qPrintable(what));
                const QRectF covered = rect.adjusted(-1.5, -1.5, 1.5, 1.5);
                for (qsizetype p = 1; p < path.size(); ++p) {
                    const QLineF segment(path[p - 1], path[p]);
                    const int steps = std::max(1, int(segment.length() * 2));
                    for (int k = 0; k <= steps; ++k)
                        QVERIFY2(!covered.contains(segment.pointAt(double(k) / steps)),
                                 qPrintable(what));
                }
                const double dx = std::max({rect.left() - top.x(), 0.0, top.x() - rect.right()});
                const double dy = std::max({rect.top() - top.y(), 0.0, top.y() - rect.bottom()});
                QVERIFY2(std::hypot(dx, dy) > TopOfDescentRadius, qPrintable(what));
                for (size_t j = 0; j < i; ++j)
                    QVERIFY2(!rect.intersects(labels[j].rect), qPrintable(what));
            }
        }
    }

    // The done-when case, through the window: the jet (FL350 to 3,000 ft, 280 kt / M.78, 2,000
    // fpm, calm) 517 ft above the path at 85.4 nm. The live strip and the late-descent answer
    // give one rate and one place where it meets the path; 990 ft below the path at 70.9 nm the
    // strip says to hold the altitude and where the path comes down to it, never a rate of
    // nothing.
    void theLiveStripAndTheLateDescentAnswerGiveOneRate()
    {
        s->write(QStringLiteral("PlanMach.txt"), "0.78");
        s->restart();
        openForTheJet();
        const DescentPlan& plan = *s->state().plan();
        QCOMPARE(plan.Options.Mach, std::optional<double>(0.78));
        FakeXPlane simulator;
        QVERIFY(simulator.Start());
        simulator.SetRateHz(20);
        auto flyAt = [&](double distanceNm, double altitudeFt) {
            // X-Plane's units: feet, metres per second, nautical miles (simulator-protocols.md).
            simulator.SetValue("sim/cockpit2/gauges/indicators/altitude_ft_pilot",
                               float(altitudeFt));
            simulator.SetValue("sim/flightmodel/position/groundspeed",
                               float(planGroundSpeedKt(plan, altitudeFt) * 0.514444));
            simulator.SetValue("sim/cockpit2/radios/indicators/gps_dme_distance_nm",
                               float(distanceNm));
            simulator.SetValue("sim/flightmodel/position/indicated_airspeed", 280);
            simulator.SetValue("sim/flightmodel/position/hpath", 0);
            typeInto("Distance to the fix now", QString::number(distanceNm));
            typeInto("Altitude now", QString::number(altitudeFt));
        };
        const double highFt = std::round(pathAltitudeFt(plan, 85.4) + 517);
        flyAt(85.4, highFt);
        s->state().connectLink({Simulator::XPlane, QStringLiteral("127.0.0.1"), simulator.Port()});
        const QLabel* live = reach::described<QLabel>(page(), QStringLiteral("Live descent"));
        QTRY_VERIFY2(live->text().contains(QStringLiteral(" ft above the path: ")),
                     qPrintable(live->text()));
        const QRegularExpression strip(
            QStringLiteral("^51[678] ft above the path: (\\d+) fpm, path in ([0-9.]+) nm$"));
        const QRegularExpressionMatch seen = strip.match(live->text());
        QVERIFY2(seen.hasMatch(), qPrintable(live->text()));
        const QString answer = describedLabel("Late-descent answer")->text();
        QVERIFY2(answer.startsWith(seen.captured(1) + QStringLiteral(" fpm needed: ")),
                 qPrintable(answer + QStringLiteral(" / ") + live->text()));
        QVERIFY2(answer.contains(QStringLiteral("meets the path in %1 nm").arg(seen.captured(2))),
                 qPrintable(answer + QStringLiteral(" / ") + live->text()));

        const double lowFt = std::round(pathAltitudeFt(plan, 70.9) - 990);
        flyAt(70.9, lowFt);
        const QRegularExpression below(
            QStringLiteral("^99[01] ft below the path\\. Level off: path in ([0-9.]+) nm$"));
        QTRY_VERIFY2(below.match(live->text()).hasMatch(), qPrintable(live->text()));
        const QString levelOff = describedLabel("Late-descent answer")->text();
        QVERIFY2(levelOff.startsWith(QStringLiteral("Level off: path in %1 nm, then ")
                                         .arg(below.match(live->text()).captured(1))),
                 qPrintable(levelOff + QStringLiteral(" / ") + live->text()));
        QVERIFY(!live->text().contains(QStringLiteral(" 0 fpm")));
        const QColor normal = live->palette().color(QPalette::WindowText);

        // Far too high to make it: said in words and in the warning colour.
        flyAt(20, 35000);
        QTRY_VERIFY2(live->text().contains(QStringLiteral(" ft above the path: ")),
                     qPrintable(live->text()));
        QVERIFY2(live->text().endsWith(QStringLiteral(", not flyable")) ||
                     live->text().endsWith(QStringLiteral("no rate gets down by the fix")),
                 qPrintable(live->text()));
        QCOMPARE(live->palette().color(QPalette::WindowText),
                 ReadableOn(ProfileColour::Warning, live));
        QVERIFY(normal != ReadableOn(ProfileColour::Warning, live));
        s->state().disconnectLink();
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
        // It scrolls, the headline first, and never sideways: the settings stand under the plan.
        const auto* scroll = page()->findChild<QScrollArea*>();
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        QCOMPARE(scroll->verticalScrollBar()->value(), 0);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        const QLabel* line = describedLabel("Top of descent");
        QCOMPARE(line->visibleRegion().boundingRect(), line->rect());
        QVERIFY(field("Descent IAS")->mapTo(page(), QPoint()).y() >
                picture()->mapTo(page(), QPoint(0, picture()->height())).y());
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
        QVERIFY(!text.contains(QStringLiteral("mile"), Qt::CaseInsensitive));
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
