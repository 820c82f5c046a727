#include "RoutePlan.h"
#include "Atmosphere.h"
#include "RouteText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace varelo;
using testing_support::Dot;

namespace {

constexpr double FeetPerNm = 6076.12;
constexpr double StepNm = 0.005;

double rad(double deg)
{
    return deg * std::numbers::pi / 180;
}

DescentRule rate(double fpm, std::optional<double> belowLimitFpm = std::nullopt)
{
    return {.basis = DescentBasis::Rate, .rateFpm = fpm, .rateBelowLimitFpm = belowLimitFpm};
}

// The reference: the same rules flown in small Euler steps of distance, with the legs measured
// by the spherical law of cosines and the slow-down speeds found by bisection, so that nothing
// of the planner's own integration, root finding or geometry is shared.
class Reference
{
public:
    Reference(const Route& route, const FlightConditions& c, const DescentRule& rule)
        : m_route(route), m_c(c), m_rule(rule)
    {
        const std::size_t n = route.waypoints.size();
        m_toRunway.assign(n, 0);
        m_course.assign(n, c.CourseDeg);
        for (std::size_t i = n - 1; i-- > 0;) {
            const Waypoint& a = route.waypoints[i];
            const Waypoint& b = route.waypoints[i + 1];
            double leg = a.distanceToNextNm.value_or(0);
            if (a.position && b.position) {
                const double p1 = rad(a.position->latitudeDeg), p2 = rad(b.position->latitudeDeg);
                const double dl = rad(b.position->longitudeDeg - a.position->longitudeDeg);
                const double angle = std::acos(std::clamp(
                    std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(dl), -1.0,
                    1.0));
                if (!a.distanceToNextNm)
                    leg = angle * 6371.0088 / 1.852;
                const double y = std::sin(dl) * std::cos(p2);
                const double x =
                    std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl);
                m_course[i] = std::fmod(std::atan2(y, x) * 180 / std::numbers::pi + 360, 360);
            }
            m_toRunway[i] = m_toRunway[i + 1] + leg;
        }
    }

    struct State
    {
        double d = 0, h = 0, t = 0;
        double levelLeft = 0, levelFrom = 0, levelTo = 0;
    };

    std::vector<double> altitudeAt;
    double todNm = std::numeric_limits<double>::quiet_NaN();
    double todMinutes = 0;
    std::vector<std::pair<std::size_t, double>> floorMisses; // waypoint, missed by
    std::vector<double> floorRates;                          // the rate that meets each

    double toRunway(std::size_t i) const { return m_toRunway[i]; }

    // Where the approach begins: the final fix, less the slow-down to the approach speed.
    double approachStartNm() const
    {
        const std::size_t n = m_route.waypoints.size();
        const double dF = std::min(m_toRunway[n - 2], LongestFinalNm);
        return dF + (ias(approachFt(), capBeyond(dF)) - m_route.approach.speedKt) / 10;
    }
    double approachFt() const
    {
        const std::size_t n = m_route.waypoints.size();
        return m_route.thresholdElevationFt + m_route.approach.crossingHeightFt +
               std::min(m_toRunway[n - 2], LongestFinalNm) *
                   std::tan(rad(m_route.approach.pathAngleDeg)) * FeetPerNm;
    }

    void plan()
    {
        const std::size_t n = m_route.waypoints.size();
        altitudeAt.assign(n, 0);
        const double g = std::tan(rad(m_route.approach.pathAngleDeg)) * FeetPerNm;
        const double thr = m_route.thresholdElevationFt + m_route.approach.crossingHeightFt;
        const double last = m_toRunway[n - 2];
        double dF = std::min(last, LongestFinalNm);
        dF = std::min(dF, (m_route.cruiseAltitudeFt - thr) / g);
        State s{0, thr, 0};
        altitudeAt[n - 1] = thr;
        while (s.d < dF) {
            const double dd = std::min(StepNm, dF - s.d);
            const double hm = thr + (s.d + dd / 2) * g;
            s.t += dd / gs(hm, legAt(s.d + dd / 2), m_route.approach.speedKt) * 60;
            s.d += dd;
        }
        s.h = thr + dF * g;
        std::size_t next = n - 2;
        if (dF == last)
            altitudeAt[next--] = s.h;
        const double before = ias(s.h, capBeyond(dF));
        startLevel(s, before, m_route.approach.speedKt);
        for (std::size_t i = next + 1; i-- > 0;) {
            const State start = s;
            s = march(start, m_toRunway[i], m_rule, m_route.cruiseAltitudeFt);
            const AltitudeRestriction& r = m_route.waypoints[i].altitude;
            if (r.hasFloor() && s.h < r.lowerFt - 1) {
                floorMisses.push_back({i, r.lowerFt - s.h});
                double lo = std::min(m_rule.rateFpm, m_rule.rateBelowLimitFpm.value_or(1e9));
                double hi = 15000;
                const double top = todNm;
                for (int k = 0; k < 25; ++k) {
                    const double mid = (lo + hi) / 2;
                    const DescentRule steeper = rate(mid);
                    (march(start, m_toRunway[i], steeper, m_route.cruiseAltitudeFt).h >= r.lowerFt
                         ? hi
                         : lo) = mid;
                }
                floorRates.push_back(hi);
                todNm = top;
                s = march(start, m_toRunway[i], rate(hi), m_route.cruiseAltitudeFt);
            }
            altitudeAt[i] = s.h;
            const double capBefore = i == 0 ? NoCap : capBeyond(m_toRunway[i]);
            startLevel(s, ias(s.h, capBefore), ias(s.h, capFrom(i)));
        }
        s = march(s, 1e5, m_rule, m_route.cruiseAltitudeFt);
    }

    // Descending on the rule from a point, forward, as the planner does from the route's start:
    // the altitude at each waypoint passed.
    std::vector<double> flyDown(double fromNm, double fromFt, const DescentRule& rule, double endNm,
                                double endFloorFt)
    {
        std::vector<double> at(m_route.waypoints.size(), std::numeric_limits<double>::quiet_NaN());
        double d = fromNm, h = fromFt, left = 0;
        const double limitFt = m_c.SpeedLimitAltitudeFt;
        for (std::size_t i = 0; i < at.size(); ++i) {
            if (m_toRunway[i] == d)
                at[i] = h;
        }
        while (d > endNm) {
            const double dd = std::min(StepNm, d - endNm);
            const std::size_t leg = legAt(d - dd / 2);
            const std::size_t ahead = leg + 1;
            double floor = endFloorFt;
            for (std::size_t j = ahead; j < at.size(); ++j) {
                if (m_route.waypoints[j].altitude.hasFloor())
                    floor = std::max(floor, m_route.waypoints[j].altitude.lowerFt);
            }
            const bool capAhead =
                ahead + 1 < at.size() && m_toRunway[ahead] >= endNm &&
                d <= m_toRunway[ahead] + (ias(h, capBeyond(d)) - ias(h, capFrom(ahead))) / 10;
            if (left > 0) {
                left -= dd;
            } else if (!capAhead && h > floor) {
                auto sink = [&](double x) {
                    return rateAt(rule, x, leg) * 60 / gs(x, leg, ias(x, capBeyond(d)));
                };
                const double hn = std::max(h - sink(h - sink(h) * dd / 2) * dd, floor);
                if (h > limitFt && hn <= limitFt && limitFt > floor) {
                    const double above = ias(limitFt, capBeyond(d));
                    left = (above - std::min(above, m_c.SpeedLimitKt)) / 10;
                    h = limitFt;
                } else {
                    h = hn;
                }
            }
            const double nd = d - dd;
            for (std::size_t i = 0; i < at.size(); ++i) {
                if (m_toRunway[i] < d && m_toRunway[i] >= nd)
                    at[i] = h;
            }
            d = nd;
        }
        at.back() = h; // the end's altitude
        return at;
    }

private:
    static constexpr double NoCap = 1e9;

    std::size_t legAt(double d) const
    {
        std::size_t leg = 0;
        while (leg + 2 < m_toRunway.size() && d < m_toRunway[leg + 1])
            ++leg;
        return leg;
    }

    // The speed restrictions in force: from the waypoint on, and everywhere beyond a distance.
    double capFrom(std::size_t waypoint) const
    {
        double cap = NoCap;
        for (std::size_t i = 0; i <= waypoint; ++i)
            cap = std::min(cap, m_route.waypoints[i].speedLimitKt.value_or(NoCap));
        return cap;
    }
    double capBeyond(double d) const
    {
        double cap = NoCap;
        for (std::size_t i = 0; i + 1 < m_toRunway.size(); ++i) {
            if (m_toRunway[i] > d)
                cap = std::min(cap, m_route.waypoints[i].speedLimitKt.value_or(NoCap));
        }
        return cap;
    }
    double ceilingAt(double d, double topFt) const
    {
        double ceiling = topFt;
        for (std::size_t i = 0; i + 1 < m_toRunway.size(); ++i) {
            const AltitudeRestriction& r = m_route.waypoints[i].altitude;
            if (m_toRunway[i] >= d && r.hasCeiling())
                ceiling = std::min(ceiling, r.upperFt);
        }
        return ceiling;
    }

    double machCas(double h) const
    {
        double lo = 0, hi = 1000;
        for (int i = 0; i < 60; ++i) {
            const double mid = (lo + hi) / 2;
            (CasToTasKt(mid, h, m_c.IsaDeviationC) > MachToTasKt(*m_c.Mach, h, m_c.IsaDeviationC)
                 ? hi
                 : lo) = mid;
        }
        return lo;
    }

    double ias(double h, double cap) const
    {
        double v = h < m_c.SpeedLimitAltitudeFt ? std::min(m_c.IasKt, m_c.SpeedLimitKt) : m_c.IasKt;
        v = std::min(v, cap);
        const bool machGoverns = m_c.Mach && MachToTasKt(*m_c.Mach, h, m_c.IsaDeviationC) <
                                                 CasToTasKt(v, h, m_c.IsaDeviationC);
        return machGoverns ? machCas(h) : v;
    }

    double gs(double h, std::size_t leg, double iasKt) const
    {
        return GroundSpeedKt(m_course[leg], TasAtIasKt(m_c, iasKt, h), WindAt(m_c.Winds, h));
    }

    double rateAt(const DescentRule& rule, double h, std::size_t leg) const
    {
        if (rule.basis == DescentBasis::Rate)
            return h < m_c.SpeedLimitAltitudeFt ? rule.rateBelowLimitFpm.value_or(rule.rateFpm)
                                                : rule.rateFpm;
        return std::tan(rad(rule.pathAngleDeg)) * FeetPerNm * gs(h, leg, ias(h, NoCap)) / 60;
    }

    void startLevel(State& s, double fromKt, double toKt) const
    {
        if (fromKt > toKt) {
            s.levelLeft += (fromKt - toKt) / 10;
            s.levelFrom = fromKt;
            s.levelTo = toKt;
        }
    }

    State march(State s, double endNm, const DescentRule& rule, double topFt)
    {
        const double limitFt = m_c.SpeedLimitAltitudeFt;
        while (s.d < endNm) {
            if (endNm > 9e4 && s.h >= topFt && s.levelLeft <= 0)
                break;
            const double dd = std::min(StepNm, endNm - s.d);
            const std::size_t leg = legAt(s.d + dd / 2);
            if (s.levelLeft > 0) {
                const double x = std::min(dd, s.levelLeft);
                const double mean = (gs(s.h, leg, s.levelFrom) + gs(s.h, leg, s.levelTo)) / 2;
                s.t += x / mean * 60;
                s.d += x;
                s.levelLeft -= x;
                continue;
            }
            const double cap = capBeyond(s.d + dd / 2);
            const double ceiling = ceilingAt(s.d + dd, topFt);
            auto climb = [&](double h) {
                return rateAt(rule, h, leg) * 60 / gs(h, leg, ias(h, cap));
            };
            const double hm = s.h + climb(s.h) * dd / 2;
            double hn = std::min(s.h + climb(hm) * dd, std::max(ceiling, s.h));
            if (s.h < limitFt && hn >= limitFt && limitFt < ceiling) {
                const double above = ias(limitFt, cap);
                startLevel(s, above, std::min(above, m_c.SpeedLimitKt));
                hn = limitFt;
            }
            s.t += dd / gs((s.h + hn) / 2, leg, ias((s.h + hn) / 2, cap)) * 60;
            s.d += dd;
            s.h = hn;
            if (std::isnan(todNm) && s.h >= topFt - 0.5) {
                todNm = s.d;
                todMinutes = s.t;
            }
        }
        return s;
    }

    Route m_route;
    FlightConditions m_c;
    DescentRule m_rule;
    std::vector<double> m_toRunway;
    std::vector<double> m_course;
};

Waypoint typed(const char* name, double nm, AltitudeRestriction a = {},
               std::optional<double> speed = {})
{
    Waypoint w;
    w.name = QString::fromLatin1(name);
    w.distanceToNextNm = nm;
    w.altitude = a;
    w.speedLimitKt = speed;
    return w;
}

Waypoint placed(const char* name, double lat, double lon, AltitudeRestriction a = {},
                std::optional<double> speed = {})
{
    Waypoint w;
    w.name = QString::fromLatin1(name);
    w.position = GeoPoint{lat, lon};
    w.altitude = a;
    w.speedLimitKt = speed;
    return w;
}

Waypoint runwayAt(const char* name, std::optional<GeoPoint> position = {})
{
    Waypoint w;
    w.name = QString::fromLatin1(name);
    w.position = position;
    return w;
}

Route routeOf(double cruiseFt, double elevationFt, std::vector<Waypoint> waypoints)
{
    Route r;
    r.cruiseAltitudeFt = cruiseFt;
    r.thresholdElevationFt = elevationFt;
    r.waypoints = std::move(waypoints);
    return r;
}

FlightConditions jet(std::vector<WindLevel> winds = {})
{
    FlightConditions c;
    c.CourseDeg = 270;
    c.IasKt = 280;
    c.Mach = 0.78;
    c.Winds = std::move(winds);
    return c;
}

DescentRule angle(double deg)
{
    return {DescentBasis::Angle, 0, std::nullopt, deg};
}

struct RouteCase
{
    const char* name;
    Route route;
    FlightConditions conditions;
    DescentRule rule;
    std::size_t floorMisses;               // restrictions the rule leaves the path below
    std::vector<std::size_t> binding;      // the waypoints whose restrictions shape the path
    std::vector<SlowDownReason> slowDowns; // nearest the runway first
};

void PrintTo(const RouteCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::vector<WindLevel> Westerlies = {
    {0, 250, 10}, {10000, 260, 40}, {24000, 270, 80}, {36000, 280, 100}};

const RouteCase RouteCases[] = {
    {"StraightInWithOneAt",
     routeOf(35000, 300,
             {typed("ENTRY", 60), typed("ALPHA", 30, AltitudeRestriction::at(8000)),
              typed("CF26", 8), runwayAt("26")}),
     jet(),
     rate(2000),
     0,
     {1},
     {SlowDownReason::Approach, SlowDownReason::SpeedLimit}},
    {"StarWithWindowsOnAPathAngle",
     routeOf(37000, 83,
             {typed("ROBOS", 35, AltitudeRestriction::atOrBelow(24000)),
              typed("LUPOS", 25, AltitudeRestriction::between(14000, 17000)),
              typed("DENUT", 20, AltitudeRestriction::atOrAbove(7000)), typed("KOPUL", 12),
              typed("FI27L", 7, AltitudeRestriction::atOrAbove(2000)), runwayAt("27L")}),
     jet(Westerlies),
     angle(3.0),
     0,
     {0},
     {SlowDownReason::Approach, SlowDownReason::SpeedLimit}},
    {"SpeedRestrictionAboveTheLimitAltitude",
     routeOf(33000, 1200,
             {typed("TOPAZ", 30), typed("LUPOS", 25, AltitudeRestriction::atOrBelow(20000), 250),
              typed("MERLO", 30, {}, 220), typed("FAF", 10), runwayAt("08")}),
     jet(Westerlies),
     rate(1800),
     0,
     {1},
     {SlowDownReason::Approach, SlowDownReason::SpeedRestriction,
      SlowDownReason::SpeedRestriction}},
    {"AFloorTheRuleCannotMeet",
     routeOf(35000, 300,
             {typed("ENTRY", 30), typed("HIGH", 25, AltitudeRestriction::atOrAbove(11000)),
              typed("FAF", 14), runwayAt("26")}),
     jet(),
     rate(1500),
     1,
     {1},
     {SlowDownReason::Approach, SlowDownReason::SpeedLimit}},
    {"OtherHemisphereAcrossTheAntimeridian",
     routeOf(38000, 23,
             {placed("ELAXO", -35.2, -177.9),
              placed("TAGOS", -36.1, 179.6, AltitudeRestriction::atOrBelow(22000)),
              placed("NIKAG", -36.8, 175.6, AltitudeRestriction::between(9000, 11000), 250),
              placed("ID23L", -36.95, 174.98), runwayAt("23L", GeoPoint{-37.0087, 174.7917})}),
     jet({{0, 120, 15}, {12000, 90, 45}, {30000, 70, 90}}),
     rate(2200),
     0,
     {1, 2},
     {SlowDownReason::Approach, SlowDownReason::SpeedRestriction}},
    {"WesternSouthernHemisphere",
     routeOf(36000, 1555,
             {placed("DOKOS", -32.0, -68.1),
              placed("ANDES", -33.0, -70.0, AltitudeRestriction::atOrBelow(18000)),
              placed("FIRST", -33.25, -70.55, AltitudeRestriction::at(6200)),
              runwayAt("17L", GeoPoint{-33.38, -70.79})}),
     jet({{0, 200, 20}, {20000, 270, 60}}),
     angle(3.2),
     0,
     {2},
     {SlowDownReason::Approach, SlowDownReason::SpeedLimit}},
    // An idle-like descent: slower below the limit altitude, where the floor is not met.
    {"RatesByPhaseWithAFloorBelowTheLimit",
     routeOf(35000, 300,
             {typed("ENTRY", 40), typed("MID", 30, AltitudeRestriction::atOrBelow(16000)),
              typed("LOW", 25, AltitudeRestriction::atOrAbove(6500)), typed("FAF", 6),
              runwayAt("26")}),
     jet(Westerlies),
     rate(2100, 1200),
     1,
     {1, 2},
     {SlowDownReason::Approach, SlowDownReason::SpeedLimit}},
};

class RoutePlans : public testing::TestWithParam<RouteCase>
{
};

TEST_P(RoutePlans, AgreeWithAStepByStepReference)
{
    const RouteCase& c = GetParam();
    const RoutePlan plan = planRoute(c.route, c.conditions, c.rule);
    ASSERT_TRUE(plan.planned()) << plan.failure.toStdString();
    Reference ref(c.route, c.conditions, c.rule);
    ref.plan();
    for (std::size_t i = 0; i < c.route.waypoints.size(); ++i) {
        EXPECT_NEAR(plan.rows[i].toRunwayNm, ref.toRunway(i), 0.01) << "waypoint " << i;
        EXPECT_NEAR(plan.rows[i].altitudeFt, ref.altitudeAt[i], 10) << "waypoint " << i;
    }
    EXPECT_NEAR(plan.topOfDescent.toRunwayNm, ref.todNm, 0.1);
    EXPECT_NEAR(plan.topOfDescent.minutesToGo, ref.todMinutes, 0.1);
    std::size_t floorMisses = 0;
    for (const Miss& m : plan.misses) {
        if (m.kind != MissKind::BelowFloor)
            continue;
        ASSERT_LT(floorMisses, ref.floorMisses.size());
        EXPECT_EQ(m.waypoint, ref.floorMisses[floorMisses].first);
        EXPECT_NEAR(m.missedByFt, ref.floorMisses[floorMisses].second, 10);
        ASSERT_TRUE(m.meetingRule);
        EXPECT_NEAR(m.meetingRule->rateFpm, ref.floorRates[floorMisses], 10);
        ++floorMisses;
    }
    EXPECT_EQ(floorMisses, c.floorMisses);
    EXPECT_EQ(ref.floorMisses.size(), c.floorMisses);
}

TEST_P(RoutePlans, MarkTheBindingRestrictionsAndTheSlowDowns)
{
    const RouteCase& c = GetParam();
    const RoutePlan plan = planRoute(c.route, c.conditions, c.rule);
    ASSERT_TRUE(plan.planned());
    std::vector<std::size_t> binding;
    for (const WaypointRow& row : plan.rows) {
        if (row.restriction == RestrictionState::Binding)
            binding.push_back(row.waypoint);
    }
    EXPECT_EQ(binding, c.binding);
    std::vector<SlowDownReason> reasons;
    for (const SlowDown& s : plan.slowDowns) {
        reasons.push_back(s.reason);
        EXPECT_NEAR(s.startNm - s.endNm, (s.fromKt - s.toKt) / 10, 1e-9);
    }
    EXPECT_EQ(reasons, c.slowDowns);
    EXPECT_EQ(plan.slowDowns.front().endNm, plan.final.fixNm);
    EXPECT_EQ(plan.slowDowns.front().toKt, c.route.approach.speedKt);
}

TEST_P(RoutePlans, MeetEveryRestrictionTheyDoNotName)
{
    const RouteCase& c = GetParam();
    const RoutePlan plan = planRoute(c.route, c.conditions, c.rule);
    ASSERT_TRUE(plan.planned());
    for (const WaypointRow& row : plan.rows) {
        const AltitudeRestriction& r = c.route.waypoints[row.waypoint].altitude;
        if (r.kind == AltitudeKind::None)
            continue;
        EXPECT_NE(row.restriction, RestrictionState::Missed) << row.waypoint;
        // The final fix's leeway: charts give its altitude to the hundred feet.
        if (r.hasFloor()) {
            EXPECT_GE(row.altitudeFt, r.lowerFt - 100) << row.waypoint;
        }
        if (r.hasCeiling()) {
            EXPECT_LE(row.altitudeFt, r.upperFt + 100) << row.waypoint;
        }
    }
    // Never climbing on the way down, and the time growing with the distance.
    for (std::size_t i = 1; i < plan.profile.size(); ++i) {
        EXPECT_GE(plan.profile[i].altitudeFt, plan.profile[i - 1].altitudeFt - 1e-6);
        EXPECT_GE(plan.profile[i].toRunwayNm, plan.profile[i - 1].toRunwayNm);
        EXPECT_GE(plan.profile[i].minutesToGo, plan.profile[i - 1].minutesToGo);
    }
}

TEST(RouteFromItsStart, NamesWhatTheDescentMissesWhenItCannotStartBeforeTheRoute)
{
    const Route route =
        routeOf(35000, 300,
                {typed("START", 20), typed("ROBOS", 40, AltitudeRestriction::atOrBelow(24000)),
                 typed("FAF", 10), runwayAt("26")});
    const DescentRule rule = rate(2000);
    const RoutePlan plan = planRoute(route, jet(), rule);
    ASSERT_TRUE(plan.planned());
    EXPECT_TRUE(plan.topOfDescent.beforeRouteStart);
    EXPECT_EQ(plan.topOfDescent.beforeWaypoint, 0u);
    Reference ref(route, jet(), rule);
    ref.plan();
    EXPECT_NEAR(plan.topOfDescent.beforeWaypointNm, ref.todNm - ref.toRunway(0), 0.1);

    const double startNm = ref.toRunway(0);
    const std::vector<double> down =
        ref.flyDown(startNm, 35000, rule, ref.approachStartNm(), ref.approachFt());
    ASSERT_EQ(plan.misses.size(), 2u);
    const Miss& robos = plan.misses[0];
    EXPECT_EQ(robos.kind, MissKind::TooHigh);
    EXPECT_EQ(robos.waypoint, 1u);
    EXPECT_NEAR(robos.missedByFt, down[1] - 24000, 10);
    ASSERT_TRUE(robos.earlierStartNm);
    EXPECT_NEAR(*robos.earlierStartNm, ref.todNm - startNm, 0.1);
    ASSERT_TRUE(robos.meetingRule);
    double lo = 2000, hi = 15000;
    for (int k = 0; k < 25; ++k) {
        const double mid = (lo + hi) / 2;
        (ref.flyDown(startNm, 35000, rate(mid), ref.toRunway(1), 0)[1] <= 24000 ? hi : lo) = mid;
    }
    EXPECT_NEAR(robos.meetingRule->rateFpm, hi, 10);

    const Miss& approach = plan.misses[1];
    EXPECT_EQ(approach.kind, MissKind::TooHigh);
    EXPECT_EQ(approach.waypoint, 3u); // the runway's index: the approach
    EXPECT_NEAR(approach.missedByFt, down.back() - ref.approachFt(), 10);
    EXPECT_EQ(
        missText(plan, robos, Dot),
        QStringLiteral(
            "at or below FL240 at ROBOS missed by %1 ft: start %2 nm earlier or descend at %3 fpm")
            .arg(std::round(robos.missedByFt / 10) * 10)
            .arg(std::ceil(*robos.earlierStartNm))
            .arg(std::ceil(robos.meetingRule->rateFpm / 10) * 10));
}

TEST(RouteFromItsStart, EndsASlowDownOfAFewKnots)
{
    // 254 kt to the 250 kt limit: a slow-down too short for some of its pieces to move the
    // distance at all, which once kept the descent from the route's start from ending.
    Route route = routeOf(35000, 312,
                          {typed("ROBOS", 40, AltitudeRestriction::atOrBelow(24000)),
                           typed("LUPOS", 34, AltitudeRestriction::at(11000), 254),
                           typed("CF26", 8), runwayAt("26")});
    const RoutePlan plan = planRoute(route, jet({{0, 250, 20}, {30000, 270, 90}}), rate(2000));
    ASSERT_TRUE(plan.planned());
    EXPECT_EQ(plan.misses.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Routes, RoutePlans, testing::ValuesIn(RouteCases),
                         [](const testing::TestParamInfo<RouteCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
