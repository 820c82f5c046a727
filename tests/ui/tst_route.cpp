#include "Contrast.h"
#include "DescentPlannerWindow.h"
#include "Dialogs.h"
#include "Look.h"
#include "PrintModule.h"
#include "ProfileDrawing.h"
#include "RouteDrawing.h"
#include "RouteFile.h"
#include "WindowTest.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace varelo;
using namespace varelo::ui;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

// The jet of the planner's tests: calm air, 280 kt from FL350 at 2000 fpm.
const QStringList JetEntries{"0", "0", "0", "280", "35000", "3000", "2000"};

// A typed arrival of five waypoints and the runway: name, to next, latitude, longitude,
// restriction, speed.
const QList<QStringList> Arrival{
    {"KOPAG", "60", "", "", "", ""},
    {"ROBOS", "70", "", "", "at or below FL240", ""},
    {"LUPOS", "30", "", "", "at or below FL150", "250"},
    {"DENUT", "20", "", "", "between 7000 and 11000", ""},
    {"CF26", "8.5", "", "", "at 3000", ""},
    {"26", "", "", "", "", ""},
};

const QByteArray GoodFms = "I\r\n1100 Version\r\nCYCLE 1710\r\nADEP KGSO\r\nADES KRDU\r\n"
                           "NUMENR 3\r\n1 KGSO ADEP 925.000000 36.097747 -79.937297\r\n"
                           "11 ZORAS DRCT 30000.000000 36.000000 -79.000000\r\n"
                           "1 KRDU ADES 435.000000 35.877639 -78.787472\r\n";

Rgb toRgb(const QColor& colour)
{
    const QColor c = colour.toRgb();
    return {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

const QString RouteFile = QLatin1String(RouteFileName);

} // namespace

class TestRoute : public WindowTest
{
    Q_OBJECT

private:
    DescentPlannerWindow* page() { return s->windows().descentPlanner; }
    QTableWidget* waypoints() { return reach::named<QTableWidget>(page(), "Route waypoints"); }
    QLineEdit* field(const char* name) { return reach::named<QLineEdit>(page(), name); }
    QLabel* described(const char* description)
    {
        return reach::described<QLabel>(page(), QLatin1String(description));
    }
    QString headline() { return described("Top of descent")->text(); }
    QPushButton* button(const char* caption)
    {
        return reach::named<QPushButton>(page(), QLatin1String(caption));
    }
    QTableWidget* card() { return reach::named<QTableWidget>(page(), "Descent card"); }
    RoutePicture* routePicture()
    {
        return static_cast<RoutePicture*>(
            reach::named<QWidget>(page(), QStringLiteral("Route profile picture")));
    }

    void openThePlanner()
    {
        s->calculate(JetEntries);
        QVERIFY(Session::activate(s->calculator()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QVERIFY(Session::waitActive(page()));
        reach::named<QTabWidget>(page(), "Card and route")->setCurrentIndex(1);
    }

    // Types the rows cell by cell, as the user ends each cell's edit.
    void typeRoute(const QList<QStringList>& rows)
    {
        QVERIFY(press(button("Add Waypoint")));
        QTableWidget* table = waypoints();
        table->setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c) {
                if (!rows[r][c].isEmpty())
                    table->setItem(r, c, new QTableWidgetItem(rows[r][c]));
            }
        }
    }

    void typeInto(const char* name, const QString& text)
    {
        QLineEdit* edit = field(name);
        edit->setFocus();
        edit->selectAll();
        Session::type(text);
        Session::pressEnter();
    }

    void typeTheArrival()
    {
        typeRoute(Arrival);
        typeInto("Runway elevation", QStringLiteral("300"));
    }

private slots:
    void aTypedArrivalIsTakenKeptAndShownAlongTheRoute()
    {
        openThePlanner();
        typeTheArrival();
        QCOMPARE(described("Route problem")->text(), QString());
        // The cruise of a route begun by hand is the calculator's start altitude.
        QCOMPARE(field("Cruise altitude")->text(), QStringLiteral("FL350"));
        const QString top = headline();
        QVERIFY2(top.startsWith(QStringLiteral("Top of descent ")) &&
                     top.contains(QStringLiteral(" nm before ROBOS, ")) &&
                     top.endsWith(QStringLiteral(" nm to RWY 26")),
                 qPrintable(top));
        QVERIFY(routePicture()->isVisible());
        QVERIFY(!reach::named<QWidget>(page(), "Descent profile picture")->isVisible());
        // The card: one row per waypoint, the runway's last.
        QCOMPARE(card()->rowCount(), 6);
        QCOMPARE(card()->item(1, 0)->text(), QStringLiteral("ROBOS"));
        QCOMPARE(card()->item(1, 2)->text(), QStringLiteral("24000 ft"));
        QCOMPARE(card()->item(5, 0)->text(), QStringLiteral("RWY 26"));
        QCOMPARE(card()->item(5, 2)->text(), QStringLiteral("350 ft"));
        // Every restriction met.
        QVERIFY2(!described("Missed restrictions")->isVisible(),
                 qPrintable(described("Missed restrictions")->text()));
        // Kept in its file, read back the same at the next start.
        const RouteRead kept = readRouteText(QString::fromLatin1(readBytes(RouteFile)));
        QVERIFY2(kept.route, qPrintable(kept.error));
        QCOMPARE(kept.route->waypoints.size(), size_t(6));
        QCOMPARE(kept.route->waypoints[2].altitude, AltitudeRestriction::atOrBelow(15000));
        s->restart();
        openThePlanner();
        QCOMPARE(waypoints()->rowCount(), 6);
        QCOMPARE(waypoints()->item(3, 4)->text(), QStringLiteral("between 7000 ft and 11000 ft"));
        QCOMPARE(headline(), top);
    }

    void whatIsNotValidIsRefusedWithItsReasonAndThePlanStays_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem");
        QTest::newRow("altitude") << 1 << 4 << "at FL2A0"
                                  << "Row 2 (ROBOS): 'FL2A0' is not an altitude (feet, or a "
                                     "flight level such as FL240)";
        QTest::newRow("distance") << 2 << 1 << "2x5"
                                  << "Row 3 (LUPOS): To next: '2x5' is not a number";
        QTest::newRow("half a position")
            << 3 << 2 << "51.5"
            << "Row 4 (DENUT): a position needs both the latitude and the "
               "longitude";
        QTest::newRow("a leg without a length")
            << 3 << 1 << ""
            << "Row 4: DENUT: no distance to the next waypoint, and no positions "
               "at both ends of the leg";
        QTest::newRow("a restriction at the runway")
            << 5 << 4 << "at 300"
            << "Row 6 (26): the runway, the last row, takes no distance, "
               "restriction or speed: its elevation and the approach are "
               "set above";
    }

    void whatIsNotValidIsRefusedWithItsReasonAndThePlanStays()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        openThePlanner();
        typeTheArrival();
        const QString top = headline();
        const QByteArray kept = readBytes(RouteFile);
        waypoints()->setItem(row, column, new QTableWidgetItem(typed));
        QCOMPARE(described("Route problem")->text(), problem);
        QVERIFY(described("Route problem")->isVisible());
        QCOMPARE(headline(), top);
        QCOMPARE(readBytes(RouteFile), kept);
    }

    void aFileThatCannotBeReadIsSaidAndKeptUntilTheRouteIsChanged()
    {
        s->stop();
        s->write(RouteFile, "cruise 35000\r\nwaypoint A 3 nm at FL\r\n");
        s->start();
        openThePlanner();
        QCOMPARE(described("Route note")->text(),
                 QStringLiteral("PlanRoute.txt: Line 2: 'FL' is not an altitude (feet, or a "
                                "flight level such as FL240); no route is used until one is "
                                "set"));
        QCOMPARE(waypoints()->rowCount(), 0);
        // Settings and entries change; the file stays as it was.
        typeInto("Descent IAS", QStringLiteral("270"));
        s->restart();
        QCOMPARE(s->bytes(RouteFile), QByteArray("cruise 35000\r\nwaypoint A 3 nm at FL\r\n"));
        openThePlanner();
        typeTheArrival();
        QVERIFY(readBytes(RouteFile).contains("waypoint ROBOS 70 nm below 24000"));
    }

    void aFailedWriteIsSaidAndTheRouteIsUsedForThisRun()
    {
        QVERIFY(QDir().mkdir(s->path(RouteFile)));
        openThePlanner();
        typeTheArrival();
        QVERIFY2(described("Route note")
                     ->text()
                     .startsWith(QStringLiteral("The route was not kept in PlanRoute.txt: ")),
                 qPrintable(described("Route note")->text()));
        QVERIFY(headline().contains(QStringLiteral("before ROBOS")));
    }

    void aFlightPlanFileOpensIntoTheTableAndABrokenOneChangesNothing()
    {
        openThePlanner();
        typeTheArrival();
        const QByteArray kept = readBytes(RouteFile);
        QString answer = s->path(QStringLiteral("broken.fms"));
        OpenFileDialog::SetSink([&](const QString& folder) {
            s->dialogs << folder;
            return answer;
        });
        QByteArray broken = GoodFms;
        broken.replace("36.000000 -79", "36.0x0000 -79");
        s->write(QStringLiteral("broken.fms"), broken);
        QVERIFY(press(button("Open Flight Plan...")));
        QCOMPARE(s->dialogs, QStringList{QDir::currentPath()});
        QCOMPARE(described("Route note")->text(),
                 QStringLiteral("No route taken from broken.fms: Line 8: '36.0x0000' is not a "
                                "latitude"));
        QCOMPARE(waypoints()->rowCount(), 6);
        QCOMPARE(readBytes(RouteFile), kept);

        s->write(QStringLiteral("good.fms"), GoodFms);
        answer = s->path(QStringLiteral("good.fms"));
        QVERIFY(press(button("Open Flight Plan...")));
        QCOMPARE(described("Route note")->text(),
                 QStringLiteral("Route of 3 waypoints taken from good.fms."));
        QCOMPARE(waypoints()->rowCount(), 3);
        QCOMPARE(waypoints()->item(1, 0)->text(), QStringLiteral("ZORAS"));
        QCOMPARE(waypoints()->item(1, 2)->text(), QStringLiteral("36"));
        QCOMPARE(field("Cruise altitude")->text(), QStringLiteral("FL300"));
        QVERIFY(headline().contains(QStringLiteral("to KRDU")));
        QVERIFY(readBytes(RouteFile).contains("waypoint ZORAS 36 -79"));
    }

    void theSimulatorsRouteIsAskedForAndTakenOrRefused()
    {
        openThePlanner();
        int asked = 0;
        connect(&s->state(), &AppState::simulatorRouteRead, this, [&] { ++asked; });
        QVERIFY(press(button("From Simulator")));
        QTRY_COMPARE(asked, 1); // told once the press has returned
        emit s->state().simulatorRouteRead(
            Fault{FailureKind::BadAnswer, {}, "wp[3]/latitude-deg: 'abc' is not a latitude"});
        QCOMPARE(described("Route note")->text(),
                 QStringLiteral("No route taken from the simulator: wp[3]/latitude-deg: 'abc' is "
                                "not a latitude"));
        RouteRead read = readRouteText(
            QStringLiteral("cruise 30000\nwaypoint A 20 nm below 20000\nrunway 08 elevation 0\n"));
        QVERIFY(read.route);
        emit s->state().simulatorRouteRead(*read.route);
        QCOMPARE(waypoints()->rowCount(), 2);
        QCOMPARE(waypoints()->item(1, 0)->text(), QStringLiteral("08"));
        QVERIFY(headline().endsWith(QStringLiteral("to RWY 08")));
    }

    void clearingTheRouteReturnsToThePlanToOneFix()
    {
        openThePlanner();
        const QString oneFix = headline();
        typeTheArrival();
        QVERIFY(headline() != oneFix);
        QVERIFY(press(button("Clear Route")));
        QCOMPARE(headline(), oneFix);
        QCOMPARE(waypoints()->rowCount(), 0);
        QVERIFY(reach::named<QWidget>(page(), "Descent profile picture")->isVisible());
        QVERIFY(!routePicture()->isVisible());
        const RouteRead kept = readRouteText(QString::fromLatin1(readBytes(RouteFile)));
        QVERIFY(!kept.route);
        QCOMPARE(kept.error, QString());
    }

    void aRestrictionThatCannotBeMetIsNamedWithWhatWouldMeetIt()
    {
        openThePlanner();
        QList<QStringList> tight = Arrival;
        tight[1] = QStringList{"ROBOS", "20", "", "", "at or below FL150", ""};
        typeRoute(tight);
        typeInto("Runway elevation", QStringLiteral("300"));
        const QString misses = described("Missed restrictions")->text().split('\n').front();
        // "between 7000 ft and 11000 ft at DENUT missed by 2280 ft: descend at 4590 fpm after
        // DENUT"
        static const QRegularExpression named(
            QStringLiteral("^(at|at or above|at or below|between) .+ at [A-Z0-9]+ missed by "
                           "[0-9]+ ft: (start [0-9]+ nm earlier|descend at [0-9]+ fpm).*$"));
        QVERIFY2(named.match(misses).hasMatch(), qPrintable(misses));
        QVERIFY(described("Missed restrictions")->isVisible());
    }

    // Along a route Copy and Print give the route's plan, not the plan to one fix.
    void copyAndPrintAlongARouteGiveTheRoutesPlan()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext is missing: tools/install-deps.sh installs it");
        PrintModule::SetSink([]() -> const PagePrinter& {
            return PrintModule::Load({QStringLiteral(PRINT_MODULE_FOLDER)});
        });
        openThePlanner();
        QList<QStringList> tight = Arrival;
        tight[1] = QStringList{"ROBOS", "20", "", "", "at or below FL150", ""};
        typeRoute(tight);
        typeInto("Runway elevation", QStringLiteral("300"));
        const QString miss = described("Missed restrictions")->text().split('\n').front();
        QVERIFY(!miss.isEmpty());
        QStringList cardNames;
        for (int row = 0; row < card()->rowCount(); ++row)
            cardNames << card()->item(row, 0)->text();
        QCOMPARE(cardNames.size(), 6);

        QVERIFY(press(button("Copy")));
        const QStringList copied = QApplication::clipboard()->text().split('\n');
        QVERIFY2(copied.front().startsWith(QStringLiteral("Top of descent ")) &&
                     copied.front().contains(QStringLiteral(" before ")),
                 qPrintable(copied.front()));
        QCOMPARE(copied.front(), headline());
        QCOMPARE(copied[1], miss);
        for (const QString& name : cardNames)
            QVERIFY2(!copied.filter(QRegularExpression(QLatin1Char('^') + name + "\\s")).isEmpty(),
                     qPrintable(name));
        QVERIFY(!copied.join('\n').contains(QStringLiteral("Your entries")));
        QCOMPARE(described("Copy, save and print")->text(),
                 QStringLiteral("The route's plan and its card are on the clipboard."));

        const QString pdf = s->path(QStringLiteral("route.pdf"));
        PrintDialog::SetSink([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        QVERIFY(press(button("Print...")));
        QCOMPARE(described("Copy, save and print")->text(),
                 QStringLiteral("Printed to %1.").arg(pdf));
        QProcess convert;
        convert.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(convert.waitForFinished());
        QCOMPARE(convert.exitCode(), 0);
        const QString printed = QString::fromUtf8(convert.readAllStandardOutput());
        QVERIFY2(!printed.contains(QLatin1Char('\f') + QStringLiteral("Descent card")),
                 "two pages");
        QVERIFY2(printed.contains(headline()), qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("Descent card")), qPrintable(printed));
        QVERIFY2(printed.contains(miss), qPrintable(printed));
        for (const QString& name : cardNames)
            QVERIFY2(printed.contains(QRegularExpression("\\n *" + name + " +[0-9a-z]")),
                     qPrintable(name));
        QVERIFY2(!printed.contains(QStringLiteral("What if")), qPrintable(printed));
    }

    // The names and restrictions stand clear of the path and of one another, inside the
    // picture, in colours readable on its paper.
    void thePicturesLabelsAreClearOfThePathAndReadable()
    {
        openThePlanner();
        typeTheArrival();
        const auto& plan = *s->state().routePlan();
        for (const QSize size : {QSize(760, 330), QSize(480, 240), QSize(1200, 420)}) {
            const QRectF area(QPointF(0, 0), QSizeF(size));
            const RouteLayout layout = layOutRoute(plan, area, routePicture()->font());
            QPainterPath line;
            line.addPolygon(routePathLine(plan, layout));
            const QPainterPath path = QPainterPathStroker(QPen(Qt::black, 3)).createStroke(line);
            const std::vector<RouteLabel> labels =
                placeRouteLabels(plan, layout, routePicture()->font());
            QVERIFY(!labels.empty());
            for (size_t i = 0; i < labels.size(); ++i) {
                QVERIFY2(area.contains(labels[i].rect), qPrintable(labels[i].text));
                QVERIFY2(!path.intersects(labels[i].rect), qPrintable(labels[i].text));
                QVERIFY(ContrastRatio(toRgb(labels[i].colour), toRgb(ProfileColour::Paper)) >= 4.5);
                for (size_t j = 0; j < i; ++j)
                    QVERIFY2(!labels[i].rect.intersects(labels[j].rect),
                             qPrintable(labels[i].text + " / " + labels[j].text));
            }
        }
        // Wide enough, every waypoint is named and the top of descent is labelled.
        const QRectF wide(0, 0, 1200, 420);
        QStringList texts;
        for (const RouteLabel& label : placeRouteLabels(
                 plan, layOutRoute(plan, wide, routePicture()->font()), routePicture()->font()))
            texts << label.text;
        for (const char* name : {"KOPAG", "ROBOS", "LUPOS", "DENUT", "CF26", "RWY 26"})
            QVERIFY2(texts.contains(QLatin1String(name)), qPrintable(texts.join(", ")));
        QVERIFY(texts.filter(QStringLiteral("Top of descent ")).size() == 1);
        QVERIFY(texts.contains(QStringLiteral("at or below FL240")));
    }

    // On a dark palette the warnings are a readable shade of their red.
    void theWarningsAreReadableOnADarkPalette()
    {
        QPalette dark;
        const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
        dark.setColor(QPalette::Window, window);
        dark.setColor(QPalette::Base, base);
        dark.setColor(QPalette::WindowText, text);
        dark.setColor(QPalette::Text, text);
        const QPalette light = QApplication::palette();
        QApplication::setPalette(dark);
        s->restart();
        openThePlanner();
        QList<QStringList> tight = Arrival;
        tight[1] = QStringList{"ROBOS", "20", "", "", "at or below FL150", ""};
        typeRoute(tight);
        typeInto("Runway elevation", QStringLiteral("300"));
        waypoints()->setItem(3, 4, new QTableWidgetItem(QStringLiteral("at FL2A0")));
        if (qEnvironmentVariableIsSet("VARELO_ROUTE_GRAB"))
            page()->grab().save(qEnvironmentVariable("VARELO_ROUTE_GRAB"));
        for (const char* warning : {"Route problem", "Missed restrictions"}) {
            const QLabel* label = described(warning);
            QVERIFY2(!label->text().isEmpty(), warning);
            QVERIFY2(ContrastRatio(toRgb(label->palette().color(QPalette::WindowText)),
                                   toRgb(label->palette().color(QPalette::Window))) >= 4.5,
                     warning);
        }
        QApplication::setPalette(light);
    }

    void everythingIsInViewOnA1366By768ScreenWithARoute()
    {
        openThePlanner();
        typeTheArrival();
        page()->resize(1342, 720);
        const auto* scroll = page()->findChild<QScrollArea*>();
        QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        for (QWidget* w : QList<QWidget*>{routePicture(), waypoints(), field("Approach speed"),
                                          button("Clear Route")})
            QVERIFY2(!w->visibleRegion().isEmpty(), qPrintable(w->accessibleName()));
        QVERIFY(routePicture()->height() >= 200);
    }
};

QTEST_MAIN(TestRoute)
#include "tst_route.moc"
