#include "FmsFile.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace varelo {

namespace {

struct LineError
{
    int line;
    QString text;
};

const QRegularExpression& whitespace()
{
    static const QRegularExpression spaces(QStringLiteral("[ \\t]+"));
    return spaces;
}

double number(const QString& word, const char* what, int line)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(word, &ok);
    if (!ok || !std::isfinite(value))
        throw LineError{
            line, QStringLiteral("'%1' is not %2").arg(textForMessage(word), QLatin1String(what))};
    return value;
}

// The runway's designator without X-Plane's "RW": "RW05L" is 05L.
QString designator(const QString& runway)
{
    return runway.startsWith(QLatin1String("RW")) ? runway.mid(2) : runway;
}

struct Header
{
    QString runway; // DESRWY, without "RW"
    std::optional<int> count;
};

// The lines before the waypoints; returns the index of the first waypoint line.
qsizetype readHeader(const QStringList& lines, Header& header)
{
    auto line = [&](qsizetype i) { return lines.value(i).trimmed(); };
    if (line(0) != QLatin1String("I") && line(0) != QLatin1String("A"))
        throw LineError{1, QStringLiteral("an X-Plane flight plan starts with 'I' or 'A'")};
    const QStringList version = line(1).split(whitespace());
    if (version.value(0) == QLatin1String("3"))
        throw LineError{2, QStringLiteral("a flight plan of X-Plane 10 or older (version 3): "
                                          "save it again from X-Plane 11 or 12")};
    if (version.value(0) != QLatin1String("1100") || version.size() != 2 ||
        version.value(1).compare(QLatin1String("version"), Qt::CaseInsensitive) != 0)
        throw LineError{2, QStringLiteral("not '1100 Version'")};
    const QStringList cycle = line(2).split(whitespace());
    if (cycle.size() != 2 || cycle[0] != QLatin1String("CYCLE"))
        throw LineError{3, QStringLiteral("not 'CYCLE' and the AIRAC cycle")};
    static const QStringList keys = {
        QStringLiteral("ADEP"),      QStringLiteral("DEP"),      QStringLiteral("DEPRWY"),
        QStringLiteral("SID"),       QStringLiteral("SIDTRANS"), QStringLiteral("ADES"),
        QStringLiteral("DES"),       QStringLiteral("DESRWY"),   QStringLiteral("STAR"),
        QStringLiteral("STARTRANS"), QStringLiteral("APP"),      QStringLiteral("APPTRANS")};
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const int lineNumber = int(i + 1);
        const QString text = line(i);
        if (text.isEmpty())
            continue;
        const QStringList words = text.split(whitespace());
        if (words[0] == QLatin1String("NUMENR")) {
            const double count =
                words.size() == 2 ? number(words[1], "a number of waypoints", lineNumber) : -1;
            if (!(count >= 2 && count <= RouteLimits::MostWaypoints) || count != std::floor(count))
                throw LineError{lineNumber,
                                QStringLiteral("NUMENR is not a number of waypoints from 2 to %1")
                                    .arg(RouteLimits::MostWaypoints)};
            header.count = int(count);
            return i + 1;
        }
        if (!keys.contains(words[0]))
            throw LineError{lineNumber,
                            QStringLiteral("'%1' is not a line of an X-Plane flight plan")
                                .arg(textForMessage(words[0]))};
        if (words.size() != 2)
            throw LineError{lineNumber,
                            QStringLiteral("%1 takes one name").arg(textForMessage(words[0]))};
        if (words[0] == QLatin1String("DESRWY"))
            header.runway = designator(words[1]);
    }
    throw LineError{int(lines.size()), QStringLiteral("no NUMENR line before the waypoints")};
}

struct FmsWaypoint
{
    Waypoint waypoint;
    double altitudeFt = 0;
    int type = 0;
    bool airport = false; // the departure's or the destination's line: its elevation
    int line = 0;
};

FmsWaypoint readWaypoint(const QString& text, int line)
{
    const QStringList words = text.split(whitespace());
    if (words.size() != 6)
        throw LineError{line, QStringLiteral("a waypoint line holds six fields: type, name, "
                                             "airway, altitude, latitude, longitude")};
    FmsWaypoint w;
    const double type = number(words[0], "a waypoint type", line);
    if (type != std::floor(type) || type < 0 || type > 99)
        throw LineError{
            line, QStringLiteral("'%1' is not a waypoint type").arg(textForMessage(words[0]))};
    w.type = int(type);
    w.waypoint.name = words[1];
    w.airport = words[2] == QLatin1String("ADEP") || words[2] == QLatin1String("ADES");
    w.altitudeFt = number(words[3], "an altitude in feet", line);
    GeoPoint p{number(words[4], "a latitude", line), number(words[5], "a longitude", line)};
    if (!isValidPoint(p))
        throw LineError{line, QStringLiteral("%1 %2 is not a latitude from -90 to 90 and a "
                                             "longitude from -180 to 180")
                                  .arg(textForMessage(words[4]), textForMessage(words[5]))};
    if (!(w.altitudeFt >= RouteLimits::LowestAltitudeFt &&
          w.altitudeFt <= RouteLimits::HighestAltitudeFt))
        throw LineError{
            line, QStringLiteral("the altitude %1 is out of range").arg(textForMessage(words[3]))};
    w.waypoint.position = p;
    w.line = line;
    return w;
}

} // namespace

RouteRead readFmsPlan(const QByteArray& bytes, double defaultCruiseFt)
{
    RouteRead read;
    if (bytes.size() > LargestFmsFileBytes) {
        read.error = QStringLiteral("The file is larger than a flight plan can be (%1 MB)")
                         .arg(LargestFmsFileBytes >> 20);
        return read;
    }
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    const QStringList lines = text.split(lineEnd);
    try {
        Header header;
        const qsizetype first = readHeader(lines, header);
        std::vector<FmsWaypoint> waypoints;
        qsizetype i = first;
        for (; i < lines.size() && int(waypoints.size()) < *header.count; ++i) {
            const QString line = lines[i].trimmed();
            if (!line.isEmpty())
                waypoints.push_back(readWaypoint(line, int(i + 1)));
        }
        for (; i < lines.size(); ++i) {
            if (!lines[i].trimmed().isEmpty())
                throw LineError{
                    int(i + 1),
                    QStringLiteral("more waypoints than NUMENR says (%1)").arg(*header.count)};
        }
        if (int(waypoints.size()) < *header.count)
            throw LineError{int(lines.size()),
                            QStringLiteral("NUMENR says %1 waypoints, the file holds %2")
                                .arg(*header.count)
                                .arg(waypoints.size())};
        Route route;
        const FmsWaypoint& destination = waypoints.back();
        route.thresholdElevationFt = destination.altitudeFt;
        double highest = -RouteLimits::HighestAltitudeFt;
        for (const FmsWaypoint& w : waypoints) {
            route.waypoints.push_back(w.waypoint);
            if (!w.airport)
                highest = std::max(highest, w.altitudeFt);
        }
        route.cruiseAltitudeFt = highest > destination.altitudeFt ? highest : defaultCruiseFt;
        if (!header.runway.isEmpty() && destination.type == 1)
            route.waypoints.back().name = header.runway;
        if (const std::optional<RouteFault> fault = routeFault(route)) {
            const int line = fault->waypoint ? waypoints[*fault->waypoint].line : int(first);
            throw LineError{line, faultText(route, *fault)};
        }
        read.route = route;
    } catch (const LineError& e) {
        read.error = QStringLiteral("Line %1: %2").arg(e.line).arg(e.text);
    }
    return read;
}

} // namespace varelo
