#include "RouteFile.h"

#include "NumberText.h"
#include "ValueFile.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <optional>

namespace varelo {

namespace {

constexpr QChar FileSeparator = QLatin1Char('.');

const char* const Header =
    "# Varelo's route for the descent planner: from the cruise to the runway, one line each.\n"
    "# cruise ALTITUDE\n"
    "# waypoint NAME [LATITUDE LONGITUDE] [DISTANCE nm] [at ALT | above ALT | below ALT |\n"
    "#          between ALT ALT] [speed KT]\n"
    "# runway NAME [LATITUDE LONGITUDE] elevation FEET [crossing FEET] [path DEGREES] [speed KT]\n"
    "# Altitudes in feet or as flight levels (FL240); positions in decimal degrees, north and\n"
    "# east positive; DISTANCE to the next waypoint, needed where that one has no position.\n"
    "# above/below: at or above/at or below; speed: at or below it from the waypoint on, at the\n"
    "# runway the approach speed. NAME holds no spaces; the runway's is its designator (26L).\n";

// One line's words, read one after another.
class Words
{
public:
    explicit Words(QStringList words) : m_words(std::move(words)) {}

    bool atEnd() const { return m_at >= m_words.size(); }
    QString peek(qsizetype ahead = 0) const { return m_words.value(m_at + ahead); }
    QString take() { return m_words.value(m_at++); }
    bool takeIf(const char* word)
    {
        if (atEnd() || peek().compare(QLatin1String(word), Qt::CaseInsensitive) != 0)
            return false;
        ++m_at;
        return true;
    }

private:
    QStringList m_words;
    qsizetype m_at = 0;
};

// A refusal that names what was wanted.
struct LineError
{
    QString text;
};

double number(const QString& word, const char* what)
{
    const QString shown = textForMessage(word);
    const TypedNumber read = ReadTypedNumber(shown, FileSeparator);
    if (shown == word && read.Value && std::isfinite(*read.Value))
        return *read.Value;
    // A figure that could be read two ways, or is too large, is refused in the reader's words.
    const QString notANumber = QStringLiteral("'%1' is not a number").arg(shown);
    if (!read.Problem.isEmpty() && read.Problem != notANumber)
        throw LineError{read.Problem};
    throw LineError{QStringLiteral("'%1' is not %2").arg(shown, QLatin1String(what))};
}

bool isNumber(const QString& word)
{
    const TypedNumber read = ReadTypedNumber(word, FileSeparator);
    return read.Value.has_value();
}

double altitude(const QString& word)
{
    const char* what = "an altitude (feet, or a flight level such as FL240)";
    if (word.startsWith(QLatin1String("FL"), Qt::CaseInsensitive)) {
        const QString level = word.mid(2);
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
        if (!digits.match(level).hasMatch())
            throw LineError{
                QStringLiteral("'%1' is not %2").arg(textForMessage(word), QLatin1String(what))};
        return level.toInt() * 100.0;
    }
    return number(word, what);
}

QString need(Words& words, const char* what)
{
    if (words.atEnd())
        throw LineError{QStringLiteral("%1 is missing").arg(QLatin1String(what))};
    return words.take();
}

// LATITUDE LONGITUDE, when the next two words are numbers not followed by "nm".
std::optional<GeoPoint> position(Words& words)
{
    if (!isNumber(words.peek()) || !isNumber(words.peek(1)) ||
        words.peek(2).compare(QLatin1String("nm"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    GeoPoint p;
    p.latitudeDeg = number(words.take(), "a latitude");
    p.longitudeDeg = number(words.take(), "a longitude");
    return p;
}

AltitudeRestriction restriction(Words& words)
{
    if (words.takeIf("at"))
        return AltitudeRestriction::at(altitude(need(words, "the altitude after 'at'")));
    if (words.takeIf("above"))
        return AltitudeRestriction::atOrAbove(altitude(need(words, "the altitude after 'above'")));
    if (words.takeIf("below"))
        return AltitudeRestriction::atOrBelow(altitude(need(words, "the altitude after 'below'")));
    if (words.takeIf("between")) {
        const double lower = altitude(need(words, "the lower altitude after 'between'"));
        const double upper = altitude(need(words, "the upper altitude after 'between'"));
        return AltitudeRestriction::between(lower, upper);
    }
    return {};
}

void noMore(const Words& words)
{
    if (!words.atEnd())
        throw LineError{
            QStringLiteral("'%1' is not understood here").arg(textForMessage(words.peek()))};
}

Waypoint waypoint(Words& words)
{
    Waypoint w;
    w.name = need(words, "the waypoint's name");
    w.position = position(words);
    if (isNumber(words.peek()) &&
        words.peek(1).compare(QLatin1String("nm"), Qt::CaseInsensitive) == 0) {
        w.distanceToNextNm = number(words.take(), "a distance");
        words.take();
    }
    w.altitude = restriction(words);
    if (words.takeIf("speed"))
        w.speedLimitKt = number(need(words, "the speed after 'speed'"), "a speed in knots");
    noMore(words);
    return w;
}

void runway(Words& words, Route& route)
{
    Waypoint w;
    w.name = need(words, "the runway's name");
    w.position = position(words);
    if (!words.takeIf("elevation"))
        throw LineError{QStringLiteral("the runway's elevation is missing ('elevation FEET')")};
    route.thresholdElevationFt =
        number(need(words, "the elevation in feet"), "an elevation in feet");
    if (words.takeIf("crossing"))
        route.approach.crossingHeightFt =
            number(need(words, "the crossing height"), "a crossing height in feet");
    if (words.takeIf("path"))
        route.approach.pathAngleDeg =
            number(need(words, "the path angle"), "a path angle in degrees");
    if (words.takeIf("speed"))
        route.approach.speedKt = number(need(words, "the approach speed"), "a speed in knots");
    noMore(words);
    route.waypoints.push_back(w);
}

// The shortest figure that reads back as the same number, never in exponent form.
QString figure(double value)
{
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    text.replace(QLatin1Char('.'), FileSeparator);
    return text;
}

QString altitudeWord(double altitudeFt)
{
    return figure(altitudeFt);
}

QString restrictionWords(const AltitudeRestriction& r)
{
    switch (r.kind) {
    case AltitudeKind::None:
        return {};
    case AltitudeKind::At:
        return QStringLiteral(" at ") + altitudeWord(r.lowerFt);
    case AltitudeKind::AtOrAbove:
        return QStringLiteral(" above ") + altitudeWord(r.lowerFt);
    case AltitudeKind::AtOrBelow:
        return QStringLiteral(" below ") + altitudeWord(r.upperFt);
    case AltitudeKind::Between:
        return QStringLiteral(" between %1 %2")
            .arg(altitudeWord(r.lowerFt), altitudeWord(r.upperFt));
    }
    return {};
}

QString positionWords(const std::optional<GeoPoint>& p)
{
    return p ? QStringLiteral(" %1 %2").arg(figure(p->latitudeDeg), figure(p->longitudeDeg))
             : QString();
}

QString fileError(const QString& error)
{
    return QLatin1String(RouteFileName) + QStringLiteral(": ") + error;
}

} // namespace

RouteRead readRouteText(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    const QStringList lines = text.split(lineEnd);
    Route route;
    std::optional<int> cruiseLine;
    std::optional<int> runwayLine;
    std::vector<int> waypointLines;
    RouteRead read;
    bool anyLine = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = int(i + 1);
        const QString line = lines[i].section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        anyLine = true;
        Words words(line.split(spaces));
        try {
            if (runwayLine)
                throw LineError{QStringLiteral("nothing may follow the runway")};
            if (words.takeIf("cruise")) {
                if (cruiseLine)
                    throw LineError{QStringLiteral("a second cruise altitude")};
                route.cruiseAltitudeFt = altitude(need(words, "the cruise altitude"));
                noMore(words);
                cruiseLine = lineNumber;
            } else if (words.takeIf("waypoint")) {
                route.waypoints.push_back(waypoint(words));
                waypointLines.push_back(lineNumber);
                if (route.waypoints.size() > std::size_t(RouteLimits::MostWaypoints))
                    throw LineError{
                        QStringLiteral("more than %1 waypoints").arg(RouteLimits::MostWaypoints)};
            } else if (words.takeIf("runway")) {
                runway(words, route);
                waypointLines.push_back(lineNumber);
                runwayLine = lineNumber;
            } else {
                throw LineError{QStringLiteral("'%1' is not cruise, waypoint or runway")
                                    .arg(textForMessage(words.peek()))};
            }
        } catch (const LineError& e) {
            read.error = QStringLiteral("Line %1: %2").arg(lineNumber).arg(e.text);
            return read;
        }
    }
    if (!anyLine)
        return read;
    if (!cruiseLine) {
        read.error = QStringLiteral("No cruise line ('cruise FL350')");
        return read;
    }
    if (!runwayLine) {
        read.error = QStringLiteral("No runway line ('runway 26 elevation 300')");
        return read;
    }
    if (const std::optional<RouteFault> fault = routeFault(route)) {
        const int line = fault->waypoint ? waypointLines[*fault->waypoint] : *cruiseLine;
        read.error = QStringLiteral("Line %1: %2").arg(line).arg(faultText(route, *fault));
        return read;
    }
    read.route = route;
    return read;
}

QString routeText(const std::optional<Route>& route)
{
    QString text = QLatin1String(Header);
    if (!route)
        return text;
    text += QStringLiteral("cruise %1\n").arg(altitudeWord(route->cruiseAltitudeFt));
    for (std::size_t i = 0; i + 1 < route->waypoints.size(); ++i) {
        const Waypoint& w = route->waypoints[i];
        text += QStringLiteral("waypoint ") + w.name + positionWords(w.position);
        if (w.distanceToNextNm)
            text += QStringLiteral(" %1 nm").arg(figure(*w.distanceToNextNm));
        text += restrictionWords(w.altitude);
        if (w.speedLimitKt)
            text += QStringLiteral(" speed ") + figure(*w.speedLimitKt);
        text += QLatin1Char('\n');
    }
    if (!route->waypoints.empty()) {
        const Approach& a = route->approach;
        text += QStringLiteral("runway ") + route->runway().name +
                positionWords(route->runway().position) +
                QStringLiteral(" elevation %1 crossing %2 path %3 speed %4\n")
                    .arg(figure(route->thresholdElevationFt), figure(a.crossingHeightFt),
                         figure(a.pathAngleDeg), figure(a.speedKt));
    }
    return text;
}

RouteRead loadRoute()
{
    const Outcome<QString> file =
        ValueFile(QLatin1String(RouteFileName)).ReadLines(RouteFileMaxChars);
    RouteRead read;
    if (!file) {
        switch (file.fault().kind) {
        case FailureKind::Missing:
            break;
        case FailureKind::TooLong:
            read.error =
                fileError(QStringLiteral("longer than %1 characters").arg(RouteFileMaxChars));
            break;
        default:
            read.error = fileError(file.fault().reason);
            break;
        }
        return read;
    }
    read = readRouteText(*file);
    if (!read.error.isEmpty())
        read.error = fileError(read.error);
    return read;
}

RestrictionRead readRestriction(const QString& text)
{
    // The chart's words made the file's: "at or above" is "above", "between 7000 and FL190" is
    // "between 7000 FL190", and "ft" after a figure goes.
    static const QRegularExpression atOr(QStringLiteral("\\bat\\s+or\\s+(above|below)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression noise(QStringLiteral("(?<=[0-9])\\s*ft\\b|\\band\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString plain = text;
    plain.replace(atOr, QStringLiteral("\\1")).replace(noise, QStringLiteral(" "));
    const QStringList words = plain.split(spaces, Qt::SkipEmptyParts);
    RestrictionRead read;
    if (words.isEmpty())
        return read;
    Words w(words);
    try {
        read.restriction = restriction(w);
        if (read.restriction.kind == AltitudeKind::None)
            throw LineError{QStringLiteral("'%1' is not at, above, below or between")
                                .arg(textForMessage(w.peek()))};
        noMore(w);
    } catch (const LineError& e) {
        read.restriction = {};
        read.problem = e.text;
    }
    return read;
}

Outcome<> saveRoute(const std::optional<Route>& route)
{
    return ValueFile(QLatin1String(RouteFileName)).Write(routeText(route));
}

} // namespace varelo
