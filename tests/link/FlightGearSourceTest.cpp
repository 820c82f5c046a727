#include "FlightGearSource.h"
#include "FakeFlightGear.h"
#include "LoopbackTest.h"
#include "ManualClock.h"

#include <gtest/gtest.h>

using namespace varelo;

namespace {

class FlightGearLoopback : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.Start());
        fake.SetValue("/position/altitude-ft", "20000.25");
        fake.SetValue("/instrumentation/airspeed-indicator/indicated-speed-kt", "110");
        fake.SetValue("/velocities/groundspeed-kt", "152.5");
        fake.SetValue("/velocities/vertical-speed-fps", "-16.5");
        fake.SetValue("/orientation/track-deg", "300");
        fake.SetValue("/environment/wind-from-heading-deg", "25");
        fake.SetValue("/environment/wind-speed-kt", "10");
        // No GPS: its distance answers -ERR.
        source = std::make_unique<FlightGearSource>(
            LinkSettings{Simulator::FlightGear, QStringLiteral("127.0.0.1"), fake.Port()}, clock);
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
    std::unique_ptr<FlightGearSource> source;
};

TEST_F(FlightGearLoopback, AsksForDataThenPollsAndConverts)
{
    QSignalSpy states(source.get(), &SimulatorSource::StateChanged);
    source->Connect();
    EXPECT_EQ(source->StatusText(), Status(QStringLiteral("waiting for data")));
    ASSERT_TRUE(Receives());
    ASSERT_TRUE(Eventually([&] { return states.count() >= 1; }));
    ASSERT_GE(fake.Lines().size(), 9);
    EXPECT_EQ(fake.Lines()[0], "data");
    for (size_t i = 0; i < FlightGearProperties().size(); ++i)
        EXPECT_EQ(fake.Lines()[qsizetype(i) + 1],
                  QByteArray("get ") + FlightGearProperties()[i].Path);

    ASSERT_TRUE(Eventually([&] { return source->State().windSpeedKt.has_value(); }));
    const AircraftState& state = source->State();
    EXPECT_DOUBLE_EQ(state.altitudeFt->value, 20000.25);
    EXPECT_EQ(state.altitudeFt->arrivedMs, clock.NowMs());
    EXPECT_DOUBLE_EQ(state.indicatedAirspeedKt->value, 110);
    EXPECT_DOUBLE_EQ(state.groundSpeedKt->value, 152.5);
    EXPECT_DOUBLE_EQ(state.verticalSpeedFpm->value, -990);
    EXPECT_DOUBLE_EQ(state.trackDegTrue->value, 300);
    EXPECT_DOUBLE_EQ(state.windFromDegTrue->value, 25);
    EXPECT_DOUBLE_EQ(state.windSpeedKt->value, 10);
    EXPECT_FALSE(state.trueAirspeedKt);
    EXPECT_FALSE(state.gpsDistanceNm);
    EXPECT_GE(source->Counts().missingProperties, 1);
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

TEST_F(FlightGearLoopback, CountsJunkAndOverlongLinesAndGoesOn)
{
    source->Connect();
    ASSERT_TRUE(Receives());
    fake.SetAnswering(false);
    ASSERT_TRUE(Eventually([&] { return fake.Lines().size() >= 17; })); // a round is waiting
    fake.SendRaw(QByteArray(1 << 20, 'x') + "\r\n");
    for (size_t i = 0; i < FlightGearProperties().size(); ++i)
        fake.SendRaw("garbage\r\n");
    fake.SendRaw("unasked\r\n");
    ASSERT_TRUE(Eventually([&] {
        const FlightGearCounts counts = source->Counts();
        return counts.overlongLines == 1 &&
               counts.junkLines == int(FlightGearProperties().size()) + 1;
    }));
    EXPECT_DOUBLE_EQ(source->State().altitudeFt->value, 20000.25);
    fake.SetAnswering(true);
    fake.SetValue("/position/altitude-ft", "19990");
    ASSERT_TRUE(Eventually([&] { return source->State().altitudeFt->value == 19990; }));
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

TEST_F(FlightGearLoopback, DisconnectSaysGoodbye)
{
    source->Connect();
    ASSERT_TRUE(Receives());
    source->Disconnect();
    ASSERT_TRUE(Eventually([&] { return fake.Lines().contains("quit"); }));
    EXPECT_EQ(source->StatusText(), Status(QStringLiteral("not linked")));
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
    const auto source =
        MakeSource({Simulator::FlightGear, QStringLiteral("127.0.0.1"), port}, clock);
    source->Connect();
    ASSERT_TRUE(Eventually([&] { return source->Phase() == LinkPhase::Failed; }));
    EXPECT_EQ(source->StatusText(),
              QStringLiteral("FlightGear 127.0.0.1:%1: Connection refused").arg(port));
}

} // namespace
