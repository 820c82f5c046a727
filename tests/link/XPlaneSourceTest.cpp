#include "XPlaneSource.h"
#include "FakeXPlane.h"
#include "LoopbackTest.h"
#include "ManualClock.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace varelo;

namespace {

const QByteArray Altitude = "sim/cockpit2/gauges/indicators/altitude_ft_pilot";
const QByteArray GroundSpeed = "sim/flightmodel/position/groundspeed";
const QByteArray WindSpeed12 = "sim/weather/aircraft/wind_now_speed_msc";
const QByteArray VerticalSpeed = "sim/flightmodel/position/vh_ind_fpm";

class XPlaneLoopback : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.Start());
        fake.SetValue(Altitude, 20000);
        fake.SetValue(GroundSpeed, 152.5f * 0.514444f);
        fake.SetValue(WindSpeed12, 10 * 0.514444f);
        fake.SetValue(VerticalSpeed, -1000);
        source = std::make_unique<XPlaneSource>(
            LinkSettings{Simulator::XPlane, QStringLiteral("127.0.0.1"), fake.Port()}, clock);
    }

    QString Status(const char* words) const
    {
        return QStringLiteral("X-Plane 127.0.0.1:%1: ").arg(fake.Port()) + QLatin1String(words);
    }

    bool Subscribed() const
    {
        return Eventually(
            [this] { return fake.ActiveSubscriptions() == int(XPlaneDatarefs().size()); });
    }

    bool Receives()
    {
        fake.SendValues();
        return Eventually([this] { return source->Phase() == LinkPhase::Receiving; });
    }

    FakeXPlane fake;
    ManualClock clock;
    std::unique_ptr<XPlaneSource> source;
};

TEST_F(XPlaneLoopback, SubscribesFromLoopbackAndDeliversConvertedFigures)
{
    QSignalSpy states(source.get(), &SimulatorSource::StateChanged);
    source->Connect();
    EXPECT_EQ(source->StatusText(), Status("waiting for data"));
    ASSERT_TRUE(Subscribed());
    EXPECT_EQ(source->LocalAddress(), QHostAddress(QHostAddress::LocalHost));
    for (size_t i = 0; i < XPlaneDatarefs().size(); ++i) {
        const FakeXPlane::Request& request = fake.Requests()[i];
        EXPECT_EQ(request.path, QByteArray(XPlaneDatarefs()[size_t(request.index)].Path));
        EXPECT_EQ(request.frequencyHz, 20);
        EXPECT_EQ(request.clientPort, source->LocalPort());
    }

    ASSERT_TRUE(Receives());
    ASSERT_TRUE(Eventually([&] { return states.count() >= 1; }));
    const AircraftState state = states.last().at(0).value<AircraftState>();
    EXPECT_DOUBLE_EQ(state.altitudeFt->value, 20000);
    EXPECT_EQ(state.altitudeFt->arrivedMs, clock.NowMs());
    EXPECT_NEAR(state.groundSpeedKt->value, 152.5, 1e-3);
    EXPECT_NEAR(state.windSpeedKt->value, 10, 1e-4);
    EXPECT_DOUBLE_EQ(state.verticalSpeedFpm->value, -1000);
    EXPECT_FALSE(state.gpsDistanceNm); // the fake has no GPS
    EXPECT_EQ(source->StatusText(), Status("receiving"));
}

TEST_F(XPlaneLoopback, ResubscribesAfterTheSimulatorRestarts)
{
    QSignalSpy statuses(source.get(), &SimulatorSource::StatusChanged);
    source->Connect();
    ASSERT_TRUE(Subscribed());
    ASSERT_TRUE(Receives());

    const quint16 port = fake.Port();
    fake.Stop();
    clock.Advance(LossAfterMs);
    ASSERT_TRUE(Eventually([&] { return source->Phase() == LinkPhase::Lost; }));
    EXPECT_EQ(statuses.last().at(0).toString(), Status("no data for 3 s"));

    ASSERT_TRUE(fake.Start(port));
    EXPECT_EQ(fake.ActiveSubscriptions(), 0);
    clock.Advance(ResubscribeEveryMs - LossAfterMs);
    ASSERT_TRUE(Subscribed());
    ASSERT_TRUE(Receives());
    EXPECT_EQ(statuses.last().at(0).toString(), Status("receiving"));
}

TEST_F(XPlaneLoopback, DisconnectEndsEverySubscription)
{
    source->Connect();
    ASSERT_TRUE(Subscribed());
    const size_t subscribed = fake.Requests().size();
    source->Disconnect();
    ASSERT_TRUE(Eventually([&] { return fake.ActiveSubscriptions() == 0; }));
    ASSERT_EQ(fake.Requests().size(), subscribed + XPlaneDatarefs().size());
    for (size_t i = subscribed; i < fake.Requests().size(); ++i)
        EXPECT_EQ(fake.Requests()[i].frequencyHz, 0);
    EXPECT_EQ(source->Phase(), LinkPhase::Off);
    EXPECT_EQ(source->LocalPort(), 0);
}

QByteArray Reply(qint32 index, float value)
{
    char pair[8];
    qToLittleEndian(index, pair);
    qToLittleEndian(value, pair + 4);
    return QByteArray("RREF,") + QByteArray(pair, 8);
}

TEST_F(XPlaneLoopback, CountsJunkAndForeignSendersAndGoesOn)
{
    source->Connect();
    ASSERT_TRUE(Subscribed());
    fake.SendRaw("junk");
    fake.SendRaw(Reply(999, 1));
    fake.SendRaw(Reply(0, std::numeric_limits<float>::quiet_NaN()));
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress::LocalHost, 0));
    stranger.writeDatagram(Reply(0, 99999), QHostAddress::LocalHost, source->LocalPort());
    ASSERT_TRUE(Eventually([&] {
        const XPlaneCounts& counts = source->Counts();
        return counts.malformedDatagrams == 1 && counts.ignoredValues == 2 &&
               counts.foreignDatagrams == 1;
    }));
    EXPECT_EQ(source->Phase(), LinkPhase::Waiting);
    EXPECT_FALSE(source->State().altitudeFt);
    ASSERT_TRUE(Receives());
    EXPECT_DOUBLE_EQ(source->State().altitudeFt->value, 20000);
}

TEST(XPlaneSource, LocalhostNeedsNoLookup)
{
    FakeXPlane fake;
    ASSERT_TRUE(fake.Start());
    ManualClock clock;
    const auto source =
        MakeSource({Simulator::XPlane, QStringLiteral("localhost"), fake.Port()}, clock);
    source->Connect();
    EXPECT_TRUE(Eventually([&] { return fake.ActiveSubscriptions() > 0; }));
}

} // namespace
