// Whatever a simulator or a stranger sends, and whatever the settings line holds: the parsers
// never crash, every figure they give is finite, an RREF datagram is taken in whole pairs,
// lines never exceed their bound and do not depend on how the bytes were cut into pieces, a
// round of FlightGear's answers counts only when every line answered what was asked, and a
// settings line is read as a link or said why not, a link being written back as one that reads
// the same.
#include "FlightGearProtocol.h"
#include "SettingsLine.h"
#include "XPlaneProtocol.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace varelo;

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void RequireFinite(const AircraftState& state)
{
    for (StateFigure figure : {&AircraftState::altitudeFt, &AircraftState::indicatedAirspeedKt,
                               &AircraftState::trueAirspeedKt, &AircraftState::groundSpeedKt,
                               &AircraftState::trackDegTrue, &AircraftState::verticalSpeedFpm,
                               &AircraftState::windFromDegTrue, &AircraftState::windSpeedKt,
                               &AircraftState::gpsDistanceNm, &AircraftState::simulatorTimeSec}) {
        if (state.*figure)
            Require(std::isfinite((state.*figure)->value));
    }
    if (state.gpsDistanceNm)
        Require(state.gpsDistanceNm->value >= 0);
}

void XPlaneDatagram(QByteArrayView bytes)
{
    const RrefReply reply = ParseRrefReply(bytes);
    if (reply.isReply) {
        const qsizetype pairs = (bytes.size() - 5) / 8;
        Require(qsizetype(reply.values.size()) + reply.nonFiniteValues == pairs);
        Require(reply.leftoverBytes == (bytes.size() - 5) % 8);
        for (const RrefValue& value : reply.values)
            Require(std::isfinite(value.value));
    } else {
        Require(reply.values.empty() && reply.nonFiniteValues == 0);
    }
    XPlaneDecoder decoder;
    decoder.Take(bytes, 1);
    RequireFinite(decoder.State());
    // The wind is the version's choice: none before the simulator said which it is.
    Require(!decoder.State().windFromDegTrue || decoder.Version());
}

void FlightGearStream(QByteArrayView bytes, quint8 cut)
{
    LineSplitter whole;
    const std::vector<QByteArray> lines = whole.Take(bytes);
    LineSplitter pieces;
    std::vector<QByteArray> pieceLines;
    const qsizetype step = cut + 1;
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        for (QByteArray& line : pieces.Take(bytes.sliced(at, std::min(step, bytes.size() - at))))
            pieceLines.push_back(std::move(line));
    }
    Require(lines == pieceLines);
    Require(whole.Overran() == pieces.Overran());

    PropertyRounds rounds;
    // A route's reading goes with the rounds: whatever comes, it ends with every path asked
    // answered, or failed with no answers.
    const QStringList readPaths = {QStringLiteral("/autopilot/route-manager/route/num"),
                                   QStringLiteral("/autopilot/route-manager/route/wp[0]/id")};
    Require(rounds.RequestReading(readPaths));
    rounds.StartRound();
    bool counted = false;
    for (const QByteArray& line : lines) {
        Require(line.size() <= LineSplitter::MaxLineBytes && !line.contains('\n'));
        counted = rounds.Take(line, 1) || counted;
        if (const std::optional<PropertyAnswers> read = rounds.TakeReading()) {
            Require(read->failure.isEmpty() ? read->answers.size() == readPaths.size()
                                            : read->answers.isEmpty());
            Require(!rounds.ReadingUnderWay());
        }
        if (!rounds.Awaiting())
            rounds.StartRound();
    }
    const RoundCounts& counts = rounds.Counts();
    Require(counted == (counts.completedRounds > 0));
    // A line either answered what was asked next (a round's property or the reading's), or was
    // counted as stray.
    const qsizetype asked = qsizetype(FlightGearProperties().size());
    Require(qsizetype(lines.size()) <= (counts.completedRounds + counts.droppedRounds + 1) * asked +
                                           readPaths.size() + counts.strayLines);
    RequireFinite(rounds.State());
}

void SettingsLine(QByteArrayView bytes)
{
    const QString line = QString::fromUtf8(bytes);
    const ParsedLinkLine parsed = ParseLinkLine(line);
    Require(!(parsed.settings && !parsed.problem.isEmpty()));
    Require(parsed.settings || !parsed.problem.isEmpty() || line.trimmed().isEmpty());
    if (parsed.settings) {
        Require(parsed.settings->port >= 1 && IsPlainHost(parsed.settings->host));
        Require(ParseLinkLine(FormatLinkLine(*parsed.settings)).settings == parsed.settings);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The first byte chooses the parser, the second how the line stream is cut.
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    switch (data[0] % 3) {
    case 0:
        XPlaneDatagram(bytes);
        break;
    case 1:
        FlightGearStream(bytes, data[1]);
        break;
    default:
        SettingsLine(bytes);
        break;
    }
    return 0;
}
