#pragma once

#include "AxisTicks.h"
#include "ProfileDrawing.h"
#include "RoutePlan.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace varelo::ui {

/// Where each part of a route's picture goes in an area: the plot, the axes' marks and a band
/// above the plot for the waypoints' names. Distances to the runway run from the left (the
/// farthest) to the runway at the right, as the aircraft flies.
struct RouteLayout
{
    QRectF plot;
    QRectF nameBand; // above the plot, where no path goes
    double farthestNm = 0;
    AxisTicks distanceTicks;
    AxisTicks altitudeTicks;
    std::vector<ProfileLayout::Text> distanceLabels;
    std::vector<ProfileLayout::Text> altitudeLabels;
    ProfileLayout::Text distanceTitle;
    ProfileLayout::Text altitudeTitle;

    /// The point of the picture for a distance to the runway and an altitude.
    QPointF at(double toRunwayNm, double altitudeFt) const;
};

/// Lays out a planned route's picture in `area` with the marks' font.
RouteLayout layOutRoute(const RoutePlan& plan, const QRectF& area, const QFont& font);

/// What a label of the route's picture names.
enum class RouteLabelKind {
    Waypoint,     // a waypoint's name, in the band above the plot
    Restriction,  // an altitude restriction beside its mark
    TopOfDescent, // the top of descent beside its dot
    SlowDown,     // a slow-down's speed beside its stretch
};

struct RouteLabel
{
    RouteLabelKind kind = RouteLabelKind::Waypoint;
    QRectF rect;
    QString text;
    QColor colour; // readable on the picture's paper
    bool bold = false;
};

/// The labels of a planned route's picture, each placed where neither the planned path nor
/// another label covers it; a name that finds no room is left out, as the card names every
/// waypoint.
std::vector<RouteLabel> placeRouteLabels(const RoutePlan& plan, const RouteLayout& layout,
                                         const QFont& font);

/// The planned path as drawn in the layout, from the far end to the runway.
QPolygonF routePathLine(const RoutePlan& plan, const RouteLayout& layout);

/// Draws a planned route: the path (the slow-downs in orange, the final in green), the
/// waypoints on the distance axis with their names, each altitude restriction as its marks (a
/// bar with a wedge under it for at or above, over it for at or below, both for at; binding ones
/// filled, missed ones in red), and the top of descent. A route that gives no plan draws the
/// paper alone.
void drawRoute(QPainter& painter, const RoutePlan& plan, const QRectF& area, const QFont& font);

/// The aircraft over the route's picture, at its distance to the runway and altitude.
void drawRouteAircraft(QPainter& painter, const RoutePlan& plan, const QRectF& area,
                       const QFont& font, const AircraftMark& aircraft);

/// Draws a planned route's page in `pageRect` (device units): the top of descent, the missed
/// restrictions and the slow-downs, the route's picture and its card with the restrictions.
void DrawRoutePage(QPainter& painter, const RoutePlan& plan, const QRectF& pageRect);

/// The route's picture as a control.
class RoutePicture : public PlanPicture
{
public:
    using PlanPicture::PlanPicture;

    /// The plan drawn, the state's own; the paper alone without one.
    void setPlan(std::shared_ptr<const RoutePlan> plan);

protected:
    void draw(QPainter& painter, const QRectF& area) const override;

private:
    std::shared_ptr<const RoutePlan> m_plan;
};

} // namespace varelo::ui
