#include "SimBriefFile.h"

#include <QLocale>
#include <QStringList>
#include <QXmlStreamReader>
#include <cmath>
#include <optional>

namespace varelo {

namespace {

// The reader's own message may quote the file: on one line, and not beyond this.
constexpr qsizetype MessageChars = 200;

struct LineError
{
    qint64 line;
    QString text;
};

// One element's text and where it stood.
struct Field
{
    QString text;
    qint64 line = 0;
    bool present = false;
};

struct Fix
{
    qint64 line = 0;
    Field ident;
    Field type;
    Field latitude;
    Field longitude;
};

struct Ofp
{
    Field fetchStatus;
    Field cruise;
    Field destination;
    Field elevation;
    Field runway;
    Field latitude;
    Field longitude;
    std::vector<Fix> fixes;
    bool navlog = false;
};

double number(const Field& field, const char* what)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(field.text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        throw LineError{
            field.line,
            QStringLiteral("'%1' is not %2").arg(textForMessage(field.text), QLatin1String(what))};
    return value;
}

const Field& required(const Field& field, qint64 line, const char* path)
{
    if (!field.present)
        throw LineError{line, QStringLiteral("no <%1>").arg(QLatin1String(path))};
    return field;
}

GeoPoint position(const Field& latitude, const Field& longitude, qint64 line)
{
    GeoPoint p{number(required(latitude, line, "pos_lat"), "a latitude"),
               number(required(longitude, line, "pos_long"), "a longitude")};
    if (!isValidPoint(p))
        throw LineError{latitude.line,
                        QStringLiteral("%1 %2 is not a latitude from -90 to 90 and a "
                                       "longitude from -180 to 180")
                            .arg(textForMessage(latitude.text), textForMessage(longitude.text))};
    return p;
}

// The element a path of names leads to, for the few the plan needs; none for the others.
Field* fieldAt(Ofp& ofp, const QStringList& path)
{
    const QString& leaf = path.back();
    const QString parent = path.value(path.size() - 2);
    if (path.size() == 3 && parent == QLatin1String("fetch") && leaf == QLatin1String("status"))
        return &ofp.fetchStatus;
    if (path.size() == 3 && parent == QLatin1String("general") &&
        leaf == QLatin1String("initial_altitude"))
        return &ofp.cruise;
    if (path.size() == 3 && parent == QLatin1String("destination")) {
        if (leaf == QLatin1String("icao_code"))
            return &ofp.destination;
        if (leaf == QLatin1String("elevation"))
            return &ofp.elevation;
        if (leaf == QLatin1String("plan_rwy"))
            return &ofp.runway;
        if (leaf == QLatin1String("pos_lat"))
            return &ofp.latitude;
        if (leaf == QLatin1String("pos_long"))
            return &ofp.longitude;
    }
    if (path.size() == 4 && path[1] == QLatin1String("navlog") && parent == QLatin1String("fix") &&
        !ofp.fixes.empty()) {
        Fix& fix = ofp.fixes.back();
        if (leaf == QLatin1String("ident"))
            return &fix.ident;
        if (leaf == QLatin1String("type"))
            return &fix.type;
        if (leaf == QLatin1String("pos_lat"))
            return &fix.latitude;
        if (leaf == QLatin1String("pos_long"))
            return &fix.longitude;
    }
    return nullptr;
}

Ofp parse(const QByteArray& bytes)
{
    Ofp ofp;
    QXmlStreamReader xml(bytes);
    QStringList path;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            path << xml.name().toString();
            if (path.size() == 1 && path[0] != QLatin1String("OFP"))
                throw LineError{xml.lineNumber(),
                                QStringLiteral("not a SimBrief flight plan (OFP)")};
            if (path.size() == 2 && path[1] == QLatin1String("navlog"))
                ofp.navlog = true;
            if (path.size() == 3 && path[1] == QLatin1String("navlog") &&
                path[2] == QLatin1String("fix")) {
                if (ofp.fixes.size() >= std::size_t(RouteLimits::MostWaypoints))
                    throw LineError{
                        xml.lineNumber(),
                        QStringLiteral("more than %1 fixes").arg(RouteLimits::MostWaypoints)};
                ofp.fixes.push_back({});
                ofp.fixes.back().line = xml.lineNumber();
            }
            if (Field* field = fieldAt(ofp, path)) {
                field->line = xml.lineNumber();
                field->present = true;
                field->text = xml.readElementText(QXmlStreamReader::SkipChildElements);
                path.removeLast();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            path.removeLast();
        }
    }
    if (xml.hasError())
        throw LineError{xml.lineNumber(), xml.errorString().simplified().left(MessageChars)};
    return ofp;
}

bool isTopOfClimbOrDescent(const Fix& fix)
{
    const QString ident = fix.ident.text.trimmed();
    return fix.type.text.trimmed() == QLatin1String("ltlg") &&
           (ident == QLatin1String("TOC") || ident == QLatin1String("TOD"));
}

} // namespace

RouteRead readSimBriefOfp(const QByteArray& bytes)
{
    RouteRead read;
    if (bytes.size() > LargestOfpBytes) {
        read.error = QStringLiteral("The file is larger than a flight plan can be (%1 MB)")
                         .arg(LargestOfpBytes >> 20);
        return read;
    }
    try {
        const Ofp ofp = parse(bytes);
        if (ofp.fetchStatus.present && ofp.fetchStatus.text.trimmed() != QLatin1String("Success"))
            throw LineError{
                ofp.fetchStatus.line,
                QStringLiteral("SimBrief says: %1").arg(textForMessage(ofp.fetchStatus.text))};
        if (!ofp.navlog)
            throw LineError{1, QStringLiteral("no <navlog>: the flight plan holds no route")};
        Route route;
        route.cruiseAltitudeFt =
            number(required(ofp.cruise, 1, "general><initial_altitude"), "an altitude in feet");
        route.thresholdElevationFt =
            number(required(ofp.elevation, 1, "destination><elevation"), "an elevation in feet");
        std::vector<qint64> lines;
        for (const Fix& fix : ofp.fixes) {
            if (isTopOfClimbOrDescent(fix))
                continue;
            Waypoint w;
            w.name = required(fix.ident, fix.line, "ident").text.trimmed();
            w.position = position(fix.latitude, fix.longitude, fix.line);
            route.waypoints.push_back(w);
            lines.push_back(fix.line);
        }
        const QString airport =
            required(ofp.destination, 1, "destination><icao_code").text.trimmed();
        if (route.waypoints.empty() || route.waypoints.back().name != airport) {
            Waypoint w;
            w.name = airport;
            w.position = position(ofp.latitude, ofp.longitude, ofp.destination.line);
            route.waypoints.push_back(w);
            lines.push_back(ofp.destination.line);
        }
        const QString runway = ofp.runway.text.trimmed();
        if (!runway.isEmpty())
            route.waypoints.back().name = runway;
        if (const std::optional<RouteFault> fault = routeFault(route))
            throw LineError{fault->waypoint ? lines[*fault->waypoint] : ofp.cruise.line,
                            faultText(route, *fault)};
        read.route = route;
    } catch (const LineError& e) {
        read.error = QStringLiteral("Line %1: %2").arg(e.line).arg(e.text);
    }
    return read;
}

} // namespace varelo
