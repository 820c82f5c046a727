#include "XPlaneProtocol.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace varelo {

namespace {

constexpr char Header[] = "RREF";
constexpr qsizetype HeaderBytes = 4;
constexpr qsizetype ReplyPrefixBytes = 5; // the header and one byte of no meaning
constexpr qsizetype PairBytes = 8;

void AppendInt32(QByteArray& bytes, qint32 value)
{
    char raw[sizeof value];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof raw);
}

} // namespace

QByteArray RrefRequest(qint32 frequencyHz, qint32 index, QByteArrayView path)
{
    if (path.size() >= RrefPathBytes)
        return {};
    QByteArray request(Header, HeaderBytes + 1); // with its zero
    AppendInt32(request, frequencyHz);
    AppendInt32(request, index);
    request.append(path.data(), path.size());
    request.append(RrefRequestBytes - request.size(), '\0');
    return request;
}

RrefReply ParseRrefReply(QByteArrayView datagram)
{
    RrefReply reply;
    if (datagram.size() < ReplyPrefixBytes ||
        std::memcmp(datagram.data(), Header, HeaderBytes) != 0)
        return reply;
    reply.isReply = true;
    const QByteArrayView pairs = datagram.sliced(ReplyPrefixBytes);
    reply.leftoverBytes = pairs.size() % PairBytes;
    for (qsizetype at = 0; at + PairBytes <= pairs.size(); at += PairBytes) {
        const RrefValue pair{qFromLittleEndian<qint32>(pairs.data() + at),
                             qFromLittleEndian<float>(pairs.data() + at + 4)};
        if (std::isfinite(pair.value))
            reply.values.push_back(pair);
        else
            ++reply.nonFiniteValues;
    }
    return reply;
}

const std::vector<Dataref>& XPlaneDatarefs()
{
    constexpr double KnotsPerMps = 1 / MetresPerSecondPerKnot;
    // clang-format off
    static const std::vector<Dataref> datarefs = {
        {"sim/cockpit2/gauges/indicators/altitude_ft_pilot",   &AircraftState::altitudeFt,          1,           false},
        {"sim/flightmodel/position/indicated_airspeed",        &AircraftState::indicatedAirspeedKt, 1,           false},
        {"sim/flightmodel/position/true_airspeed",             &AircraftState::trueAirspeedKt,      KnotsPerMps, false},
        {"sim/flightmodel/position/groundspeed",               &AircraftState::groundSpeedKt,       KnotsPerMps, false},
        {"sim/flightmodel/position/hpath",                     &AircraftState::trackDegTrue,        1,           false},
        {"sim/flightmodel/position/vh_ind_fpm",                &AircraftState::verticalSpeedFpm,    1,           false},
        {"sim/cockpit2/radios/indicators/gps_dme_distance_nm", &AircraftState::gpsDistanceNm,       1,           false},
        {"sim/weather/aircraft/wind_now_direction_degt",       &AircraftState::windFromDegTrue,     1,           false},
        {"sim/weather/aircraft/wind_now_speed_msc",            &AircraftState::windSpeedKt,         KnotsPerMps, false},
        {"sim/weather/wind_direction_degt",                    &AircraftState::windFromDegTrue,     1,           true},
        {"sim/weather/wind_speed_kt",                          &AircraftState::windSpeedKt,         1,           true},
    };
    // clang-format on
    return datarefs;
}

void XPlaneDecoder::Reset()
{
    m_state = {};
    m_preferredArrived.clear();
}

bool XPlaneDecoder::preferredArrived(StateFigure figure) const
{
    return std::find(m_preferredArrived.begin(), m_preferredArrived.end(), figure) !=
           m_preferredArrived.end();
}

bool XPlaneDecoder::Take(QByteArrayView datagram, qint64 nowMs)
{
    const RrefReply reply = ParseRrefReply(datagram);
    if (!reply.isReply || reply.leftoverBytes != 0)
        ++m_counts.malformedDatagrams;
    m_counts.ignoredValues += reply.nonFiniteValues;
    const std::vector<Dataref>& datarefs = XPlaneDatarefs();
    bool changed = false;
    for (const RrefValue& pair : reply.values) {
        if (pair.index < 0 || size_t(pair.index) >= datarefs.size()) {
            ++m_counts.ignoredValues;
            continue;
        }
        const Dataref& dataref = datarefs[size_t(pair.index)];
        if (dataref.Fallback && preferredArrived(dataref.Figure))
            continue;
        if (!dataref.Fallback && !preferredArrived(dataref.Figure))
            m_preferredArrived.push_back(dataref.Figure);
        m_state.*dataref.Figure = Reading{double(pair.value) * dataref.Factor, nowMs};
        changed = true;
    }
    return changed;
}

} // namespace varelo
