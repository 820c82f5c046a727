#include "ProfileDrawing.h"

#include "Look.h"
#include "NumberText.h"
#include "PlanFigures.h"
#include "PlanTexts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace varelo::ui {

namespace {

constexpr int MaxTicks = 10;
// Room above the start altitude for the top-of-descent label, below the target for its own.
constexpr double HeadroomShare = 0.16;
constexpr double FootroomShare = 0.08;
constexpr double DistancePadShare = 0.06;
// Marks at least this many text lines apart vertically, this many "0"s apart horizontally.
constexpr double AltitudeMarkLines = 1.7;
constexpr int DistanceMarkGapDigits = 2;
constexpr double PathWidth = 3;
constexpr double SlowDownWidth = PathWidth + 2;
constexpr double CheckpointRadius = 3.2;
constexpr double LegendSampleWidth = 26;

// The picture's words, translated as the windows' are.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(varelo::ui::ProfileDrawing)
};

QString altitudeTitle()
{
    return Words::tr("Altitude (ft)");
}

QString distanceTitle()
{
    return Words::tr("Distance to the fix (nm)");
}

QString fixText()
{
    return Words::tr("Fix");
}

AxisTicks altitudeTicks(const DescentPlan& plan, double plotHeight, double lineHeight)
{
    const double startFt = plan.Inputs.StartAltitude;
    const double targetFt = plan.Inputs.TargetAltitude;
    const double spanFt = startFt - targetFt;
    double lowFt = targetFt - spanFt * FootroomShare;
    if (targetFt >= 0 && lowFt < 0)
        lowFt = 0; // no marks under the ground for a fix above it
    const int fitting = int(plotHeight / (lineHeight * AltitudeMarkLines)) + 1;
    return ChooseTicks(lowFt, startFt + spanFt * HeadroomShare, std::clamp(fitting, 2, MaxTicks));
}

// The most marks whose texts, centred on them, keep a gap between one another.
AxisTicks distanceTicks(const DescentPlan& plan, double plotWidth, const QFontMetricsF& fm)
{
    const double farthest =
        std::max({plan.Result.MilesFromTarget, plan.ThreeDegreeNm, plan.TopOfDescentNm}) *
        (1 + DistancePadShare);
    const double gap = fm.horizontalAdvance(QString(DistanceMarkGapDigits, QLatin1Char('0')));
    AxisTicks ticks;
    for (int most = MaxTicks;; most = ticks.Count - 1) {
        ticks = ChooseTicks(0, farthest, most);
        const double spacing = plotWidth / std::max(1, ticks.Count - 1);
        if (ticks.Count <= 2 ||
            spacing >= widest(markTexts(ticks, plan.DecimalSeparator), fm) + gap)
            return ticks;
    }
}

} // namespace

std::vector<ProfileLayout::Text> markTexts(const AxisTicks& ticks, QChar separator)
{
    std::vector<ProfileLayout::Text> texts;
    texts.reserve(size_t(std::max(ticks.Count, 0)));
    for (int i = 0; i < ticks.Count; ++i)
        texts.push_back({QRectF(), TickText(ticks, i, separator)});
    return texts;
}

double widest(const std::vector<ProfileLayout::Text>& texts, const QFontMetricsF& fm)
{
    double width = 0;
    for (const ProfileLayout::Text& t : texts)
        width = std::max(width, fm.horizontalAdvance(t.Value));
    return width;
}

Qt::Alignment CellAlignment(qsizetype column)
{
    // The first column names the row; the others are figures, read down by their last digit.
    return (column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

QPointF ProfileLayout::At(double distanceMiles, double altitudeFt) const
{
    const double x = (distanceMiles - DistanceTicks.First) /
                     (DistanceTicks.Last() - DistanceTicks.First) * Plot.width();
    const double y = (altitudeFt - AltitudeTicks.First) /
                     (AltitudeTicks.Last() - AltitudeTicks.First) * Plot.height();
    return {Plot.right() - x, Plot.bottom() - y};
}

ProfileLayout LayOutProfile(const DescentPlan& plan, const QRectF& area, const QFont& font)
{
    const QFontMetricsF fm(font);
    const double line = fm.height();
    const QChar sep = plan.DecimalSeparator;
    ProfileLayout l;

    const double plotTop = area.top() + line * 1.9;
    const double plotBottom = area.bottom() - line * 2.9;
    l.AltitudeTicks = altitudeTicks(plan, plotBottom - plotTop, line);
    l.AltitudeLabels = markTexts(l.AltitudeTicks, sep);
    const double markGap = fm.horizontalAdvance(QLatin1Char('0'));
    const double plotLeft = area.left() + markGap + widest(l.AltitudeLabels, fm) + markGap;
    // Room right of the fix for its mark and label, and for half the text of the last distance
    // mark.
    const double fixLabelGap = TopOfDescentRadius + markGap / 2;
    const double plotRight =
        area.right() - std::max(markGap, fixLabelGap + fm.horizontalAdvance(fixText()) + 1);
    l.Plot = QRectF(QPointF(plotLeft, plotTop), QPointF(plotRight, plotBottom));

    l.DistanceTicks = distanceTicks(plan, l.Plot.width(), fm);
    l.DistanceLabels = markTexts(l.DistanceTicks, sep);
    for (size_t i = 0; i < l.AltitudeLabels.size(); ++i) {
        const double y = l.At(0, l.AltitudeTicks.Value(int(i))).y();
        l.AltitudeLabels[i].Rect =
            QRectF(area.left(), y - line / 2, plotLeft - markGap - area.left(), line);
    }
    for (size_t i = 0; i < l.DistanceLabels.size(); ++i) {
        const double x = l.At(l.DistanceTicks.Value(int(i)), 0).x();
        const double width = fm.horizontalAdvance(l.DistanceLabels[i].Value);
        l.DistanceLabels[i].Rect = QRectF(x - width / 2, plotBottom + line * 0.6, width, line);
    }
    l.AltitudeTitle = {QRectF(area.left(), area.top(), fm.horizontalAdvance(altitudeTitle()), line),
                       altitudeTitle()};
    l.DistanceTitle = {QRectF(l.Plot.left(), area.bottom() - line * 1.2, l.Plot.width(), line),
                       distanceTitle()};
    const QPointF fix = l.At(0, plan.Inputs.TargetAltitude);
    l.FixLabel = {QRectF(fix.x() + fixLabelGap, fix.y() - line / 2,
                         fm.horizontalAdvance(fixText()) + 1, line),
                  fixText()};
    return l;
}

namespace {

QPen pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
}

// The design colours as drawn on the paper: texts readable, lines and marks visible.
QColor textColour(const QColor& design)
{
    return Readable(design, ProfileColour::Paper, Drawn::Text);
}

QColor markColour(const QColor& design)
{
    return Readable(design, ProfileColour::Paper, Drawn::Mark);
}

void drawAxes(QPainter& p, const ProfileLayout& l)
{
    p.setPen(pen(ProfileColour::Grid, 1));
    for (int i = 0; i < l.AltitudeTicks.Count; ++i) {
        const double y = l.At(0, l.AltitudeTicks.Value(i)).y();
        p.drawLine(QPointF(l.Plot.left(), y), QPointF(l.Plot.right(), y));
    }
    for (int i = 0; i < l.DistanceTicks.Count; ++i) {
        const double x = l.At(l.DistanceTicks.Value(i), 0).x();
        p.drawLine(QPointF(x, l.Plot.top()), QPointF(x, l.Plot.bottom()));
    }
    p.setPen(ProfileColour::Text);
    for (const ProfileLayout::Text& t : l.AltitudeLabels)
        p.drawText(t.Rect, Qt::AlignRight | Qt::AlignVCenter, t.Value);
    for (const ProfileLayout::Text& t : l.DistanceLabels)
        p.drawText(t.Rect, Qt::AlignCenter, t.Value);
    p.drawText(l.AltitudeTitle.Rect, Qt::AlignLeft | Qt::AlignVCenter, l.AltitudeTitle.Value);
    p.drawText(l.DistanceTitle.Rect, Qt::AlignCenter, l.DistanceTitle.Value);
    p.setPen(pen(ProfileColour::Text, 1));
    p.drawLine(l.Plot.bottomLeft(), l.Plot.bottomRight());
    p.drawLine(l.Plot.bottomLeft(), l.Plot.topLeft());
}

struct LegendEntry
{
    QString Text;
    QPen Pen;
};

bool comparesWithCalculator(const DescentPlan& plan)
{
    return plan.Options.Model == PlanModel::Schedule;
}

std::vector<LegendEntry> legend(const DescentPlan& plan)
{
    std::vector<LegendEntry> entries{
        {Words::tr("Your descent"), pen(markColour(ProfileColour::Path), PathWidth)}};
    if (comparesWithCalculator(plan))
        entries.push_back(
            {Words::tr("Calculator"), pen(markColour(ProfileColour::Path), 1, Qt::DashLine)});
    entries.push_back({Words::tr("3%1 path").arg(QChar(0x00B0)),
                       pen(markColour(ProfileColour::ThreeDegree), 1.6, Qt::DashLine)});
    entries.push_back(
        {Words::tr("Target altitude"), pen(markColour(ProfileColour::Target), 1.6, Qt::DashLine)});
    return entries;
}

// In the line above the plot, right of the axis title, when there is room for it.
void drawLegend(QPainter& p, const DescentPlan& plan, const ProfileLayout& l,
                const QFontMetricsF& fm)
{
    const std::vector<LegendEntry> entries = legend(plan);
    const double gap = fm.horizontalAdvance(QStringLiteral("000"));
    double width = 0;
    for (const LegendEntry& e : entries)
        width += LegendSampleWidth + gap / 3 + fm.horizontalAdvance(e.Text) + gap;
    double x = l.Plot.right() - width + gap;
    if (x < l.AltitudeTitle.Rect.right() + gap)
        return;
    const QRectF row = l.AltitudeTitle.Rect;
    for (const LegendEntry& e : entries) {
        p.setPen(e.Pen);
        p.drawLine(QPointF(x, row.center().y()), QPointF(x + LegendSampleWidth, row.center().y()));
        x += LegendSampleWidth + gap / 3;
        const double textWidth = fm.horizontalAdvance(e.Text);
        p.setPen(ProfileColour::Text);
        p.drawText(QRectF(x, row.top(), textWidth + 1, row.height()), Qt::AlignVCenter, e.Text);
        x += textWidth + gap;
    }
}

// What a label must not cover, and what it had better not.
struct Obstacles
{
    struct Stroke
    {
        QLineF line;
        double halfWidth;
    };
    struct Dot
    {
        QPointF centre;
        double radius;
    };
    std::vector<Stroke> hard; // the planned path and its level part
    std::vector<Dot> dots;    // the top of descent, the checkpoints, the fix
    std::vector<QRectF> rects;
    std::vector<Stroke> soft; // the other lines
};

// Whether a line drawn `halfWidth` either side of its centre touches the rectangle.
bool touches(const QRectF& rect, const QLineF& line, double halfWidth)
{
    const QRectF wide = rect.adjusted(-halfWidth, -halfWidth, halfWidth, halfWidth);
    if (wide.contains(line.p1()) || wide.contains(line.p2()))
        return true;
    const std::array<QLineF, 4> edges{{{wide.topLeft(), wide.topRight()},
                                       {wide.topRight(), wide.bottomRight()},
                                       {wide.bottomRight(), wide.bottomLeft()},
                                       {wide.bottomLeft(), wide.topLeft()}}};
    return std::any_of(edges.begin(), edges.end(), [&](const QLineF& edge) {
        return line.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

bool touches(const QRectF& rect, const QPointF& centre, double radius)
{
    const double dx = std::max({rect.left() - centre.x(), 0.0, centre.x() - rect.right()});
    const double dy = std::max({rect.top() - centre.y(), 0.0, centre.y() - rect.bottom()});
    return dx * dx + dy * dy <= radius * radius;
}

// How badly a label there would be covered: what it must not touch first, then the rest.
std::pair<int, int> collisions(const QRectF& rect, const Obstacles& o, const QRectF& plot)
{
    int hard = plot.contains(rect) ? 0 : 1;
    for (const Obstacles::Stroke& s : o.hard)
        hard += touches(rect, s.line, s.halfWidth) ? 1 : 0;
    for (const Obstacles::Dot& d : o.dots)
        hard += touches(rect, d.centre, d.radius) ? 1 : 0;
    for (const QRectF& r : o.rects)
        hard += rect.intersects(r) ? 1 : 0;
    int soft = 0;
    for (const Obstacles::Stroke& s : o.soft)
        soft += touches(rect, s.line, s.halfWidth) ? 1 : 0;
    return {hard, soft};
}

// The planned path from the top of descent to the fix: as flown, through each point where the
// ground speed changes; as the calculator, one straight line.
QPolygonF plannedPath(const DescentPlan& plan, const ProfileLayout& l)
{
    QPolygonF path;
    if (plan.Options.Model == PlanModel::Schedule) {
        for (auto p = plan.Flown.Path.rbegin(); p != plan.Flown.Path.rend(); ++p)
            path << l.At(p->DistanceNm, p->AltitudeFt);
    } else {
        path << l.At(plan.TopOfDescentNm, plan.Inputs.StartAltitude)
             << l.At(0, plan.Inputs.TargetAltitude);
    }
    return path;
}

// The points the picture marks on the planned path, the top of descent and the fix left out.
std::vector<QPointF> checkpointPoints(const DescentPlan& plan, const ProfileLayout& l)
{
    std::vector<QPointF> points;
    for (size_t i = 1; i + 1 < plan.Checkpoints.size(); ++i)
        points.push_back(l.At(plan.Checkpoints[i].DistanceNm, plan.Checkpoints[i].AltitudeFt));
    return points;
}

QPointF topOfDescent(const DescentPlan& plan, const ProfileLayout& l)
{
    return l.At(plan.TopOfDescentNm, plan.Inputs.StartAltitude);
}

QLineF levelLine(const ProfileLayout& l, double altitudeFt)
{
    const double y = l.At(0, altitudeFt).y();
    return {QPointF(l.Plot.left(), y), QPointF(l.Plot.right(), y)};
}

Obstacles obstaclesOf(const DescentPlan& plan, const ProfileLayout& l)
{
    constexpr double Clearance = 2; // between a label and what it must not touch
    Obstacles o;
    const QPointF top = topOfDescent(plan, l);
    const QPointF fix = l.At(0, plan.Inputs.TargetAltitude);
    o.hard.push_back({QLineF(QPointF(l.Plot.left(), top.y()), top), PathWidth / 2 + Clearance});
    const QPolygonF path = plannedPath(plan, l);
    for (qsizetype i = 1; i < path.size(); ++i)
        o.hard.push_back({QLineF(path[i - 1], path[i]), PathWidth / 2 + Clearance});
    if (plan.slowsDown())
        o.hard.push_back(
            {QLineF(l.At(plan.Flown.SlowDownStart.DistanceNm, plan.Conditions.SpeedLimitAltitudeFt),
                    l.At(plan.Flown.SlowDownEnd.DistanceNm, plan.Conditions.SpeedLimitAltitudeFt)),
             SlowDownWidth / 2 + Clearance});
    o.dots.push_back({top, TopOfDescentRadius + Clearance});
    o.dots.push_back({fix, TopOfDescentRadius + Clearance});
    for (const QPointF& point : checkpointPoints(plan, l))
        o.dots.push_back({point, CheckpointRadius + Clearance});
    o.rects.push_back(l.FixLabel.Rect);
    const double start = plan.Inputs.StartAltitude;
    o.soft.push_back({QLineF(l.At(plan.ThreeDegreeNm, start), fix), 1.5});
    if (comparesWithCalculator(plan))
        o.soft.push_back({QLineF(l.At(plan.Result.MilesFromTarget, start), fix), 1.5});
    o.soft.push_back({levelLine(l, plan.Inputs.TargetAltitude), 1.5});
    if (plan.slowsDown())
        o.soft.push_back({levelLine(l, plan.Conditions.SpeedLimitAltitudeFt), 1.5});
    return o;
}

// Where a label may stand against its anchor, in the order it is preferred.
enum class Side { AboveRight, AboveLeft, BelowLeft, BelowRight };

struct LabelWish
{
    ProfileLabelKind kind;
    QStringList texts; // the longest first, the shortest last
    QPointF anchor;
    double gap; // from the anchor to the label
    std::vector<Side> sides;
    bool bold = false;
};

// The rectangle on one side of the anchor, moved `shift` further away from it along the level
// and `tier` text lines further up or down.
QRectF labelRect(const LabelWish& wish, const QSizeF& size, Side side, double shift, int tier)
{
    const bool right = side == Side::AboveRight || side == Side::BelowRight;
    const bool above = side == Side::AboveRight || side == Side::AboveLeft;
    const double x = right ? wish.anchor.x() + wish.gap + shift
                           : wish.anchor.x() - wish.gap - size.width() - shift;
    // A tier clears the one before it by more than the room kept around a label.
    const double tierHeight = size.height() + 6;
    const double y = above ? wish.anchor.y() - wish.gap - size.height() - tierHeight * tier
                           : wish.anchor.y() + wish.gap + tierHeight * tier;
    return {QPointF(x, y), size};
}

// The best place for the label: clear of what it must not touch, then of the most lines, then
// the nearest its anchor, on the side it prefers; none where nothing is clear.
std::optional<ProfileLabel> place(const LabelWish& wish, const Obstacles& o, const QRectF& plot,
                                  const QFont& font)
{
    constexpr int Shifts = 8;
    constexpr int Tiers = 2;
    constexpr int StepsPerTier = 2; // a line further up or down is as far as two steps along
    QFont labelFont = font;
    labelFont.setBold(wish.bold);
    const QFontMetricsF fm(labelFont);
    for (const QString& text : wish.texts) {
        const QSizeF size(fm.horizontalAdvance(text) + 2, fm.height());
        const double step = std::max(size.width() / 3, fm.height());
        std::optional<QRectF> best;
        std::tuple<int, int, size_t> bestCost; // lines crossed, distance, side
        for (int tier = 0; tier < Tiers; ++tier) {
            for (int shift = 0; shift < Shifts; ++shift) {
                for (size_t side = 0; side < wish.sides.size(); ++side) {
                    const QRectF rect = labelRect(wish, size, wish.sides[side], shift * step, tier);
                    const auto [hard, soft] = collisions(rect, o, plot);
                    const std::tuple<int, int, size_t> cost{soft, shift + tier * StepsPerTier,
                                                            side};
                    if (hard == 0 && (!best || cost < bestCost)) {
                        best = rect;
                        bestCost = cost;
                    }
                }
            }
        }
        if (best)
            return ProfileLabel{wish.kind, *best, text, wish.bold};
    }
    return std::nullopt;
}

std::vector<LabelWish> labelWishes(const DescentPlan& plan, const ProfileLayout& l)
{
    const QChar sep = plan.DecimalSeparator;
    const double start = plan.Inputs.StartAltitude;
    const QString top = DistanceText(plan.TopOfDescentNm, sep);
    std::vector<LabelWish> wishes{
        {ProfileLabelKind::TopOfDescent,
         {Words::tr("Top of descent %1").arg(top), Words::tr("TOD %1").arg(top)},
         topOfDescent(plan, l),
         TopOfDescentRadius + 4,
         {Side::AboveRight, Side::AboveLeft, Side::BelowLeft, Side::BelowRight},
         true},
        {ProfileLabelKind::ThreeDegree,
         {Words::tr("3%1 %2").arg(QChar(0x00B0), DistanceText(plan.ThreeDegreeNm, sep))},
         l.At(plan.ThreeDegreeNm, start),
         4,
         {Side::BelowLeft, Side::AboveLeft, Side::BelowRight, Side::AboveRight}},
    };
    if (comparesWithCalculator(plan))
        wishes.push_back(
            {ProfileLabelKind::Calculator,
             {Words::tr("Calculator %1").arg(DistanceText(plan.Result.MilesFromTarget, sep))},
             l.At(plan.Result.MilesFromTarget, start),
             4,
             {Side::AboveLeft, Side::BelowLeft, Side::AboveRight, Side::BelowRight}});
    const QPointF targetStart(l.Plot.left(), l.At(0, plan.Inputs.TargetAltitude).y());
    wishes.push_back(
        {ProfileLabelKind::Target,
         {Words::tr("Target %1 ft").arg(FeetText(plan.Checkpoints.back().AltitudeFt, sep))},
         targetStart,
         3,
         {Side::AboveRight, Side::BelowRight}});
    if (plan.slowsDown()) {
        const FlightConditions& c = plan.Conditions;
        const QString limit =
            Words::tr("%1 kt below %2 ft")
                .arg(SpeedText(c.SpeedLimitKt, sep), FeetText(c.SpeedLimitAltitudeFt, sep));
        wishes.push_back({ProfileLabelKind::SpeedLimit,
                          {Words::tr("%1, after a slow-down of %2 nm")
                               .arg(limit, DistanceText(plan.Flown.SlowDownNm(), sep)),
                           limit},
                          QPointF(l.Plot.left(), l.At(0, c.SpeedLimitAltitudeFt).y()),
                          3,
                          {Side::BelowRight, Side::AboveRight}});
    }
    return wishes;
}

QColor labelColour(ProfileLabelKind kind)
{
    switch (kind) {
    case ProfileLabelKind::TopOfDescent:
        return ProfileColour::TopOfDescent;
    case ProfileLabelKind::ThreeDegree:
        return ProfileColour::ThreeDegree;
    case ProfileLabelKind::Calculator:
        return ProfileColour::Path;
    case ProfileLabelKind::Target:
        return ProfileColour::Target;
    case ProfileLabelKind::SpeedLimit:
        break;
    }
    return ProfileColour::SlowDown;
}

// Where the descent slows down to the limit speed, a level stretch at the limit altitude.
void drawSlowDown(QPainter& p, const DescentPlan& plan, const ProfileLayout& l)
{
    if (!plan.slowsDown())
        return;
    const double limitFt = plan.Conditions.SpeedLimitAltitudeFt;
    p.setPen(pen(markColour(ProfileColour::SlowDown), 1, Qt::DotLine));
    p.drawLine(levelLine(l, limitFt));
    p.setPen(pen(markColour(ProfileColour::SlowDown), SlowDownWidth));
    p.drawLine(l.At(plan.Flown.SlowDownStart.DistanceNm, limitFt),
               l.At(plan.Flown.SlowDownEnd.DistanceNm, limitFt));
}

void drawPaths(QPainter& p, const DescentPlan& plan, const ProfileLayout& l)
{
    const double startFt = plan.Inputs.StartAltitude;
    const QPointF top = topOfDescent(plan, l);
    const QPointF fix = l.At(0, plan.Inputs.TargetAltitude);

    p.setPen(pen(markColour(ProfileColour::Target), 1.6, Qt::DashLine));
    p.drawLine(levelLine(l, plan.Inputs.TargetAltitude));
    p.setPen(pen(markColour(ProfileColour::ThreeDegree), 1.6, Qt::DashLine));
    p.drawLine(l.At(plan.ThreeDegreeNm, startFt), fix);
    if (comparesWithCalculator(plan)) {
        p.setPen(pen(markColour(ProfileColour::Path), 1, Qt::DashLine));
        p.drawLine(l.At(plan.Result.MilesFromTarget, startFt), fix);
    }

    // Level flight up to the top of descent, then the descent itself.
    p.setPen(pen(markColour(ProfileColour::Path), 1.6));
    p.drawLine(QPointF(l.Plot.left(), top.y()), top);
    p.setPen(pen(markColour(ProfileColour::Path), PathWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(plannedPath(plan, l));
    drawSlowDown(p, plan, l);

    p.setPen(pen(markColour(ProfileColour::Path), 1.5));
    p.setBrush(ProfileColour::Paper);
    for (const QPointF& point : checkpointPoints(plan, l))
        p.drawEllipse(point, CheckpointRadius, CheckpointRadius);

    p.setPen(pen(ProfileColour::Text, 1));
    p.setBrush(ProfileColour::Text);
    const double s = TopOfDescentRadius;
    p.drawPolygon(
        QPolygonF({fix + QPointF(0, -s), fix + QPointF(s, s * 0.8), fix + QPointF(-s, s * 0.8)}));
    p.drawText(l.FixLabel.Rect, Qt::AlignVCenter, l.FixLabel.Value);

    p.setPen(pen(ProfileColour::Paper, 1.5));
    p.setBrush(markColour(ProfileColour::TopOfDescent));
    p.drawEllipse(top, TopOfDescentRadius, TopOfDescentRadius);
}

// Each label in its line's colour, darkened where that is too light to read on the paper.
void drawLabels(QPainter& p, const std::vector<ProfileLabel>& labels, const QFont& font)
{
    for (const ProfileLabel& label : labels) {
        QFont labelFont = font;
        labelFont.setBold(label.bold);
        p.setFont(labelFont);
        p.setPen(textColour(labelColour(label.kind)));
        p.drawText(label.rect, Qt::AlignVCenter, label.text);
    }
    p.setFont(font);
}

} // namespace

std::vector<ProfileLabel> PlaceProfileLabels(const DescentPlan& plan, const ProfileLayout& layout,
                                             const QFont& font)
{
    std::vector<ProfileLabel> labels;
    if (plan.State != PlanState::Ready)
        return labels;
    Obstacles obstacles = obstaclesOf(plan, layout);
    for (const LabelWish& wish : labelWishes(plan, layout)) {
        if (std::optional<ProfileLabel> label = place(wish, obstacles, layout.Plot, font)) {
            obstacles.rects.push_back(label->rect.adjusted(-2, -2, 2, 2));
            labels.push_back(std::move(*label));
        }
    }
    return labels;
}

void DrawProfile(QPainter& painter, const DescentPlan& plan, const QRectF& area, const QFont& font)
{
    painter.save();
    painter.fillRect(area, ProfileColour::Paper);
    if (plan.State == PlanState::Ready) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(font);
        const QFontMetricsF fm(font);
        const ProfileLayout l = LayOutProfile(plan, area, font);
        drawAxes(painter, l);
        drawLegend(painter, plan, l, fm);
        drawPaths(painter, plan, l);
        drawLabels(painter, PlaceProfileLabels(plan, l, font), font);
    }
    painter.restore();
}

void DrawAircraft(QPainter& painter, const DescentPlan& plan, const QRectF& area, const QFont& font,
                  const AircraftMark& aircraft)
{
    if (plan.State != PlanState::Ready)
        return;
    const ProfileLayout l = LayOutProfile(plan, area, font);
    const QPointF at = l.At(aircraft.DistanceNm, aircraft.AltitudeFt);
    const QPointF p(std::clamp(at.x(), l.Plot.left(), l.Plot.right()),
                    std::clamp(at.y(), l.Plot.top(), l.Plot.bottom()));
    // An arrowhead flying towards the fix, on the right.
    constexpr double Size = 9;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen(ProfileColour::Paper, 1.5));
    painter.setBrush(markColour(aircraft.Stale ? ProfileColour::Stale : ProfileColour::Aircraft));
    painter.drawPolygon(QPolygonF({p + QPointF(Size, 0), p + QPointF(-Size, -Size * 0.75),
                                   p + QPointF(-Size * 0.45, 0), p + QPointF(-Size, Size * 0.75)}));
    painter.restore();
}

namespace {

constexpr double PageWidth = 800;
constexpr double PagePictureHeight = 380;
constexpr double PageGap = 18;
constexpr double CellPadding = 8;

QFont pageBody()
{
    return Tahoma(12);
}

struct TableShape
{
    QList<double> ColumnWidths;
    double RowHeight = 0;
    double Width = 0;
    double Height = 0; // caption, headers and rows
};

TableShape shapeOf(const TextTable& table, const QFont& font)
{
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF fm(font);
    const QFontMetricsF boldFm(bold);
    TableShape shape;
    for (const QString& header : table.Headers)
        shape.ColumnWidths << boldFm.horizontalAdvance(header) + 2 * CellPadding;
    for (const QStringList& row : table.Rows) {
        for (qsizetype i = 0; i < row.size(); ++i)
            shape.ColumnWidths[i] =
                std::max(shape.ColumnWidths[i], fm.horizontalAdvance(row[i]) + 2 * CellPadding);
    }
    for (double w : shape.ColumnWidths)
        shape.Width += w;
    shape.RowHeight = fm.height() * 1.45;
    shape.Height = shape.RowHeight * double(table.Rows.size() + 2); // caption and headers too
    return shape;
}

void drawTable(QPainter& p, const QString& caption, const TextTable& table, const QPointF& at,
               const QFont& font)
{
    const TableShape shape = shapeOf(table, font);
    QFont bold = font;
    bold.setBold(true);
    double y = at.y();
    auto drawRow = [&](const QStringList& cells) {
        double x = at.x();
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const QRectF cell(x + CellPadding, y, shape.ColumnWidths[i] - 2 * CellPadding,
                              shape.RowHeight);
            p.drawText(cell, int(CellAlignment(i)), cells[i]);
            x += shape.ColumnWidths[i];
        }
        y += shape.RowHeight;
        p.setPen(pen(ProfileColour::Grid, 1));
        p.drawLine(QPointF(at.x(), y), QPointF(at.x() + shape.Width, y));
        p.setPen(ProfileColour::Text);
    };
    p.setPen(ProfileColour::Text);
    p.setFont(bold);
    p.drawText(QRectF(at.x(), y, shape.Width, shape.RowHeight), Qt::AlignLeft | Qt::AlignVCenter,
               caption);
    y += shape.RowHeight;
    drawRow(table.Headers);
    p.setFont(font);
    for (const QStringList& row : table.Rows)
        drawRow(row);
}

// A page: the title, the text under it, the picture, and below it the tables of
// `tablesHeight`, all scaled to fit `pageRect`. The picture and the tables are drawn in the
// page's units, PageWidth wide, with its body font.
void drawPage(QPainter& painter, const QString& text, double tablesHeight, const QRectF& pageRect,
              const PagePicture& drawPicture,
              const std::function<void(double tablesTop, const QFont& body)>& drawTables)
{
    const QFont title = Tahoma(22, FontStyle::Bold);
    const QFont body = pageBody();
    const QRectF textRect =
        QFontMetricsF(body).boundingRect(QRectF(0, 0, PageWidth, 1000), Qt::TextWordWrap, text);
    const double titleHeight = QFontMetricsF(title).height() * 1.4;
    const double pictureTop = titleHeight + textRect.height() + PageGap;
    const double tablesTop = pictureTop + PagePictureHeight + PageGap;
    const double scale =
        std::min(pageRect.width() / PageWidth, pageRect.height() / (tablesTop + tablesHeight));

    painter.save();
    painter.translate(pageRect.topLeft());
    painter.scale(scale, scale);
    painter.setPen(ProfileColour::Text);
    painter.setFont(title);
    painter.drawText(QRectF(0, 0, PageWidth, titleHeight), Qt::AlignLeft | Qt::AlignTop,
                     Words::tr("Descent Profile"));
    painter.setFont(body);
    painter.drawText(QRectF(0, titleHeight, PageWidth, textRect.height()), Qt::TextWordWrap, text);
    drawPicture(QRectF(0, pictureTop, PageWidth, PagePictureHeight), body);
    drawTables(tablesTop, body);
    painter.restore();
}

} // namespace

void DrawPlanPage(QPainter& painter, const DescentPlan& plan, const QString& lateAnswer,
                  const QRectF& pageRect)
{
    QString text = summaryText(plan) + QLatin1Char(' ') + WindsUsedText(plan) + QLatin1Char('\n') +
                   BasisText(plan);
    if (const QString flag = flyableText(plan); !flag.isEmpty())
        text = flag + QLatin1Char('\n') + text; // first, as the window's headline says it
    if (!lateAnswer.isEmpty())
        text += QLatin1Char('\n') + Words::tr("Late descent: %1").arg(lateAnswer);
    const TextTable card = CardTable(plan);
    const TextTable whatIfs = WhatIfTable(plan);
    const TableShape cardShape = shapeOf(card, pageBody());
    const TableShape whatIfShape = shapeOf(whatIfs, pageBody());
    const bool sideBySide = cardShape.Width + PageGap + whatIfShape.Width <= PageWidth;
    const double tablesHeight = sideBySide ? std::max(cardShape.Height, whatIfShape.Height)
                                           : cardShape.Height + PageGap + whatIfShape.Height;
    drawPage(
        painter, text, tablesHeight, pageRect,
        [&](const QRectF& pictureRect, const QFont& body) {
            DrawProfile(painter, plan, pictureRect, body);
        },
        [&](double tablesTop, const QFont& body) {
            drawTable(painter, Words::tr("Descent card"), card, QPointF(0, tablesTop), body);
            drawTable(painter, Words::tr("What if"), whatIfs,
                      sideBySide ? QPointF(PageWidth - whatIfShape.Width, tablesTop)
                                 : QPointF(0, tablesTop + cardShape.Height + PageGap),
                      body);
        });
}

void drawCardPage(QPainter& painter, const QString& text, const TextTable& card,
                  const QRectF& pageRect, const PagePicture& drawPicture)
{
    drawPage(painter, text, shapeOf(card, pageBody()).Height, pageRect, drawPicture,
             [&](double tablesTop, const QFont& body) {
                 drawTable(painter, Words::tr("Descent card"), card, QPointF(0, tablesTop), body);
             });
}

PlanPicture::PlanPicture(QWidget* parent) : QWidget(parent)
{
    setFont(Tahoma(12));
    setMinimumSize(360, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PlanPicture::setAircraft(const std::optional<AircraftMark>& aircraft)
{
    if (aircraft == m_aircraft)
        return;
    m_aircraft = aircraft;
    update();
}

QImage PlanPicture::render(QSize size, qreal pixelRatio) const
{
    QImage image((QSizeF(size) * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(ProfileColour::Paper);
    QPainter painter(&image);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QSize PlanPicture::sizeHint() const
{
    return {760, 260};
}

void PlanPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    draw(painter, rect());
}

void ProfilePicture::SetPlan(std::shared_ptr<const DescentPlan> plan)
{
    m_plan = std::move(plan);
    m_planPixmap = QPixmap();
    update();
}

void ProfilePicture::draw(QPainter& painter, const QRectF& area) const
{
    if (!m_plan)
        return;
    DrawProfile(painter, *m_plan, area, font());
    if (aircraft())
        DrawAircraft(painter, *m_plan, area, font(), *aircraft());
}

void ProfilePicture::paintEvent(QPaintEvent*)
{
    // The plan is drawn once for each size; an aircraft moving over it costs a copy of it.
    if (!m_plan)
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_planPixmap.size() != pixels || m_planPixmap.devicePixelRatio() != ratio) {
        m_planPixmap = QPixmap(pixels);
        m_planPixmap.setDevicePixelRatio(ratio);
        QPainter planPainter(&m_planPixmap);
        DrawProfile(planPainter, *m_plan, rect(), font());
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_planPixmap);
    if (aircraft())
        DrawAircraft(painter, *m_plan, rect(), font(), *aircraft());
}

} // namespace varelo::ui
