#pragma once

#include "AircraftState.h"

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

namespace varelo {

/// FlightGear's property server: a line protocol, CR LF, where `data` makes `get <path>` answer
/// with the bare value.

/// The properties the link polls, in the order of each round of `get`s.
struct Property
{
    const char* Path;
    StateFigure Figure;
    double Factor; // to the state's unit
};
const std::vector<Property>& FlightGearProperties();

/// The request for one property, with its line end.
QByteArray GetRequest(const Property& property);

/// What one answer line says.
struct PropertyAnswer
{
    enum class Kind {
        Value,   // a finite number
        Missing, // "-ERR ...": the simulator has no such property; the link is fine
        Junk     // anything else
    };
    Kind kind = Kind::Junk;
    double value = 0;
};

/// Reads one line without its line end: a bare number ("20000.5"), the prompted form
/// ("/position/altitude-ft = '20000.5' (double)") or "-ERR ...".
PropertyAnswer ParsePropertyLine(QByteArrayView line);

/// Cuts a byte stream into lines ending in LF (a CR before it is dropped), keeping at most
/// MaxLineBytes of an unfinished line: a longer line is thrown away up to its end and counted,
/// so a peer that never ends its line costs no more than that.
class LineSplitter
{
public:
    static constexpr qsizetype MaxLineBytes = 1024;

    /// Takes in bytes and returns the lines they finished.
    std::vector<QByteArray> Take(QByteArrayView bytes);
    void Reset();
    int OverlongLines() const { return m_overlong; }

private:
    QByteArray m_partial;
    bool m_skipping = false; // inside a line already too long
    int m_overlong = 0;
};

} // namespace varelo
