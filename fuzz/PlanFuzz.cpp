// The whole plan, the rule that rejoins it, its texts and the axis marks on arbitrary doubles,
// under the sanitizers: no undefined behaviour, a plan either Ready with figures a picture can
// hold or a one-line message, and no text with an exponent, an infinity or not a number.
#include "AxisTicks.h"
#include "DescentMonitor.h"
#include "DescentPlan.h"
#include "PlanTexts.h"

#include <QRegularExpression>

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

// Figures in fixed decimals: no infinity, no "not a number", no exponent.
bool plainFigures(const QString& text)
{
    static const QRegularExpression unplain(QStringLiteral("inf|nan|INF|NAN|[0-9][eE][-+]?[0-9]"));
    return !text.contains(unplain);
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
    o.basis = d.flag() ? DescentBasis::Angle : DescentBasis::Rate;
    o.pathAngleDeg = d.next();
    if (d.flag())
        o.rateBelowLimitFpm = d.next();

    const DescentPlan plan = PlanDescent(in, o, QLatin1Char('.'));
    if (plan.State == PlanState::Ready) {
        require(drawable(plan.TopOfDescentNm, FarthestPlanNm));
        require(!plan.Checkpoints.empty() && !headlineText(plan).isEmpty());
        for (const Checkpoint& c : plan.Checkpoints)
            require(drawable(c.DistanceNm, FarthestPlanNm));
        const QString text = PlanText(plan) + headlineText(plan) + WindsUsedText(plan);
        require(plainFigures(text));
        const double altitudeFt = d.next();
        const double distanceNm = d.next();
        require(
            plainFigures(lateDescentText(plan, AnswerLateDescent(plan, distanceNm, altitudeFt))));
        const AircraftPosition aircraft{altitudeFt, distanceNm, d.next(), 0};
        const DescentProgress progress = FollowDescent(plan, aircraft);
        require(plainFigures(progressText(plan, progress, aircraft)));
        require(progress.rejoin.kind != RejoinKind::Descend ||
                std::isfinite(progress.rejoin.rateFpm));
    } else {
        const QString message = planMessageText(plan);
        require(!message.isEmpty() && !message.contains(QLatin1Char('\n')));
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
