#include "FlownDescent.h"

#include "Atmosphere.h"
#include "Descent.h"
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace varelo {

namespace {

constexpr double KnotsLostPerNm = 10; // a level slow-down takes 1 nm for every 10 kt
constexpr double MinutesPerHour = 60;

double radians(double degrees)
{
    return degrees * Pi / 180;
}

struct Vector
{
    double NorthKt;
    double EastKt;
};

// Where the wind blows to, as components.
Vector toVector(const WindLevel& w)
{
    return {-w.SpeedKt * std::cos(radians(w.FromDeg)), -w.SpeedKt * std::sin(radians(w.FromDeg))};
}

WindLevel fromVector(double altitudeFt, const Vector& v)
{
    const double fromDeg = std::atan2(-v.EastKt, -v.NorthKt) * 180 / Pi;
    return {altitudeFt, fromDeg < 0 ? fromDeg + 360 : fromDeg, std::hypot(v.NorthKt, v.EastKt)};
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
// Half a foot off, the bend changes the integral by far less than a hundredth of a mile.
constexpr double CrossoverToleranceFt = 0.5;

double groundSpeedAt(const FlightConditions& c, double altitudeFt)
{
    return GroundSpeedKt(c.CourseDeg, TasKt(c, altitudeFt), WindAt(c.Winds, altitudeFt));
}

PathPoint pointAt(const FlightConditions& c, double altitudeFt, double iasKt)
{
    PathPoint p;
    p.AltitudeFt = altitudeFt;
    p.TasKt = TasAtIasKt(c, iasKt, altitudeFt);
    p.GsKt = GroundSpeedKt(c.CourseDeg, p.TasKt, WindAt(c.Winds, altitudeFt));
    return p;
}

// The integral of the ground speed over [lowFt, highFt], a stretch where it is smooth, in
// knot-feet; NaN where the ground speed is not positive somewhere on the way.
double groundSpeedIntegral(const FlightConditions& c, double lowFt, double highFt)
{
    const double half = (highFt - lowFt) / 2;
    const double middle = (highFt + lowFt) / 2;
    double sum = 0;
    for (size_t i = 0; i < GaussNodes.size(); ++i) {
        const double gs = groundSpeedAt(c, middle + half * GaussNodes[i]);
        if (!(gs > 0))
            return std::numeric_limits<double>::quiet_NaN();
        sum += GaussWeights[i] * gs;
    }
    return sum * half;
}

// The altitude in [lowFt, highFt] where the Mach's and the indicated air speed's true air
// speeds cross, if they do: the schedule bends there.
std::optional<double> crossover(const FlightConditions& c, double lowFt, double highFt)
{
    auto machAhead = [&](double altitudeFt) {
        return MachToTasKt(*c.Mach, altitudeFt, c.IsaDeviationC) <
               CasToTasKt(ScheduledIasKt(c, altitudeFt), altitudeFt, c.IsaDeviationC);
    };
    const bool lowSide = machAhead(lowFt);
    if (lowSide == machAhead(highFt))
        return std::nullopt;
    for (int i = 0; i < 80 && highFt - lowFt > CrossoverToleranceFt; ++i) {
        const double middle = (lowFt + highFt) / 2;
        (machAhead(middle) == lowSide ? lowFt : highFt) = middle;
    }
    return (lowFt + highFt) / 2;
}

// Every altitude where the ground speed bends or jumps, and regular steps between, ascending.
std::vector<double> breakpoints(const FlightConditions& c, double startFt, double targetFt)
{
    std::vector<double> edges = {targetFt, startFt, TropopauseFt, c.SpeedLimitAltitudeFt};
    for (const WindLevel& w : c.Winds)
        edges.push_back(w.AltitudeFt);
    auto inside = [&](double altitudeFt) {
        return altitudeFt >= targetFt && altitudeFt <= startFt;
    };
    edges.erase(std::remove_if(edges.begin(), edges.end(), [&](double a) { return !inside(a); }),
                edges.end());
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    if (c.Mach) {
        const size_t smooth = edges.size();
        for (size_t i = 1; i < smooth; ++i) {
            if (const std::optional<double> at = crossover(c, edges[i - 1], edges[i]))
                edges.push_back(*at);
        }
        std::sort(edges.begin(), edges.end());
    }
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

QString noGroundSpeed(double altitudeFt)
{
    return QStringLiteral("no positive ground speed at %1 ft")
        .arg(FormatFixed(altitudeFt, 18, 0, QLatin1Char('.')));
}

bool slowsDown(const FlightConditions& c, double startFt, double targetFt)
{
    return c.IasKt > c.SpeedLimitKt && startFt >= c.SpeedLimitAltitudeFt &&
           targetFt < c.SpeedLimitAltitudeFt;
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

WindLevel WindAt(const std::vector<WindLevel>& winds, double altitudeFt)
{
    if (winds.empty())
        return {altitudeFt, 0, 0};
    const auto above = std::find_if(winds.begin(), winds.end(),
                                    [&](const WindLevel& w) { return w.AltitudeFt > altitudeFt; });
    if (above == winds.begin() || above == winds.end()) {
        const WindLevel& nearest = above == winds.begin() ? winds.front() : winds.back();
        return {altitudeFt, nearest.FromDeg, nearest.SpeedKt};
    }
    const WindLevel& below = *(above - 1);
    const double share = (altitudeFt - below.AltitudeFt) / (above->AltitudeFt - below.AltitudeFt);
    const Vector low = toVector(below);
    const Vector high = toVector(*above);
    return fromVector(altitudeFt, {low.NorthKt + share * (high.NorthKt - low.NorthKt),
                                   low.EastKt + share * (high.EastKt - low.EastKt)});
}

double GroundSpeedKt(double courseDeg, double tasKt, const WindLevel& wind)
{
    const double theta = radians(courseDeg - (wind.FromDeg + 180));
    const double correction = std::asin(wind.SpeedKt * std::sin(theta) / tasKt);
    return tasKt * std::cos(correction) + wind.SpeedKt * std::cos(theta);
}

WindLevel WithTailWind(const WindLevel& wind, double courseDeg, double tailWindKt)
{
    const Vector v = toVector(wind);
    return fromVector(wind.AltitudeFt, {v.NorthKt + tailWindKt * std::cos(radians(courseDeg)),
                                        v.EastKt + tailWindKt * std::sin(radians(courseDeg))});
}

FlownDescent FlyDescent(const FlightConditions& c, double startFt, double targetFt, double rateFpm)
{
    FlownDescent d;
    d.RateFpm = rateFpm;
    const std::vector<double> altitudes = breakpoints(c, startFt, targetFt);
    // Named at an altitude where the schedule or the winds change where one shows the fault.
    for (double altitudeFt : altitudes) {
        if (!(groundSpeedAt(c, altitudeFt) > 0)) {
            d.Failure = noGroundSpeed(altitudeFt);
            return d;
        }
    }
    const bool slowDown = slowsDown(c, startFt, targetFt);
    PathPoint p = pointAt(c, targetFt, ScheduledIasKt(c, targetFt));
    d.Path.push_back(p);
    for (size_t i = 1; i < altitudes.size(); ++i) {
        const double integral = groundSpeedIntegral(c, altitudes[i - 1], altitudes[i]);
        if (std::isnan(integral)) {
            d.Failure = noGroundSpeed((altitudes[i - 1] + altitudes[i]) / 2);
            d.Path.clear();
            return d;
        }
        const double reachedFt = altitudes[i];
        const PathPoint before = p;
        p = pointAt(c, reachedFt, ScheduledIasKt(c, reachedFt));
        p.DistanceNm = before.DistanceNm + integral / (MinutesPerHour * rateFpm);
        p.MinutesToGo = before.MinutesToGo + (reachedFt - before.AltitudeFt) / rateFpm;
        if (slowDown && reachedFt == c.SpeedLimitAltitudeFt) {
            d.SlowsDown = true;
            d.SlowDownEnd = pointAt(c, reachedFt, c.SpeedLimitKt);
            d.SlowDownEnd.DistanceNm = p.DistanceNm;
            d.SlowDownEnd.MinutesToGo = p.MinutesToGo;
            const double slowDownNm = (c.IasKt - c.SpeedLimitKt) / KnotsLostPerNm;
            p.DistanceNm += slowDownNm;
            p.MinutesToGo += slowDownNm / ((p.GsKt + d.SlowDownEnd.GsKt) / 2) * MinutesPerHour;
            d.SlowDownStart = p;
            d.Path.push_back(d.SlowDownEnd);
        }
        d.Path.push_back(p);
    }
    return d;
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
    PathPoint p = pointAt(c, altitudeFt, ScheduledIasKt(c, altitudeFt));
    p.DistanceNm = below.DistanceNm + groundSpeedIntegral(c, below.AltitudeFt, altitudeFt) /
                                          (MinutesPerHour * d.RateFpm);
    p.MinutesToGo = below.MinutesToGo + (altitudeFt - below.AltitudeFt) / d.RateFpm;
    return p;
}

} // namespace varelo
