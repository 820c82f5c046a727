#include "FlightGearProtocol.h"

#include <algorithm>
#include <cmath>

namespace varelo {

namespace {

// What the server puts before every line after a command in prompted mode: the current
// folder's path and "> " (props.cxx); the link never leaves the root.
constexpr QByteArrayView Prompt = "/> ";

// The longest path a reading asks for; a route's are under 60 characters.
constexpr qsizetype MostPathChars = 200;

// A path the server takes as one property: absolute, in printable ASCII without spaces, so that
// it can be neither two words nor two commands.
bool isPropertyPath(const QString& path)
{
    return path.startsWith(u'/') && path.size() <= MostPathChars &&
           std::all_of(path.begin(), path.end(), [](QChar c) { return c > u' ' && c < u'\x7f'; });
}

} // namespace

const std::vector<Property>& FlightGearProperties()
{
    constexpr double SecondsPerMinute = 60;
    using enum PropertyUse;
    // Measured on FlightGear 2020.3 (tests/link/flightgear-2020.3.transcript): the altimeter
    // and the true altitude were 106 to 116 ft apart at 29.97 inHg; the GPS's distance is -1 until
    // a waypoint is active; the freeze flags answer "true" or "false".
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
        m_awaited.push_back({&property, {}});
    }
    for (int i = 0; i < ReadingRequestsPerRound && !m_toRead.empty(); ++i) {
        requests += QByteArray("get ").append(m_toRead.front()).append("\r\n");
        m_awaited.push_back({nullptr, m_toRead.front()});
        m_toRead.pop_front();
    }
    return requests;
}

bool PropertyRounds::RequestReading(const QStringList& paths)
{
    if (m_readingUnderWay || paths.isEmpty() || paths.size() > MostReadingPaths ||
        !std::all_of(paths.begin(), paths.end(), isPropertyPath))
        return false;
    m_readingUnderWay = true;
    m_reading = {};
    m_readingDone.reset();
    for (const QString& path : paths)
        m_toRead.push_back(path.toLatin1());
    return true;
}

std::optional<PropertyAnswers> PropertyRounds::TakeReading()
{
    return std::exchange(m_readingDone, std::nullopt);
}

void PropertyRounds::FailReading(const QString& reason)
{
    if (!m_readingUnderWay)
        return;
    m_toRead.clear();
    // The answers still to come for it will be stray lines.
    std::erase_if(m_awaited, [](const Awaited& a) { return !a.readPath.isEmpty(); });
    m_readingUnderWay = false;
    m_readingDone = PropertyAnswers{{}, reason};
}

void PropertyRounds::takeReadAnswer(const QByteArray& path, const QByteArray& value)
{
    m_reading.answers.insert(QString::fromLatin1(path), QString::fromUtf8(value));
    finishReadingIfAnswered();
}

void PropertyRounds::finishReadingIfAnswered()
{
    const bool awaited = std::any_of(m_awaited.begin(), m_awaited.end(),
                                     [](const Awaited& a) { return !a.readPath.isEmpty(); });
    if (!m_readingUnderWay || awaited || !m_toRead.empty())
        return;
    m_readingUnderWay = false;
    PropertyAnswers done = std::exchange(m_reading, {});
    // A reading that lost an answer holds no answers worth reading.
    if (!done.failure.isEmpty())
        done.answers.clear();
    m_readingDone = std::move(done);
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
    const Awaited& next = m_awaited.front();
    bool matches = false;
    if (next.property || !next.readPath.isEmpty()) {
        matches = parsed.kind == ServerLine::Kind::Answer && parsed.path == next.path();
        // A number, a flag, or nothing for a property the aircraft lacks; anything else is
        // no answer the link understands.
        if (matches && next.property && !parsed.value.isEmpty() && !PropertyNumber(parsed.value))
            m_doubt = true;
    } else {
        matches =
            parsed.kind == ServerLine::Kind::Completed || parsed.kind == ServerLine::Kind::Failed;
    }
    if (!matches) {
        ++m_counts.strayLines;
        m_doubt = m_doubt || m_roundOpen;
        // An answer for a property asked later: the ones before it were skipped or answered
        // out of order. Resynchronised on it, the round ends as it would and is dropped, and
        // a reading that lost an answer fails.
        const auto later = std::find_if(m_awaited.begin(), m_awaited.end(), [&](const Awaited& a) {
            return parsed.kind == ServerLine::Kind::Answer && !a.path().isEmpty() &&
                   parsed.path == a.path();
        });
        if (later == m_awaited.end())
            return false;
        if (std::any_of(m_awaited.begin(), later,
                        [](const Awaited& a) { return !a.readPath.isEmpty(); }))
            m_reading.failure = QStringLiteral("FlightGear's answers did not match the requests");
        m_awaited.erase(m_awaited.begin(), later);
    }
    const Awaited answered = m_awaited.front();
    m_awaited.pop_front();
    if (!answered.readPath.isEmpty()) {
        takeReadAnswer(answered.readPath, parsed.value);
        return false;
    }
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
    FailReading(QStringLiteral("the connection to FlightGear was made again"));
    m_awaited.clear();
    m_values.clear();
    m_roundOpen = false;
    m_doubt = false;
    m_state = {};
}

} // namespace varelo
