#include "FlightGearProtocol.h"

#include <algorithm>
#include <cmath>

namespace varelo {

namespace {

// What the server puts before every line after a command in prompted mode: the current
// folder's path and "> " (props.cxx); the link never leaves the root.
constexpr QByteArrayView Prompt = "/> ";

} // namespace

const std::vector<Property>& FlightGearProperties()
{
    constexpr double SecondsPerMinute = 60;
    using enum PropertyUse;
    // Measured on FlightGear 2020.3 (tests/link/flightgear-2020.3.transcript): the altimeter
    // and the true altitude were 116 ft apart at 29.97 inHg; the GPS's distance is -1 until a
    // waypoint is active; the freeze flags answer "true" or "false".
    // clang-format off
    static const std::vector<Property> properties = {
        {"/instrumentation/altimeter/indicated-altitude-ft",     Altimeter,    nullptr,                              1},
        {"/position/altitude-ft",                                TrueAltitude, nullptr,                              1},
        {"/instrumentation/airspeed-indicator/indicated-speed-kt", Figure,     &AircraftState::indicatedAirspeedKt,  1},
        {"/velocities/groundspeed-kt",                           Figure,       &AircraftState::groundSpeedKt,        1},
        {"/velocities/vertical-speed-fps",                       Figure,       &AircraftState::verticalSpeedFpm,     SecondsPerMinute},
        {"/orientation/track-deg",                               Figure,       &AircraftState::trackDegTrue,         1},
        {"/environment/wind-from-heading-deg",                   Figure,       &AircraftState::windFromDegTrue,      1},
        {"/environment/wind-speed-kt",                           Figure,       &AircraftState::windSpeedKt,          1},
        {"/instrumentation/gps/wp/wp[1]/distance-nm",            Distance,     &AircraftState::gpsDistanceNm,        1},
        // The aircraft's position in degrees, tied by the flight model (src/FDM/flight.cxx).
        {"/position/latitude-deg",                               Figure,       &AircraftState::latitudeDeg,          1},
        {"/position/longitude-deg",                              Figure,       &AircraftState::longitudeDeg,         1},
        {"/sim/time/elapsed-sec",                                Figure,       &AircraftState::simulatorTimeSec,     1},
        {"/sim/freeze/clock",                                    Frozen,       nullptr,                              1},
        {"/sim/freeze/master",                                   Frozen,       nullptr,                              1},
    };
    // clang-format on
    return properties;
}

QByteArray GetRequest(const Property& property)
{
    return QByteArray("get ").append(property.path).append("\r\n");
}

QByteArray PauseRequest()
{
    return QByteArrayLiteral("run pause force-pause=true\r\n");
}

ServerLine ParseServerLine(QByteArrayView line)
{
    while (line.startsWith(Prompt))
        line = line.sliced(Prompt.size());
    line = line.trimmed();
    if (line == "<completed>")
        return {ServerLine::Kind::Completed, {}, {}};
    if (line == "*failed*")
        return {ServerLine::Kind::Failed, {}, {}};
    // "path = 'value' (type)": the value is everything between the first quote after " = '"
    // and the last quote before the type.
    const qsizetype equals = line.indexOf(" = '");
    const qsizetype typeStart = line.lastIndexOf("' (");
    if (equals <= 0 || typeStart < equals + 3 || !line.endsWith(')'))
        return {};
    return {ServerLine::Kind::Answer, line.first(equals).toByteArray(),
            line.sliced(equals + 4, typeStart - equals - 4).toByteArray()};
}

std::optional<double> PropertyNumber(QByteArrayView value)
{
    if (value == "true")
        return 1;
    if (value == "false")
        return 0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::vector<QByteArray> LineSplitter::Take(QByteArrayView bytes)
{
    std::vector<QByteArray> lines;
    while (!m_overran && !bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView piece = end < 0 ? bytes : bytes.first(end);
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        if (m_partial.size() + piece.size() > MaxLineBytes) {
            m_overran = true;
            m_partial.clear();
            break;
        }
        m_partial.append(piece.data(), piece.size());
        if (end < 0)
            break;
        if (m_partial.endsWith('\r'))
            m_partial.chop(1);
        lines.push_back(std::exchange(m_partial, {}));
    }
    return lines;
}

void LineSplitter::Reset()
{
    m_partial.clear();
    m_overran = false;
}

QByteArray PropertyRounds::StartRound()
{
    if (Awaiting())
        return {};
    const std::vector<Property>& properties = FlightGearProperties();
    m_values.assign(properties.size(), std::nullopt);
    m_roundOpen = true;
    m_doubt = false;
    QByteArray requests;
    for (const Property& property : properties) {
        requests += GetRequest(property);
        m_awaited.push_back({&property});
    }
    return requests;
}

QByteArray PropertyRounds::RequestPause()
{
    m_awaited.push_back({});
    return PauseRequest();
}

bool PropertyRounds::Take(QByteArrayView line, qint64 nowMs)
{
    const ServerLine parsed = ParseServerLine(line);
    if (m_awaited.empty()) {
        ++m_counts.strayLines;
        return false;
    }
    const Awaited next = m_awaited.front();
    bool matches = false;
    if (next.property) {
        matches = parsed.kind == ServerLine::Kind::Answer && parsed.path == next.property->path;
        // A number, a flag, or nothing for a property the aircraft lacks; anything else is
        // no answer the link understands.
        if (matches && !parsed.value.isEmpty() && !PropertyNumber(parsed.value))
            m_doubt = true;
    } else {
        matches =
            parsed.kind == ServerLine::Kind::Completed || parsed.kind == ServerLine::Kind::Failed;
    }
    if (!matches) {
        ++m_counts.strayLines;
        m_doubt = m_doubt || m_roundOpen;
        // An answer for a property asked later: the ones before it were skipped or answered
        // out of order. Resynchronised on it, the round ends as it would and is dropped.
        const auto later = std::find_if(m_awaited.begin(), m_awaited.end(), [&](const Awaited& a) {
            return a.property && parsed.kind == ServerLine::Kind::Answer &&
                   parsed.path == a.property->path;
        });
        if (later == m_awaited.end())
            return false;
        m_awaited.erase(m_awaited.begin(), later);
    }
    const Awaited answered = m_awaited.front();
    m_awaited.pop_front();
    if (!answered.property)
        return false;
    m_values[size_t(answered.property - FlightGearProperties().data())] = parsed.value;
    const bool roundAnswered = std::none_of(m_awaited.begin(), m_awaited.end(),
                                            [](const Awaited& a) { return a.property; });
    if (!roundAnswered)
        return false;
    const bool committed = !m_doubt;
    finishRound(nowMs);
    return committed;
}

void PropertyRounds::finishRound(qint64 nowMs)
{
    m_roundOpen = false;
    if (m_doubt) {
        ++m_counts.droppedRounds;
        return;
    }
    ++m_counts.completedRounds;
    commit(nowMs);
}

void PropertyRounds::commit(qint64 nowMs)
{
    const std::vector<Property>& properties = FlightGearProperties();
    AircraftState state = m_state;
    std::optional<Reading> altimeter;
    std::optional<Reading> trueAltitude;
    std::optional<bool> paused;
    for (size_t i = 0; i < properties.size(); ++i) {
        const Property& property = properties[i];
        const std::optional<double> number =
            m_values[i] ? PropertyNumber(*m_values[i]) : std::nullopt;
        std::optional<Reading> reading;
        if (number)
            reading = Reading{*number * property.factor, nowMs};
        switch (property.use) {
        case PropertyUse::Figure:
            state.*property.figure = reading;
            break;
        case PropertyUse::Distance:
            state.*property.figure = reading && reading->value >= 0 ? reading : std::nullopt;
            break;
        case PropertyUse::Altimeter:
            altimeter = reading;
            break;
        case PropertyUse::TrueAltitude:
            trueAltitude = reading;
            break;
        case PropertyUse::Frozen:
            if (number)
                paused = paused.value_or(false) || *number != 0;
            break;
        }
    }
    state.altitudeFt = altimeter ? altimeter : trueAltitude;
    state.altitudeSource = altimeter ? AltitudeSource::Altimeter : AltitudeSource::TrueAltitude;
    state.paused = paused;
    m_state = state;
}

void PropertyRounds::Reset()
{
    m_awaited.clear();
    m_values.clear();
    m_roundOpen = false;
    m_doubt = false;
    m_state = {};
}

} // namespace varelo
