// What every route reader promises, whatever the bytes: a route that is usable, or no route and
// one line saying why; and a route read is one the planner plans or refuses in one line.
#pragma once

#include "RouteFile.h"
#include "RoutePlan.h"

#include <cstdlib>

namespace fuzz_support {

inline void require(bool holds)
{
    if (!holds)
        std::abort();
}

inline void checkRead(const varelo::RouteRead& read)
{
    using namespace varelo;
    // A route never comes with an error; neither may mean a route file that holds no route.
    require(!read.route || read.error.isEmpty());
    require(!read.error.contains(QLatin1Char('\n')) && read.error.size() < 2000);
    if (!read.route)
        return;
    require(!routeFault(*read.route));
    // The route file holds every route a reader gives, and reads it back as it wrote it.
    const QString text = routeText(*read.route);
    const RouteRead again = readRouteText(text);
    require(again.route.has_value());
    require(routeText(*again.route) == text);

    FlightConditions c;
    c.IasKt = 280;
    c.Mach = 0.78;
    c.Winds = {{0, 250, 20}, {30000, 270, 90}};
    const RoutePlan plan = planRoute(*read.route, c, {DescentBasis::Rate, 2000, std::nullopt, 3});
    if (!plan.planned()) {
        require(!plan.failure.contains(QLatin1Char('\n')));
        return;
    }
    require(plan.rows.size() == read.route->waypoints.size());
    for (std::size_t i = 1; i < plan.profile.size(); ++i) {
        require(plan.profile[i].toRunwayNm >= plan.profile[i - 1].toRunwayNm);
        require(plan.profile[i].altitudeFt >= plan.profile[i - 1].altitudeFt - 1e-6);
    }
}

} // namespace fuzz_support
