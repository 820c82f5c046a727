#include "Descent.h"

#include <benchmark/benchmark.h>

// One calculation as the calculator makes it: the computation and its four display texts.
static void OneCalculation(benchmark::State& state)
{
    const varelo::DescentInputs in{240, 211, 15, 250, 10000, 5000, 1200};
    for (auto _ : state) {
        varelo::DescentResult r = varelo::ComputeDescent(in, QLatin1Char('.'));
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(OneCalculation);
