#include "FlownDescent.h"

#include "Atmosphere.h"
#include "Descent.h"
#include "NumberText.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace varelo {

// These texts in the user's language (the program's translations).
struct FlightWords
{
    Q_DECLARE_TR_FUNCTIONS(FlightWords)
};

namespace {

constexpr double MinutesPerHour = 60;

double radians(double degrees)
{
    return degrees * Pi / 180;
}

// Where the wind blows to, as components.
WindVector toVector(const WindLevel& w)
{
    return {-w.SpeedKt * std::cos(radians(w.FromDeg)), -w.SpeedKt * std::sin(radians(w.FromDeg))};
}

WindLevel fromVector(double altitudeFt, const WindVector& v)
{
    const double fromDeg = std::atan2(-v.eastKt, -v.northKt) * 180 / Pi;
    return {altitudeFt, fromDeg < 0 ? fromDeg + 360 : fromDeg, std::hypot(v.northKt, v.eastKt)};
}

// The levels of a table either side of an altitude, by index, and the share of the way from the
// lower to the upper; beyond the ends the nearest level alone. The table is not empty.
struct Around
{
    std::size_t below;
    std::size_t above;
    double share;
};

Around levelsAround(const std::vector<WindLevel>& winds, double altitudeFt)
{
    const auto above = std::find_if(winds.begin(), winds.end(),
                                    [&](const WindLevel& w) { return w.AltitudeFt > altitudeFt; });
    if (above == winds.begin() || above == winds.end()) {
        const std::size_t nearest = above == winds.begin() ? 0 : winds.size() - 1;
        return {nearest, nearest, 0};
    }
    const std::size_t upper = std::size_t(above - winds.begin());
    const WindLevel& below = winds[upper - 1];
    return {upper - 1, upper,
            (altitudeFt - below.AltitudeFt) / (above->AltitudeFt - below.AltitudeFt)};
}

WindVector mix(const WindVector& low, const WindVector& high, double share)
{
    return {low.northKt + share * (high.northKt - low.northKt),
            low.eastKt + share * (high.eastKt - low.eastKt)};
}

// Five-point Gauss-Legendre nodes and weights on [-1, 1]: exact for polynomials up to degree 9,
// so a few nodes per piece of a smooth ground speed leave errors far below a hundredth of a mile.
constexpr std::array<double, 5> GaussNodes = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                              0.5384693101056831, 0.9061798459386640};
constexpr std::array<double, 5> GaussWeights = {0.2369268850561891, 0.4786286704993665,
                                                0.5688888888888889, 0.4786286704993665,
                                                0.2369268850561891};

// Longest piece of altitude one quadrature spans.
constexpr double PieceFt = 4000;

double groundSpeedAt(const FlightConditions& c, double altitudeFt)
{
    return GroundSpeedKt(c.CourseDeg, TasKt(c, altitudeFt), WindAt(c.Winds, altitudeFt));
}

bool belowLimit(const FlightConditions& c, double altitudeFt)
{
    return altitudeFt < c.SpeedLimitAltitudeFt;
}

PathPoint pointAt(const FlightConditions& c, const DescentRule& rule, double altitudeFt,
                  double casKt)
{
    PathPoint p;
    p.AltitudeFt = altitudeFt;
    p.casKt = c.Mach ? std::min(casKt, machToCasKt(*c.Mach, altitudeFt)) : casKt;
    p.TasKt = TasAtIasKt(c, casKt, altitudeFt);
    p.GsKt = GroundSpeedKt(c.CourseDeg, p.TasKt, WindAt(c.Winds, altitudeFt));
    p.rateFpm = rateFpmAt(rule, p.GsKt, belowLimit(c, altitudeFt));
    return p;
}

PathPoint scheduledPoint(const FlightConditions& c, const DescentRule& rule, double altitudeFt)
{
    return pointAt(c, rule, altitudeFt, ScheduledIasKt(c, altitudeFt));
}

// The miles flown and the minutes taken over a stretch of altitude.
struct Stretch
{
    double Nm = 0;
    double Minutes = 0;
};

// The integrals of the ground speed over the rate (miles per foot) and of one over the rate
// (minutes per foot) over [lowFt, highFt], a stretch where both are smooth; NaN where the ground
// speed or the rate is not positive somewhere on the way.
Stretch integrate(const FlightConditions& c, const DescentRule& rule, double lowFt, double highFt)
{
    const double half = (highFt - lowFt) / 2;
    const double middle = (highFt + lowFt) / 2;
    Stretch sum;
    for (size_t i = 0; i < GaussNodes.size(); ++i) {
        const double altitudeFt = middle + half * GaussNodes[i];
        const double gs = groundSpeedAt(c, altitudeFt);
        const double rate = rateFpmAt(rule, gs, belowLimit(c, altitudeFt));
        if (!(gs > 0) || !(rate > 0))
            return {std::numeric_limits<double>::quiet_NaN(),
                    std::numeric_limits<double>::quiet_NaN()};
        sum.Nm += GaussWeights[i] * gs / (MinutesPerHour * rate);
        sum.Minutes += GaussWeights[i] / rate;
    }
    return {sum.Nm * half, sum.Minutes * half};
}

// Every altitude where the ground speed or the rate bends or jumps, and regular steps between,
// ascending.
std::vector<double> breakpoints(const FlightConditions& c, double startFt, double targetFt)
{
    std::vector<double> edges = {targetFt, startFt, TropopauseFt, c.SpeedLimitAltitudeFt};
    for (const WindLevel& w : c.Winds)
        edges.push_back(w.AltitudeFt);
    if (c.Mach) {
        // Above the limit altitude the descent speed meets the Mach, below it the limit speed.
        const double upperFt = crossoverAltitudeFt(c.IasKt, *c.Mach);
        if (upperFt >= c.SpeedLimitAltitudeFt)
            edges.push_back(upperFt);
        const double lowerFt = crossoverAltitudeFt(std::min(c.IasKt, c.SpeedLimitKt), *c.Mach);
        if (lowerFt < c.SpeedLimitAltitudeFt)
            edges.push_back(lowerFt);
    }
    auto outside = [&](double altitudeFt) {
        return !(altitudeFt >= targetFt && altitudeFt <= startFt);
    };
    edges.erase(std::remove_if(edges.begin(), edges.end(), outside), edges.end());
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<double> points;
    for (size_t i = 0; i < edges.size(); ++i) {
        if (i > 0) {
            const double span = edges[i] - edges[i - 1];
            const double pieces = std::ceil(span / PieceFt);
            for (double k = 1; k < pieces; ++k)
                points.push_back(edges[i - 1] + span * k / pieces);
        }
        points.push_back(edges[i]);
    }
    return points;
}

bool slowsDown(const FlightConditions& c, double startFt, double targetFt)
{
    return slowDownFromKt(c) > c.SpeedLimitKt && startFt >= c.SpeedLimitAltitudeFt &&
           targetFt < c.SpeedLimitAltitudeFt;
}

// Ends a descent that cannot be flown, naming where.
void fail(FlownDescent& d, FlightFailure failure, double altitudeFt)
{
    d.failure = failure;
    d.failureAtFt = altitudeFt;
    d.Path.clear();
}

} // namespace

double ScheduledIasKt(const FlightConditions& c, double altitudeFt)
{
    return altitudeFt < c.SpeedLimitAltitudeFt ? std::min(c.IasKt, c.SpeedLimitKt) : c.IasKt;
}

double TasAtIasKt(const FlightConditions& c, double iasKt, double altitudeFt)
{
    const double tasKt = CasToTasKt(iasKt, altitudeFt, c.IsaDeviationC);
    return c.Mach ? std::min(tasKt, MachToTasKt(*c.Mach, altitudeFt, c.IsaDeviationC)) : tasKt;
}

double TasKt(const FlightConditions& c, double altitudeFt)
{
    return TasAtIasKt(c, ScheduledIasKt(c, altitudeFt), altitudeFt);
}

double casFlownKt(const FlightConditions& c, double altitudeFt)
{
    const double casKt = ScheduledIasKt(c, altitudeFt);
    return c.Mach ? std::min(casKt, machToCasKt(*c.Mach, altitudeFt)) : casKt;
}

double slowDownFromKt(const FlightConditions& c)
{
    // At the limit altitude the schedule still flies the descent speed, held back by the Mach.
    return c.Mach ? std::min(c.IasKt, machToCasKt(*c.Mach, c.SpeedLimitAltitudeFt)) : c.IasKt;
}

std::optional<double> crossoverFt(const FlightConditions& c)
{
    if (!c.Mach)
        return std::nullopt;
    return crossoverAltitudeFt(c.IasKt, *c.Mach);
}

WindLevel WindAt(const std::vector<WindLevel>& winds, double altitudeFt)
{
    if (winds.empty())
        return {altitudeFt, 0, 0};
    const Around a = levelsAround(winds, altitudeFt);
    if (a.below == a.above)
        return {altitudeFt, winds[a.below].FromDeg, winds[a.below].SpeedKt};
    return fromVector(altitudeFt, mix(toVector(winds[a.below]), toVector(winds[a.above]), a.share));
}

double GroundSpeedKt(double courseDeg, double tasKt, const WindLevel& wind)
{
    return GroundSpeedKt(courseVector(courseDeg), tasKt, toVector(wind));
}

CourseVector courseVector(double courseDeg)
{
    return {std::cos(radians(courseDeg)), std::sin(radians(courseDeg))};
}

WindField::WindField(const std::vector<WindLevel>& winds) : m_levels(winds)
{
    for (const WindLevel& w : winds)
        m_vectors.push_back(toVector(w));
}

WindVector WindField::at(double altitudeFt) const
{
    if (m_levels.empty())
        return {};
    const Around a = levelsAround(m_levels, altitudeFt);
    return mix(m_vectors[a.below], m_vectors[a.above], a.share);
}

double GroundSpeedKt(const CourseVector& course, double tasKt, const WindVector& wind)
{
    // The wind along the course adds to the air speed's part along it, which the wind across
    // the course leaves: the heading is turned into the wind until the two across cancel.
    const double alongKt = wind.northKt * course.north + wind.eastKt * course.east;
    const double acrossShare = (wind.eastKt * course.north - wind.northKt * course.east) / tasKt;
    return tasKt * std::sqrt(1 - acrossShare * acrossShare) + alongKt;
}

WindLevel WithTailWind(const WindLevel& wind, double courseDeg, double tailWindKt)
{
    const WindVector v = toVector(wind);
    const CourseVector c = courseVector(courseDeg);
    return fromVector(wind.AltitudeFt,
                      {v.northKt + tailWindKt * c.north, v.eastKt + tailWindKt * c.east});
}

FlownDescent FlyDescent(const FlightConditions& c, double startFt, double targetFt,
                        const DescentRule& rule)
{
    FlownDescent d;
    d.rule = rule;
    const std::vector<double> altitudes = breakpoints(c, startFt, targetFt);
    // Named at an altitude where the schedule or the winds change where one shows the fault.
    for (double altitudeFt : altitudes) {
        const PathPoint p = scheduledPoint(c, rule, altitudeFt);
        if (!(p.GsKt > 0) || !(p.rateFpm > 0)) {
            fail(d, p.GsKt > 0 ? FlightFailure::NoRate : FlightFailure::NoGroundSpeed, altitudeFt);
            return d;
        }
    }
    const bool slowDown = slowsDown(c, startFt, targetFt);
    PathPoint p = scheduledPoint(c, rule, targetFt);
    d.Path.push_back(p);
    for (size_t i = 1; i < altitudes.size(); ++i) {
        const Stretch stretch = integrate(c, rule, altitudes[i - 1], altitudes[i]);
        if (std::isnan(stretch.Nm)) {
            fail(d, FlightFailure::NoGroundSpeed, (altitudes[i - 1] + altitudes[i]) / 2);
            return d;
        }
        const double reachedFt = altitudes[i];
        const PathPoint before = p;
        p = scheduledPoint(c, rule, reachedFt);
        p.DistanceNm = before.DistanceNm + stretch.Nm;
        p.MinutesToGo = before.MinutesToGo + stretch.Minutes;
        if (slowDown && reachedFt == c.SpeedLimitAltitudeFt) {
            d.SlowsDown = true;
            d.SlowDownEnd = pointAt(c, rule, reachedFt, c.SpeedLimitKt);
            d.SlowDownEnd.rateFpm = rateFpmAt(rule, d.SlowDownEnd.GsKt, true);
            d.SlowDownEnd.DistanceNm = p.DistanceNm;
            d.SlowDownEnd.MinutesToGo = p.MinutesToGo;
            const double slowDownNm = (slowDownFromKt(c) - c.SpeedLimitKt) / KnotsLostPerNm;
            p.DistanceNm += slowDownNm;
            p.MinutesToGo += slowDownNm / ((p.GsKt + d.SlowDownEnd.GsKt) / 2) * MinutesPerHour;
            d.SlowDownStart = p;
            d.Path.push_back(d.SlowDownEnd);
        }
        d.Path.push_back(p);
    }
    return d;
}

QString flightFailureText(FlightFailure failure, double atFt)
{
    const QString at = FormatFixed(atFt, 18, 0, QLatin1Char('.'));
    switch (failure) {
    case FlightFailure::None:
        break;
    case FlightFailure::NoGroundSpeed:
        return FlightWords::tr("no positive ground speed at %1 ft").arg(at);
    case FlightFailure::NoRate:
        return FlightWords::tr("no descent rate at %1 ft").arg(at);
    }
    return {};
}

PathPoint PointAt(const FlightConditions& c, const FlownDescent& d, double altitudeFt)
{
    // The last point at or below the altitude: at the limit altitude, the slow-down's start.
    const auto above = std::upper_bound(
        d.Path.begin(), d.Path.end(), altitudeFt,
        [](double altitude, const PathPoint& point) { return altitude < point.AltitudeFt; });
    const PathPoint& below = *(above == d.Path.begin() ? above : above - 1);
    if (altitudeFt <= below.AltitudeFt)
        return below;
    PathPoint p = scheduledPoint(c, d.rule, altitudeFt);
    const Stretch stretch = integrate(c, d.rule, below.AltitudeFt, altitudeFt);
    p.DistanceNm = below.DistanceNm + stretch.Nm;
    p.MinutesToGo = below.MinutesToGo + stretch.Minutes;
    return p;
}

} // namespace varelo
