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
        if (std::strcmp(datarefs[i].Path, path) == 0)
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
        EXPECT_EQ(RrefRequest(RrefFrequencyHz, 0, dataref.Path).size(), 413) << dataref.Path;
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

TEST(XPlaneDecoder, ConvertsToTheStatesUnits)
{
    XPlaneDecoder decoder;
    EXPECT_TRUE(
        decoder.Take(Reply({{IndexOf("sim/cockpit2/gauges/indicators/altitude_ft_pilot"), 20000},
                            {IndexOf("sim/flightmodel/position/indicated_airspeed"), 110},
                            {IndexOf("sim/flightmodel/position/true_airspeed"), 100},
                            {IndexOf("sim/flightmodel/position/groundspeed"), 78.4527f},
                            {IndexOf("sim/flightmodel/position/hpath"), 300},
                            {IndexOf("sim/flightmodel/position/vh_ind_fpm"), -1000},
                            {IndexOf("sim/cockpit2/radios/indicators/gps_dme_distance_nm"), 30},
                            {IndexOf("sim/weather/aircraft/wind_now_direction_degt"), 25},
                            {IndexOf("sim/weather/aircraft/wind_now_speed_msc"), 5.14444f}}),
                     1234));
    const AircraftState& state = decoder.State();
    EXPECT_DOUBLE_EQ(state.altitudeFt->value, 20000);
    EXPECT_EQ(state.altitudeFt->arrivedMs, 1234);
    EXPECT_DOUBLE_EQ(state.indicatedAirspeedKt->value, 110);
    EXPECT_NEAR(state.trueAirspeedKt->value, 194.385, 1e-3);
    EXPECT_NEAR(state.groundSpeedKt->value, 152.5, 1e-4);
    EXPECT_DOUBLE_EQ(state.trackDegTrue->value, 300);
    EXPECT_DOUBLE_EQ(state.verticalSpeedFpm->value, -1000);
    EXPECT_DOUBLE_EQ(state.gpsDistanceNm->value, 30);
    EXPECT_DOUBLE_EQ(state.windFromDegTrue->value, 25);
    EXPECT_NEAR(state.windSpeedKt->value, 10, 1e-5);
    EXPECT_EQ(decoder.Counts().ignoredValues, 0);
    EXPECT_EQ(decoder.Counts().malformedDatagrams, 0);
}

TEST(XPlaneDecoder, PrefersXPlane12sWindOnceItArrives)
{
    const qint32 from11 = IndexOf("sim/weather/wind_direction_degt");
    const qint32 speed11 = IndexOf("sim/weather/wind_speed_kt");
    const qint32 from12 = IndexOf("sim/weather/aircraft/wind_now_direction_degt");
    const qint32 speed12 = IndexOf("sim/weather/aircraft/wind_now_speed_msc");
    XPlaneDecoder decoder;
    decoder.Take(Reply({{from11, 270}, {speed11, 15}}), 1);
    EXPECT_DOUBLE_EQ(decoder.State().windFromDegTrue->value, 270); // an X-Plane 11
    EXPECT_DOUBLE_EQ(decoder.State().windSpeedKt->value, 15);
    decoder.Take(Reply({{from12, 25}, {speed12, 0}}), 2);
    decoder.Take(Reply({{from11, 270}, {speed11, 15}}), 3); // X-Plane 12 still has the old ones
    EXPECT_DOUBLE_EQ(decoder.State().windFromDegTrue->value, 25);
    EXPECT_DOUBLE_EQ(decoder.State().windSpeedKt->value, 0);
    EXPECT_EQ(decoder.State().windSpeedKt->arrivedMs, 2);
    decoder.Reset(); // another simulator, perhaps an 11, on the same port
    decoder.Take(Reply({{from11, 90}}), 4);
    EXPECT_DOUBLE_EQ(decoder.State().windFromDegTrue->value, 90);
    EXPECT_FALSE(decoder.State().altitudeFt);
}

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
