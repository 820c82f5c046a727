#include "XPlaneProtocol.h"

#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace varelo;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

QByteArray Pair(qint32 index, float value)
{
    char raw[8];
    qToLittleEndian(index, raw);
    qToLittleEndian(value, raw + 4);
    return QByteArray(raw, 8);
}

QByteArray Reply(std::initializer_list<std::pair<qint32, float>> pairs, char fifth = ',')
{
    QByteArray bytes = QByteArray("RREF") + fifth;
    for (const auto& [index, value] : pairs)
        bytes += Pair(index, value);
    return bytes;
}

qint32 IndexOf(const char* path)
{
    const std::vector<Dataref>& datarefs = XPlaneDatarefs();
    for (size_t i = 0; i < datarefs.size(); ++i) {
        if (std::strcmp(datarefs[i].path, path) == 0)
            return qint32(i);
    }
    ADD_FAILURE() << "no dataref " << path;
    return -1;
}

TEST(RrefRequest, LaysOutTheSubscription)
{
    const QByteArray request = RrefRequest(20, 7, "sim/flightmodel/position/hpath");
    ASSERT_EQ(request.size(), 413);
    EXPECT_EQ(request.first(5), QByteArray("RREF\0", 5));
    EXPECT_EQ(request.mid(5, 4), QByteArray("\x14\0\0\0", 4));
    EXPECT_EQ(request.mid(9, 4), QByteArray("\x07\0\0\0", 4));
    EXPECT_EQ(request.mid(13, 30), QByteArray("sim/flightmodel/position/hpath"));
    EXPECT_EQ(request.mid(43), QByteArray(413 - 43, '\0'));
    EXPECT_EQ(RrefRequest(0, 0x01020304, "a").mid(5, 8), QByteArray("\0\0\0\0\x04\x03\x02\x01", 8));
}

TEST(RrefRequest, KeepsRoomForThePathsZero)
{
    EXPECT_EQ(RrefRequest(20, 0, QByteArray(399, 'a')).size(), 413);
    EXPECT_TRUE(RrefRequest(20, 0, QByteArray(400, 'a')).isEmpty());
}

TEST(XPlaneDatarefs, EveryPathFitsARequest)
{
    for (const Dataref& dataref : XPlaneDatarefs())
        EXPECT_EQ(RrefRequest(RrefFrequencyHz, 0, dataref.path).size(), 413) << dataref.path;
}

TEST(CommandRequest, IsTheHeaderThePathAndItsZero)
{
    EXPECT_EQ(CommandRequest("sim/operation/pause_on"),
              QByteArray("CMND\0sim/operation/pause_on\0", 28));
}

struct ReplyCase
{
    const char* name;
    QByteArray datagram;
    bool isReply;
    size_t values;
    int nonFinite;
    qsizetype leftover;
};

class ParseRrefReplyTest : public testing::TestWithParam<ReplyCase>
{
};

TEST_P(ParseRrefReplyTest, TakesWholeFinitePairsOnly)
{
    const ReplyCase& c = GetParam();
    const RrefReply reply = ParseRrefReply(c.datagram);
    EXPECT_EQ(reply.isReply, c.isReply);
    EXPECT_EQ(reply.values.size(), c.values);
    EXPECT_EQ(reply.nonFiniteValues, c.nonFinite);
    EXPECT_EQ(reply.leftoverBytes, c.leftover);
}

QByteArray ManyPairs(int count)
{
    QByteArray bytes = "RREF,";
    for (int i = 0; i < count; ++i)
        bytes += Pair(i, float(i));
    return bytes;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Datagrams, ParseRrefReplyTest, testing::Values(
    ReplyCase{"Empty",             QByteArray(),                          false, 0, 0, 0},
    ReplyCase{"HeaderOnly",        QByteArray("RREF"),                    false, 0, 0, 0},
    ReplyCase{"NoPairs",           QByteArray("RREF,"),                   true,  0, 0, 0},
    ReplyCase{"AnyFifthByte",      Reply({{0, 1.5f}}, 'O'),                true,  1, 0, 0},
    ReplyCase{"ZeroFifthByte",     Reply({{0, 1.5f}}, '\0'),               true,  1, 0, 0},
    ReplyCase{"SeveralPairs",      Reply({{0, 1}, {1, 2}, {2, 3}}),       true,  3, 0, 0},
    ReplyCase{"HalfAPair",         Reply({{0, 1}}) + "abcd",              true,  1, 0, 4},
    ReplyCase{"OddLength",         Reply({{0, 1}}) + "x",                 true,  1, 0, 1},
    ReplyCase{"ShortPair",         QByteArray("RREF,1234567"),            true,  0, 0, 7},
    ReplyCase{"WrongHeader",       QByteArray("DATA*") + Pair(0, 1),      false, 0, 0, 0},
    ReplyCase{"LowerCaseHeader",   QByteArray("rref,") + Pair(0, 1),      false, 0, 0, 0},
    ReplyCase{"RequestEchoed",     RrefRequest(20, 0, "sim/x"),           true,  51, 0, 0},
    ReplyCase{"NaN",               Reply({{0, NaN}, {1, 2}}),             true,  1, 1, 0},
    ReplyCase{"Infinities",        Reply({{0, Inf}, {1, -Inf}}),          true,  0, 2, 0},
    ReplyCase{"LargestUdpPayload", ManyPairs(8187) + "12",                true,  8187, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ParseRrefReply, ReadsLittleEndianPairs)
{
    const RrefReply reply = ParseRrefReply(Reply({{-3, -1.25f}, {0x01020304, 20000}}));
    ASSERT_EQ(reply.values.size(), 2u);
    EXPECT_EQ(reply.values[0].index, -3);
    EXPECT_EQ(reply.values[0].value, -1.25f);
    EXPECT_EQ(reply.values[1].index, 0x01020304);
    EXPECT_EQ(reply.values[1].value, 20000.0f);
}

constexpr float KnotsInMps = 0.514444f;

// The figures an X-Plane 12 sends for the worked example.
QByteArray XPlane12Reply()
{
    return Reply({{IndexOf("sim/version/xplane_internal_version"), 120100},
                  {IndexOf("sim/cockpit2/gauges/indicators/altitude_ft_pilot"), 20000},
                  {IndexOf("sim/flightmodel/position/indicated_airspeed"), 110},
                  {IndexOf("sim/flightmodel/position/true_airspeed"), 100},
                  {IndexOf("sim/flightmodel/position/groundspeed"), 152.5f * KnotsInMps},
                  {IndexOf("sim/flightmodel/position/hpath"), 300},
                  {IndexOf("sim/flightmodel/position/vh_ind_fpm"), -1000},
                  {IndexOf("sim/cockpit2/radios/indicators/gps_dme_distance_nm"), 30},
                  {IndexOf("sim/time/total_running_time_sec"), 3600.5f},
                  {IndexOf("sim/time/paused"), 0},
                  {IndexOf("sim/weather/aircraft/wind_now_direction_degt"), 25},
                  {IndexOf("sim/weather/aircraft/wind_now_speed_msc"), 10 * KnotsInMps}});
}

TEST(XPlaneDecoder, ConvertsToTheStatesUnits)
{
    XPlaneDecoder decoder;
    EXPECT_TRUE(decoder.Take(XPlane12Reply(), 1234));
    const AircraftState& state = decoder.State();
    EXPECT_DOUBLE_EQ(state.altitudeFt->value, 20000);
    EXPECT_EQ(state.altitudeSource, AltitudeSource::Altimeter);
    EXPECT_EQ(state.altitudeFt->arrivedMs, 1234);
    EXPECT_DOUBLE_EQ(state.indicatedAirspeedKt->value, 110);
    EXPECT_NEAR(state.trueAirspeedKt->value, 194.385, 1e-3);
    EXPECT_NEAR(state.groundSpeedKt->value, 152.5, 1e-4);
    EXPECT_DOUBLE_EQ(state.trackDegTrue->value, 300);
    EXPECT_DOUBLE_EQ(state.verticalSpeedFpm->value, -1000);
    EXPECT_DOUBLE_EQ(state.gpsDistanceNm->value, 30);
    EXPECT_DOUBLE_EQ(state.simulatorTimeSec->value, 3600.5);
    EXPECT_EQ(state.paused, false);
    EXPECT_DOUBLE_EQ(state.windFromDegTrue->value, 25);
    EXPECT_NEAR(state.windSpeedKt->value, 10, 1e-5);
    EXPECT_EQ(decoder.Version(), 120100);
    EXPECT_EQ(decoder.Counts().ignoredValues, 0);
    EXPECT_EQ(decoder.Counts().malformedDatagrams, 0);
}

// Each X-Plane answers every wind dataref it knows; which of them hold is the version's
// choice. 11 knows the cockpit's wind (magnetic, kt) and 12's is undocumented there; 12 has
// the wind at the aircraft (true, m/s) and still the cockpit's.
struct WindCase
{
    const char* name;
    std::optional<float> version;
    std::optional<double> fromDegTrue; // empty: no wind yet
    double speedKt;
};

class XPlaneWindTest : public testing::TestWithParam<WindCase>
{
};

TEST_P(XPlaneWindTest, ComesFromTheVersionsDatarefs)
{
    QByteArray datagram =
        Reply({{IndexOf("sim/weather/aircraft/wind_now_direction_degt"), 250},
               {IndexOf("sim/weather/aircraft/wind_now_speed_msc"), 25 * KnotsInMps},
               {IndexOf("sim/cockpit2/gauges/indicators/wind_heading_deg_mag"), 5},
               {IndexOf("sim/cockpit2/gauges/indicators/wind_speed_kts"), 12},
               // 7.8 west: magnetic less true is +7.8
               {IndexOf("sim/flightmodel/position/magnetic_variation"), 7.8f}});
    if (GetParam().version)
        datagram += Pair(IndexOf("sim/version/xplane_internal_version"), *GetParam().version);
    XPlaneDecoder decoder;
    decoder.Take(datagram, 1);
    const AircraftState& state = decoder.State();
    if (!GetParam().fromDegTrue) {
        EXPECT_FALSE(state.windFromDegTrue);
        EXPECT_FALSE(state.windSpeedKt);
        return;
    }
    ASSERT_TRUE(state.windFromDegTrue && state.windSpeedKt);
    EXPECT_NEAR(state.windFromDegTrue->value, *GetParam().fromDegTrue, 1e-4);
    EXPECT_NEAR(state.windSpeedKt->value, GetParam().speedKt, 1e-4);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Versions, XPlaneWindTest, testing::Values(
    WindCase{"VersionNotYetKnown", std::nullopt, std::nullopt, 0},
    WindCase{"XPlane11",           115501.f,     357.2,        12},
    WindCase{"XPlane12",           120100.f,     250,          25},
    WindCase{"XPlane12Beta",       120000.f,     250,          25}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(XPlaneDecoder, AnXPlane11WindWithoutTheVariationIsNoWind)
{
    XPlaneDecoder decoder;
    decoder.Take(Reply({{IndexOf("sim/version/xplane_internal_version"), 115501},
                        {IndexOf("sim/cockpit2/gauges/indicators/wind_heading_deg_mag"), 5},
                        {IndexOf("sim/cockpit2/gauges/indicators/wind_speed_kts"), 12}}),
                 1);
    EXPECT_FALSE(decoder.State().windFromDegTrue);
    decoder.Take(Reply({{IndexOf("sim/flightmodel/position/magnetic_variation"), -10}}), 2);
    EXPECT_NEAR(decoder.State().windFromDegTrue->value, 15, 1e-4);
    EXPECT_EQ(decoder.State().windFromDegTrue->arrivedMs, 2);
}

TEST(XPlaneDecoder, ANegativeGpsDistanceIsNone)
{
    XPlaneDecoder decoder;
    const qint32 gps = IndexOf("sim/cockpit2/radios/indicators/gps_dme_distance_nm");
    decoder.Take(Reply({{gps, 12.5f}}), 1);
    EXPECT_DOUBLE_EQ(decoder.State().gpsDistanceNm->value, 12.5);
    decoder.Take(Reply({{gps, -1}}), 2);
    EXPECT_FALSE(decoder.State().gpsDistanceNm);
}

TEST(XPlaneDecoder, TakesOnlyAVersionThatIsOne)
{
    XPlaneDecoder decoder;
    const qint32 version = IndexOf("sim/version/xplane_internal_version");
    decoder.Take(Reply({{version, 3.4e38f}, {version, -1}}), 1);
    EXPECT_FALSE(decoder.Version());
    EXPECT_EQ(decoder.Counts().ignoredValues, 2);
    decoder.Take(Reply({{version, 115501}}), 2);
    EXPECT_EQ(decoder.Version(), 115501);
}

TEST(XPlaneDecoder, SaysWhenTheSimulatorIsPaused)
{
    XPlaneDecoder decoder;
    EXPECT_FALSE(decoder.State().paused);
    decoder.Take(Reply({{IndexOf("sim/time/paused"), 1}}), 1);
    EXPECT_EQ(decoder.State().paused, true);
    decoder.Take(Reply({{IndexOf("sim/time/paused"), 0}}), 2);
    EXPECT_EQ(decoder.State().paused, false);
    decoder.Reset(); // another simulator, perhaps, on the same port
    EXPECT_FALSE(decoder.State().paused);
    EXPECT_FALSE(decoder.Version());
}

struct PauseCase
{
    const char* name;
    std::optional<int> version;
    std::optional<bool> paused;
    QByteArray command; // empty: nothing may be sent
};

class PauseCommandTest : public testing::TestWithParam<PauseCase>
{
};

TEST_P(PauseCommandTest, PausesAndNeverResumes)
{
    EXPECT_EQ(PauseCommand(GetParam().version, GetParam().paused), GetParam().command);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Simulators, PauseCommandTest, testing::Values(
    PauseCase{"UnknownVersion",    std::nullopt, false,        {}},
    PauseCase{"XPlane12",          120100,       false,        CommandRequest("sim/operation/pause_on")},
    PauseCase{"XPlane12Paused",    120100,       true,         CommandRequest("sim/operation/pause_on")},
    PauseCase{"XPlane11Running",   115501,       false,        CommandRequest("sim/operation/pause_toggle")},
    PauseCase{"XPlane11Paused",    115501,       true,         {}},
    PauseCase{"XPlane11NotSaid",   115501,       std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(XPlaneDecoder, CountsWhatItCannotUse)
{
    XPlaneDecoder decoder;
    const qint32 unknown = qint32(XPlaneDatarefs().size());
    EXPECT_FALSE(decoder.Take(Reply({{unknown, 1}, {-1, 1}, {0, NaN}, {0, Inf}}), 1));
    EXPECT_FALSE(decoder.Take("junk", 2));
    EXPECT_TRUE(decoder.Take(Reply({{0, 5000}}) + "xyz", 3)); // the whole pair counts
    decoder.CountForeign();
    EXPECT_EQ(decoder.Counts().ignoredValues, 4);
    EXPECT_EQ(decoder.Counts().malformedDatagrams, 2);
    EXPECT_EQ(decoder.Counts().foreignDatagrams, 1);
    EXPECT_DOUBLE_EQ(decoder.State().altitudeFt->value, 5000);
}

} // namespace
