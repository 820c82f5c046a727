#pragma once

#include "AxisTicks.h"
#include "DescentPlan.h"
#include "PlanTexts.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace varelo::ui {

namespace ProfileColour {
inline const QColor Path{0x15, 0x65, 0xC0};
inline const QColor TopOfDescent{0xD8, 0x43, 0x15};
inline const QColor Target{0x2E, 0x7D, 0x32};
inline const QColor ThreeDegree{0x80, 0x80, 0x80};
inline const QColor SlowDown{0xEF, 0x6C, 0x00};
inline const QColor Grid{0xE3, 0xE3, 0xE3};
inline const QColor Text{0x30, 0x30, 0x30};
inline const QColor Paper{0xFF, 0xFF, 0xFF};
inline const QColor Aircraft{0x6A, 0x1B, 0x9A};
inline const QColor Stale{0x9E, 0x9E, 0x9E};   // what the simulator has stopped telling
inline const QColor Warning{0xB7, 0x1C, 0x1C}; // what cannot be flown
} // namespace ProfileColour

/// How a cell of a plan's table is aligned, on the screen and on paper.
Qt::Alignment CellAlignment(qsizetype column);

/// Where each part of the profile picture goes in a given area: the plot, the round-number
/// marks of both axes and their texts. Distances run from the left (the farthest) to the fix at
/// the right, as the aircraft flies.
struct ProfileLayout
{
    struct Text
    {
        QRectF Rect;
        QString Value;
    };

    QRectF Plot;
    AxisTicks DistanceTicks;
    AxisTicks AltitudeTicks;
    std::vector<Text> DistanceLabels;
    std::vector<Text> AltitudeLabels;
    Text DistanceTitle;
    Text AltitudeTitle;
    Text FixLabel; // right of the fix, where no path goes

    /// The point of the picture for a distance before the fix and an altitude.
    QPointF At(double distanceMiles, double altitudeFt) const;
};

/// Lays out a ready plan's picture in `area` with the marks' font: as many marks as fit without
/// their texts touching.
ProfileLayout LayOutProfile(const DescentPlan& plan, const QRectF& area, const QFont& font);

/// What a label of the picture names.
enum class ProfileLabelKind {
    TopOfDescent,
    ThreeDegree, // where a 3-degree path would start down
    Calculator,  // where the calculator's straight path starts down
    Target,      // the target altitude's line
    SpeedLimit,  // the limit altitude's line and the slow-down there
};

/// A label beside the path or mark it names.
struct ProfileLabel
{
    ProfileLabelKind kind = ProfileLabelKind::TopOfDescent;
    QRectF rect;
    QString text;
    bool bold = false;
};

/// The labels of a ready plan's picture laid out in `layout`, each placed where neither the
/// planned path (its level part before the top of descent, the checkpoints and the slow-down
/// included), the top of descent, the fix nor another label covers it, and where it can, clear
/// of the other lines too. A label with no such place in a small picture is shortened, or left
/// out: the basis above the picture says the same.
std::vector<ProfileLabel> PlaceProfileLabels(const DescentPlan& plan, const ProfileLayout& layout,
                                             const QFont& font);

/// The radius of the top of descent's dot, in the picture's pixels.
inline constexpr double TopOfDescentRadius = 6;

/// Draws a ready plan's picture: the descent path (bent where the ground speed changes, the
/// slow-down and the limit altitude marked), the top of descent, the target altitude, the
/// checkpoints, and for comparison the calculator's straight path and a 3-degree path.
void DrawProfile(QPainter& painter, const DescentPlan& plan, const QRectF& area, const QFont& font);

/// The simulator's aircraft on the profile: its distance before the fix and its altitude.
struct AircraftMark
{
    double DistanceNm = 0;
    double AltitudeFt = 0;
    bool Stale = false; // drawn grey: the simulator has gone quiet

    bool operator==(const AircraftMark&) const = default;
};

/// An axis's tick labels, not yet placed: the profile's and the route's picture alike.
std::vector<ProfileLayout::Text> markTexts(const AxisTicks& ticks, QChar separator);
/// The widest of the texts in the font measured.
double widest(const std::vector<ProfileLayout::Text>& texts, const QFontMetricsF& fm);

/// Draws the aircraft over a ready plan's picture in `area`; one beyond the picture's ranges is
/// drawn at its edge.
void DrawAircraft(QPainter& painter, const DescentPlan& plan, const QRectF& area, const QFont& font,
                  const AircraftMark& aircraft);

/// Draws the picture, the basis, the speeds and winds used, the late-descent answer (when not
/// empty) and the tables of a ready plan on one page of `pageRect` (device units).
void DrawPlanPage(QPainter& painter, const DescentPlan& plan, const QString& lateAnswer,
                  const QRectF& pageRect);

/// Draws a page's picture in the rectangle given, with the page's font.
using PagePicture = std::function<void(const QRectF& pictureRect, const QFont& font)>;

/// Draws a page of `pageRect` (device units) as the plan's is laid out: the title, `text`, the
/// picture and under it `card`, drawn as the plan's card is.
void drawCardPage(QPainter& painter, const QString& text, const TextTable& card,
                  const QRectF& pageRect, const PagePicture& drawPicture);

/// A plan's picture as a control, with the aircraft over it: it redraws to its size and at the
/// screen's pixel density. The profile and the route each draw their own plan.
class PlanPicture : public QWidget
{
public:
    explicit PlanPicture(QWidget* parent);

    /// The aircraft drawn over the plan, or none.
    void setAircraft(const std::optional<AircraftMark>& aircraft);
    /// The picture at `size` (logical pixels) and `pixelRatio` device pixels per logical one.
    QImage render(QSize size, qreal pixelRatio) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    /// The plan and the aircraft over it in `area`; nothing without a plan.
    virtual void draw(QPainter& painter, const QRectF& area) const = 0;
    const std::optional<AircraftMark>& aircraft() const { return m_aircraft; }

private:
    std::optional<AircraftMark> m_aircraft;
};

/// The profile picture: the plan is painted once for each size, the aircraft over a copy of it.
class ProfilePicture : public PlanPicture
{
public:
    using PlanPicture::PlanPicture;

    /// The plan drawn, the state's own; nothing is drawn without one.
    void SetPlan(std::shared_ptr<const DescentPlan> plan);

protected:
    void paintEvent(QPaintEvent* event) override;
    void draw(QPainter& painter, const QRectF& area) const override;

private:
    std::shared_ptr<const DescentPlan> m_plan;
    QPixmap m_planPixmap; // the plan as last painted, without the aircraft
};

} // namespace varelo::ui
