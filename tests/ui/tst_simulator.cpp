#include "Contrast.h"
#include "DescentPlannerWindow.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "FakeFlightGear.h"
#include "FakeXPlane.h"
#include "LinkModule.h"
#include "Look.h"
#include "ManualClock.h"
#include "ProfileDrawing.h"
#include "RouteFile.h"
#include "RouteText.h"
#include "SimulatorLink.h"
#include "SocketLinkFactory.h"
#include "Transcript.h"
#include "WindowTest.h"

#include <QAbstractSocket>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

using namespace varelo;
using namespace varelo::ui;

namespace {

// What the fake simulator says, in X-Plane's own units.
struct Figures
{
    float AltitudeFt = 20000;
    float AirSpeedKt = 110;
    float TrackDeg = 300;
    float WindFromDeg = 25;
    float WindKt = 10;
    float GroundSpeedKt = 152.5f;
    float GpsNm = 30;
};

constexpr auto MpsPerKnot = float(varelo::MetresPerSecondPerKnot);

void tell(FakeXPlane& fake, const Figures& f)
{
    fake.SetValue("sim/cockpit2/gauges/indicators/altitude_ft_pilot", f.AltitudeFt);
    fake.SetValue("sim/flightmodel/position/indicated_airspeed", f.AirSpeedKt);
    fake.SetValue("sim/flightmodel/position/true_airspeed", 160 * MpsPerKnot);
    fake.SetValue("sim/flightmodel/position/groundspeed", f.GroundSpeedKt * MpsPerKnot);
    fake.SetValue("sim/flightmodel/position/hpath", f.TrackDeg);
    fake.SetValue("sim/flightmodel/position/vh_ind_fpm", 0);
    fake.SetValue("sim/weather/aircraft/wind_now_direction_degt", f.WindFromDeg);
    fake.SetValue("sim/weather/aircraft/wind_now_speed_msc", f.WindKt * MpsPerKnot);
    fake.SetValue("sim/cockpit2/radios/indicators/gps_dme_distance_nm", f.GpsNm);
}

const QByteArray SimulatorClock = "sim/time/total_running_time_sec";
const QByteArray Paused = "sim/time/paused";

// The same figures as FlightGear's property server gives them; without the altimeter, as for an
// aircraft that has none, the true altitude is all there is.
void tell(FakeFlightGear& fake, const Figures& f, bool altimeter = true)
{
    const auto number = [](double value) { return QByteArray::number(value, 'g', 10); };
    if (altimeter)
        fake.SetValue("/instrumentation/altimeter/indicated-altitude-ft", number(f.AltitudeFt));
    fake.SetValue("/position/altitude-ft", number(f.AltitudeFt + 116));
    fake.SetValue("/instrumentation/airspeed-indicator/indicated-speed-kt", number(f.AirSpeedKt));
    fake.SetValue("/velocities/groundspeed-kt", number(f.GroundSpeedKt));
    fake.SetValue("/velocities/vertical-speed-fps", "0");
    fake.SetValue("/orientation/track-deg", number(f.TrackDeg));
    fake.SetValue("/environment/wind-from-heading-deg", number(f.WindFromDeg));
    fake.SetValue("/environment/wind-speed-kt", number(f.WindKt));
    fake.SetValue("/instrumentation/gps/wp/wp[1]/distance-nm", number(f.GpsNm));
    fake.SetValue("/sim/time/elapsed-sec", "100");
    fake.SetValue("/sim/freeze/clock", "false", "bool");
    fake.SetValue("/sim/freeze/master", "false", "bool");
}

// The sockets this process holds, as the system lists its open files.
int openSockets()
{
    int sockets = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget().contains(QStringLiteral("socket:")) ||
            QFile::symLinkTarget(fd.filePath()).startsWith(QStringLiteral("socket:")))
            ++sockets;
    }
    return sockets;
}

bool near(const QColor& seen, const QColor& expected)
{
    constexpr int Tolerance = 40;
    return std::abs(seen.red() - expected.red()) <= Tolerance &&
           std::abs(seen.green() - expected.green()) <= Tolerance &&
           std::abs(seen.blue() - expected.blue()) <= Tolerance;
}

} // namespace

class TestSimulator : public WindowTest
{
    Q_OBJECT

private:
    ManualClock m_clock;
    // Made anew for each test, with nothing received yet.
    std::unique_ptr<FakeXPlane> m_fake;
    std::unique_ptr<FakeFlightGear> m_flightGear;
    int m_bells = 0;
    bool m_dialogCancels = false;
    quint16 m_flightGearPort = 0; // where the address dialog sends FlightGear

    CalculatorWindow* calculator() { return s->calculator(); }
    DescentPlannerWindow* planner() { return s->windows().descentPlanner; }
    QAction* command(const char* caption)
    {
        return reach::menuCommand(calculator(), QStringLiteral("Simulator"),
                                  QLatin1String(caption));
    }
    QLabel* linkLine()
    {
        return reach::described<QLabel>(calculator(), QStringLiteral("Simulator link"));
    }
    QString linkStatus() { return linkLine()->text(); }
    QString stripStatus()
    {
        return reach::described<QLabel>(planner(), QStringLiteral("Simulator link"))->text();
    }
    QString headline()
    {
        return reach::described<QLabel>(planner(), QStringLiteral("Live descent"))->text();
    }
    QColor headlineColour()
    {
        return reach::described<QLabel>(planner(), QStringLiteral("Live descent"))
            ->palette()
            .color(QPalette::WindowText);
    }
    // A design colour as the strip draws it: readable on the window's background.
    QColor readable(const QColor& design)
    {
        return ReadableOn(design,
                          reach::described<QLabel>(planner(), QStringLiteral("Live descent")));
    }
    // A design colour as the picture draws a mark in it: visible on the paper.
    static QColor markOnPaper(const QColor& design)
    {
        return Readable(design, ProfileColour::Paper, Drawn::Mark);
    }
    QByteArray keptLine() const
    {
        return "X-Plane 127.0.0.1 " + QByteArray::number(m_fake->Port()) + "\r\n";
    }

    // The colour the picture shows where the aircraft at this distance and altitude belongs.
    QColor aircraftColour(double distanceNm, double altitudeFt)
    {
        auto* picture = static_cast<ProfilePicture*>(
            reach::named<QWidget>(planner(), QStringLiteral("Descent profile picture")));
        const QSize size(700, 320);
        const QImage image = picture->render(size, 1);
        const ProfileLayout layout =
            LayOutProfile((*s->state().plan()), QRectF(QPoint(0, 0), size), picture->font());
        return image.pixelColor(layout.At(distanceNm, altitudeFt).toPoint());
    }

    // The address dialog answers with the fake simulator's address, or cancels.
    void answerTheAddressDialog()
    {
        SimulatorAddressDialog::SetSink([this](Simulator simulator) -> std::optional<LinkSettings> {
            if (m_dialogCancels)
                return std::nullopt;
            return LinkSettings{simulator, QStringLiteral("127.0.0.1"),
                                simulator == Simulator::XPlane ? m_fake->Port() : m_flightGearPort};
        });
    }

    // Links come from the module in this folder, as the program loads it.
    static void loadTheModuleFrom(const QString& folder)
    {
        SimulatorLink::SetFactorySink(
            [folder]() -> const LinkFactory& { return LinkModule::Load({folder}); });
    }

    // Links are made in this process, without a module.
    static void linkInProcess()
    {
        SimulatorLink::SetFactorySink([]() -> const LinkFactory& {
            static const SocketLinkFactory factory;
            return factory;
        });
    }

    void connectTo(const char* connectCommand)
    {
        QVERIFY(press(command(connectCommand)));
        QVERIFY(QTest::qWaitFor([this] { return command("Take Entries")->isEnabled(); }));
    }

    void connectToTheFake() { connectTo("Connect to X-Plane..."); }

    void connectToFlightGear()
    {
        QVERIFY(m_flightGear->Start());
        m_flightGearPort = m_flightGear->Port();
        connectTo("Connect to FlightGear...");
    }

    void pressKeyInCalculator(Qt::Key key)
    {
        QVERIFY(Session::activate(calculator()));
        QTest::keyClick(QApplication::focusWidget(), key);
    }

    void openThePlanner()
    {
        pressKeyInCalculator(Qt::Key_F9);
        QVERIFY(Session::waitActive(planner()));
        // Speeds as the calculator's, so that the planner's top of descent is its 25.42 miles.
        QVERIFY(press(
            reach::named<QRadioButton>(planner(), QStringLiteral("as the calculator (constant)"))));
    }

    // The done-when case up to the planner: linked, F5 pressed, target and rate the user's.
    void takeEntriesAndOpenThePlanner(
        void (TestSimulator::*connect)() = &TestSimulator::connectToTheFake)
    {
        s->field(QStringLiteral("Target Altitude"))->setText(QStringLiteral("10000"));
        s->field(QStringLiteral("Desired Descent Rate"))->setText(QStringLiteral("1000"));
        (this->*connect)();
        pressKeyInCalculator(Qt::Key_F5);
        openThePlanner();
    }

    void countFromTheTypedDistance(const QString& miles)
    {
        reach::described<QComboBox>(planner(), QStringLiteral("Distance to the fix from"))
            ->setCurrentIndex(1);
        QTRY_COMPARE(headline(), QStringLiteral("Type the distance to the fix below"));
        reach::named<QLineEdit>(planner(), QStringLiteral("Distance to the fix now"))->setFocus();
        Session::type(miles);
    }

    // The seconds a line says nothing has come for.
    static int quietSeconds(const QString& line)
    {
        static const QRegularExpression seconds(QStringLiteral("no data for (\\d+) s"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = seconds.match(line);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    // Moves the link's clock on until the calculator's line says nothing has come for a while:
    // datagrams sent before the simulator quit may still be on their way (a slow build reads
    // them late). Then waits for the line to count the last second moved.
    bool waitUntilQuiet()
    {
        const bool quiet = QTest::qWaitFor([&] {
            m_clock.Advance(LossAfterMs);
            QTest::qWait(50);
            return quietSeconds(linkStatus()) >= 3;
        });
        QTest::qWait(1200);
        return quiet;
    }

private slots:
    void initTestCase()
    {
        WindowTest::initTestCase();
        SimulatorLink::SetClockSink([this]() -> const LinkClock& { return m_clock; });
        linkInProcess();
        Bell::SetSink([this] { ++m_bells; });
        answerTheAddressDialog();
    }

    void init()
    {
        WindowTest::init();
        m_bells = 0;
        m_dialogCancels = false;
        m_fake = std::make_unique<FakeXPlane>();
        m_flightGear = std::make_unique<FakeFlightGear>();
        tell(*m_fake, Figures());
        QVERIFY(m_fake->Start());
        m_fake->SetRateHz(20);
    }

    void cleanup()
    {
        WindowTest::cleanup();
        m_fake->Stop();
        m_flightGear->Stop();
        linkInProcess();
    }

    void withoutALinkNothingIsOpenedOrWritten()
    {
        m_fake->Stop();
        QCOMPARE(openSockets(), 0);
        QStringList captions;
        for (QAction* a : calculator()->menuBar()->actions())
            captions << a->text();
        QCOMPARE(captions.mid(3, 3), QStringList({"&Profile", "&Simulator", "&Clear All"}));
        QCOMPARE(linkStatus(), QStringLiteral("No simulator linked"));
        // The calculator is as designed: no line for a link never made.
        QVERIFY(!linkLine()->isVisible());
        QVERIFY(!command("Take Entries")->isEnabled());
        QVERIFY(!command("Disconnect")->isEnabled());
        QVERIFY(!command("Pause at Top of Descent")->isChecked());
        QCOMPARE(command("Take Entries")->shortcut(), QKeySequence(Qt::Key_F5));
        s->calculate(testing_support::WorkedExampleEntries);
        pressKeyInCalculator(Qt::Key_F9);
        QVERIFY(Session::waitActive(planner()));
        QVERIFY(!reach::described<QLabel>(planner(), QStringLiteral("Live descent"))->isVisible());
        s->stop();
        QCOMPARE(s->bytes(QStringLiteral("SimulatorLink.txt")), testing_support::MissingFile);
        QCOMPARE(s->bytes(QStringLiteral("PauseAtTopOfDescent.txt")), testing_support::MissingFile);
        QCOMPARE(openSockets(), 0);
    }

    void takeEntriesFillsTheFieldsFromTheSimulatorAndCalculates()
    {
        takeEntriesAndOpenThePlanner();
        const QStringList expected = {"300", "25", "10", "110", "20000", "10000", "1000"};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(s->field(EntryFieldNames[i])->text(), expected[i]);
        QCOMPARE(
            reach::described<QLabel>(calculator(), QStringLiteral("Miles From Target"))->text(),
            QStringLiteral("25.42"));
        QCOMPARE(s->bytes(QStringLiteral("SimulatorLink.txt")), keptLine());
        QVERIFY(linkLine()->isVisible());
        QCOMPARE(linkStatus(),
                 QStringLiteral("X-Plane 127.0.0.1:%1: receiving").arg(m_fake->Port()));
        QCOMPARE(stripStatus(), linkStatus());
    }

    // A new user's first F5: the simulator fills what it knows, the target altitude and the rate
    // stay empty for the user to type, and no box asks for them.
    void takeEntriesLeavesWhatTheSimulatorDoesNotKnowWithoutABox()
    {
        connectToTheFake();
        pressKeyInCalculator(Qt::Key_F5);
        QCOMPARE(s->errors, QStringList());
        const QStringList expected = {"300", "25", "10", "110", "20000", "", ""};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(s->field(EntryFieldNames[i])->text(), expected[i]);
        QCOMPARE(QApplication::focusWidget(), s->field(QStringLiteral("Target Altitude")));
        QVERIFY(
            linkStatus().endsWith(QStringLiteral("\nType the Target Altitude, then calculate")));
        QVERIFY(reach::described<QLabel>(calculator(), QStringLiteral("Miles From Target"))
                    ->text()
                    .isEmpty());
        // The user goes on from there and calculates as ever.
        Session::type(QStringLiteral("10000"));
        Session::pressEnter();
        Session::type(QStringLiteral("1000"));
        Session::pressEnter();
        Session::pressEnter();
        QCOMPARE(s->errors, QStringList());
        QCOMPARE(
            reach::described<QLabel>(calculator(), QStringLiteral("Miles From Target"))->text(),
            QStringLiteral("25.42"));
        QCOMPARE(linkStatus(),
                 QStringLiteral("X-Plane 127.0.0.1:%1: receiving").arg(m_fake->Port()));
    }

    void takeEntriesRoundsAsAPilotReads_data()
    {
        QTest::addColumn<float>("track");
        QTest::addColumn<float>("windKt");
        QTest::addColumn<float>("altitudeFt");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("to the nearest")
            << 299.5f << 9.6f << 20005.f << QStringList{"300", "10", "20010"};
        QTest::newRow("north is 360")
            << 359.7f << 0.f << 19996.f << QStringList{"360", "0", "20000"};
        QTest::newRow("a track below zero")
            << -90.2f << 12.4f << 3333.f << QStringList{"270", "12", "3330"};
    }

    void takeEntriesRoundsAsAPilotReads()
    {
        QFETCH(float, track);
        QFETCH(float, windKt);
        QFETCH(float, altitudeFt);
        QFETCH(QStringList, entries);
        Figures figures;
        figures.TrackDeg = track;
        figures.WindKt = windKt;
        figures.AltitudeFt = altitudeFt;
        tell(*m_fake, figures);
        connectToTheFake();
        pressKeyInCalculator(Qt::Key_F5);
        QCOMPARE(
            QStringList({s->field(EntryFieldNames[0])->text(), s->field(EntryFieldNames[2])->text(),
                         s->field(EntryFieldNames[4])->text()}),
            entries);
    }

    // Figures no aircraft shows leave their fields as they were, the others are taken, and the
    // line under the results says which was refused and why.
    void takeEntriesRefusesFiguresNoAircraftShows_data()
    {
        QTest::addColumn<QByteArray>("dataref");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("field"); // of EntryFieldNames
        QTest::addColumn<QString>("note");
        QTest::newRow("the largest float as the altitude")
            << QByteArray("sim/cockpit2/gauges/indicators/altitude_ft_pilot") << 3.4e38f << 4
            << "Start Altitude kept as it was: the simulator sent 3.4e+38, and no aircraft flies "
               "level above 90,000 ft";
        QTest::newRow("1e12 ft")
            << QByteArray("sim/cockpit2/gauges/indicators/altitude_ft_pilot") << 1e12f << 4
            << "Start Altitude kept as it was: the simulator sent 1e+12, and no aircraft flies "
               "level above 90,000 ft";
        QTest::newRow("an altitude below the sea")
            << QByteArray("sim/cockpit2/gauges/indicators/altitude_ft_pilot") << -40.f << 4
            << "Start Altitude kept as it was: the simulator sent -40, and an altitude below sea "
               "level cannot be entered";
        QTest::newRow("a negative air speed")
            << QByteArray("sim/flightmodel/position/indicated_airspeed") << -5.f << 3
            << "Indicated Air Speed kept as it was: the simulator sent -5, and below 20 kt "
               "indicated no aircraft is flying";
        QTest::newRow("a wind beyond any jet stream")
            << QByteArray("sim/weather/aircraft/wind_now_speed_msc") << 400 * MpsPerKnot << 2
            << "Wind Speed kept as it was: the simulator sent 400, and no wind aloft blows faster "
               "than 300 kt";
    }

    void takeEntriesRefusesFiguresNoAircraftShows()
    {
        QFETCH(QByteArray, dataref);
        QFETCH(float, value);
        QFETCH(int, field);
        QFETCH(QString, note);
        s->setEntries(testing_support::WorkedExampleEntries);
        const QString before = s->field(EntryFieldNames[field])->text();
        m_fake->SetValue(dataref, value);
        connectToTheFake();
        pressKeyInCalculator(Qt::Key_F5);
        QCOMPARE(s->field(EntryFieldNames[field])->text(), before);
        QCOMPARE(s->field(EntryFieldNames[0])->text(), QStringLiteral("300")); // the others taken
        QCOMPARE(
            linkStatus(),
            QStringLiteral("X-Plane 127.0.0.1:%1: receiving\n%2").arg(m_fake->Port()).arg(note));
        QCOMPARE(s->errors, QStringList());
        s->stop();
        for (const char* result : {"DistanceLabel29.txt", "VerticalSpeedLabel30.txt",
                                   "AltitudeToLoseLabel31.txt", "TimeOfDescentLabel32.txt"}) {
            const QByteArray kept = s->bytes(QLatin1String(result));
            QVERIFY2(!kept.contains("NAN") && !kept.contains("E+") && kept.size() < 12,
                     kept.constData());
        }
    }

    // FlightGear's aircraft without an altimeter gives its true altitude, said in the line; a
    // wind of 1e300 kt is refused.
    void theTrueAltitudeIsSaidAndAFlightGearWindOf1e300Refused()
    {
        s->setEntries(testing_support::WorkedExampleEntries);
        tell(*m_flightGear, Figures(), false);
        m_flightGear->SetValue("/environment/wind-speed-kt", "1e300");
        connectToFlightGear();
        pressKeyInCalculator(Qt::Key_F5);
        QCOMPARE(s->field(QStringLiteral("Start Altitude"))->text(), QStringLiteral("20120"));
        QCOMPARE(s->field(QStringLiteral("Wind Speed"))->text(), QStringLiteral("10"));
        QCOMPARE(linkStatus(),
                 QStringLiteral("FlightGear 127.0.0.1:%1: receiving. The altitude is the true "
                                "altitude: this aircraft has no altimeter\nWind Speed kept as it "
                                "was: the simulator sent 1e+300, and no wind aloft blows faster "
                                "than 300 kt")
                     .arg(m_flightGearPort));
    }

    void thePlannerFollowsTheDescentAndNoticesTheSimulatorGoingAndComingBack()
    {
        takeEntriesAndOpenThePlanner();
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 4.6 nm (1:48)"));
        QVERIFY(near(headlineColour(), planner()->palette().color(QPalette::WindowText)));
        QVERIFY(near(aircraftColour(30, 20000), ProfileColour::Aircraft));

        m_fake->Stop(); // the simulator quits
        QVERIFY2(waitUntilQuiet(), qPrintable(linkStatus()));
        // The line gives no advice from figures that are no longer news: it says why, and the
        // aircraft stays grey where it was last seen.
        const int quiet = quietSeconds(linkStatus());
        QTRY_COMPARE(headline(), QStringLiteral("No data from the simulator for %1 s").arg(quiet));
        QVERIFY(near(headlineColour(), readable(ProfileColour::Stale)));
        QVERIFY(near(aircraftColour(30, 20000), markOnPaper(ProfileColour::Stale)));
        QVERIFY2(linkStatus().contains(QStringLiteral(": no data for %1 s. Is X-Plane running, and "
                                                      "is %2 the port it receives on")
                                           .arg(quiet)
                                           .arg(m_fake->Port())),
                 qPrintable(linkStatus()));
        // The seconds count up, in both windows.
        m_clock.Advance(12'000);
        QTRY_COMPARE(quietSeconds(linkStatus()), quiet + 12);
        QTRY_COMPARE(quietSeconds(stripStatus()), quiet + 12);
        QTRY_COMPARE(headline(),
                     QStringLiteral("No data from the simulator for %1 s").arg(quiet + 12));

        QVERIFY(m_fake->Start(m_fake->Port())); // and starts again, forgetting the subscriptions
        m_fake->SetRateHz(20);
        m_clock.Advance(ResubscribeEveryMs);
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 4.6 nm (1:48)"));
        QVERIFY(near(aircraftColour(30, 20000), ProfileColour::Aircraft));
        QVERIFY(linkStatus().endsWith(QStringLiteral(": receiving")));
        QCOMPARE(m_bells, 0);
    }

    void passingTheTopOfDescentRingsOnceAndChangesTheColour()
    {
        takeEntriesAndOpenThePlanner();
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 4.6 nm (1:48)"));
        Figures figures;
        figures.GpsNm = 25;
        tell(*m_fake, figures);
        QTRY_COMPARE(headline(),
                     QStringLiteral("164 ft above the path: 1020 fpm, 10000 ft at the fix"));
        QVERIFY(near(headlineColour(), readable(ProfileColour::TopOfDescent)));
        figures.GpsNm = 24;
        figures.AltitudeFt = 19440;
        tell(*m_fake, figures);
        QTRY_COMPARE(headline(), QStringLiteral("On the path: 1000 fpm"));
        QCOMPARE(m_bells, 1);
        // Pause at Top of Descent is off unless chosen: nothing but the requests was sent.
        QCOMPARE(m_fake->Commands(), std::vector<QByteArray>());
    }

    // Along a route the strip places the aircraft by its latitude and longitude: the distance to
    // the top of descent along the route, then the next restriction, whether it is made, and the
    // warning when it cannot be made at a flyable rate.
    void alongARouteTheStripFollowsTheAircraftsPosition()
    {
        RouteRead read =
            readRouteText(QStringLiteral("cruise FL350\n"
                                         "waypoint ALPHA 52.5 10\n"
                                         "waypoint BRAVO 51.5 10 below FL240\n"
                                         "waypoint CHARLIE 50.8 10 below 12000 speed 250\n"
                                         "runway 26 50.6 10 elevation 0\n"));
        QVERIFY2(read.route, qPrintable(read.error));
        s->calculate({"180", "0", "0", "280", "35000", "3000", "2000"});
        QVERIFY(s->state().setRoute(read.route).ok());
        const auto where = [this](float latitudeDeg, float altitudeFt) {
            Figures figures;
            figures.AltitudeFt = altitudeFt;
            figures.GroundSpeedKt = 450;
            figures.GpsNm = -1; // no GPS waypoint: the position places the aircraft
            tell(*m_fake, figures);
            m_fake->SetValue("sim/flightmodel/position/latitude", latitudeDeg);
            m_fake->SetValue("sim/flightmodel/position/longitude", 10);
        };
        // What the route's plan says for the aircraft there, to the tenth of a mile.
        const auto expected = [this](double latitudeDeg, double altitudeFt) {
            const RoutePlan& plan = *s->state().routePlan();
            AircraftOnRoute on;
            on.position = GeoPoint{latitudeDeg, 10};
            on.altitudeFt = altitudeFt;
            on.groundSpeedKt = 450;
            return progressText(plan, followRoute(plan, on, std::nullopt), QLatin1Char('.'));
        };
        where(53.0f, 35000);
        connectToTheFake();
        pressKeyInCalculator(Qt::Key_F9);
        QVERIFY(Session::waitActive(planner()));
        QVERIFY(s->state().routePlan() && s->state().routePlan()->planned());
        const QString before = expected(53.0, 35000);
        QVERIFY2(before.startsWith(QStringLiteral("Top of descent in ")), qPrintable(before));
        QTRY_COMPARE(headline(), before);

        // Still at the cruise 12 nm before BRAVO: too high to make its ceiling.
        where(51.7f, 35000);
        const QString high = expected(51.7, 35000);
        QVERIFY2(high.contains(QStringLiteral("; at or below FL240 at BRAVO in 12.0 nm: ")) &&
                     high.endsWith(QStringLiteral(" fpm needed, too high to make it")),
                 qPrintable(high));
        QTRY_COMPARE(headline(), high);
        QVERIFY(near(headlineColour(), readable(ProfileColour::Warning)));
        QCOMPARE(m_bells, 1); // the top of descent passed
    }

    void withoutAGpsWaypointTheStripSaysWhatToDo()
    {
        Figures figures;
        figures.GpsNm = -1; // X-Plane's and FlightGear's GPS without an active waypoint
        tell(*m_fake, figures);
        takeEntriesAndOpenThePlanner();
        QTRY_COMPARE(headline(),
                     QStringLiteral("No GPS waypoint: set a direct-to in the simulator's GPS, or "
                                    "type the distance to the fix below and take it from there"));
        QVERIFY(!near(aircraftColour(30, 20000), ProfileColour::Aircraft)); // not drawn
    }

    // A simulator that tells no time of its own: the typed distance is counted on the link's clock.
    void aTypedDistanceIsCountedDownAtTheGroundSpeed()
    {
        takeEntriesAndOpenThePlanner();
        countFromTheTypedDistance(QStringLiteral("30"));
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 4.6 nm (1:48)"));
        m_clock.Advance(60'000); // a minute at 152.5 kt: 2.54 nm nearer
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 2.0 nm (0:48)"));
    }

    // The typed distance is counted on the simulator's clock: not by the wall clock, not while
    // the simulator is paused (though its clock runs on), and not backwards when its clock
    // starts again from zero.
    void aTypedDistanceIsCountedOnTheSimulatorsClockAndStandsStillWhilePaused()
    {
        m_fake->SetValue(SimulatorClock, 100);
        takeEntriesAndOpenThePlanner();
        countFromTheTypedDistance(QStringLiteral("30"));
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 4.6 nm (1:48)"));
        m_clock.Advance(60'000);
        QTest::qWait(300);
        QCOMPARE(headline(), QStringLiteral("Top of descent in 4.6 nm (1:48)"));

        m_fake->SetValue(SimulatorClock, 160); // a minute at 152.5 kt: 2.54 nm nearer
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 2.0 nm (0:48)"));

        m_fake->SetValue(Paused, 1);
        QTRY_COMPARE(headline(),
                     QStringLiteral("Simulator paused: Top of descent in 2.0 nm (0:48)"));
        QVERIFY(linkStatus().endsWith(QStringLiteral(": receiving, the simulator is paused")));
        m_fake->SetValue(SimulatorClock, 220);
        QTest::qWait(300);
        QCOMPARE(headline(), QStringLiteral("Simulator paused: Top of descent in 2.0 nm (0:48)"));

        m_fake->SetValue(Paused, 0); // on again: half a minute more, 1.27 nm
        m_fake->SetValue(SimulatorClock, 250);
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 0.8 nm (0:18)"));
        m_fake->SetValue(SimulatorClock, 0); // the flight reset: its clock starts again
        QTest::qWait(300);
        QCOMPARE(headline(), QStringLiteral("Top of descent in 0.8 nm (0:18)"));
        QCOMPARE(m_bells, 0);
    }

    // With Pause at Top of Descent chosen, reaching the top of descent pauses the simulator
    // once, with its documented command, and the strip says so.
    void pauseAtTopOfDescentPausesXPlaneOnce()
    {
        QVERIFY(press(command("Pause at Top of Descent")));
        QVERIFY(command("Pause at Top of Descent")->isChecked());
        QCOMPARE(s->bytes(QStringLiteral("PauseAtTopOfDescent.txt")), QByteArray("1"));
        takeEntriesAndOpenThePlanner();
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 4.6 nm (1:48)"));
        QCOMPARE(m_fake->Commands(), std::vector<QByteArray>());

        Figures figures;
        figures.GpsNm = 25;
        tell(*m_fake, figures);
        QTRY_COMPARE(m_fake->Commands(), std::vector<QByteArray>{"sim/operation/pause_on"});
        QTRY_COMPARE(headline(), QStringLiteral("Simulator paused at the top of descent: 164 ft "
                                                "above the path: 1020 fpm, 10000 ft at the fix"));
        QCOMPARE(m_bells, 1);

        m_fake->SetValue(Paused, 0); // the pilot goes on
        QTRY_COMPARE(headline(),
                     QStringLiteral("164 ft above the path: 1020 fpm, 10000 ft at the fix"));
        figures.GpsNm = 24;
        tell(*m_fake, figures);
        QTRY_VERIFY(headline().startsWith(QStringLiteral("On the path")) ||
                    headline().contains(QStringLiteral("above the path")));
        QTest::qWait(300);
        QCOMPARE(m_fake->Commands().size(), 1u);
    }

    // Typing "30" goes through "3", past the top of descent: only the aircraft flying past it
    // rings the bell and pauses the simulator.
    void aDistanceTypedDigitByDigitNeitherRingsNorPauses()
    {
        QVERIFY(press(command("Pause at Top of Descent")));
        takeEntriesAndOpenThePlanner();
        countFromTheTypedDistance(QStringLiteral("30"));
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 4.6 nm (1:48)"));
        QTest::qWait(300);
        QCOMPARE(m_bells, 0);
        QCOMPARE(m_fake->Commands(), std::vector<QByteArray>());
    }

    // The route loaded in FlightGear's route manager, read once over the property server
    // through the module as built, is the same route as typed.
    void theRouteInFlightGearsRouteManagerIsTheRouteTyped()
    {
        loadTheModuleFrom(QStringLiteral(LINK_MODULE_FOLDER));
        FakeFlightPlan plan{{}, "BIKF", "01", 171, 12000};
        plan.legs = {{"ALDAN", 64.5, -20.0, std::nullopt, std::nullopt, false, false},
                     {"EL", 64.2, -21.5, 8000, 250, false, false},
                     {"KF", 64.05, -22.4, 3000, std::nullopt, false, false},
                     {"BIKF-01", 63.97, -22.62, 171, std::nullopt, false, false},
                     {"MAP", 64.1, -22.7, 3000, std::nullopt, false, true}};
        m_flightGear->LoadFlightPlan(plan);
        connectToFlightGear();
        std::vector<Outcome<Route>> read;
        QObject::connect(&s->state(), &AppState::simulatorRouteRead,
                         [&](const Outcome<Route>& route) { read.push_back(route); });
        s->state().requestSimulatorRoute();
        s->state().requestSimulatorRoute(); // while the first is under way: answered with it
        QTRY_COMPARE(read.size(), size_t(1));
        QVERIFY2(read.front().ok(),
                 read.front().ok() ? "" : qPrintable(read.front().fault().reason));
        const RouteRead typed =
            readRouteText(QStringLiteral("cruise 12000\n"
                                         "waypoint ALDAN 64.5 -20\n"
                                         "waypoint EL 64.2 -21.5 at 8000 speed 250\n"
                                         "waypoint KF 64.05 -22.4 at 3000\n"
                                         "runway 01 63.97 -22.62 elevation 171\n"));
        QVERIFY(typed.route);
        QVERIFY(*read.front() == *typed.route);
        // Asked once: the number first, then each waypoint's properties.
        QCOMPARE(m_flightGear->Lines().count("get /autopilot/route-manager/route/num"), 1);
        QCOMPARE(m_flightGear->Lines().count("get /autopilot/route-manager/route/wp[4]/id"), 1);

        // Nothing loaded: said, and asked again on the next request only.
        m_flightGear->LoadFlightPlan({});
        s->state().requestSimulatorRoute();
        QTRY_COMPARE(read.size(), size_t(2));
        QCOMPARE(read.back().fault().kind, FailureKind::BadAnswer);
        QCOMPARE(read.back().fault().reason,
                 QStringLiteral("no route is loaded in FlightGear's route manager"));
        QCOMPARE(m_flightGear->Lines().count("get /autopilot/route-manager/route/num"), 2);
    }

    // What a real FlightGear 2020.3 answered for an arrival loaded from a flight plan's file:
    // the runway twice, the cruise altitude set afterwards; read as the route typed.
    void theRouteAsARealFlightGearAnsweredIt()
    {
        m_flightGear->Replay(ReadTranscript(QStringLiteral(FLIGHTGEAR_TRANSCRIPT)));
        m_flightGear->Replay(ReadTranscript(QStringLiteral(FLIGHTGEAR_ROUTE_TRANSCRIPT)));
        connectToFlightGear();
        std::vector<Outcome<Route>> read;
        QObject::connect(&s->state(), &AppState::simulatorRouteRead,
                         [&](const Outcome<Route>& route) { read.push_back(route); });
        s->state().requestSimulatorRoute();
        QTRY_COMPARE(read.size(), size_t(1));
        QVERIFY2(read.front().ok(),
                 read.front().ok() ? "" : qPrintable(read.front().fault().reason));
        const RouteRead typed =
            readRouteText(QStringLiteral("cruise 9000\n"
                                         "waypoint SUDUR 63.5 -22.5\n"
                                         "waypoint ALFA 63.7 -22.58 at 6000 speed 210\n"
                                         "waypoint FAF01 63.87 -22.61 at 2000\n"
                                         "runway 01 63.96448319 -22.60544552 elevation 170\n"));
        QVERIFY(typed.route);
        QVERIFY(*read.front() == *typed.route);
    }

    // Against a running FlightGear, for tests/desktop/flightgear.sh: the route loaded in its
    // route manager is read as the route typed in the file the script names.
    void theRouteOfARunningFlightGear()
    {
        const QByteArray port = qgetenv("VARELO_FLIGHTGEAR_PORT");
        if (port.isEmpty())
            QSKIP("for tests/desktop/flightgear.sh, against a running FlightGear");
        QFile typedFile(QString::fromLocal8Bit(qgetenv("VARELO_FLIGHTGEAR_ROUTE")));
        QVERIFY(typedFile.open(QIODevice::ReadOnly));
        const RouteRead typed = readRouteText(QString::fromUtf8(typedFile.readAll()));
        QVERIFY2(typed.route, qPrintable(typed.error));
        m_flightGearPort = quint16(port.toUInt());
        connectTo("Connect to FlightGear...");
        std::vector<Outcome<Route>> read;
        QObject::connect(&s->state(), &AppState::simulatorRouteRead,
                         [&](const Outcome<Route>& route) { read.push_back(route); });
        QElapsedTimer timer;
        timer.start();
        s->state().requestSimulatorRoute();
        constexpr int ReadWithinMs = 60'000;
        QTRY_COMPARE_WITH_TIMEOUT(read.size(), size_t(1), ReadWithinMs);
        qInfo("the route was read in %lld ms", timer.elapsed());
        QVERIFY2(read.front().ok(),
                 read.front().ok() ? "" : qPrintable(read.front().fault().reason));
        if (!(*read.front() == *typed.route))
            qInfo("read: %s", qPrintable(routeText(*read.front())));
        QVERIFY(*read.front() == *typed.route);
    }

    void aRouteIsNotAskedOfXPlaneOrOfNoSimulator()
    {
        std::vector<Outcome<Route>> read;
        QObject::connect(&s->state(), &AppState::simulatorRouteRead,
                         [&](const Outcome<Route>& route) { read.push_back(route); });
        s->state().requestSimulatorRoute();
        QVERIFY(read.empty()); // told after the request returns
        QTRY_COMPARE(read.size(), size_t(1));
        QCOMPARE(read.back().fault().kind, FailureKind::NotLinked);
        QCOMPARE(read.back().fault().reason, QStringLiteral("no simulator is linked"));

        connectToTheFake();
        const size_t requests = m_fake->Requests().size();
        s->state().requestSimulatorRoute();
        QTRY_COMPARE(read.size(), size_t(2));
        QCOMPARE(read.back().fault().kind, FailureKind::NotOffered);
        QCOMPARE(read.back().fault().reason,
                 QStringLiteral("X-Plane 127.0.0.1:%1 gives no flight plan over its link: open "
                                "its flight plan file (.fms) instead")
                     .arg(m_fake->Port()));
        QCOMPARE(m_fake->Requests().size(), requests); // nothing more was sent
    }

    void pauseAtTopOfDescentPausesFlightGear()
    {
        QVERIFY(press(command("Pause at Top of Descent")));
        tell(*m_flightGear, Figures());
        takeEntriesAndOpenThePlanner(&TestSimulator::connectToFlightGear);
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 4.6 nm (1:48)"));
        m_flightGear->SetValue("/instrumentation/gps/wp/wp[1]/distance-nm", "25");
        QTRY_COMPARE(m_flightGear->Lines().count("run pause force-pause=true"), 1);
        QTRY_VERIFY2(headline().startsWith(
                         QStringLiteral("Simulator paused at the top of descent: 164 ft above")),
                     qPrintable(headline()));
        QTest::qWait(500);
        QCOMPARE(m_flightGear->Lines().count("run pause force-pause=true"), 1);
    }

    void pauseAtTopOfDescentIsKeptInItsFile()
    {
        QVERIFY(press(command("Pause at Top of Descent")));
        s->restart();
        QVERIFY(command("Pause at Top of Descent")->isChecked());
        QVERIFY(press(command("Pause at Top of Descent")));
        QCOMPARE(s->bytes(QStringLiteral("PauseAtTopOfDescent.txt")), QByteArray("0"));
        s->restart();
        QVERIFY(!command("Pause at Top of Descent")->isChecked());
    }

    // A simulator that does not answer is told with what to check, in words that name its port,
    // the seconds counting up; a FlightGear that refuses the connection with the flag that
    // opens its property server.
    void aSimulatorThatDoesNotAnswerIsToldWithWhatToCheck_data()
    {
        QTest::addColumn<QString>("connect");
        QTest::addColumn<QString>("told"); // %1: the port
        QTest::newRow("X-Plane")
            << "Connect to X-Plane..."
            << "Is X-Plane running, and is %1 the port it receives on (X-Plane's Settings > "
               "Network, \"Port we receive on\")? With X-Plane on another computer, its firewall "
               "must let in UDP port %1, and this computer's must let in X-Plane's replies, which "
               "come from another of its ports (49001 unless changed).";
        QTest::newRow("FlightGear")
            << "Connect to FlightGear..."
            << "Is FlightGear running with its property server? Start it with "
               "--telnet=socket,bi,20,localhost,%1,tcp";
    }

    void aSimulatorThatDoesNotAnswerIsToldWithWhatToCheck()
    {
        QFETCH(QString, connect);
        QFETCH(QString, told);
        m_fake->Stop();
        m_flightGearPort = m_fake->Port(); // nothing listens there any longer
        QVERIFY(press(reach::menuCommand(calculator(), QStringLiteral("Simulator"), connect)));
        QVERIFY(linkLine()->isVisible());
        QVERIFY2(waitUntilQuiet(), qPrintable(linkStatus()));
        const int quiet = quietSeconds(linkStatus());
        QVERIFY2(linkStatus().endsWith(told.arg(m_fake->Port())), qPrintable(linkStatus()));
        m_clock.Advance(12'000);
        QTRY_COMPARE(quietSeconds(linkStatus()), quiet + 12);
        QVERIFY(!command("Take Entries")->isEnabled());
        // Readable on the calculator's face, not greyed out as a disabled command.
        const QColor text = linkLine()->palette().color(QPalette::WindowText);
        const QColor face = linkLine()->palette().color(linkLine()->backgroundRole());
        QVERIFY(ContrastRatio({quint8(text.red()), quint8(text.green()), quint8(text.blue())},
                              {quint8(face.red()), quint8(face.green()), quint8(face.blue())}) >=
                ReadableContrast);
    }

    void disconnectEndsTheSubscriptionsAndEmptiesTheKeptLine()
    {
        connectToTheFake();
        QVERIFY(press(command("Disconnect")));
        QCOMPARE(linkStatus(), QStringLiteral("No simulator linked"));
        QCOMPARE(s->bytes(QStringLiteral("SimulatorLink.txt")), QByteArray());
        QTRY_COMPARE(m_fake->ActiveSubscriptions(), 0);
        QVERIFY(!command("Take Entries")->isEnabled());
    }

    void cancellingTheAddressChangesNothing()
    {
        m_dialogCancels = true;
        QVERIFY(press(command("Connect to FlightGear...")));
        QCOMPARE(linkStatus(), QStringLiteral("No simulator linked"));
        QCOMPARE(s->bytes(QStringLiteral("SimulatorLink.txt")), testing_support::MissingFile);
    }

    // The dialog says in one line what to type, is wide enough for its title, refuses an
    // address that names no machine with the reason, and Escape cancels it.
    void theAddressDialogOffersTheSimulatorsPortAndEscapeCancels()
    {
        SimulatorAddressDialog::SetSink({}); // the real dialog, this once
        QString host;
        int port = 0;
        QString told, problem;
        bool okForAnyMachine = false, okForTheSimulator = false, wideEnough = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            answer.stop();
            auto* hostField = reach::named<QLineEdit>(dialog, QStringLiteral("Host"));
            host = hostField->text();
            port = dialog->findChild<QSpinBox*>()->value();
            QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            told = dialog->findChildren<QLabel*>().constFirst()->text();
            wideEnough = dialog->width() > dialog->fontMetrics().horizontalAdvance(
                                               dialog->windowTitle() + QStringLiteral("MMMMMMMM"));
            hostField->setText(QStringLiteral("0.0.0.0"));
            auto* why = reach::described<QLabel>(dialog, QStringLiteral("Host problem"));
            problem = why->isVisible() ? why->text() : QString();
            okForAnyMachine = ok->isEnabled();
            hostField->setText(QStringLiteral("simulator.example"));
            okForTheSimulator = ok->isEnabled() && !why->isVisible();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        answer.start(20);
        const bool pressed = press(command("Connect to FlightGear..."));
        answerTheAddressDialog();
        QVERIFY(pressed);
        QCOMPARE(host, QStringLiteral("127.0.0.1"));
        QCOMPARE(port, 5401);
        QCOMPARE(told, QStringLiteral("Type the address of FlightGear's computer (127.0.0.1: this "
                                      "one) and its --telnet port"));
        QVERIFY(wideEnough);
        QCOMPARE(problem, SocketLinkFactory().HostProblem(QStringLiteral("0.0.0.0")));
        QVERIFY(!problem.isEmpty());
        QVERIFY(!okForAnyMachine);
        QVERIFY(okForTheSimulator);
        QCOMPARE(linkStatus(), QStringLiteral("No simulator linked"));
        QCOMPARE(s->bytes(QStringLiteral("SimulatorLink.txt")), testing_support::MissingFile);
    }

    void aKeptLinkIsMadeAgainAtStart()
    {
        s->stop();
        s->write(QStringLiteral("SimulatorLink.txt"), keptLine());
        s->start();
        QTRY_VERIFY(m_fake->ActiveSubscriptions() > 0);
        QTRY_VERIFY(command("Take Entries")->isEnabled());
        QVERIFY(linkStatus().startsWith(QStringLiteral("X-Plane 127.0.0.1:")));
    }

    // A kept line that cannot be used links nothing, and the calculator's line says why, where
    // the link's state is read.
    void aKeptLineThatCannotBeUsedIsToldInTheLinksLine_data()
    {
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<QString>("reason");
        QTest::newRow("longer than a line")
            << "X-Plane 127.0.0.1 49000 " + QByteArray(300, 'x') + "\r\n"
            << "the line is longer than 300 characters";
        QTest::newRow("not text") << QByteArray("X-Plane \x01\x02 49000\r\n")
                                  << "the line holds characters that are not text";
        QTest::newRow("every interface") << QByteArray("FlightGear 0.0.0.0 5401\r\n")
                                         << "0.0.0.0 is where a server listens on every interface";
    }

    void aKeptLineThatCannotBeUsedIsToldInTheLinksLine()
    {
        QFETCH(QByteArray, kept);
        QFETCH(QString, reason);
        s->stop();
        s->write(QStringLiteral("SimulatorLink.txt"), kept);
        s->start();
        QVERIFY(linkLine()->isVisible());
        QVERIFY2(
            linkStatus().startsWith(
                QStringLiteral("No simulator linked: SimulatorLink.txt cannot be used (") + reason),
            qPrintable(linkStatus()));
        QVERIFY(!command("Disconnect")->isEnabled());
        s->stop();
        QCOMPARE(s->bytes(QStringLiteral("SimulatorLink.txt")), kept);
    }

    void theModuleAsBuiltLinksToTheSimulator()
    {
        loadTheModuleFrom(QStringLiteral(LINK_MODULE_FOLDER));
        takeEntriesAndOpenThePlanner();
        QCOMPARE(s->field(EntryFieldNames[0])->text(), QStringLiteral("300"));
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 4.6 nm (1:48)"));
        QVERIFY(press(command("Disconnect")));
        QTRY_COMPARE(m_fake->ActiveSubscriptions(), 0);
    }

    void aModuleThatCannotBeLoadedIsToldAndNothingIsLinked_data()
    {
        QTest::addColumn<QString>("folder"); // empty: a folder of the test's own
        QTest::addColumn<QByteArray>("moduleBytes");
        QTest::addColumn<QString>("reason"); // as shown; %1: the module's path
        QTest::newRow("missing") << QString() << QByteArray() << "simulator-link.so is missing.";
        QTest::newRow("not a module")
            << QString()
            << QByteArray("\x7f"
                          "ELF but no more")
            << "Failed to extract plugin meta data from '%1': '%1' is not a valid ELF object "
               "(file too small)";
        QTest::newRow("another version")
            << QStringLiteral(OTHER_VERSION_MODULE_FOLDER) << QByteArray()
            << "%1 belongs to another version of Varelo.";
    }

    void aModuleThatCannotBeLoadedIsToldAndNothingIsLinked()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, moduleBytes);
        QFETCH(QString, reason);
        QTemporaryDir own;
        if (folder.isEmpty())
            folder = own.path();
        const QString module = QDir(folder).filePath(QStringLiteral("simulator-link.so"));
        if (!moduleBytes.isEmpty()) {
            QFile file(module);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(moduleBytes) > 0);
        }
        loadTheModuleFrom(folder);
        m_fake->Stop();
        const QString told = QStringLiteral("The simulator link could not be made: ") +
                             reason.replace(QStringLiteral("%1"), module);

        QVERIFY(press(command("Connect to X-Plane...")));
        QCOMPARE(s->errors, QStringList{told});
        // The real dialog is not even shown: the address could not be used.
        SimulatorAddressDialog::SetSink({});
        int dialogs = 0;
        QTimer escape;
        QObject::connect(&escape, &QTimer::timeout, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                ++dialogs;
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
        escape.start(20);
        const bool pressed = press(command("Connect to FlightGear..."));
        answerTheAddressDialog();
        QVERIFY(pressed);
        QCOMPARE(dialogs, 0);
        QCOMPARE(s->errors, QStringList({told, told}));

        QCOMPARE(linkStatus(), QStringLiteral("No simulator linked"));
        QVERIFY(!command("Disconnect")->isEnabled());
        QCOMPARE(openSockets(), 0);
        QCOMPARE(s->bytes(QStringLiteral("SimulatorLink.txt")), testing_support::MissingFile);
    }

    void aKeptLinkWithoutTheModuleStartsUnlinkedAndSaysSo()
    {
        QTemporaryDir empty;
        loadTheModuleFrom(empty.path());
        s->stop();
        s->write(QStringLiteral("SimulatorLink.txt"), keptLine());
        s->start();
        QCOMPARE(linkStatus(),
                 QStringLiteral("The simulator link could not be made: simulator-link.so is "
                                "missing"));
        QCOMPARE(s->errors, QStringList());
        QVERIFY(linkLine()->isVisible());
        QVERIFY(!command("Take Entries")->isEnabled());
        QCOMPARE(m_fake->ActiveSubscriptions(), 0);
        s->stop();
        QCOMPARE(s->bytes(QStringLiteral("SimulatorLink.txt")), keptLine());
    }
};

QTEST_MAIN(TestSimulator)
#include "tst_simulator.moc"
