#pragma once

#include "AircraftState.h"
#include "SimulatorSource.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace varelo {

/// FlightGear's property server (src/Network/props.cxx): a line protocol, CR LF. The link keeps
/// the server's prompted mode, in which every answer names the property it is for
/// ("/position/altitude-ft = '6706.7' (double)") and each command is followed by a prompt
/// ("/> ") without a line end, so that an answer is matched to its request by name.

/// What a property tells.
enum class PropertyUse {
    Figure,       // the figure named, times the factor; an empty answer leaves it out
    Altimeter,    // the altitude, preferred
    TrueAltitude, // the altitude where the aircraft has no altimeter
    Distance,     // the GPS's distance: negative (-1 without an active waypoint) or empty is none
    Frozen,       // a freeze flag, "true" while paused
};

/// The properties the link polls, in the order of each round of `get`s.
struct Property
{
    const char* path;
    PropertyUse use;
    StateFigure figure; // for Figure and Distance
    double factor;      // to the state's unit
};
const std::vector<Property>& FlightGearProperties();

/// The request for one property, with its line end.
QByteArray GetRequest(const Property& property);

/// The command that pauses FlightGear: its built-in "pause" command (fg_commands.cxx do_pause),
/// run over the property server, forced to pause: without force-pause it toggles, and would
/// resume a paused simulator. Measured on FlightGear 2020.3: it stops /sim/time/elapsed-sec,
/// where setting /sim/freeze/master alone does not.
QByteArray PauseRequest();

/// One line of the server, its leading prompts taken off.
struct ServerLine
{
    enum class Kind {
        Answer,    // "path = 'value' (type)": a get's answer, naming the property
        Completed, // "<completed>": a command ran
        Failed,    // "*failed*": a command did not run
        Junk,      // anything else
    };
    Kind kind = Kind::Junk;
    QByteArray path;  // of an answer
    QByteArray value; // of an answer, between the quotes; empty for a missing property
};
ServerLine ParseServerLine(QByteArrayView line);

/// A property's value as the state takes it: a finite number, or true and false as 1 and 0.
std::optional<double> PropertyNumber(QByteArrayView value);

/// Cuts a byte stream into lines ending in LF (a CR before it is dropped), keeping at most
/// MaxLineBytes of an unfinished line: a peer that goes beyond it without a line end is
/// misbehaving, and the splitter says so instead of reading on.
class LineSplitter
{
public:
    static constexpr qsizetype MaxLineBytes = 1024;

    /// Takes in bytes and returns the lines they finished; once a line overran, nothing more.
    std::vector<QByteArray> Take(QByteArrayView bytes);
    void Reset();
    bool Overran() const { return m_overran; }

private:
    QByteArray m_partial;
    bool m_overran = false;
};

/// What the rounds count instead of trusting.
struct RoundCounts
{
    int completedRounds = 0;
    int droppedRounds = 0; // a line that did not answer what was asked next
    int strayLines = 0;    // lines nobody asked for, or that did not match
};

/// Rounds of requests and the answers to them, matched by name: a round's figures count only
/// when every answer came, in order, for the property asked, and no other line came between
/// them; a round with any doubt is dropped whole, and the state stays as it was.
///
/// A reading of other properties goes with the rounds, a few of its requests after each round's:
/// FlightGear 2020.3's server sends at most 512 bytes of answers each time it runs (simgear's
/// NetBufferChannel::handleWrite), a few times a second, so a long reading sent at once would
/// hold the figures back for seconds, and could overflow the server's 16 KB of answers waiting,
/// which it drops. A reading with any answer missing or out of place fails whole.
class PropertyRounds
{
public:
    /// The requests of a reading sent after each round's: three waypoints of a route. A round
    /// and its share of a reading come to about 2.5 KB of answers.
    static constexpr int ReadingRequestsPerRound = 21;
    /// The most properties one reading asks for: a route of 1000 waypoints, seven each.
    static constexpr int MostReadingPaths = 7000;

    /// The requests of a new round, with the next of a reading's; empty while the last round is
    /// still being answered.
    QByteArray StartRound();
    /// Asks for these properties once, with the next rounds; false (and nothing asked) while a
    /// reading is under way, or for no paths, more than MostReadingPaths or a path that is no
    /// property's.
    bool RequestReading(const QStringList& paths);
    bool ReadingUnderWay() const { return m_readingUnderWay; }
    /// The reading, once answered whole or failed; given once.
    std::optional<PropertyAnswers> TakeReading();
    /// Ends the reading under way as failed, for this reason.
    void FailReading(const QString& reason);
    /// The pause command, awaited like a round's answers.
    QByteArray RequestPause();
    /// Takes in one line; true when it completed a round that changed the state.
    bool Take(QByteArrayView line, qint64 nowMs);
    bool Awaiting() const { return !m_awaited.empty(); }
    /// Starts over, as on a new connection: forgets what was asked and the state.
    void Reset();

    const AircraftState& State() const { return m_state; }
    const RoundCounts& Counts() const { return m_counts; }

private:
    // What a line is awaited for: a round's property, a reading's property, or a command's
    // outcome (neither).
    struct Awaited
    {
        const Property* property = nullptr;
        QByteArray readPath;
        QByteArray path() const { return property ? QByteArray(property->path) : readPath; }
    };
    void finishRound(qint64 nowMs);
    void commit(qint64 nowMs);
    void takeReadAnswer(const QByteArray& path, const QByteArray& value);
    void finishReadingIfAnswered();

    std::deque<Awaited> m_awaited;
    std::vector<std::optional<QByteArray>> m_values; // by property, this round's answers
    bool m_roundOpen = false;
    bool m_doubt = false; // something in this round did not match
    AircraftState m_state;
    RoundCounts m_counts;
    std::deque<QByteArray> m_toRead; // a reading's requests not sent yet
    bool m_readingUnderWay = false;
    PropertyAnswers m_reading;
    std::optional<PropertyAnswers> m_readingDone;
};

} // namespace varelo
