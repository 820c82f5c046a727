#include "DescentPlannerWindow.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "FakeXPlane.h"
#include "LinkModule.h"
#include "Look.h"
#include "ManualClock.h"
#include "ProfileDrawing.h"
#include "SimulatorLink.h"
#include "SocketLinkFactory.h"
#include "WindowTest.h"

#include <QAbstractSocket>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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

constexpr float MetresPerSecondPerKnot = 0.514444f;

void tell(FakeXPlane& fake, const Figures& f)
{
    fake.SetValue("sim/cockpit2/gauges/indicators/altitude_ft_pilot", f.AltitudeFt);
    fake.SetValue("sim/flightmodel/position/indicated_airspeed", f.AirSpeedKt);
    fake.SetValue("sim/flightmodel/position/true_airspeed", 160 * MetresPerSecondPerKnot);
    fake.SetValue("sim/flightmodel/position/groundspeed", f.GroundSpeedKt * MetresPerSecondPerKnot);
    fake.SetValue("sim/flightmodel/position/hpath", f.TrackDeg);
    fake.SetValue("sim/flightmodel/position/vh_ind_fpm", 0);
    fake.SetValue("sim/weather/aircraft/wind_now_direction_degt", f.WindFromDeg);
    fake.SetValue("sim/weather/aircraft/wind_now_speed_msc", f.WindKt * MetresPerSecondPerKnot);
    fake.SetValue("sim/cockpit2/radios/indicators/gps_dme_distance_nm", f.GpsNm);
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
    FakeXPlane m_fake;
    int m_bells = 0;
    bool m_dialogCancels = false;

    CalculatorWindow* calculator() { return s->calculator(); }
    DescentPlannerWindow* planner() { return s->windows().descentPlanner; }
    QAction* command(const char* caption)
    {
        return reach::menuCommand(calculator(), QStringLiteral("Simulator"),
                                  QLatin1String(caption));
    }
    QString linkStatus()
    {
        return reach::menu(calculator(), QStringLiteral("Simulator"))->actions()[0]->text();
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
    QByteArray keptLine() const
    {
        return "X-Plane 127.0.0.1 " + QByteArray::number(m_fake.Port()) + "\r\n";
    }

    // The colour the picture shows where the aircraft at this distance and altitude belongs.
    QColor aircraftColour(double distanceNm, double altitudeFt)
    {
        auto* picture = static_cast<ProfilePicture*>(
            reach::named<QWidget>(planner(), QStringLiteral("Descent profile picture")));
        const QSize size(700, 320);
        const QImage image = picture->Render(size, 1);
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
            return LinkSettings{simulator, QStringLiteral("127.0.0.1"), m_fake.Port()};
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

    void connectToTheFake()
    {
        QVERIFY(press(command("Connect to X-Plane...")));
        QVERIFY(QTest::qWaitFor([this] { return command("Take Entries")->isEnabled(); }));
    }

    void pressKeyInCalculator(Qt::Key key)
    {
        QVERIFY(Session::activate(calculator()));
        QTest::keyClick(QApplication::focusWidget(), key);
    }

    // The done-when case up to the planner: linked, F5 pressed, target and rate the user's.
    void takeEntriesAndOpenThePlanner()
    {
        s->field(QStringLiteral("Target Altitude"))->setText(QStringLiteral("10000"));
        s->field(QStringLiteral("Desired Descent Rate"))->setText(QStringLiteral("1000"));
        connectToTheFake();
        pressKeyInCalculator(Qt::Key_F5);
        pressKeyInCalculator(Qt::Key_F9);
        QVERIFY(Session::waitActive(planner()));
        // Speeds as the calculator's, so that the planner's top of descent is its 25.42 miles.
        QVERIFY(press(
            reach::named<QRadioButton>(planner(), QStringLiteral("as the calculator (constant)"))));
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
        tell(m_fake, Figures());
        QVERIFY(m_fake.Start());
        m_fake.SetRateHz(20);
    }

    void cleanup()
    {
        WindowTest::cleanup();
        m_fake.Stop();
        linkInProcess();
    }

    void withoutALinkNothingIsOpenedOrWritten()
    {
        m_fake.Stop();
        QCOMPARE(openSockets(), 0);
        QStringList captions;
        for (QAction* a : calculator()->menuBar()->actions())
            captions << a->text();
        QCOMPARE(captions.mid(3, 3), QStringList({"&Profile", "&Simulator", "&Clear All"}));
        QCOMPARE(linkStatus(), QStringLiteral("No simulator linked"));
        QVERIFY(!command("Take Entries")->isEnabled());
        QVERIFY(!command("Disconnect")->isEnabled());
        QCOMPARE(command("Take Entries")->shortcut(), QKeySequence(Qt::Key_F5));
        s->calculate(testing_support::WorkedExampleEntries);
        pressKeyInCalculator(Qt::Key_F9);
        QVERIFY(Session::waitActive(planner()));
        QVERIFY(!reach::described<QLabel>(planner(), QStringLiteral("Live descent"))->isVisible());
        s->stop();
        QCOMPARE(s->bytes(QStringLiteral("SimulatorLink.txt")), testing_support::MissingFile);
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
        QVERIFY(linkStatus().endsWith(QStringLiteral(": receiving")));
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
        tell(m_fake, figures);
        connectToTheFake();
        pressKeyInCalculator(Qt::Key_F5);
        QCOMPARE(
            QStringList({s->field(EntryFieldNames[0])->text(), s->field(EntryFieldNames[2])->text(),
                         s->field(EntryFieldNames[4])->text()}),
            entries);
    }

    void thePlannerFollowsTheDescentAndNoticesTheSimulatorGoingAndComingBack()
    {
        takeEntriesAndOpenThePlanner();
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 4.6 nm (1:48)"));
        QVERIFY(near(headlineColour(), readable(ProfileColour::Text)));
        QVERIFY(near(aircraftColour(30, 20000), ProfileColour::Aircraft));

        m_fake.Stop(); // the simulator quits
        // Datagrams it sent before it quit may still be on their way to the program (a slow,
        // sanitized build reads them late): the clock moves on until none has come for 3 s.
        const QString stale = QStringLiteral("Top of descent in 4.6 nm (1:48): no data for 3 s");
        QVERIFY2(QTest::qWaitFor([&] {
                     m_clock.Advance(LossAfterMs);
                     QCoreApplication::processEvents();
                     return headline() == stale;
                 }),
                 qPrintable(headline()));
        QVERIFY(near(headlineColour(), readable(ProfileColour::Stale)));
        QVERIFY(near(aircraftColour(30, 20000), ProfileColour::Stale));

        QVERIFY(m_fake.Start(m_fake.Port())); // and starts again, forgetting the subscriptions
        m_fake.SetRateHz(20);
        m_clock.Advance(ResubscribeEveryMs);
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 4.6 nm (1:48)"));
        QVERIFY(near(aircraftColour(30, 20000), ProfileColour::Aircraft));
        QCOMPARE(m_bells, 0);
    }

    void passingTheTopOfDescentRingsOnceAndChangesTheColour()
    {
        takeEntriesAndOpenThePlanner();
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 4.6 nm (1:48)"));
        Figures figures;
        figures.GpsNm = 25;
        tell(m_fake, figures);
        QTRY_COMPARE(headline(),
                     QStringLiteral("164 ft above the path: 1020 fpm, 10000 ft at the fix"));
        QVERIFY(near(headlineColour(), readable(ProfileColour::TopOfDescent)));
        figures.GpsNm = 24;
        figures.AltitudeFt = 19440;
        tell(m_fake, figures);
        QTRY_COMPARE(headline(), QStringLiteral("On the path: 1000 fpm"));
        QCOMPARE(m_bells, 1);
    }

    void aTypedDistanceIsCountedDownAtTheGroundSpeed()
    {
        takeEntriesAndOpenThePlanner();
        auto* from =
            reach::described<QComboBox>(planner(), QStringLiteral("Distance to the fix from"));
        from->setCurrentIndex(1);
        QTRY_COMPARE(headline(), QStringLiteral("Type the distance to the fix below"));
        auto* distance =
            reach::named<QLineEdit>(planner(), QStringLiteral("Distance to the fix now"));
        distance->setFocus();
        Session::type(QStringLiteral("30"));
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 4.6 nm (1:48)"));
        m_clock.Advance(60'000); // a minute at 152.5 kt: 2.54 nm nearer
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 2.0 nm (0:48)"));
    }

    void disconnectEndsTheSubscriptionsAndEmptiesTheKeptLine()
    {
        connectToTheFake();
        QVERIFY(press(command("Disconnect")));
        QCOMPARE(linkStatus(), QStringLiteral("No simulator linked"));
        QCOMPARE(s->bytes(QStringLiteral("SimulatorLink.txt")), QByteArray());
        QTRY_COMPARE(m_fake.ActiveSubscriptions(), 0);
        QVERIFY(!command("Take Entries")->isEnabled());
    }

    void cancellingTheAddressChangesNothing()
    {
        m_dialogCancels = true;
        QVERIFY(press(command("Connect to FlightGear...")));
        QCOMPARE(linkStatus(), QStringLiteral("No simulator linked"));
        QCOMPARE(s->bytes(QStringLiteral("SimulatorLink.txt")), testing_support::MissingFile);
    }

    void theAddressDialogOffersTheSimulatorsPortAndEscapeCancels()
    {
        SimulatorAddressDialog::SetSink({}); // the real dialog, this once
        QString host;
        int port = 0;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            answer.stop();
            host = reach::named<QLineEdit>(dialog, QStringLiteral("Host"))->text();
            port = dialog->findChild<QSpinBox*>()->value();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        answer.start(20);
        const bool pressed = press(command("Connect to FlightGear..."));
        answerTheAddressDialog();
        QVERIFY(pressed);
        QCOMPARE(host, QStringLiteral("127.0.0.1"));
        QCOMPARE(port, 5401);
        QCOMPARE(linkStatus(), QStringLiteral("No simulator linked"));
        QCOMPARE(s->bytes(QStringLiteral("SimulatorLink.txt")), testing_support::MissingFile);
    }

    void aKeptLinkIsMadeAgainAtStart()
    {
        s->stop();
        s->write(QStringLiteral("SimulatorLink.txt"), keptLine());
        s->start();
        QTRY_VERIFY(m_fake.ActiveSubscriptions() > 0);
        QTRY_VERIFY(command("Take Entries")->isEnabled());
        QVERIFY(linkStatus().startsWith(QStringLiteral("X-Plane 127.0.0.1:")));
    }

    void theModuleAsBuiltLinksToTheSimulator()
    {
        loadTheModuleFrom(QStringLiteral(LINK_MODULE_FOLDER));
        takeEntriesAndOpenThePlanner();
        QCOMPARE(s->field(EntryFieldNames[0])->text(), QStringLiteral("300"));
        QTRY_COMPARE(headline(), QStringLiteral("Top of descent in 4.6 nm (1:48)"));
        QVERIFY(press(command("Disconnect")));
        QTRY_COMPARE(m_fake.ActiveSubscriptions(), 0);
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
        m_fake.Stop();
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
        QVERIFY(!command("Take Entries")->isEnabled());
        QCOMPARE(m_fake.ActiveSubscriptions(), 0);
        s->stop();
        QCOMPARE(s->bytes(QStringLiteral("SimulatorLink.txt")), keptLine());
    }
};

QTEST_MAIN(TestSimulator)
#include "tst_simulator.moc"
