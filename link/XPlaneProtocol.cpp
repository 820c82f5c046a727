#include "XPlaneProtocol.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace varelo {

namespace {

constexpr char RrefHeader[] = "RREF";
constexpr char CommandHeader[] = "CMND";
constexpr qsizetype HeaderBytes = 4;
constexpr qsizetype ReplyPrefixBytes = 5; // the header and one byte of no meaning
constexpr qsizetype PairBytes = 8;
constexpr double MaxVersion = 10'000'000;

void AppendInt32(QByteArray& bytes, qint32 value)
{
    char raw[sizeof value];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof raw);
}

// The direction from 0 up to 360.
double Normalized(double degrees)
{
    const double wrapped = std::fmod(degrees, 360.0);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

// The later of two moments a joined figure's parts arrived.
qint64 Latest(const Reading& a, const Reading& b)
{
    return std::max(a.arrivedMs, b.arrivedMs);
}

} // namespace

QByteArray RrefRequest(qint32 frequencyHz, qint32 index, QByteArrayView path)
{
    if (path.size() >= RrefPathBytes)
        return {};
    QByteArray request(RrefHeader, HeaderBytes + 1); // with its zero
    AppendInt32(request, frequencyHz);
    AppendInt32(request, index);
    request.append(path.data(), path.size());
    request.append(RrefRequestBytes - request.size(), '\0');
    return request;
}

QByteArray CommandRequest(QByteArrayView commandPath)
{
    QByteArray request(CommandHeader, HeaderBytes + 1);
    request.append(commandPath.data(), commandPath.size());
    request.append('\0');
    return request;
}

RrefReply ParseRrefReply(QByteArrayView datagram)
{
    RrefReply reply;
    if (datagram.size() < ReplyPrefixBytes ||
        std::memcmp(datagram.data(), RrefHeader, HeaderBytes) != 0)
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
    using enum DatarefUse;
    // Names, types and units as X-Plane's own DataRefs.txt lists them (Resources/plugins, the
    // file of 11.00, "2 1100", and of 12.1.0, "2 1210"); every value arrives as a float.
    // clang-format off
    static const std::vector<Dataref> datarefs = {
        // 11 and 12: float, feet, "Indicated height, MSL, in feet, primary system, based on
        // pilots barometric pressure input."
        {"sim/cockpit2/gauges/indicators/altitude_ft_pilot",   Figure, &AircraftState::altitudeFt,          1},
        // 11 and 12: float, kias.
        {"sim/flightmodel/position/indicated_airspeed",        Figure, &AircraftState::indicatedAirspeedKt, 1},
        // 11: meters/sec; 12: m/s.
        {"sim/flightmodel/position/true_airspeed",             Figure, &AircraftState::trueAirspeedKt,      KnotsPerMps},
        {"sim/flightmodel/position/groundspeed",               Figure, &AircraftState::groundSpeedKt,       KnotsPerMps},
        // 11 and 12: degrees, "The heading the aircraft actually flies": the track, true.
        {"sim/flightmodel/position/hpath",                     Figure, &AircraftState::trackDegTrue,        1},
        // 11 and 12: fpm.
        {"sim/flightmodel/position/vh_ind_fpm",                Figure, &AircraftState::verticalSpeedFpm,    1},
        // 11 and 12: double, degrees, "The latitude of the aircraft", "The longitude of the
        // aircraft". As a float32 the position keeps about 1.5e-5 degrees, under 2 m.
        {"sim/flightmodel/position/latitude",                  Figure, &AircraftState::latitudeDeg,         1},
        {"sim/flightmodel/position/longitude",                 Figure, &AircraftState::longitudeDeg,        1},
        // 11 and 12: nautical_miles, "GPS 1 DME distance".
        {"sim/cockpit2/radios/indicators/gps_dme_distance_nm", Distance, &AircraftState::gpsDistanceNm,     1},
        // 11 and 12: seconds, "Total time the sim has been up".
        {"sim/time/total_running_time_sec",                    Figure, &AircraftState::simulatorTimeSec,    1},
        // 11 and 12: int, "The internal build number ... 10.51b5 might be 105105".
        {"sim/version/xplane_internal_version",                Version, nullptr, 1},
        // 11 and 12: int, boolean, "Is the sim paused?".
        {"sim/time/paused",                                    Paused, nullptr, 1},
        // 12 only: degrees and m/s, "The effective direction (speed) of the wind at the plane's
        // location"; what 11 answers for them is not documented, so they count only on 12.
        {"sim/weather/aircraft/wind_now_direction_degt",       WindFrom12, nullptr, 1},
        {"sim/weather/aircraft/wind_now_speed_msc",            WindSpeed12, nullptr, KnotsPerMps},
        // 11 (and 12): degrees_magnetic, and knots, "in knots true". The older
        // sim/weather/wind_speed_kt is in metres per second despite its name (12's file warns).
        {"sim/cockpit2/gauges/indicators/wind_heading_deg_mag", WindFromMagnetic11, nullptr, 1},
        {"sim/cockpit2/gauges/indicators/wind_speed_kts",      WindSpeed11, nullptr, 1},
        // 11 and 12: degrees, "The local magnetic variation". Its sign is magnetic less true:
        // Little Navmap's xpconnect takes windDirectionDegMag - magVarDeg as the true wind,
        // and at RJAA (7.8 degrees west) X-Plane reads +7.8 with mag_psi = psi + 8.
        {"sim/flightmodel/position/magnetic_variation",        MagneticVariation11, nullptr, 1},
    };
    // clang-format on
    return datarefs;
}

QByteArray PauseCommand(std::optional<int> version, std::optional<bool> paused)
{
    // Commands.txt: 12.1.0 has "sim/operation/pause_on  Pause the simulation."; 11.00 only
    // "sim/operation/pause_toggle", which would resume a simulator already paused.
    if (!version)
        return {};
    if (*version >= XPlane12Version)
        return CommandRequest("sim/operation/pause_on");
    if (paused == false)
        return CommandRequest("sim/operation/pause_toggle");
    return {};
}

void XPlaneDecoder::Reset()
{
    m_state = {};
    m_version.reset();
    m_wind = {};
}

std::optional<int> XPlaneDecoder::Version() const
{
    if (!m_version)
        return std::nullopt;
    return int(m_version->value);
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
        take(datarefs[size_t(pair.index)], Reading{double(pair.value), nowMs});
        changed = true;
    }
    if (changed)
        joinWind();
    return changed;
}

void XPlaneDecoder::take(const Dataref& dataref, Reading reading)
{
    switch (dataref.use) {
    case DatarefUse::Figure:
        reading.value *= dataref.factor;
        m_state.*dataref.figure = reading;
        break;
    case DatarefUse::Distance:
        reading.value *= dataref.factor;
        m_state.*dataref.figure = reading.value >= 0 ? std::optional(reading) : std::nullopt;
        break;
    case DatarefUse::Version:
        // An internal version has six digits (120100); anything else is no version.
        if (reading.value >= 0 && reading.value < MaxVersion)
            m_version = reading;
        else
            ++m_counts.ignoredValues;
        break;
    case DatarefUse::Paused:
        m_state.paused = reading.value != 0;
        break;
    case DatarefUse::WindFrom12:
        m_wind.from12 = reading;
        break;
    case DatarefUse::WindSpeed12:
        reading.value *= dataref.factor;
        m_wind.speed12 = reading;
        break;
    case DatarefUse::WindFromMagnetic11:
        m_wind.fromMagnetic11 = reading;
        break;
    case DatarefUse::WindSpeed11:
        m_wind.speed11 = reading;
        break;
    case DatarefUse::MagneticVariation11:
        m_wind.variation11 = reading;
        break;
    }
}

void XPlaneDecoder::joinWind()
{
    const std::optional<int> version = Version();
    if (!version)
        return; // which wind holds is not known yet
    if (*version >= XPlane12Version) {
        m_state.windFromDegTrue = m_wind.from12;
        m_state.windSpeedKt = m_wind.speed12;
        return;
    }
    m_state.windSpeedKt = m_wind.speed11;
    if (m_wind.fromMagnetic11 && m_wind.variation11) {
        m_state.windFromDegTrue =
            Reading{Normalized(m_wind.fromMagnetic11->value - m_wind.variation11->value),
                    Latest(*m_wind.fromMagnetic11, *m_wind.variation11)};
    } else {
        m_state.windFromDegTrue.reset();
    }
}

} // namespace varelo
