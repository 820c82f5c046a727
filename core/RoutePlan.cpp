#include "RoutePlan.h"

#include "Atmosphere.h"
#include "DescentPlan.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace varelo {

namespace {

constexpr double MinutesPerHour = 60;
// The longest step of the integration: the ground speed changes so little over a mile that a
// fourth-order step leaves errors far below a foot.
constexpr double LongestStepNm = 1.0;
// A constant rate flown live (the rule that rejoins the path) takes longer steps: its altitude
// falls smoothly with the distance, and a fourth-order step of this length still leaves errors
// below a foot.
constexpr double RateStepNm = 1.0;
// Within this much of a restriction's altitude the path touches it.
constexpr double TouchFt = 1.0;
// Charts give the final approach fix's altitude to the hundred feet; the final path crosses it
// within that.
constexpr double FinalFixToleranceFt = 100;
// A descent steeper than these is no answer to what would meet a restriction.
constexpr double SteepestRateFpm = 15000;
constexpr double SteepestAngleDeg = 20;
constexpr int SearchSteps = 40;
// What would meet a restriction meets it by no more than this.
constexpr double MeetWithinFt = 1;
constexpr double Unbounded = std::numeric_limits<double>::max();
constexpr double FarthestNm = 1e5;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double pathFeetPerNm(double angleDeg)
{
    return std::tan(radians(angleDeg)) * FeetPerNm;
}

// The same rule steeper: a rate (one rate all the way, where the rule has two), or an angle.
DescentRule withSteepness(DescentRule rule, double steepness)
{
    (rule.basis == DescentBasis::Rate ? rule.rateFpm : rule.pathAngleDeg) = steepness;
    rule.rateBelowLimitFpm.reset();
    return rule;
}

// How steep the rule is at its least: its angle, or the lesser of its rates. A steeper rule that
// meets a restriction is looked for from here, as one rate all the way (withSteepness), so that
// below the limit altitude it may be less than the rate above it.
double steepnessOf(const DescentRule& rule)
{
    if (rule.basis == DescentBasis::Angle)
        return rule.pathAngleDeg;
    return std::min(rule.rateFpm, rule.rateBelowLimitFpm.value_or(rule.rateFpm));
}

double steepestOf(const DescentRule& rule)
{
    return rule.basis == DescentBasis::Rate ? SteepestRateFpm : SteepestAngleDeg;
}

struct Air
{
    double iasKt = 0;
    double tasKt = 0;
    double gsKt = 0;
};

// The schedule's speeds through the air and over the ground.
struct Speeds
{
    double tasKt = 0;
    double gsKt = 0;
};

struct State
{
    double toRunwayNm = 0;
    double altitudeFt = 0;
    double minutesToGo = 0;
};

// The route's rules by leg. Leg i runs from waypoint i to waypoint i + 1; leg -1 is the
// straight line back beyond the route's first waypoint. A tail wind, where given, is a ground
// speed that much above the plan's everywhere: the aircraft's now against the plan's.
class Legs
{
public:
    Legs(const Route& route, const RouteGeometry& geometry, const FlightConditions& conditions,
         double tailWindKt = 0)
        : m_route(route), m_geometry(geometry), m_conditions(conditions),
          m_tailWindKt(tailWindKt), m_wind(conditions.Winds)
    {
        const std::size_t count = route.waypoints.size();
        for (const std::optional<double>& course : geometry.legCourseDeg)
            m_courses.push_back(courseVector(course.value_or(conditions.CourseDeg)));
        double cap = Unbounded;
        double ceiling = route.cruiseAltitudeFt;
        for (const Waypoint& w : route.waypoints) {
            cap = std::min(cap, w.speedLimitKt.value_or(Unbounded));
            if (w.altitude.hasCeiling())
                ceiling = std::min(ceiling, w.altitude.upperFt);
            m_capUpTo.push_back(cap);
            m_ceilingUpTo.push_back(ceiling);
        }
        m_floorFrom.assign(count + 1, -Unbounded);
        for (std::size_t i = count; i-- > 0;) {
            const AltitudeRestriction& r = route.waypoints[i].altitude;
            m_floorFrom[i] = std::max(m_floorFrom[i + 1], r.hasFloor() ? r.lowerFt : -Unbounded);
        }
    }

    int count() const { return int(m_route.waypoints.size()); }
    double toRunwayNm(int waypoint) const { return m_geometry.toRunwayNm[std::size_t(waypoint)]; }
    const Waypoint& waypoint(int index) const { return m_route.waypoints[std::size_t(index)]; }
    const FlightConditions& conditions() const { return m_conditions; }
    double cruiseFt() const { return m_route.cruiseAltitudeFt; }

    // The strictest speed restriction in force on the leg: its own start's and every one before.
    double capKt(int leg) const { return leg < 0 ? Unbounded : m_capUpTo[std::size_t(leg)]; }
    // The lowest altitude the path may have on the leg flown back from the runway: it never
    // climbs on the way down, so no restriction at its start or before may be passed above.
    double ceilingFt(int leg) const
    {
        return leg < 0 ? m_route.cruiseAltitudeFt : m_ceilingUpTo[std::size_t(leg)];
    }
    // The highest floor ahead on the leg flown down: at its end or after.
    double floorFt(int leg) const { return m_floorFrom[std::size_t(leg) + 1]; }
    // The leg a distance lies on, flown towards the runway: the last whose start is at it or
    // beyond it.
    int legAt(double toRunwayNm) const
    {
        const auto starts = m_geometry.toRunwayNm.begin();
        const auto beyond = std::partition_point(starts, starts + (count() - 1),
                                                 [&](double nm) { return nm >= toRunwayNm; });
        return int(beyond - starts) - 1;
    }

    bool belowLimit(double altitudeFt) const
    {
        return altitudeFt < m_conditions.SpeedLimitAltitudeFt;
    }

    // The indicated air speed flown: the schedule, held back by the speed restrictions in
    // force and by the Mach, which governs high up.
    double iasKt(double altitudeFt, double capKt) const
    {
        return std::min(casFlownKt(m_conditions, altitudeFt), capKt);
    }

    // The speed a slow-down at the limit altitude starts from on the leg: the schedule's there,
    // held back by the Mach and the speed restrictions in force.
    double limitSlowDownFromKt(int leg) const
    {
        return std::min(slowDownFromKt(m_conditions), capKt(leg));
    }

    Air airAt(double altitudeFt, int leg, double iasKt) const
    {
        Air air;
        air.tasKt = TasAtIasKt(m_conditions, iasKt, altitudeFt);
        air.iasKt = m_conditions.Mach ? std::min(iasKt, machToCasKt(*m_conditions.Mach, altitudeFt))
                                      : iasKt;
        air.gsKt = groundSpeedKt(leg, air.tasKt, altitudeFt);
        return air;
    }

    Speeds scheduled(double altitudeFt, int leg) const
    {
        const double ias = std::min(ScheduledIasKt(m_conditions, altitudeFt), capKt(leg));
        const double tas = TasAtIasKt(m_conditions, ias, altitudeFt);
        return {tas, groundSpeedKt(leg, tas, altitudeFt)};
    }

private:
    double groundSpeedKt(int leg, double tasKt, double altitudeFt) const
    {
        return GroundSpeedKt(m_courses[std::size_t(std::max(leg, 0))], tasKt,
                             m_wind.at(altitudeFt)) +
               m_tailWindKt;
    }

    const Route& m_route;
    const RouteGeometry& m_geometry;
    const FlightConditions& m_conditions;
    double m_tailWindKt;
    WindField m_wind;
    std::vector<CourseVector> m_courses; // by leg; leg -1 on the first's
    std::vector<double> m_capUpTo;
    std::vector<double> m_ceilingUpTo;
    std::vector<double> m_floorFrom;
};

QString noGroundSpeed(double altitudeFt)
{
    return flightFailureText(FlightFailure::NoGroundSpeed, altitudeFt);
}

// Flies the path back from the runway (direction +1) or down towards it (-1): on the rule,
// level, or slowing down level, recording the points it passes when asked to, and counting the
// miles flown level and the slowest true air speed on the way.
class Flight
{
public:
    Flight(const Legs& legs, int direction, std::vector<ProfilePoint>* points,
           double stepNm = LongestStepNm)
        : m_legs(legs), m_direction(direction), m_points(points), m_stepNm(stepNm)
    {
    }

    State state;
    QString failure;
    double failureAtFt = 0;
    double levelNm = 0;
    double slowestTasKt = Unbounded;

    // Follows the rule along the leg until the distance `limitNm` or the altitude `targetFt`,
    // whichever comes first; true when the altitude was reached.
    bool followRule(int leg, const DescentRule& rule, Stretch stretch, double limitNm,
                    double targetFt)
    {
        while (failure.isEmpty() && travelled(limitNm) > 0) {
            if (!(m_direction * (targetFt - state.altitudeFt) > 0))
                return true;
            const bool last = travelled(limitNm) <= m_stepNm;
            const double step = last ? travelled(limitNm) : m_stepNm;
            Derivative end = stepOf(leg, rule, step);
            if (!failure.isEmpty())
                return false;
            const bool beyond = m_direction * (end.altitudeFt - targetFt) > 0;
            if (beyond) {
                state.toRunwayNm += m_direction * stepToAltitude(leg, rule, step, targetFt, end);
                state.altitudeFt = targetFt;
            } else {
                state.toRunwayNm = last ? limitNm : state.toRunwayNm + m_direction * step;
                state.altitudeFt = end.altitudeFt;
            }
            state.minutesToGo = end.minutesToGo;
            record(leg, stretch, m_legs.iasKt(state.altitudeFt, m_legs.capKt(leg)), &rule);
            if (beyond)
                return true;
        }
        return failure.isEmpty() && !(m_direction * (targetFt - state.altitudeFt) > 0);
    }

    // Holds the altitude to the distance, at the leg's speed.
    void hold(int leg, double toNm, Stretch stretch)
    {
        const double distanceNm = travelled(toNm);
        if (!(distanceNm > 0) || !failure.isEmpty())
            return;
        const Speeds speeds = m_legs.scheduled(state.altitudeFt, leg);
        if (!checkGroundSpeed(speeds.gsKt))
            return;
        state.toRunwayNm = toNm;
        state.minutesToGo += m_direction * distanceNm / speeds.gsKt * MinutesPerHour;
        levelNm += distanceNm;
        slowestTasKt = std::min(slowestTasKt, speeds.tasKt);
        record(leg, stretch, m_legs.iasKt(state.altitudeFt, m_legs.capKt(leg)), nullptr);
    }

    // Holds the altitude to the distance while the indicated air speed changes from `nearKt`
    // (on the runway's side) to `farKt`, at the mean of the ground speeds at the two ends.
    void slowDown(int leg, double toNm, double nearKt, double farKt)
    {
        const double distanceNm = travelled(toNm);
        if (!(distanceNm > 0) || !failure.isEmpty())
            return;
        const Air near = m_legs.airAt(state.altitudeFt, leg, nearKt);
        const Air far = m_legs.airAt(state.altitudeFt, leg, farKt);
        if (!checkGroundSpeed(near.gsKt) || !checkGroundSpeed(far.gsKt))
            return;
        state.toRunwayNm = toNm;
        state.minutesToGo +=
            m_direction * distanceNm / ((near.gsKt + far.gsKt) / 2) * MinutesPerHour;
        levelNm += distanceNm;
        slowestTasKt = std::min({slowestTasKt, near.tasKt, far.tasKt});
        record(leg, Stretch::SlowDown, m_direction > 0 ? farKt : nearKt, nullptr);
    }

    // Flies the final path's `lengthNm` at its gradient and the approach speed, in steps
    // whose minutes Simpson's rule adds up.
    void final(int leg, double lengthNm, double feetPerNm, double iasKt)
    {
        const double start = state.toRunwayNm;
        const double startFt = state.altitudeFt;
        const int steps = std::max(1, int(std::ceil(lengthNm / LongestStepNm)));
        auto gs = [&](double flownNm) {
            return m_legs.airAt(startFt + m_direction * flownNm * feetPerNm, leg, iasKt).gsKt;
        };
        for (int i = 1; i <= steps && failure.isEmpty(); ++i) {
            const double from = lengthNm * (i - 1) / steps;
            const double to = lengthNm * i / steps;
            const double g0 = gs(from);
            const double g1 = gs((from + to) / 2);
            const double g2 = gs(to);
            if (!checkGroundSpeed(std::min({g0, g1, g2})))
                return;
            state.toRunwayNm = start + m_direction * to;
            state.altitudeFt = startFt + m_direction * to * feetPerNm;
            state.minutesToGo +=
                m_direction * (to - from) / 6 * (1 / g0 + 4 / g1 + 1 / g2) * MinutesPerHour;
            record(leg, Stretch::Final, iasKt, nullptr);
            if (m_points)
                m_points->back().rateFpm = m_points->back().gsKt * feetPerNm / MinutesPerHour;
        }
    }

    void record(int leg, Stretch stretch, double iasKt, const DescentRule* rule)
    {
        if (!m_points)
            return;
        const Air air = m_legs.airAt(state.altitudeFt, leg, iasKt);
        ProfilePoint p;
        p.toRunwayNm = state.toRunwayNm;
        p.altitudeFt = state.altitudeFt;
        p.minutesToGo = state.minutesToGo;
        p.iasKt = air.iasKt;
        p.tasKt = air.tasKt;
        p.gsKt = air.gsKt;
        p.stretch = stretch;
        p.rateFpm = rule ? rateFpmAt(*rule, air.gsKt, m_legs.belowLimit(state.altitudeFt)) : 0;
        m_points->push_back(p);
    }

    bool checkGroundSpeed(double gsKt)
    {
        if (gsKt > 0)
            return true;
        fail(state.altitudeFt);
        return false;
    }

private:
    struct Derivative
    {
        double altitudeFt = 0;
        double minutesToGo = 0;
    };

    void fail(double altitudeFt)
    {
        if (!failure.isEmpty())
            return;
        failure = noGroundSpeed(altitudeFt);
        failureAtFt = altitudeFt;
    }

    double travelled(double limitNm) const { return m_direction * (limitNm - state.toRunwayNm); }

    // Feet and minutes per mile flown, in the direction of the flight.
    Derivative slope(int leg, const DescentRule& rule, double altitudeFt)
    {
        const Speeds speeds = m_legs.scheduled(altitudeFt, leg);
        slowestTasKt = std::min(slowestTasKt, speeds.tasKt);
        const double gs = speeds.gsKt;
        if (!(gs > 0)) {
            fail(altitudeFt);
            return {};
        }
        const double rate = rateFpmAt(rule, gs, m_legs.belowLimit(altitudeFt));
        return {m_direction * rate * MinutesPerHour / gs, m_direction * MinutesPerHour / gs};
    }

    // One fourth-order step of `lengthNm` from the state.
    Derivative stepOf(int leg, const DescentRule& rule, double lengthNm)
    {
        const double h = state.altitudeFt;
        const Derivative k1 = slope(leg, rule, h);
        const Derivative k2 = slope(leg, rule, h + lengthNm / 2 * k1.altitudeFt);
        const Derivative k3 = slope(leg, rule, h + lengthNm / 2 * k2.altitudeFt);
        const Derivative k4 = slope(leg, rule, h + lengthNm * k3.altitudeFt);
        auto mean = [](double a, double b, double c, double d) {
            return (a + 2 * b + 2 * c + d) / 6;
        };
        return {h + lengthNm * mean(k1.altitudeFt, k2.altitudeFt, k3.altitudeFt, k4.altitudeFt),
                state.minutesToGo + lengthNm * mean(k1.minutesToGo, k2.minutesToGo, k3.minutesToGo,
                                                    k4.minutesToGo)};
    }

    // The length of a step that ends at the altitude, by Newton's steps on the step's length.
    double stepToAltitude(int leg, const DescentRule& rule, double stepNm, double targetFt,
                          Derivative& end)
    {
        double length =
            stepNm * (targetFt - state.altitudeFt) / (end.altitudeFt - state.altitudeFt);
        for (int i = 0; i < 8; ++i) {
            end = stepOf(leg, rule, length);
            const double gradient = slope(leg, rule, end.altitudeFt).altitudeFt;
            if (!failure.isEmpty() || gradient == 0)
                break;
            const double next =
                std::clamp(length - (end.altitudeFt - targetFt) / gradient, 0.0, stepNm);
            if (std::fabs(next - length) < 1e-9)
                break;
            length = next;
        }
        return length;
    }

    const Legs& m_legs;
    int m_direction;
    std::vector<ProfilePoint>* m_points;
    double m_stepNm;
};

// A level slow-down being flown back from the runway: its record and how much of it is left.
struct PendingSlowDown
{
    SlowDown slowDown;
    double iasAt(double toRunwayNm) const
    {
        const SlowDown& s = slowDown;
        const double share = (toRunwayNm - s.endNm) / (s.startNm - s.endNm);
        return s.toKt + std::clamp(share, 0.0, 1.0) * (s.fromKt - s.toKt);
    }
};

// Flies the path back from the runway, leg by leg: on the rule, level at the ceilings the
// restrictions set, and level while slowing down where the speed drops on the way down.
class BackFlight
{
public:
    BackFlight(const Legs& legs, double topFt, std::vector<ProfilePoint>* points)
        : flight(legs, +1, points), m_legs(legs), m_topFt(topFt)
    {
    }

    Flight flight;
    std::vector<SlowDown> slowDowns; // nearest the runway first

    struct Snapshot
    {
        State state;
        std::vector<PendingSlowDown> pending;
        std::size_t slowDowns = 0;
        std::size_t points = 0;
    };
    Snapshot snapshot(const std::vector<ProfilePoint>& points) const
    {
        return {flight.state, m_pending, slowDowns.size(), points.size()};
    }
    void restore(const Snapshot& s, std::vector<ProfilePoint>& points)
    {
        flight.state = s.state;
        flight.failure.clear();
        m_pending = s.pending;
        slowDowns.resize(s.slowDowns);
        points.resize(s.points);
    }

    // A slow-down to fly back from where the ones still pending end: from `fromKt` (far from
    // the runway) down to `toKt`.
    void addSlowDown(SlowDownReason reason, std::optional<std::size_t> waypoint, double fromKt,
                     double toKt)
    {
        if (!(fromKt > toKt))
            return;
        SlowDown s;
        s.reason = reason;
        s.waypoint = waypoint;
        s.endNm = m_pending.empty() ? flight.state.toRunwayNm : m_pending.back().slowDown.startNm;
        s.startNm = s.endNm + (fromKt - toKt) / KnotsLostPerNm;
        s.altitudeFt = flight.state.altitudeFt;
        s.fromKt = fromKt;
        s.toKt = toKt;
        m_pending.push_back({s});
        slowDowns.push_back(s);
    }

    // Back along the leg to `endNm`, or with `toTop` beyond it until the top altitude.
    void flyLeg(int leg, double endNm, const DescentRule& rule, Stretch stretch, bool toTop = false)
    {
        const double ceiling = std::min(m_legs.ceilingFt(leg), m_topFt);
        const double limitFt = m_legs.conditions().SpeedLimitAltitudeFt;
        State& s = flight.state;
        while (flight.failure.isEmpty() && s.toRunwayNm < endNm) {
            if (!m_pending.empty()) {
                flySlowDown(leg, endNm);
                continue;
            }
            if (s.altitudeFt >= ceiling) {
                if (toTop && s.altitudeFt >= m_topFt)
                    return;
                flight.hold(leg, endNm,
                            s.altitudeFt >= m_legs.cruiseFt() ? Stretch::Cruise : Stretch::Level);
                return;
            }
            const bool limitAhead = s.altitudeFt < limitFt && limitFt < ceiling;
            const bool reached =
                flight.followRule(leg, rule, stretch, endNm, limitAhead ? limitFt : ceiling);
            if (reached && limitAhead) {
                const double above = m_legs.limitSlowDownFromKt(leg);
                addSlowDown(SlowDownReason::SpeedLimit, std::nullopt, above,
                            std::min(above, m_legs.conditions().SpeedLimitKt));
            }
        }
    }

    // At a waypoint flown back to: the speed restriction there ends a slow-down.
    void passWaypoint(int waypoint)
    {
        const double h = flight.state.altitudeFt;
        addSlowDown(SlowDownReason::SpeedRestriction, std::size_t(waypoint),
                    m_legs.iasKt(h, m_legs.capKt(waypoint - 1)),
                    m_legs.iasKt(h, m_legs.capKt(waypoint)));
    }

    bool slowingDown() const { return !m_pending.empty(); }

private:
    void flySlowDown(int leg, double endNm)
    {
        const PendingSlowDown& p = m_pending.front();
        const double from = flight.state.toRunwayNm;
        const double to = std::min(p.slowDown.startNm, endNm);
        flight.slowDown(leg, to, p.iasAt(from), p.iasAt(to));
        if (to >= p.slowDown.startNm)
            m_pending.erase(m_pending.begin());
    }

    const Legs& m_legs;
    double m_topFt;
    std::vector<PendingSlowDown> m_pending;
};

// Where a flight down towards the runway ends: at a distance, after a waypoint, or on reaching
// an altitude.
struct DownTo
{
    double endNm = 0;
    double floorFt = -Unbounded;       // never below: held there, or with `endAtFloor` the end
    std::optional<int> stopAt;         // ends at this waypoint
    bool endAtFloor = false;
    double stepNm = LongestStepNm; // the integration's longest step
};

// A flight down: the altitude at each waypoint passed (NaN for the others), where it ended,
// and the miles it flew level and its slowest true air speed.
struct DownFlight
{
    std::vector<double> altitudeAtFt;
    State end;
    double levelNm = 0;
    double slowestTasKt = Unbounded;
    QString failure;
    double failureAtFt = 0;
};

// Flies down towards the runway from a point on the rule: level at the floors ahead, slowing
// down at the speed limit's altitude and before each speed restriction, recording the points
// it passes when asked to.
DownFlight flyDown(const Legs& legs, const DescentRule& rule, State start, const DownTo& to,
                   std::vector<ProfilePoint>* track = nullptr)
{
    DownFlight down;
    down.altitudeAtFt.assign(std::size_t(legs.count()), std::numeric_limits<double>::quiet_NaN());
    for (int i = 0; i < legs.count(); ++i) {
        if (legs.toRunwayNm(i) == start.toRunwayNm)
            down.altitudeAtFt[std::size_t(i)] = start.altitudeFt;
    }
    Flight flight(legs, -1, track, to.stepNm);
    flight.state = start;
    State& s = flight.state;
    const FlightConditions& c = legs.conditions();
    const double limitFt = c.SpeedLimitAltitudeFt;
    double pendingNm = 0;
    double pendingFromKt = 0;
    double pendingToKt = 0;
    auto arrived = [&] { return to.endAtFloor && s.altitudeFt <= to.floorFt; };
    for (int leg = legs.legAt(s.toRunwayNm); flight.failure.isEmpty() && !arrived(); ++leg) {
        const int next = leg + 1;
        const double legEnd = legs.toRunwayNm(next);
        const double end = std::max(legEnd, to.endNm);
        const bool atWaypoint = end == legEnd && next < legs.count() - 1;
        const double floor = std::max(legs.floorFt(leg), to.floorFt);
        auto slowNm = [&](double h) {
            return atWaypoint ? std::max(0.0, legs.iasKt(h, legs.capKt(leg)) -
                                                  legs.iasKt(h, legs.capKt(next))) /
                                    KnotsLostPerNm
                              : 0.0;
        };
        while (flight.failure.isEmpty() && s.toRunwayNm > end && !arrived()) {
            if (pendingNm > 0) {
                const double at = std::max(end, s.toRunwayNm - pendingNm);
                // What is too little to move the distance at all is done.
                pendingNm = at < s.toRunwayNm ? pendingNm - (s.toRunwayNm - at) : 0;
                flight.slowDown(leg, at, pendingToKt, pendingFromKt);
                continue;
            }
            const double slowStart = end + slowNm(s.altitudeFt);
            if (s.toRunwayNm <= slowStart) {
                flight.slowDown(leg, end, legs.iasKt(s.altitudeFt, legs.capKt(next)),
                                legs.iasKt(s.altitudeFt, legs.capKt(leg)));
                break;
            }
            if (s.altitudeFt <= floor) {
                flight.hold(leg, slowStart, Stretch::Level);
                continue;
            }
            const bool limitAhead = s.altitudeFt > limitFt && limitFt > floor;
            const bool reached = flight.followRule(leg, rule, Stretch::Descent, slowStart,
                                                   limitAhead ? limitFt : floor);
            if (reached && limitAhead) {
                pendingFromKt = legs.limitSlowDownFromKt(leg);
                pendingToKt = std::min(pendingFromKt, c.SpeedLimitKt);
                pendingNm = (pendingFromKt - pendingToKt) / KnotsLostPerNm;
            }
        }
        if (arrived())
            break;
        if (end == to.endNm || (to.stopAt && next >= *to.stopAt)) {
            if (end == legEnd)
                down.altitudeAtFt[std::size_t(next)] = s.altitudeFt;
            break;
        }
        down.altitudeAtFt[std::size_t(next)] = s.altitudeFt;
    }
    down.end = s;
    down.levelNm = flight.levelNm;
    down.slowestTasKt = flight.slowestTasKt;
    down.failure = flight.failure;
    down.failureAtFt = flight.failureAtFt;
    return down;
}

// The least steepness of the rule, between its own and the steepest, at which `excess` (the
// feet by which a restriction is met, negative where it is missed, growing with the steepness)
// is no longer negative; none where not even the steepest meets it. The search starts at
// `guess` and closes in by the Illinois variant of regula falsi, a few flights in all;
// `ruleExcess` is the rule's own, already flown.
template <typename Excess>
std::optional<double> leastSteepness(const DescentRule& rule, double ruleExcess, double guess,
                                     Excess excess)
{
    double low = steepnessOf(rule);
    double high = steepestOf(rule);
    double lowExcess = ruleExcess;
    if (lowExcess >= 0)
        return low;
    double highExcess = 0;
    const double first = std::clamp(guess, low, high);
    const double firstExcess = excess(first);
    if (firstExcess >= 0) {
        high = first;
        highExcess = firstExcess;
    } else {
        low = first;
        lowExcess = firstExcess;
        highExcess = excess(high);
        if (highExcess < 0)
            return std::nullopt;
    }
    int side = 0;
    for (int i = 0; i < SearchSteps && highExcess > MeetWithinFt && high - low > 1e-6 * high; ++i) {
        const double x = (low * highExcess - high * lowExcess) / (highExcess - lowExcess);
        const double xExcess = excess(x);
        if (xExcess >= 0) {
            high = x;
            highExcess = xExcess;
            if (side > 0)
                lowExcess /= 2;
            side = 1;
        } else {
            low = x;
            lowExcess = xExcess;
            if (side < 0)
                highExcess /= 2;
            side = -1;
        }
    }
    return high;
}

// Where to look first for the steepness that loses `wantedFt` where the rule loses `lostFt`:
// the feet lost grow about as the steepness.
double guessFor(const DescentRule& rule, double wantedFt, double lostFt)
{
    return lostFt > 0 ? steepnessOf(rule) * wantedFt / lostFt : steepestOf(rule) / 2;
}

// The approach's start: where the slow-down before the final approach fix begins, and its
// altitude.
State approachStart(const RoutePlan& plan)
{
    State s{plan.final.fixNm, plan.final.fixAltitudeFt, 0};
    for (const SlowDown& d : plan.slowDowns) {
        if (d.reason == SlowDownReason::Approach)
            s.toRunwayNm = d.startNm;
    }
    return s;
}

bool flownLevel(Stretch stretch)
{
    return stretch == Stretch::Cruise || stretch == Stretch::Level || stretch == Stretch::SlowDown;
}

DescentRule atRate(double rateFpm)
{
    return {DescentBasis::Rate, rateFpm, std::nullopt, 0};
}

// The route's planned path as the rule that rejoins a plan sees it.
class RoutePath final : public VerticalPath
{
public:
    explicit RoutePath(const RoutePlan& plan)
        : m_plan(plan), m_legs(plan.route, plan.geometry, plan.conditions)
    {
    }

    const DescentRule& rule() const override { return m_plan.rule; }
    double topOfDescentNm() const override { return m_plan.topOfDescent.toRunwayNm; }
    double topAltitudeFt() const override { return m_plan.route.cruiseAltitudeFt; }
    double endAltitudeFt() const override { return m_plan.final.thresholdAltitudeFt; }
    double altitudeFt(double distanceNm) const override
    {
        return profileAt(m_plan, std::max(distanceNm, 0.0)).altitudeFt;
    }
    double distanceNm(double altitudeFt) const override
    {
        const std::vector<ProfilePoint>& p = m_plan.profile;
        if (altitudeFt >= topAltitudeFt())
            return topOfDescentNm();
        if (altitudeFt <= p.front().altitudeFt)
            return 0;
        // The first point above the altitude; the one before it ends any stretch held at it.
        const auto above = std::upper_bound(
            p.begin(), p.end(), altitudeFt,
            [](double a, const ProfilePoint& point) { return a < point.altitudeFt; });
        if (above == p.end())
            return topOfDescentNm();
        const ProfilePoint& below = *(above - 1);
        const double share = (altitudeFt - below.altitudeFt) / (above->altitudeFt - below.altitudeFt);
        return below.toRunwayNm + share * (above->toRunwayNm - below.toRunwayNm);
    }
    bool levelAt(double distanceNm) const override
    {
        return flownLevel(profileAt(m_plan, std::max(distanceNm, 0.0)).stretch);
    }
    double plannedGsKt(double distanceNm, double altitudeFt) const override
    {
        return m_legs.scheduled(altitudeFt, m_legs.legAt(distanceNm)).gsKt;
    }
    double planRateFpm(double distanceNm, double altitudeFt, double groundSpeedKt) const override
    {
        return rateFpmAt(ruleAt(distanceNm), groundSpeedKt, m_legs.belowLimit(altitudeFt));
    }
    double tasKt(double distanceNm, double altitudeFt) const override
    {
        return m_legs.scheduled(altitudeFt, m_legs.legAt(distanceNm)).tasKt;
    }
    std::vector<PathGate> gatesAhead(double distanceNm, double altitudeFt) const override
    {
        const std::vector<ProfilePoint>& p = m_plan.profile;
        const State approach = approachStart(m_plan);
        std::vector<PathGate> gates;
        // The far ends of the stretches held level between the aircraft and the approach.
        for (std::size_t i = p.size(); i-- > 1;) {
            if (p[i].toRunwayNm <= approach.toRunwayNm)
                break;
            const bool farEnd = flownLevel(p[i].stretch) && p[i].stretch != Stretch::Cruise &&
                                (i + 1 == p.size() || !flownLevel(p[i + 1].stretch));
            if (farEnd && p[i].toRunwayNm < distanceNm && p[i].altitudeFt < altitudeFt)
                gates.push_back({p[i].toRunwayNm, p[i].altitudeFt, false});
        }
        if (distanceNm > approach.toRunwayNm)
            gates.push_back({approach.toRunwayNm, approach.altitudeFt, true});
        else
            gates.push_back({0, m_plan.final.thresholdAltitudeFt, true});
        return gates;
    }
    RateDescent descend(double distanceNm, double altitudeFt, double tailWindKt,
                        const PathGate& gate, double rateFpm) const override
    {
        const Legs legs(m_plan.route, m_plan.geometry, m_plan.conditions, tailWindKt);
        const DownFlight down =
            flyDown(legs, atRate(rateFpm), {distanceNm, altitudeFt, 0}, downTo(distanceNm, gate));
        RateDescent d;
        if (!down.failure.isEmpty()) {
            d.failure = FlightFailure::NoGroundSpeed;
            d.failureAtFt = down.failureAtFt;
            return d;
        }
        d.reachNm = distanceNm - down.end.toRunwayNm;
        d.levelNm = down.levelNm;
        d.slowestTasKt = std::min(down.slowestTasKt,
                                  legs.scheduled(altitudeFt, legs.legAt(distanceNm)).tasKt);
        // Not down by the runway: the rest at the ground speed there.
        const double leftFt = down.end.altitudeFt - gate.altitudeFt;
        if (leftFt > 0) {
            const double gsKt =
                legs.scheduled(down.end.altitudeFt, legs.legAt(down.end.toRunwayNm)).gsKt;
            if (!(gsKt > 0)) {
                d.failure = FlightFailure::NoGroundSpeed;
                d.failureAtFt = down.end.altitudeFt;
                return d;
            }
            d.reachNm += leftFt / rateFpm * gsKt / MinutesPerHour;
        }
        return d;
    }
    std::vector<double> distancesAt(double distanceNm, double altitudeFt, double tailWindKt,
                                    const PathGate& gate, double rateFpm,
                                    const std::vector<double>& altitudesFt) const override
    {
        const Legs legs(m_plan.route, m_plan.geometry, m_plan.conditions, tailWindKt);
        std::vector<ProfilePoint> track(1);
        track.front().toRunwayNm = distanceNm;
        track.front().altitudeFt = altitudeFt;
        const DownFlight down = flyDown(legs, atRate(rateFpm), {distanceNm, altitudeFt, 0},
                                        downTo(distanceNm, gate), &track);
        std::vector<double> distances;
        if (!down.failure.isEmpty())
            return distances;
        std::size_t k = 0;
        for (double a : altitudesFt) {
            while (k < track.size() && track[k].altitudeFt > a)
                ++k;
            if (k == 0 || k == track.size())
                return {};
            const ProfilePoint& above = track[k - 1];
            const ProfilePoint& below = track[k];
            const double share = (above.altitudeFt - a) / (above.altitudeFt - below.altitudeFt);
            distances.push_back(above.toRunwayNm + share * (below.toRunwayNm - above.toRunwayNm));
        }
        return distances;
    }

private:
    // Down to the gate's altitude, and no farther than as far beyond the gate as it lies ahead,
    // nor beyond the runway.
    static DownTo downTo(double distanceNm, const PathGate& gate)
    {
        return {std::max(0.0, gate.distanceNm - (distanceNm - gate.distanceNm)), gate.altitudeFt,
                std::nullopt, true, RateStepNm};
    }

    // The rule the plan descends by there: the final path, the steeper rule that meets a floor,
    // or its own.
    DescentRule ruleAt(double distanceNm) const
    {
        const Stretch stretch = profileAt(m_plan, std::max(distanceNm, 0.0)).stretch;
        if (stretch == Stretch::Final)
            return {DescentBasis::Angle, 0, std::nullopt, m_plan.final.pathAngleDeg};
        if (stretch == Stretch::Steeper) {
            const std::size_t leg = std::size_t(std::max(m_legs.legAt(distanceNm), 0));
            for (const Miss& m : m_plan.misses) {
                if (m.kind == MissKind::BelowFloor && m.waypoint == leg && m.meetingRule)
                    return *m.meetingRule;
            }
        }
        return m_plan.rule;
    }

    const RoutePlan& m_plan;
    Legs m_legs;
};

class Planner
{
public:
    Planner(RoutePlan& plan) : m_plan(plan), m_legs(plan.route, plan.geometry, plan.conditions) {}

    void plan()
    {
        flyFinal();
        if (failed())
            return;
        BackFlight back(m_legs, m_legs.cruiseFt(), &m_plan.profile);
        back.flight.state = m_finalEnd;
        const int lastWaypoint = m_legs.count() - 2;
        int leg = m_plan.final.fixWaypoint ? lastWaypoint - 1 : lastWaypoint;
        back.addSlowDown(SlowDownReason::Approach, m_plan.final.fixWaypoint,
                         m_legs.iasKt(m_finalEnd.altitudeFt, m_legs.capKt(leg)),
                         m_plan.route.approach.speedKt);
        m_rowPoints.assign(std::size_t(m_legs.count()), 0);
        if (m_plan.final.fixWaypoint)
            m_rowPoints[std::size_t(lastWaypoint)] = m_plan.profile.size() - 1;
        for (; leg >= 0; --leg) {
            flyLegBack(back, leg);
            if (!back.flight.failure.isEmpty())
                break;
            m_rowPoints[std::size_t(leg)] = m_plan.profile.size() - 1;
            back.passWaypoint(leg);
        }
        if (back.flight.failure.isEmpty() &&
            (back.flight.state.altitudeFt < m_legs.cruiseFt() || back.slowingDown()))
            back.flyLeg(-1, FarthestNm, m_plan.rule, Stretch::Descent, true);
        if (!back.flight.failure.isEmpty()) {
            m_plan.failure = back.flight.failure;
            return;
        }
        if (back.flight.state.toRunwayNm >= FarthestNm) {
            m_plan.failure = QCoreApplication::translate(
                "RoutePlan", "the descent does not reach the cruise altitude");
            return;
        }
        m_plan.slowDowns = back.slowDowns;
        findTopOfDescent();
        fillRows();
        checkRestrictions();
    }

private:
    bool failed() const { return !m_plan.failure.isEmpty(); }

    void flyFinal()
    {
        const Route& r = m_plan.route;
        FinalApproach& f = m_plan.final;
        const int lastWaypoint = m_legs.count() - 2;
        const double lastNm = m_legs.toRunwayNm(lastWaypoint);
        const double feetPerNm = pathFeetPerNm(r.approach.pathAngleDeg);
        f.thresholdAltitudeFt = r.thresholdElevationFt + r.approach.crossingHeightFt;
        f.pathAngleDeg = r.approach.pathAngleDeg;
        f.speedKt = r.approach.speedKt;
        f.fixNm = std::min(lastNm, LongestFinalNm);
        // A final that would reach above the cruise begins where it meets the cruise.
        f.fixNm = std::min(f.fixNm, (r.cruiseAltitudeFt - f.thresholdAltitudeFt) / feetPerNm);
        if (f.fixNm == lastNm)
            f.fixWaypoint = std::size_t(lastWaypoint);
        f.fixAltitudeFt = f.thresholdAltitudeFt + f.fixNm * feetPerNm;

        Flight flight(m_legs, +1, &m_plan.profile);
        flight.state = {0, f.thresholdAltitudeFt, 0};
        flight.record(lastWaypoint, Stretch::Final, f.speedKt, nullptr);
        m_plan.profile.back().rateFpm = m_plan.profile.back().gsKt * feetPerNm / MinutesPerHour;
        flight.final(lastWaypoint, f.fixNm, feetPerNm, f.speedKt);
        m_plan.failure = flight.failure;
        m_finalEnd = flight.state;
        m_finalEnd.altitudeFt = f.fixAltitudeFt; // exactly, whatever the steps added up to
        m_finalEnd.toRunwayNm = f.fixNm;
    }

    // Back along the leg on the rule; where that leaves the path below the floor at the leg's
    // far end, again as steep as it takes.
    void flyLegBack(BackFlight& back, int leg)
    {
        const BackFlight::Snapshot start = back.snapshot(m_plan.profile);
        const double endNm = m_legs.toRunwayNm(leg);
        back.flyLeg(leg, endNm, m_plan.rule, Stretch::Descent);
        const AltitudeRestriction& r = m_legs.waypoint(leg).altitude;
        const double reachedFt = back.flight.state.altitudeFt;
        if (!back.flight.failure.isEmpty() || !r.hasFloor() || reachedFt >= r.lowerFt - TouchFt)
            return;
        Miss miss;
        miss.waypoint = std::size_t(leg);
        miss.missedByFt = r.lowerFt - reachedFt;
        const double ceiling = m_legs.ceilingFt(leg);
        if (r.lowerFt > ceiling + TouchFt) {
            miss.kind = MissKind::Conflict;
            miss.conflictsWith = ceilingOwner(leg, ceiling);
            m_plan.misses.push_back(miss);
            return;
        }
        auto aboveFloor = [&](double steepness) {
            back.restore(start, m_plan.profile);
            back.flyLeg(leg, endNm, withSteepness(m_plan.rule, steepness), Stretch::Steeper);
            return back.flight.failure.isEmpty() ? back.flight.state.altitudeFt - r.lowerFt
                                                 : -Unbounded;
        };
        miss.kind = MissKind::BelowFloor;
        const double startFt = start.state.altitudeFt;
        const std::optional<double> steepness = leastSteepness(
            m_plan.rule, reachedFt - r.lowerFt,
            guessFor(m_plan.rule, r.lowerFt - startFt, reachedFt - startFt), aboveFloor);
        if (steepness)
            miss.meetingRule = withSteepness(m_plan.rule, *steepness);
        back.restore(start, m_plan.profile);
        back.flyLeg(leg, endNm, miss.meetingRule.value_or(m_plan.rule),
                    steepness ? Stretch::Steeper : Stretch::Descent);
        m_plan.misses.push_back(miss);
    }

    // The waypoint at or before `leg` whose restriction sets the ceiling; none for the cruise.
    std::optional<std::size_t> ceilingOwner(int leg, double ceilingFt) const
    {
        for (int i = leg; i >= 0; --i) {
            const AltitudeRestriction& r = m_legs.waypoint(i).altitude;
            if (r.hasCeiling() && r.upperFt == ceilingFt)
                return std::size_t(i);
        }
        return std::nullopt;
    }

    void findTopOfDescent()
    {
        TopOfDescent& top = m_plan.topOfDescent;
        const auto at =
            std::find_if(m_plan.profile.begin(), m_plan.profile.end(), [&](const ProfilePoint& p) {
                return p.altitudeFt >= m_legs.cruiseFt() - TouchFt / 2;
            });
        const ProfilePoint& p = at == m_plan.profile.end() ? m_plan.profile.back() : *at;
        top.toRunwayNm = p.toRunwayNm;
        top.minutesToGo = p.minutesToGo;
        top.beforeWaypoint = 0;
        while (int(top.beforeWaypoint) + 1 < m_legs.count() &&
               m_legs.toRunwayNm(int(top.beforeWaypoint)) > top.toRunwayNm)
            ++top.beforeWaypoint;
        top.beforeWaypointNm = top.toRunwayNm - m_legs.toRunwayNm(int(top.beforeWaypoint));
        top.beforeRouteStart = top.toRunwayNm > m_legs.toRunwayNm(0);
    }

    void fillRows()
    {
        const std::size_t count = std::size_t(m_legs.count());
        m_rowPoints[count - 1] = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const ProfilePoint& p = m_plan.profile[m_rowPoints[i]];
            WaypointRow row;
            row.waypoint = i;
            row.toRunwayNm = m_plan.geometry.toRunwayNm[i];
            row.legNm = m_plan.geometry.legNm[i];
            row.altitudeFt = p.altitudeFt;
            row.iasKt = p.iasKt;
            row.tasKt = p.tasKt;
            row.gsKt = p.gsKt;
            row.minutesToGo = p.minutesToGo;
            row.rateFpm = p.rateFpm;
            row.leaving = p.stretch;
            const double cap = m_legs.capKt(int(std::min(i, count - 2)));
            if (cap < Unbounded)
                row.speedLimitKt = cap;
            m_plan.rows.push_back(row);
        }
    }

    // Every restriction against the plan's altitude there; a miss the plan has not named yet is
    // one the final approach leaves no room for.
    void checkRestrictions()
    {
        for (WaypointRow& row : m_plan.rows) {
            const AltitudeRestriction& r = m_legs.waypoint(int(row.waypoint)).altitude;
            if (r.kind == AltitudeKind::None)
                continue;
            const double h = row.altitudeFt;
            // How far inside each limit the path passes; negative outside.
            const double aboveFloor = r.hasFloor() ? h - r.lowerFt : Unbounded;
            const double belowCeiling = r.hasCeiling() ? r.upperFt - h : Unbounded;
            const double tolerance =
                m_plan.final.fixWaypoint == row.waypoint ? FinalFixToleranceFt : TouchFt;
            const double inside = std::min(aboveFloor, belowCeiling);
            if (inside < -tolerance) {
                row.restriction = RestrictionState::Missed;
                nameFinalMiss(row.waypoint, -inside);
            } else if (inside <= tolerance) {
                row.restriction = RestrictionState::Binding;
            } else {
                row.restriction = RestrictionState::Met;
            }
        }
        std::stable_sort(m_plan.misses.begin(), m_plan.misses.end(),
                         [](const Miss& a, const Miss& b) { return a.waypoint < b.waypoint; });
        if (m_plan.topOfDescent.beforeRouteStart) {
            const std::vector<Miss> fromStart =
                missesFrom(m_plan, m_legs.toRunwayNm(0), m_legs.cruiseFt());
            m_plan.misses.insert(m_plan.misses.end(), fromStart.begin(), fromStart.end());
        }
    }

    void nameFinalMiss(std::size_t waypoint, double missedByFt)
    {
        const bool named = std::any_of(m_plan.misses.begin(), m_plan.misses.end(),
                                       [&](const Miss& m) { return m.waypoint == waypoint; });
        if (named)
            return;
        Miss miss;
        miss.kind = MissKind::FinalPath;
        miss.waypoint = waypoint;
        miss.missedByFt = missedByFt;
        const FinalApproach& f = m_plan.final;
        if (f.fixWaypoint == waypoint) {
            const AltitudeRestriction& r = m_legs.waypoint(int(waypoint)).altitude;
            const double wantedFt =
                r.hasFloor() && f.fixAltitudeFt < r.lowerFt ? r.lowerFt : r.upperFt;
            if (f.fixNm > 0)
                miss.finalPathAngleDeg =
                    std::atan((wantedFt - f.thresholdAltitudeFt) / (f.fixNm * FeetPerNm)) * 180 /
                    std::numbers::pi;
        }
        m_plan.misses.push_back(miss);
    }

    RoutePlan& m_plan;
    Legs m_legs;
    State m_finalEnd;
    std::vector<std::size_t> m_rowPoints;
};

QString ruleProblem(const DescentRule& rule)
{
    const double least = steepnessOf(rule);
    const double most = rule.basis == DescentBasis::Rate
                            ? std::max(rule.rateFpm, rule.rateBelowLimitFpm.value_or(least))
                            : least;
    if (least > 0 && most < steepestOf(rule))
        return {};
    return rule.basis == DescentBasis::Rate
               ? QCoreApplication::translate("RoutePlan", "the descent rate gives no descent")
               : QCoreApplication::translate("RoutePlan", "the descent angle gives no descent");
}

} // namespace

RoutePlan planRoute(const Route& route, const FlightConditions& conditions, const DescentRule& rule)
{
    RoutePlan plan;
    plan.route = route;
    plan.conditions = conditions;
    plan.rule = rule;
    if (const std::optional<RouteFault> fault = routeFault(route)) {
        plan.failure = faultText(route, *fault);
        return plan;
    }
    plan.failure = ruleProblem(rule);
    if (plan.failure.isEmpty() && !(conditions.IasKt > 0))
        plan.failure = QCoreApplication::translate("RoutePlan", "no descent speed");
    if (!plan.failure.isEmpty())
        return plan;
    plan.geometry = routeGeometry(route);
    Planner(plan).plan();
    if (!plan.planned()) {
        plan.profile.clear();
        plan.rows.clear();
        plan.misses.clear();
    }
    return plan;
}

ProfilePoint profileAt(const RoutePlan& plan, double toRunwayNm)
{
    const std::vector<ProfilePoint>& p = plan.profile;
    if (p.empty())
        return {};
    const auto after =
        std::lower_bound(p.begin(), p.end(), toRunwayNm,
                         [](const ProfilePoint& point, double d) { return point.toRunwayNm < d; });
    if (after == p.begin())
        return p.front();
    if (after == p.end()) {
        ProfilePoint beyond = p.back();
        beyond.toRunwayNm = toRunwayNm;
        return beyond;
    }
    const ProfilePoint& near = *(after - 1);
    const ProfilePoint& far = *after;
    const double span = far.toRunwayNm - near.toRunwayNm;
    const double share = span > 0 ? (toRunwayNm - near.toRunwayNm) / span : 1;
    auto mix = [&](double a, double b) { return a + share * (b - a); };
    ProfilePoint at = far;
    at.toRunwayNm = toRunwayNm;
    at.altitudeFt = mix(near.altitudeFt, far.altitudeFt);
    at.minutesToGo = mix(near.minutesToGo, far.minutesToGo);
    at.iasKt = mix(near.iasKt, far.iasKt);
    at.tasKt = mix(near.tasKt, far.tasKt);
    at.gsKt = mix(near.gsKt, far.gsKt);
    at.rateFpm = far.stretch == near.stretch ? mix(near.rateFpm, far.rateFpm) : far.rateFpm;
    return at;
}

std::vector<Miss> missesFrom(const RoutePlan& plan, double toRunwayNm, double altitudeFt)
{
    std::vector<Miss> misses;
    if (!plan.planned())
        return misses;
    const Legs legs(plan.route, plan.geometry, plan.conditions);
    const State approach = approachStart(plan);
    if (!(toRunwayNm > approach.toRunwayNm))
        return misses;
    const State start{toRunwayNm, altitudeFt, 0};
    const DownFlight down =
        flyDown(legs, plan.rule, start,
                {approach.toRunwayNm, approach.altitudeFt, std::nullopt, false, LongestStepNm});
    if (!down.failure.isEmpty())
        return misses;
    // Starting down where the planned path passes the altitude meets every restriction.
    const auto pathThere =
        std::find_if(plan.profile.begin(), plan.profile.end(), [&](const ProfilePoint& p) {
            return p.altitudeFt >= altitudeFt - TouchFt / 2;
        });
    auto name = [&](int waypoint, double reachedFt, double wantedFt, bool isApproach) {
        Miss miss;
        miss.kind = MissKind::TooHigh;
        miss.waypoint = std::size_t(waypoint);
        miss.missedByFt = reachedFt - wantedFt;
        if (pathThere != plan.profile.end() && pathThere->toRunwayNm > toRunwayNm)
            miss.earlierStartNm = pathThere->toRunwayNm - toRunwayNm;
        auto belowCeiling = [&](double x) {
            const DownFlight d = flyDown(
                legs, withSteepness(plan.rule, x), start,
                {approach.toRunwayNm, approach.altitudeFt,
                 isApproach ? std::nullopt : std::optional<int>(waypoint), false, LongestStepNm});
            const double h = isApproach ? d.end.altitudeFt : d.altitudeAtFt[std::size_t(waypoint)];
            return d.failure.isEmpty() && !std::isnan(h) ? wantedFt - h : -Unbounded;
        };
        const std::optional<double> steepness = leastSteepness(
            plan.rule, wantedFt - reachedFt,
            guessFor(plan.rule, altitudeFt - wantedFt, altitudeFt - reachedFt), belowCeiling);
        if (steepness)
            miss.meetingRule = withSteepness(plan.rule, *steepness);
        misses.push_back(miss);
    };
    for (int i = 0; i + 1 < legs.count(); ++i) {
        const double reachedFt = down.altitudeAtFt[std::size_t(i)];
        const AltitudeRestriction& r = legs.waypoint(i).altitude;
        if (std::isnan(reachedFt) || !r.hasCeiling() || !(reachedFt > r.upperFt + TouchFt))
            continue;
        name(i, reachedFt, r.upperFt, false);
    }
    if (down.end.altitudeFt > approach.altitudeFt + TouchFt)
        name(legs.count() - 1, down.end.altitudeFt, approach.altitudeFt, true);
    return misses;
}

std::unique_ptr<VerticalPath> routePath(const RoutePlan& plan)
{
    return std::make_unique<RoutePath>(plan);
}

} // namespace varelo
