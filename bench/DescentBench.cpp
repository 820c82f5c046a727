#include "Descent.h"
#include "Entries.h"

#include <benchmark/benchmark.h>

// One calculation as the calculator makes it: the computation and its four display texts.
static void OneCalculation(benchmark::State& state)
{
    const varelo::DescentInputs in{240, 211, 15, 250, 10000, 5000, 1200};
    for (auto _ : state) {
        const varelo::DescentResult r = varelo::ComputeDescent(in);
        varelo::ResultTexts texts = varelo::ResultTextsOf(r, QLatin1Char('.'));
        benchmark::DoNotOptimize(texts);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(OneCalculation);
