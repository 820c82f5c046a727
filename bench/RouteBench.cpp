#include "RouteFollow.h"
#include "RoutePlan.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// A hundred waypoints on a path that bends, every fifth with an altitude restriction and two
// with speed restrictions, into a runway at the end; a jet at M.78/280 kt through five levels of
// wind, down at 2,200 fpm. Over three degrees of longitude (450 nm) the descent starts on the
// route; squeezed into half a degree (75 nm) it would have to start 25 nm before the route does,
// and the plan names the 19 restrictions a descent from the route's start misses, each with what
// would meet it.
varelo::Route hundredWaypoints(double spanDeg = 3)
{
    using namespace varelo;
    Route r;
    r.cruiseAltitudeFt = 37000;
    r.thresholdElevationFt = 400;
    const int count = 100;
    for (int i = 0; i < count; ++i) {
        Waypoint w;
        w.name = QStringLiteral("WP%1").arg(i);
        const double share = double(i) / (count - 1);
        const double scale = spanDeg / 3;
        w.position = GeoPoint{48.0 + scale * (2.0 * share + 0.05 * (i % 3)), 8.0 + spanDeg * share};
        const double pathFt = 400 + (1 - share) * 36000;
        if (i % 5 == 0 && i > 0 && i < count - 2)
            w.altitude = i % 10 == 0 ? AltitudeRestriction::atOrBelow(pathFt + 3000)
                                     : AltitudeRestriction::between(std::max(0.0, pathFt - 6000),
                                                                    pathFt + 6000);
        if (i == 60)
            w.speedLimitKt = 250;
        if (i == 85)
            w.speedLimitKt = 210;
        r.waypoints.push_back(w);
    }
    r.waypoints.back().name = QStringLiteral("26");
    return r;
}

varelo::DescentRule descentRule()
{
    return {varelo::DescentBasis::Rate, 2200, std::nullopt, 3};
}

varelo::FlightConditions jet()
{
    varelo::FlightConditions c;
    c.IasKt = 280;
    c.Mach = 0.78;
    c.Winds = {
        {2000, 200, 15}, {10000, 250, 40}, {24000, 270, 90}, {34000, 280, 140}, {45000, 290, 60}};
    return c;
}

void HundredWaypointsPlanned(benchmark::State& state)
{
    const varelo::Route route = hundredWaypoints(double(state.range(0)) / 10);
    const varelo::FlightConditions c = jet();
    if (const varelo::RoutePlan plan = varelo::planRoute(route, c, descentRule()); !plan.planned())
        state.SkipWithError(qPrintable(plan.failure));
    for (auto _ : state) {
        varelo::RoutePlan plan = varelo::planRoute(route, c, descentRule());
        benchmark::DoNotOptimize(plan);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HundredWaypointsPlanned)->Arg(30)->Arg(5)->Unit(benchmark::kMillisecond);

// One live update as the link delivers it: the aircraft placed on the route from its last leg,
// the path there, the next restriction and the rate that rejoins the path, on the path (0) and
// 3000 ft above it (the costliest: the rule flies constant rates along the legs to its gates, and
// to the next restriction).
void LiveUpdateOnTheRoute(benchmark::State& state)
{
    const varelo::RoutePlan plan = varelo::planRoute(hundredWaypoints(), jet(), descentRule());
    if (!plan.planned())
        state.SkipWithError(qPrintable(plan.failure));
    const varelo::Waypoint& a = plan.route.waypoints[70];
    const varelo::Waypoint& b = plan.route.waypoints[71];
    const varelo::GeoPoint between{(a.position->latitudeDeg + b.position->latitudeDeg) / 2,
                                   (a.position->longitudeDeg + b.position->longitudeDeg) / 2};
    const double toRunwayNm = varelo::placeOnRoute(plan, between, 70).toRunwayNm;
    const double altitudeFt =
        varelo::profileAt(plan, toRunwayNm).altitudeFt + double(state.range(0));
    const varelo::AircraftOnRoute aircraft{between, std::nullopt, altitudeFt, 320};
    for (auto _ : state) {
        varelo::RouteProgress progress = varelo::followRoute(plan, aircraft, 70);
        benchmark::DoNotOptimize(progress);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LiveUpdateOnTheRoute)->Arg(0)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace
