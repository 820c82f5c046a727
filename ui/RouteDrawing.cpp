#include "RouteDrawing.h"

#include "Desktop.h"
#include "Look.h"
#include "PlanFigures.h"
#include "RouteText.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>

namespace varelo::ui {

namespace {

constexpr int MaxTicks = 10;
constexpr double HeadroomShare = 0.08;
constexpr double DistancePadShare = 0.04;
constexpr double PathWidth = 3;
constexpr double MarkHalfWidth = 7;
constexpr double WedgeHeight = 6;
constexpr double LabelGap = 4;
// Labels keep this far from the path, so that they never touch it.
constexpr double PathClearance = PathWidth + 3;

QString tr(const char* text)
{
    return QCoreApplication::translate("varelo::ui::RouteDrawing", text);
}

QPen pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
}

QColor onPaper(const QColor& design)
{
    return Readable(design, ProfileColour::Paper);
}

QColor stretchColour(Stretch stretch)
{
    switch (stretch) {
    case Stretch::SlowDown:
        return ProfileColour::SlowDown;
    case Stretch::Final:
        return ProfileColour::Target;
    case Stretch::Cruise:
    case Stretch::Descent:
    case Stretch::Steeper:
    case Stretch::Level:
        break;
    }
    return ProfileColour::Path;
}

QColor restrictionColour(RestrictionState state)
{
    return state == RestrictionState::Missed ? ProfileColour::Warning : ProfileColour::Text;
}

// The restriction's altitudes with the wedge each gets: a floor's points up, a ceiling's down.
struct Bar
{
    double altitudeFt = 0;
    bool floor = false;
};

std::vector<Bar> barsOf(const AltitudeRestriction& r)
{
    switch (r.kind) {
    case AltitudeKind::None:
        return {};
    case AltitudeKind::At:
        return {{r.lowerFt, true}, {r.upperFt, false}};
    case AltitudeKind::AtOrAbove:
        return {{r.lowerFt, true}};
    case AltitudeKind::AtOrBelow:
        return {{r.upperFt, false}};
    case AltitudeKind::Between:
        return {{r.lowerFt, true}, {r.upperFt, false}};
    }
    return {};
}

// The path's stroke, a little wider than drawn: what a label must keep clear of.
QPainterPath pathClearance(const QPolygonF& line)
{
    QPainterPath path;
    path.addPolygon(line);
    QPainterPathStroker stroker;
    stroker.setWidth(2 * PathClearance);
    return stroker.createStroke(path);
}

} // namespace

QPointF RouteLayout::at(double toRunwayNm, double altitudeFt) const
{
    const double x = (toRunwayNm - distanceTicks.First) /
                     (distanceTicks.Last() - distanceTicks.First) * plot.width();
    const double y = (altitudeFt - altitudeTicks.First) /
                     (altitudeTicks.Last() - altitudeTicks.First) * plot.height();
    return {plot.right() - x, plot.bottom() - y};
}

RouteLayout layOutRoute(const RoutePlan& plan, const QRectF& area, const QFont& font)
{
    const QFontMetricsF fm(font);
    const double line = fm.height();
    const QChar sep = DecimalSeparator();
    RouteLayout l;
    l.farthestNm = std::max(plan.geometry.lengthNm(),
                            plan.profile.empty() ? 0.0 : plan.profile.back().toRunwayNm);
    double highestFt = plan.route.cruiseAltitudeFt;
    for (const Waypoint& w : plan.route.waypoints)
        highestFt =
            std::max(highestFt, w.altitude.kind == AltitudeKind::None ? 0 : w.altitude.upperFt);
    const double lowFt = std::min(0.0, plan.final.thresholdAltitudeFt);

    // The altitude title, the waypoints' names, then the plot.
    l.altitudeTitle = {QRectF(area.left(), area.top(), area.width(), line), tr("Altitude (ft)")};
    const double bandTop = area.top() + line * 1.2;
    const double plotTop = bandTop + line * 1.3;
    const double plotBottom = area.bottom() - line * 2.9;
    const int fitting = int((plotBottom - plotTop) / (line * 1.7)) + 1;
    l.altitudeTicks = ChooseTicks(lowFt, highestFt + (highestFt - lowFt) * HeadroomShare,
                                  std::clamp(fitting, 2, MaxTicks));
    l.altitudeLabels = markTexts(l.altitudeTicks, sep);
    const double markGap = fm.horizontalAdvance(QLatin1Char('0'));
    const double plotLeft = area.left() + markGap + widest(l.altitudeLabels, fm) + markGap;
    const double plotRight = area.right() - markGap * 3;
    l.plot = QRectF(QPointF(plotLeft, plotTop), QPointF(plotRight, plotBottom));
    l.nameBand = QRectF(QPointF(area.left(), bandTop), QPointF(area.right(), plotTop - 2));

    const double farthest = l.farthestNm * (1 + DistancePadShare);
    for (int most = MaxTicks;; --most) {
        l.distanceTicks = ChooseTicks(0, farthest, most);
        const double spacing = l.plot.width() / std::max(1, l.distanceTicks.Count - 1);
        if (most <= 2 || spacing >= widest(markTexts(l.distanceTicks, sep), fm) + markGap * 2)
            break;
    }
    l.distanceLabels = markTexts(l.distanceTicks, sep);
    for (size_t i = 0; i < l.altitudeLabels.size(); ++i) {
        const double y = l.at(0, l.altitudeTicks.Value(int(i))).y();
        l.altitudeLabels[i].Rect =
            QRectF(area.left(), y - line / 2, plotLeft - markGap - area.left(), line);
    }
    for (size_t i = 0; i < l.distanceLabels.size(); ++i) {
        const double x = l.at(l.distanceTicks.Value(int(i)), 0).x();
        const double width = fm.horizontalAdvance(l.distanceLabels[i].Value);
        l.distanceLabels[i].Rect = QRectF(x - width / 2, plotBottom + line * 0.6, width, line);
    }
    l.distanceTitle = {QRectF(l.plot.left(), area.bottom() - line * 1.2, l.plot.width(), line),
                       tr("Distance to the runway (nm)")};
    return l;
}

QPolygonF routePathLine(const RoutePlan& plan, const RouteLayout& l)
{
    QPolygonF line;
    if (!plan.profile.empty())
        line << l.at(l.farthestNm, plan.route.cruiseAltitudeFt);
    for (auto p = plan.profile.rbegin(); p != plan.profile.rend(); ++p)
        line << l.at(p->toRunwayNm, p->altitudeFt);
    return line;
}

std::vector<RouteLabel> placeRouteLabels(const RoutePlan& plan, const RouteLayout& l,
                                         const QFont& font)
{
    QFont bold = font;
    bold.setBold(true);
    const QChar sep = DecimalSeparator();
    const QPainterPath clearance = pathClearance(routePathLine(plan, l));
    std::vector<RouteLabel> placed;
    auto free = [&](const QRectF& rect, bool inBand) {
        if (!(inBand ? l.nameBand : l.plot).contains(rect) || clearance.intersects(rect))
            return false;
        return std::none_of(placed.begin(), placed.end(),
                            [&](const RouteLabel& other) { return other.rect.intersects(rect); });
    };
    // The first free place of those around the point: right and left of it, above and below.
    auto place = [&](RouteLabelKind kind, const QPointF& point, const QString& text,
                     const QColor& colour, bool isBold) {
        const QFontMetricsF fm(isBold ? bold : font);
        const QSizeF size(fm.horizontalAdvance(text) + 2, fm.height());
        const double d = MarkHalfWidth + LabelGap;
        const QList<QPointF> corners{
            {point.x() + d, point.y() - size.height() - 1},
            {point.x() + d, point.y() + 1},
            {point.x() - d - size.width(), point.y() - size.height() - 1},
            {point.x() - d - size.width(), point.y() + 1},
            {point.x() - size.width() / 2, point.y() - size.height() - d},
            {point.x() - size.width() / 2, point.y() + d},
        };
        for (const QPointF& corner : corners) {
            const QRectF rect(corner, size);
            if (free(rect, false)) {
                placed.push_back({kind, rect, text, onPaper(colour), isBold});
                return;
            }
        }
    };

    // The top of descent first: it matters most.
    const TopOfDescent& top = plan.topOfDescent;
    place(RouteLabelKind::TopOfDescent, l.at(top.toRunwayNm, plan.route.cruiseAltitudeFt),
          tr("Top of descent %1").arg(DistanceText(top.toRunwayNm, sep)),
          ProfileColour::TopOfDescent, true);
    // The names in the band above the plot, centred over their waypoints, the runway's always.
    const QFontMetricsF fm(font);
    for (std::size_t i = plan.rows.size(); i-- > 0;) {
        const WaypointRow& row = plan.rows[i];
        const QString name = waypointName(plan.route, row.waypoint);
        const double width = fm.horizontalAdvance(name) + 2;
        const double x = l.at(row.toRunwayNm, 0).x();
        QRectF rect(x - width / 2, l.nameBand.top(), width, fm.height());
        if (rect.right() > l.nameBand.right())
            rect.moveRight(l.nameBand.right());
        if (free(rect, true))
            placed.push_back(
                {RouteLabelKind::Waypoint, rect, name, onPaper(ProfileColour::Text), false});
    }
    for (const WaypointRow& row : plan.rows) {
        const AltitudeRestriction& r = plan.route.waypoints[row.waypoint].altitude;
        if (r.kind == AltitudeKind::None)
            continue;
        const double ft = r.kind == AltitudeKind::AtOrBelow ? r.upperFt : r.lowerFt;
        place(RouteLabelKind::Restriction, l.at(row.toRunwayNm, ft), restrictionText(r, sep),
              restrictionColour(row.restriction), row.restriction == RestrictionState::Binding);
    }
    for (const SlowDown& s : plan.slowDowns) {
        place(RouteLabelKind::SlowDown, l.at((s.startNm + s.endNm) / 2, s.altitudeFt),
              tr("%1 kt").arg(SpeedText(s.toKt, sep)), ProfileColour::SlowDown, false);
    }
    return placed;
}

namespace {

void drawAxes(QPainter& p, const RouteLayout& l)
{
    p.setPen(pen(ProfileColour::Grid, 1));
    for (int i = 0; i < l.altitudeTicks.Count; ++i) {
        const double y = l.at(0, l.altitudeTicks.Value(i)).y();
        p.drawLine(QPointF(l.plot.left(), y), QPointF(l.plot.right(), y));
    }
    p.setPen(onPaper(ProfileColour::Text));
    for (const ProfileLayout::Text& t : l.altitudeLabels)
        p.drawText(t.Rect, Qt::AlignRight | Qt::AlignVCenter, t.Value);
    for (const ProfileLayout::Text& t : l.distanceLabels)
        p.drawText(t.Rect, Qt::AlignCenter, t.Value);
    p.drawText(l.altitudeTitle.Rect, Qt::AlignLeft | Qt::AlignVCenter, l.altitudeTitle.Value);
    p.drawText(l.distanceTitle.Rect, Qt::AlignCenter, l.distanceTitle.Value);
    p.setPen(pen(ProfileColour::Text, 1));
    p.drawLine(l.plot.bottomLeft(), l.plot.bottomRight());
    p.drawLine(l.plot.bottomLeft(), l.plot.topLeft());
}

// Each waypoint a thin line down the plot; its restriction's bars and wedges on it.
void drawWaypoints(QPainter& p, const RoutePlan& plan, const RouteLayout& l)
{
    for (const WaypointRow& row : plan.rows) {
        const double x = l.at(row.toRunwayNm, 0).x();
        p.setPen(pen(ProfileColour::Grid.darker(115), 1, Qt::DotLine));
        p.drawLine(QPointF(x, l.plot.top()), QPointF(x, l.plot.bottom()));
        const QColor colour = restrictionColour(row.restriction);
        const bool binding = row.restriction == RestrictionState::Binding;
        for (const Bar& bar : barsOf(plan.route.waypoints[row.waypoint].altitude)) {
            const QPointF at = l.at(row.toRunwayNm, bar.altitudeFt);
            p.setPen(pen(colour, binding ? 3 : 2));
            p.drawLine(at - QPointF(MarkHalfWidth, 0), at + QPointF(MarkHalfWidth, 0));
            // The wedge points where the aircraft may be: up from a floor, down from a ceiling.
            const double apex = bar.floor ? -WedgeHeight : WedgeHeight;
            p.setPen(pen(colour, 1));
            p.setBrush(binding ? QBrush(colour) : QBrush(ProfileColour::Paper));
            p.drawPolygon(QPolygonF({at + QPointF(-MarkHalfWidth / 2, 0),
                                     at + QPointF(MarkHalfWidth / 2, 0), at + QPointF(0, apex)}));
        }
    }
    p.setBrush(Qt::NoBrush);
}

void drawPath(QPainter& p, const RoutePlan& plan, const RouteLayout& l)
{
    const std::vector<ProfilePoint>& points = plan.profile;
    if (points.empty())
        return;
    // Level at the cruise from the picture's left edge to where the profile begins.
    p.setPen(pen(ProfileColour::Path, 1.6));
    p.drawLine(l.at(l.farthestNm, plan.route.cruiseAltitudeFt),
               l.at(points.back().toRunwayNm, points.back().altitudeFt));
    for (std::size_t i = 1; i < points.size(); ++i) {
        const ProfilePoint& near = points[i - 1];
        const ProfilePoint& far = points[i];
        const bool wide = far.stretch != Stretch::Cruise;
        p.setPen(pen(stretchColour(far.stretch), wide ? PathWidth : 1.6));
        p.drawLine(l.at(far.toRunwayNm, far.altitudeFt), l.at(near.toRunwayNm, near.altitudeFt));
    }
    // The runway's threshold, and the top of descent.
    const QPointF runway = l.at(0, plan.final.thresholdAltitudeFt);
    const double s = TopOfDescentRadius;
    p.setPen(pen(ProfileColour::Text, 1));
    p.setBrush(ProfileColour::Text);
    p.drawPolygon(QPolygonF(
        {runway + QPointF(0, -s), runway + QPointF(s, s * 0.8), runway + QPointF(-s, s * 0.8)}));
    p.setPen(pen(ProfileColour::Paper, 1.5));
    p.setBrush(ProfileColour::TopOfDescent);
    p.drawEllipse(l.at(plan.topOfDescent.toRunwayNm, plan.route.cruiseAltitudeFt),
                  TopOfDescentRadius, TopOfDescentRadius);
    p.setBrush(Qt::NoBrush);
}

} // namespace

void drawRoute(QPainter& painter, const RoutePlan& plan, const QRectF& area, const QFont& font)
{
    painter.save();
    painter.fillRect(area, ProfileColour::Paper);
    if (plan.planned()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(font);
        const RouteLayout l = layOutRoute(plan, area, font);
        drawAxes(painter, l);
        drawWaypoints(painter, plan, l);
        drawPath(painter, plan, l);
        QFont bold = font;
        bold.setBold(true);
        for (const RouteLabel& label : placeRouteLabels(plan, l, font)) {
            painter.setFont(label.bold ? bold : font);
            painter.setPen(label.colour);
            painter.drawText(label.rect, Qt::AlignCenter, label.text);
        }
    }
    painter.restore();
}

void drawRouteAircraft(QPainter& painter, const RoutePlan& plan, const QRectF& area,
                       const QFont& font, const AircraftMark& aircraft)
{
    if (!plan.planned())
        return;
    const RouteLayout l = layOutRoute(plan, area, font);
    const QPointF at = l.at(aircraft.DistanceNm, aircraft.AltitudeFt);
    const QPointF p(std::clamp(at.x(), l.plot.left(), l.plot.right()),
                    std::clamp(at.y(), l.plot.top(), l.plot.bottom()));
    constexpr double Size = 9;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen(ProfileColour::Paper, 1.5));
    painter.setBrush(aircraft.Stale ? ProfileColour::Stale : ProfileColour::Aircraft);
    painter.drawPolygon(QPolygonF({p + QPointF(Size, 0), p + QPointF(-Size, -Size * 0.75),
                                   p + QPointF(-Size * 0.45, 0), p + QPointF(-Size, Size * 0.75)}));
    painter.restore();
}

void DrawRoutePage(QPainter& painter, const RoutePlan& plan, const QRectF& pageRect)
{
    const QChar separator = DecimalSeparator();
    drawCardPage(painter, routeHeadLines(plan, separator).join(QLatin1Char('\n')),
                 routeCardTable(plan, separator), pageRect,
                 [&](const QRectF& pictureRect, const QFont& font) {
                     drawRoute(painter, plan, pictureRect, font);
                 });
}

void RoutePicture::setPlan(std::shared_ptr<const RoutePlan> plan)
{
    m_plan = std::move(plan);
    update();
}

void RoutePicture::draw(QPainter& painter, const QRectF& area) const
{
    if (!m_plan)
        return;
    drawRoute(painter, *m_plan, area, font());
    if (aircraft())
        drawRouteAircraft(painter, *m_plan, area, font(), *aircraft());
}

} // namespace varelo::ui
