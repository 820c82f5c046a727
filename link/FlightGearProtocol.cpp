#include "FlightGearProtocol.h"

#include <cmath>

namespace varelo {

const std::vector<Property>& FlightGearProperties()
{
    constexpr double SecondsPerMinute = 60;
    // clang-format off
    static const std::vector<Property> properties = {
        {"/position/altitude-ft",                                  &AircraftState::altitudeFt,          1},
        {"/instrumentation/airspeed-indicator/indicated-speed-kt", &AircraftState::indicatedAirspeedKt, 1},
        {"/velocities/groundspeed-kt",                             &AircraftState::groundSpeedKt,       1},
        {"/velocities/vertical-speed-fps",                         &AircraftState::verticalSpeedFpm,    SecondsPerMinute},
        {"/orientation/track-deg",                                 &AircraftState::trackDegTrue,        1},
        {"/environment/wind-from-heading-deg",                     &AircraftState::windFromDegTrue,     1},
        {"/environment/wind-speed-kt",                             &AircraftState::windSpeedKt,         1},
        {"/instrumentation/gps/wp/wp[1]/distance-nm",              &AircraftState::gpsDistanceNm,       1},
    };
    // clang-format on
    return properties;
}

QByteArray GetRequest(const Property& property)
{
    return QByteArray("get ").append(property.Path).append("\r\n");
}

PropertyAnswer ParsePropertyLine(QByteArrayView line)
{
    line = line.trimmed();
    if (line.startsWith("-ERR"))
        return {PropertyAnswer::Kind::Missing, 0};
    // Without `data` the server answers "path = 'value' (type)": the value is between the quotes.
    const qsizetype open = line.indexOf("= '");
    if (open >= 0) {
        line = line.sliced(open + 3);
        const qsizetype close = line.indexOf('\'');
        if (close < 0)
            return {};
        line = line.first(close).trimmed();
    }
    bool ok = false;
    const double value = line.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return {};
    return {PropertyAnswer::Kind::Value, value};
}

std::vector<QByteArray> LineSplitter::Take(QByteArrayView bytes)
{
    std::vector<QByteArray> lines;
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView piece = end < 0 ? bytes : bytes.first(end);
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        if (!m_skipping && m_partial.size() + piece.size() > MaxLineBytes) {
            m_skipping = true;
            ++m_overlong;
            m_partial.clear();
        }
        if (!m_skipping)
            m_partial.append(piece.data(), piece.size());
        if (end < 0)
            break;
        if (!m_skipping) {
            if (m_partial.endsWith('\r'))
                m_partial.chop(1);
            lines.push_back(m_partial);
        }
        m_partial.clear();
        m_skipping = false;
    }
    return lines;
}

void LineSplitter::Reset()
{
    m_partial.clear();
    m_skipping = false;
}

} // namespace varelo
