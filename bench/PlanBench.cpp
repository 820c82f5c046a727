#include "DescentPlan.h"
#include "PathRejoin.h"

#include <benchmark/benchmark.h>

// One whole plan as flown: the descent, the card, the six what-ifs and the calculator's figure
// beside it, through a table of five winds.
static void OnePlanAsFlown(benchmark::State& state)
{
    const varelo::DescentInputs in{75, 270, 40, 290, 41000, 2000, 2200};
    varelo::PlanOptions options;
    options.Mach = 0.8;
    options.Winds = {
        {2000, 200, 15}, {10000, 250, 40}, {24000, 270, 90}, {34000, 280, 140}, {45000, 290, 60}};
    for (auto _ : state) {
        varelo::DescentPlan plan = varelo::PlanDescent(in, options, QLatin1Char('.'));
        benchmark::DoNotOptimize(plan);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(OnePlanAsFlown);

// The rate that rejoins the plan from above the path, as the live strip asks it up to ten times
// a second: the gates, their rates through the schedule and where the rate meets the path.
static void RejoinFromAbove(benchmark::State& state)
{
    const varelo::DescentInputs in{0, 0, 0, 280, 35000, 3000, 2000};
    varelo::PlanOptions options;
    options.Mach = 0.78;
    const varelo::DescentPlan plan = varelo::PlanDescent(in, options, QLatin1Char('.'));
    const double altitudeFt = varelo::pathAltitudeFt(plan, 85.4) + 517;
    for (auto _ : state) {
        varelo::Rejoin rejoin = varelo::rejoinPlan(plan, {altitudeFt, 85.4, 460.0});
        benchmark::DoNotOptimize(rejoin);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RejoinFromAbove);
