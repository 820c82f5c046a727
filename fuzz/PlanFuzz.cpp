// The whole plan and the axis marks on arbitrary doubles, under the sanitizers: no undefined
// behaviour, and a plan either Ready with figures a picture can hold or a one-line message.
#include "AxisTicks.h"
#include "DescentPlan.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

class Doubles
{
public:
    Doubles(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    double next()
    {
        double value = 0;
        if (m_at + sizeof value <= m_size) {
            std::memcpy(&value, m_data + m_at, sizeof value);
            m_at += sizeof value;
        }
        return value;
    }
    bool flag() { return std::signbit(next()); }
    // A count below `limit`, from whatever double comes next.
    int count(double limit)
    {
        const double value = std::fabs(std::fmod(next(), limit));
        return std::isfinite(value) ? int(value) : 0;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

void require(bool holds)
{
    if (!holds)
        std::abort();
}

bool drawable(double value, double largest)
{
    return std::fabs(value) <= largest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace varelo;
    Doubles d(data, size);
    DescentInputs in;
    for (const EntryRow& row : EntryRows)
        in.*row.input = d.next();
    PlanOptions o;
    if (d.flag())
        o.Mach = d.next();
    if (d.flag())
        o.SpeedKt = d.next();
    o.SpeedLimitKt = d.next();
    o.SpeedLimitAltitudeFt = d.next();
    o.IsaDeviationC = d.next();
    const int levels = d.count(6);
    for (int i = 0; i < levels; ++i)
        o.Winds.push_back({d.next(), d.next(), d.next()});
    o.Model = d.flag() ? PlanModel::Constant : PlanModel::Schedule;

    const DescentPlan plan = PlanDescent(in, o, QLatin1Char('.'));
    if (plan.State == PlanState::Ready) {
        require(drawable(plan.TopOfDescentNm, FarthestPlanNm));
        require(!plan.Checkpoints.empty() && !plan.Headline.isEmpty());
        for (const Checkpoint& c : plan.Checkpoints) {
            require(drawable(c.DistanceMiles, FarthestPlanNm));
            require(!c.DistanceText.contains(QLatin1Char('e')));
        }
        const LateDescent late = AnswerLateDescent(plan, d.next(), d.next());
        require(!late.Text.contains(QLatin1String("INF")) &&
                !late.Text.contains(QLatin1String("NAN")));
        (void)PlanText(plan);
    } else {
        require(!plan.Message.isEmpty() && !plan.Message.contains(QLatin1Char('\n')));
    }

    const double low = d.next();
    const double high = d.next();
    const int maxTicks = d.count(40);
    const AxisTicks ticks = ChooseTicks(low, high, maxTicks);
    require(ticks.Count >= 2 && ticks.Count <= std::max(maxTicks, 3));
    for (int i = 0; i < ticks.Count; ++i)
        require(TickText(ticks, i, QLatin1Char('.')).size() < 400);
    return 0;
}
