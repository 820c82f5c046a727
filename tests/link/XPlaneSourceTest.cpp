#include "XPlaneSource.h"
#include "FakeXPlane.h"
#include "HostLookup.h"
#include "LoopbackTest.h"
#include "ManualClock.h"

#include <QFile>
#include <QNetworkInterface>
#include <QtEndian>
#include <gtest/gtest.h>
#include <latch>

using namespace varelo;

namespace {

const QByteArray Altitude = "sim/cockpit2/gauges/indicators/altitude_ft_pilot";
const QByteArray GroundSpeed = "sim/flightmodel/position/groundspeed";
const QByteArray WindSpeed12 = "sim/weather/aircraft/wind_now_speed_msc";
const QByteArray VerticalSpeed = "sim/flightmodel/position/vh_ind_fpm";
const QByteArray Version = "sim/version/xplane_internal_version";
const QByteArray Paused = "sim/time/paused";

// What the source told, as a holder sees it.
struct Told
{
    std::vector<AircraftState> states;
    int statusChanges = 0;

    SourceEvents Events()
    {
        return {[this](const AircraftState& state) { states.push_back(state); },
                [this] { ++statusChanges; },
                {}};
    }
};

class XPlaneLoopback : public testing::Test
{
protected:
    void SetUp() override
    {
        fake.SetValue(Altitude, 20000);
        fake.SetValue(GroundSpeed, 152.5f * 0.514444f);
        fake.SetValue(WindSpeed12, 10 * 0.514444f);
        fake.SetValue(VerticalSpeed, -1000);
    }

    void Link(const QString& host = QStringLiteral("127.0.0.1"))
    {
        source = std::make_unique<XPlaneSource>(LinkSettings{Simulator::XPlane, host, fake.Port()},
                                                clock, told.Events());
        source->Connect();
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
        return Eventually([this] {
            fake.SendValues();
            QTest::qWait(5);
            return source->Phase() == LinkPhase::Receiving;
        });
    }

    FakeXPlane fake;
    ManualClock clock;
    Told told;
    std::unique_ptr<XPlaneSource> source;
};

TEST_F(XPlaneLoopback, FollowsASimulatorThatRepliesFromAnotherPort)
{
    ASSERT_TRUE(fake.Start());
    ASSERT_NE(fake.ReplyPort(), fake.Port());
    Link();
    EXPECT_EQ(source->StatusText(), Status("waiting for data"));
    ASSERT_TRUE(Subscribed());
    for (size_t i = 0; i < XPlaneDatarefs().size(); ++i) {
        const FakeXPlane::Request& request = fake.Requests()[i];
        EXPECT_EQ(request.path, QByteArray(XPlaneDatarefs()[size_t(request.index)].path));
        EXPECT_EQ(request.frequencyHz, 20);
        EXPECT_EQ(request.clientAddress, QHostAddress(QHostAddress::LocalHost));
    }

    ASSERT_TRUE(Receives());
    ASSERT_TRUE(Eventually([&] { return !told.states.empty(); }));
    const AircraftState& state = told.states.back();
    EXPECT_DOUBLE_EQ(state.altitudeFt->value, 20000);
    EXPECT_EQ(state.altitudeFt->arrivedMs, clock.NowMs());
    EXPECT_NEAR(state.groundSpeedKt->value, 152.5, 1e-3);
    EXPECT_NEAR(state.windSpeedKt->value, 10, 1e-4);
    EXPECT_DOUBLE_EQ(state.verticalSpeedFpm->value, -1000);
    EXPECT_EQ(state.paused, false);
    EXPECT_FALSE(state.gpsDistanceNm); // the fake has no GPS: never answered
    EXPECT_EQ(source->StatusText(), Status("receiving"));
}

TEST_F(XPlaneLoopback, FollowsASimulatorThatRepliesFromItsListeningPort)
{
    ASSERT_TRUE(fake.Start());
    fake.SetReplyFrom(FakeXPlane::ReplyFrom::ListeningPort);
    Link();
    ASSERT_TRUE(Subscribed());
    ASSERT_TRUE(Receives());
    EXPECT_DOUBLE_EQ(source->State().altitudeFt->value, 20000);
}

// Any loopback address is this machine: a simulator bound to every interface, as X-Plane
// binds, answers a client on 127.0.0.1 from 127.0.0.1 whatever loopback address names it.
TEST_F(XPlaneLoopback, AnyLoopbackAddressNamesThisMachine)
{
    ASSERT_TRUE(fake.Start(0, QHostAddress(QStringLiteral("127.0.0.2"))));
    Link(QStringLiteral("127.0.0.2"));
    ASSERT_TRUE(Subscribed());
    ASSERT_TRUE(Receives());
}

// The local addresses of this process's UDP sockets bound to the port, as the system lists
// them (/proc/net/udp and udp6, the address in hexadecimal).
QStringList BoundAddresses(quint16 port)
{
    QStringList addresses;
    for (const char* table : {"/proc/net/udp", "/proc/net/udp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 2 || !fields[1].contains(':'))
                continue;
            const QList<QByteArray> local = fields[1].split(':');
            if (local[1].toUShort(nullptr, 16) == port)
                addresses << QString::fromLatin1(local[0]);
        }
    }
    return addresses;
}

// Named by this machine's own network address, the simulator is reached on loopback, and the
// source's socket listens on loopback only: nothing is opened to the network.
TEST_F(XPlaneLoopback, ThisMachinesOwnAddressIsReachedOnLoopback)
{
    QHostAddress own;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
            own = address;
    }
    if (own.isNull())
        GTEST_SKIP() << "this machine has no network address but loopback";
    ASSERT_TRUE(fake.Start());
    Link(own.toString());
    ASSERT_TRUE(Subscribed());
    EXPECT_EQ(fake.Requests().front().clientAddress, QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(BoundAddresses(fake.ClientPort()), QStringList{QStringLiteral("0100007F")});
    ASSERT_TRUE(Receives());
}

TEST_F(XPlaneLoopback, ResubscribesAfterTheSimulatorRestarts)
{
    ASSERT_TRUE(fake.Start());
    Link();
    ASSERT_TRUE(Subscribed());
    ASSERT_TRUE(Receives());

    const quint16 port = fake.Port();
    fake.Stop();
    clock.Advance(LossAfterMs);
    ASSERT_TRUE(Eventually([&] { return source->Phase() == LinkPhase::Lost; }));
    EXPECT_EQ(source->StatusText(), Status("no data for 3 s"));

    ASSERT_TRUE(fake.Start(port)); // and replies from a new port of its own
    EXPECT_EQ(fake.ActiveSubscriptions(), 0);
    clock.Advance(ResubscribeEveryMs - LossAfterMs);
    ASSERT_TRUE(Subscribed());
    ASSERT_TRUE(Receives());
    EXPECT_EQ(source->StatusText(), Status("receiving"));
}

TEST_F(XPlaneLoopback, DisconnectEndsEverySubscription)
{
    ASSERT_TRUE(fake.Start());
    Link();
    ASSERT_TRUE(Subscribed());
    const size_t subscribed = fake.Requests().size();
    source->Disconnect();
    ASSERT_TRUE(Eventually([&] { return fake.ActiveSubscriptions() == 0; }));
    ASSERT_EQ(fake.Requests().size(), subscribed + XPlaneDatarefs().size());
    for (size_t i = subscribed; i < fake.Requests().size(); ++i)
        EXPECT_EQ(fake.Requests()[i].frequencyHz, 0);
    EXPECT_EQ(source->Phase(), LinkPhase::Off);
    EXPECT_TRUE(BoundAddresses(fake.ClientPort()).isEmpty());
}

QByteArray Reply(qint32 index, float value)
{
    char pair[8];
    qToLittleEndian(index, pair);
    qToLittleEndian(value, pair + 4);
    return QByteArray("RREF,") + QByteArray(pair, 8);
}

TEST_F(XPlaneLoopback, TakesNothingFromJunkAndGoesOn)
{
    ASSERT_TRUE(fake.Start());
    Link();
    ASSERT_TRUE(Subscribed());
    fake.SendRaw("junk");
    fake.SendRaw(Reply(999, 1));
    fake.SendRaw(Reply(0, std::numeric_limits<float>::quiet_NaN()));
    QTest::qWait(100); // the datagrams are read, and change nothing
    EXPECT_EQ(source->Phase(), LinkPhase::Waiting);
    EXPECT_FALSE(source->State().altitudeFt);
    ASSERT_TRUE(Receives());
    EXPECT_DOUBLE_EQ(source->State().altitudeFt->value, 20000);
}

TEST_F(XPlaneLoopback, PausesTheSimulatorOnce)
{
    ASSERT_TRUE(fake.Start());
    Link();
    EXPECT_EQ(source->requestPause(), PauseOutcome::NotNow); // nothing known yet
    ASSERT_TRUE(Subscribed());
    ASSERT_TRUE(Receives());
    EXPECT_EQ(source->requestPause(), PauseOutcome::Sent);
    ASSERT_TRUE(Eventually([&] { return !fake.Commands().empty(); }));
    EXPECT_EQ(fake.Commands(), std::vector<QByteArray>{"sim/operation/pause_on"});

    fake.SetValue(Paused, 1);
    ASSERT_TRUE(Eventually([&] {
        fake.SendValues();
        QTest::qWait(5);
        return source->State().paused == true;
    }));
    EXPECT_EQ(source->requestPause(), PauseOutcome::AlreadyPaused);
    EXPECT_EQ(fake.Commands().size(), 1u);
}

TEST(XPlaneSource, LocalhostNeedsNoLookup)
{
    FakeXPlane fake;
    ASSERT_TRUE(fake.Start());
    SetHostResolver([](const QString&) -> ResolvedHost {
        ADD_FAILURE() << "looked up";
        return {};
    });
    ManualClock clock;
    XPlaneSource source({Simulator::XPlane, QStringLiteral("localhost"), fake.Port()}, clock, {});
    source.Connect();
    EXPECT_TRUE(Eventually([&] { return fake.ActiveSubscriptions() > 0; }));
    SetHostResolver({});
}

TEST(XPlaneSource, AHostNameIsLookedUpAndEveryAddressOfItCounts)
{
    FakeXPlane fake;
    ASSERT_TRUE(fake.Start());
    SetHostResolver([](const QString& host) -> ResolvedHost {
        if (host != QStringLiteral("simulator.test"))
            return {{}, QStringLiteral("not found")};
        return {{QHostAddress(QStringLiteral("127.0.0.1"))}, {}};
    });
    ManualClock clock;
    XPlaneSource source({Simulator::XPlane, QStringLiteral("simulator.test"), fake.Port()}, clock,
                        {});
    source.Connect();
    EXPECT_TRUE(Eventually([&] { return fake.ActiveSubscriptions() > 0; }));

    XPlaneSource unknown({Simulator::XPlane, QStringLiteral("nowhere.test"), fake.Port()}, clock,
                         {});
    unknown.Connect();
    EXPECT_TRUE(Eventually([&] { return unknown.Phase() == LinkPhase::Failed; }));
    EXPECT_TRUE(unknown.StatusText().endsWith(QStringLiteral(": not found")));
    SetHostResolver({});
}

// A lookup that takes as long as the resolver likes never holds up the end of a source, nor
// the program's end: the lookup's thread is not waited for.
TEST(XPlaneSource, EndingNeverWaitsForANameLookup)
{
    auto answer = std::make_shared<std::latch>(1);
    SetHostResolver([answer](const QString&) -> ResolvedHost {
        answer->wait();
        return {{QHostAddress(QHostAddress::LocalHost)}, {}};
    });
    ManualClock clock;
    {
        XPlaneSource source({Simulator::XPlane, QStringLiteral("slow.test"), 49000}, clock, {});
        source.Connect();
        QTest::qWait(20);
    } // ended while its lookup is under way: a destructor that waited would never return
    answer->count_down();
    QTest::qWait(20); // the late answer goes nowhere
    SetHostResolver({});
}

// For a simulator elsewhere the source listens on the one address the route to it leaves from,
// never on every interface. Asked for a documentation address: nothing is sent.
TEST(XPlaneSource, ListensWhereTheRouteToTheSimulatorLeaves)
{
    const QHostAddress local =
        SendingAddressFor(QHostAddress(QStringLiteral("203.0.113.1")), 49000);
    if (local.isNull())
        GTEST_SKIP() << "no route beyond this machine";
    EXPECT_FALSE(local == QHostAddress(QHostAddress::AnyIPv4) ||
                 local == QHostAddress(QHostAddress::AnyIPv6));
    EXPECT_TRUE(QNetworkInterface::allAddresses().contains(local))
        << local.toString().toStdString();
}

// Replies count from the simulator's addresses, whatever their port; any other host is
// refused. Where the simulator is this machine, any loopback address is it.
struct SenderCase
{
    const char* name;
    QList<QHostAddress> simulatorAt; // empty: this machine
    QHostAddress sender;
    bool accepted;
};

class ReplyFilterTest : public testing::TestWithParam<SenderCase>
{
};

TEST_P(ReplyFilterTest, TakesTheSimulatorsAddressesOnly)
{
    EXPECT_EQ(AcceptsReplyFrom(GetParam().simulatorAt, GetParam().sender), GetParam().accepted);
}

QHostAddress A(const char* text)
{
    return QHostAddress(QString::fromLatin1(text));
}

const QList<QHostAddress> Remote = {A("192.0.2.10"), A("2001:db8::10")};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Senders, ReplyFilterTest, testing::Values(
    SenderCase{"Simulator",           Remote, A("192.0.2.10"),         true},
    SenderCase{"ItsOtherAddress",     Remote, A("2001:db8::10"),       true},
    SenderCase{"ItsMappedAddress",    Remote, A("::ffff:192.0.2.10"),  true},
    SenderCase{"AnotherHost",         Remote, A("192.0.2.11"),         false},
    SenderCase{"ThisMachine",         Remote, A("127.0.0.1"),          false},
    SenderCase{"LocalSimulator",      {},     A("127.0.0.1"),          true},
    SenderCase{"AnyLoopback",         {},     A("127.0.1.1"),          true},
    SenderCase{"Ipv6Loopback",        {},     A("::1"),                true},
    SenderCase{"ANetworkHost",        {},     A("192.0.2.10"),         false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
