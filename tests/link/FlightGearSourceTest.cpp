#include "FlightGearSource.h"
#include "FakeFlightGear.h"
#include "HostLookup.h"
#include "LoopbackTest.h"
#include "ManualClock.h"
#include "Transcript.h"

#include <gtest/gtest.h>
#include <latch>

using namespace varelo;

namespace {

class FlightGearLoopback : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.Start());
        fake.SetValue("/instrumentation/altimeter/indicated-altitude-ft", "20000.25");
        fake.SetValue("/position/altitude-ft", "20116.5");
        fake.SetValue("/instrumentation/airspeed-indicator/indicated-speed-kt", "110");
        fake.SetValue("/velocities/groundspeed-kt", "152.5");
        fake.SetValue("/velocities/vertical-speed-fps", "-16.5");
        fake.SetValue("/orientation/track-deg", "300");
        fake.SetValue("/environment/wind-from-heading-deg", "25");
        fake.SetValue("/environment/wind-speed-kt", "10");
        fake.SetValue("/instrumentation/gps/wp/wp[1]/distance-nm", "-1"); // no active waypoint
        fake.SetValue("/sim/time/elapsed-sec", "61.5");
        fake.SetValue("/sim/freeze/clock", "false", "bool");
        fake.SetValue("/sim/freeze/master", "false", "bool");
        source = std::make_unique<FlightGearSource>(
            LinkSettings{Simulator::FlightGear, QStringLiteral("127.0.0.1"), fake.Port()}, clock,
            SourceEvents{[this](const AircraftState&) { ++states; },
                         {},
                         [this](const PropertyAnswers& read) { readings.push_back(read); }});
    }

    QString Status(const QString& words) const
    {
        return QStringLiteral("FlightGear 127.0.0.1:%1: ").arg(fake.Port()) + words;
    }

    bool Receives()
    {
        return Eventually([this] { return source->Phase() == LinkPhase::Receiving; });
    }

    FakeFlightGear fake;
    ManualClock clock;
    int states = 0;
    std::vector<PropertyAnswers> readings;
    std::unique_ptr<FlightGearSource> source;
};

TEST_F(FlightGearLoopback, PollsInPromptedModeAndConverts)
{
    source->Connect();
    EXPECT_EQ(source->StatusText(), Status(QStringLiteral("waiting for data")));
    ASSERT_TRUE(Receives());
    ASSERT_TRUE(Eventually([&] { return states >= 1; }));
    const qsizetype asked = qsizetype(FlightGearProperties().size());
    ASSERT_GE(fake.Lines().size(), asked);
    for (qsizetype i = 0; i < asked; ++i) // no `data`: every answer names its property
        EXPECT_EQ(fake.Lines()[i], QByteArray("get ") + FlightGearProperties()[size_t(i)].path);

    const AircraftState& state = source->State();
    EXPECT_DOUBLE_EQ(state.altitudeFt->value, 20000.25); // the altimeter's
    EXPECT_EQ(state.altitudeSource, AltitudeSource::Altimeter);
    EXPECT_EQ(state.altitudeFt->arrivedMs, clock.NowMs());
    EXPECT_DOUBLE_EQ(state.indicatedAirspeedKt->value, 110);
    EXPECT_DOUBLE_EQ(state.groundSpeedKt->value, 152.5);
    EXPECT_DOUBLE_EQ(state.verticalSpeedFpm->value, -990);
    EXPECT_DOUBLE_EQ(state.trackDegTrue->value, 300);
    EXPECT_DOUBLE_EQ(state.windFromDegTrue->value, 25);
    EXPECT_DOUBLE_EQ(state.windSpeedKt->value, 10);
    EXPECT_DOUBLE_EQ(state.simulatorTimeSec->value, 61.5);
    EXPECT_EQ(state.paused, false);
    EXPECT_FALSE(state.trueAirspeedKt);
    EXPECT_FALSE(state.gpsDistanceNm);
    EXPECT_EQ(source->StatusText(), Status(QStringLiteral("receiving")));
}

TEST_F(FlightGearLoopback, AStalledPeerIsLostThenReconnected)
{
    source->Connect();
    ASSERT_TRUE(Receives());
    fake.SetAnswering(false);
    const qsizetype unanswered = fake.Lines().size() + qsizetype(FlightGearProperties().size());
    ASSERT_TRUE(Eventually([&] { return fake.Lines().size() >= unanswered; }));
    QTest::qWait(3 * 1000 / FlightGearSource::PollsPerSecond);
    EXPECT_EQ(fake.Lines().size(), unanswered); // no round behind an unanswered one

    clock.Advance(LossAfterMs);
    ASSERT_TRUE(Eventually([&] { return source->Phase() == LinkPhase::Lost; }));
    EXPECT_EQ(source->StatusText(), Status(QStringLiteral("no data for 3 s")));
    fake.SetAnswering(true);
    clock.Advance(ResubscribeEveryMs - LossAfterMs);
    ASSERT_TRUE(Eventually([&] { return fake.Connections() == 2; }));
    ASSERT_TRUE(Receives());
}

// Stray lines and answers for the wrong property, between and inside rounds, never reach the
// state: the rounds they fall into are dropped, and the figures stay the simulator's.
TEST_F(FlightGearLoopback, LinesThatAnswerNothingAskedNeverReachTheState)
{
    source->Connect();
    ASSERT_TRUE(Receives());
    const QByteArray wild[] = {
        "/orientation/track-deg = '335' (double)\r\n/> ",
        "/instrumentation/altimeter/indicated-altitude-ft = '100000' (double)\r\n",
        "20000\r\n",
        "/> /environment/wind-speed-kt = '270' (double)\r\n",
    };
    for (int i = 0; i < 40; ++i) {
        fake.SendRaw(wild[i % 4]);
        QTest::qWait(10);
        const AircraftState& state = source->State();
        ASSERT_DOUBLE_EQ(state.trackDegTrue->value, 300);
        ASSERT_DOUBLE_EQ(state.altitudeFt->value, 20000.25);
        ASSERT_DOUBLE_EQ(state.windSpeedKt->value, 10);
    }
    fake.SetValue("/orientation/track-deg", "301"); // and rounds count again
    ASSERT_TRUE(Eventually([&] { return source->State().trackDegTrue->value == 301; }));
}

// A peer that sends no line end within the bound is no property server: it is dropped at once
// and tried again later and later, while the source reads nothing more from it.
TEST_F(FlightGearLoopback, APeerWithoutLineEndsIsDroppedAndRetriedLater)
{
    source->Connect();
    ASSERT_TRUE(Receives());
    fake.SendRaw(QByteArray(64 * 1024, 'x'));
    ASSERT_TRUE(Eventually([&] { return source->Phase() == LinkPhase::Failed; }));
    EXPECT_EQ(source->StatusText(),
              Status(QStringLiteral("the peer sent more than 1024 bytes without a line end")));
    ASSERT_TRUE(Eventually([&] { return fake.Connections() == 1 && fake.Lines().size() > 0; }));

    clock.Advance(ResubscribeEveryMs); // a failure that is no misbehaviour is retried now
    QTest::qWait(300);
    EXPECT_EQ(fake.Connections(), 1);
    clock.Advance(ResubscribeEveryMs); // twice as long
    ASSERT_TRUE(Eventually([&] { return fake.Connections() == 2; }));
    ASSERT_TRUE(Receives());
}

TEST_F(FlightGearLoopback, ALostServerIsReportedAndFoundAgain)
{
    source->Connect();
    ASSERT_TRUE(Receives());
    const quint16 port = fake.Port();
    fake.Stop();
    ASSERT_TRUE(Eventually([&] { return source->Phase() == LinkPhase::Failed; }));
    EXPECT_EQ(source->StatusText(),
              Status(QStringLiteral("The remote host closed the connection")));

    ASSERT_TRUE(fake.Start(port));
    clock.Advance(ResubscribeEveryMs);
    ASSERT_TRUE(Receives());
}

TEST_F(FlightGearLoopback, PausesTheSimulatorOnce)
{
    EXPECT_EQ(source->requestPause(), PauseOutcome::NotNow);
    source->Connect();
    ASSERT_TRUE(Receives());
    EXPECT_EQ(source->requestPause(), PauseOutcome::Sent);
    ASSERT_TRUE(Eventually([&] { return source->State().paused == true; }));
    EXPECT_EQ(fake.Lines().count("run pause force-pause=true"), 1);
    EXPECT_EQ(fake.Value("/sim/freeze/clock"), "true");
    EXPECT_EQ(source->requestPause(), PauseOutcome::AlreadyPaused);
}

TEST_F(FlightGearLoopback, DisconnectSaysGoodbye)
{
    source->Connect();
    ASSERT_TRUE(Receives());
    source->Disconnect();
    ASSERT_TRUE(Eventually([&] { return fake.Lines().contains("quit"); }));
    EXPECT_EQ(source->StatusText(), Status(QStringLiteral("not linked")));
}

// The real FlightGear's recorded answers, byte for byte: the source reads them as it read the
// simulator, running and then paused.
TEST(FlightGearSource, FollowsWhatARealFlightGearAnswered)
{
    FakeFlightGear fake;
    fake.Replay(ReadTranscript(QStringLiteral(FLIGHTGEAR_TRANSCRIPT)));
    ASSERT_TRUE(fake.Start());
    ManualClock clock;
    std::vector<AircraftState> states;
    FlightGearSource source({Simulator::FlightGear, QStringLiteral("127.0.0.1"), fake.Port()},
                            clock,
                            {[&](const AircraftState& state) { states.push_back(state); }, {}, {}});
    source.Connect();
    ASSERT_TRUE(Eventually([&] { return source.State().paused == true; }));
    ASSERT_FALSE(states.empty());
    EXPECT_DOUBLE_EQ(states.front().altitudeFt->value, 6380.51288);
    EXPECT_EQ(states.front().paused, false);
    EXPECT_DOUBLE_EQ(source.State().altitudeFt->value, 6341.648678);
}

TEST(FlightGearSource, ANoServerIsRefused)
{
    quint16 port = 0;
    {
        FakeFlightGear gone;
        ASSERT_TRUE(gone.Start());
        port = gone.Port();
    }
    ManualClock clock;
    FlightGearSource source({Simulator::FlightGear, QStringLiteral("127.0.0.1"), port}, clock, {});
    source.Connect();
    ASSERT_TRUE(Eventually([&] { return source.Phase() == LinkPhase::Failed; }));
    EXPECT_EQ(source.StatusText(),
              QStringLiteral("FlightGear 127.0.0.1:%1: Connection refused").arg(port));
}

TEST(FlightGearSource, EndingNeverWaitsForANameLookup)
{
    auto answer = std::make_shared<std::latch>(1);
    SetHostResolver([answer](const QString&) -> ResolvedHost {
        answer->wait();
        return {{QHostAddress(QHostAddress::LocalHost)}, {}};
    });
    ManualClock clock;
    {
        FlightGearSource source({Simulator::FlightGear, QStringLiteral("slow.test"), 5401}, clock,
                                {});
        source.Connect();
        QTest::qWait(20);
    }
    answer->count_down();
    QTest::qWait(20);
    SetHostResolver({});
}

} // namespace

// A flight plan of FlightGear's route manager, read as the route is: its properties asked once,
// a few after each round, answered as FlightGear's route_mgr.cxx writes them.
TEST_F(FlightGearLoopback, ReadsTheRouteManagersPropertiesOnceBesideTheFigures)
{
    FakeFlightPlan plan{{}, "BIKF", "01", 171, 12000};
    for (int i = 0; i < 10; ++i)
        plan.legs.push_back({"WP" + QByteArray::number(i), 64.0 + i * 0.1, -21.0 - i * 0.1,
                             i == 5 ? std::optional<double>(8000) : std::nullopt,
                             i == 7 ? std::optional<double>(210) : std::nullopt, i == 0, false});
    fake.LoadFlightPlan(plan);
    QStringList paths{QStringLiteral("/autopilot/route-manager/route/num")};
    for (int i = 0; i < int(plan.legs.size()); ++i) {
        for (const char* property : {"id", "latitude-deg", "longitude-deg", "altitude-ft",
                                     "speed-kts", "departure", "missed-approach"})
            paths << QStringLiteral("/autopilot/route-manager/route/wp[%1]/%2")
                         .arg(i)
                         .arg(QLatin1String(property));
    }
    EXPECT_EQ(source->readProperties(paths), ReadOutcome::NotNow); // not connected yet
    source->Connect();
    ASSERT_TRUE(Receives());
    ASSERT_EQ(source->readProperties(paths), ReadOutcome::Asked);
    EXPECT_EQ(source->readProperties(paths), ReadOutcome::Busy);
    const int statesBefore = states;
    ASSERT_TRUE(Eventually([&] { return !readings.empty(); }));
    ASSERT_EQ(readings.size(), 1U);
    const PropertyAnswers& read = readings.front();
    EXPECT_EQ(read.failure, QString());
    ASSERT_EQ(read.answers.size(), paths.size());
    for (const QString& path : paths)
        EXPECT_EQ(read.answers.value(path), QString::fromLatin1(fake.Value(path.toLatin1())))
            << path.toStdString();
    EXPECT_EQ(read.answers.value(paths[0]), QStringLiteral("10"));
    EXPECT_EQ(
        read.answers.value(QStringLiteral("/autopilot/route-manager/route/wp[5]/altitude-ft")),
        QStringLiteral("8000"));
    EXPECT_EQ(
        read.answers.value(QStringLiteral("/autopilot/route-manager/route/wp[4]/altitude-ft")),
        QStringLiteral("-9999.9"));
    EXPECT_EQ(read.answers.value(QStringLiteral("/autopilot/route-manager/route/wp[4]/speed-kts")),
              QString());
    // Each asked once, no more than a round's share after each round's requests; the figures
    // went on meanwhile.
    int share = 0;
    int mostShare = 0;
    for (const QByteArray& line : fake.Lines()) {
        share = line.contains("route-manager") ? share + 1 : 0;
        mostShare = std::max(mostShare, share);
    }
    EXPECT_EQ(mostShare, PropertyRounds::ReadingRequestsPerRound);
    EXPECT_EQ(fake.Lines().count("get /autopilot/route-manager/route/wp[9]/id"), 1);
    EXPECT_GT(states, statesBefore);
    EXPECT_EQ(source->Phase(), LinkPhase::Receiving);
}

TEST_F(FlightGearLoopback, AReadingCutShortIsToldOnceAsFailed)
{
    source->Connect();
    ASSERT_TRUE(Receives());
    fake.SetAnswering(false);
    ASSERT_EQ(source->readProperties({QStringLiteral("/autopilot/route-manager/route/num")}),
              ReadOutcome::Asked);
    source->Disconnect();
    ASSERT_EQ(readings.size(), 1U);
    EXPECT_EQ(readings.front().failure, QStringLiteral("the link to FlightGear was ended"));
    EXPECT_TRUE(readings.front().answers.isEmpty());
    QTest::qWait(50);
    EXPECT_EQ(readings.size(), 1U);
}
