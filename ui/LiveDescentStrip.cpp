#include "LiveDescentStrip.h"

#include "AppState.h"
#include "Controls.h"
#include "Desktop.h"
#include "Look.h"
#include "PlanTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace varelo::ui {

namespace {

constexpr int TextPx = 13;

enum DistanceSource { FromGps, FromTyped };

// The design colour, or a readable shade of it on a dark palette.
void setColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ReadableOn(colour, label));
    label->setPalette(palette);
}

// A rate beyond what can be flown, or none that gets down, is the pilot's to act on at once.
bool beyondFlying(const Rejoin& rejoin)
{
    return rejoin.kind == RejoinKind::Unreachable ||
           (rejoin.kind == RejoinKind::Descend && rejoin.verdict == LateVerdict::NotFlyable);
}

} // namespace

LiveDescentStrip::LiveDescentStrip(const AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    m_headline = MakeLabel(this, QString(), Tahoma(18, FontStyle::Bold), ProfileColour::Text);
    m_headline->setAccessibleDescription(QStringLiteral("Live descent"));
    QLabel* caption = MakeLabel(this, QStringLiteral("Distance to the fix from:"), Tahoma(TextPx));
    m_distanceFrom = new QComboBox(this);
    // A combo box's accessible name is its choice; the description says what it chooses.
    m_distanceFrom->setAccessibleDescription(QStringLiteral("Distance to the fix from"));
    m_distanceFrom->addItem(QStringLiteral("the GPS's active waypoint"));
    m_distanceFrom->addItem(QStringLiteral("the late-descent distance typed"));
    caption->setBuddy(m_distanceFrom);
    m_status = MakeLabel(this, QString(), Tahoma(TextPx));
    m_status->setAccessibleDescription(QStringLiteral("Simulator link"));

    auto* source = new QHBoxLayout;
    source->addWidget(caption);
    source->addWidget(m_distanceFrom);
    source->addStretch();
    source->addWidget(m_status);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(m_headline);
    layout->addLayout(source);

    connect(&m_state, &AppState::planChanged, this, &LiveDescentStrip::onPlan);
    connect(&m_state, &AppState::aircraftChanged, this, &LiveDescentStrip::onAircraft);
    connect(&m_state, &AppState::linkStateChanged, this, &LiveDescentStrip::refresh);
    connect(m_distanceFrom, &QComboBox::currentIndexChanged, this, &LiveDescentStrip::refresh);
    refresh();
}

void LiveDescentStrip::onPlan()
{
    m_lastStage.reset(); // a new plan has its own top of descent
    refresh();
}

void LiveDescentStrip::setTypedDistance(std::optional<double> distanceNm)
{
    m_countedNm = distanceNm;
    m_countedAtMs = m_state.linkNowMs();
    refresh();
}

void LiveDescentStrip::onAircraft(const AircraftState& aircraft)
{
    countDown(aircraft);
    follow(aircraft);
}

void LiveDescentStrip::countDown(const AircraftState& aircraft)
{
    const qint64 nowMs = m_state.linkNowMs();
    if (m_countedNm && aircraft.groundSpeedKt)
        m_countedNm =
            CountDownNm(*m_countedNm, aircraft.groundSpeedKt->value, nowMs - m_countedAtMs);
    m_countedAtMs = nowMs;
}

std::optional<double> LiveDescentStrip::distanceNm(const AircraftState& aircraft) const
{
    if (m_distanceFrom->currentIndex() == FromTyped)
        return m_countedNm;
    return aircraft.gpsDistanceNm ? std::optional<double>(aircraft.gpsDistanceNm->value)
                                  : std::nullopt;
}

void LiveDescentStrip::refresh()
{
    follow(m_state.aircraft());
}

void LiveDescentStrip::follow(const AircraftState& aircraft)
{
    setVisible(m_state.linked());
    m_status->setText(m_state.linkStatusText());
    const bool fresh = m_state.linkPhase() == LinkPhase::Receiving;
    const DescentPlan& plan = *m_state.plan();
    if (plan.State != PlanState::Ready || !m_state.linked())
        return present(QString(), ProfileColour::Text, std::nullopt);
    if (!aircraft.altitudeFt)
        return present(QStringLiteral("Waiting for the simulator"), ProfileColour::Stale,
                       std::nullopt);
    const std::optional<double> distance = distanceNm(aircraft);
    if (!distance) {
        return present(
            m_distanceFrom->currentIndex() == FromGps
                ? QStringLiteral("The simulator gives no GPS distance: type the distance "
                                 "to the fix below and take it from there")
                : QStringLiteral("Type the distance to the fix below"),
            ProfileColour::Text, std::nullopt);
    }

    AircraftPosition position;
    position.AltitudeFt = aircraft.altitudeFt->value;
    position.DistanceNm = *distance;
    position.GroundSpeedKt = aircraft.groundSpeedKt ? aircraft.groundSpeedKt->value : 0;
    position.QuietSeconds = m_state.linkPhase() == LinkPhase::Lost ? int(LossAfterMs / 1000) : 0;
    const DescentProgress progress = FollowDescent(plan, position);
    const bool pastTop = progress.Stage != DescentStage::BeforeTop;
    if (fresh) {
        // The bell rings once, as the top of descent is passed, not for a plan begun past it.
        if (pastTop && m_lastStage == DescentStage::BeforeTop && isVisible())
            Bell::Ring();
        m_lastStage = progress.Stage;
    }
    const QColor colour = !fresh                          ? ProfileColour::Stale
                          : beyondFlying(progress.rejoin) ? ProfileColour::Warning
                          : pastTop                       ? ProfileColour::TopOfDescent
                                                          : ProfileColour::Text;
    present(progressText(plan, progress, position), colour,
            AircraftMark{*distance, position.AltitudeFt, !fresh});
}

void LiveDescentStrip::present(const QString& headline, const QColor& colour,
                               const std::optional<AircraftMark>& mark)
{
    m_headline->setText(headline);
    setColour(m_headline, colour);
    emit aircraftMoved(mark);
}

} // namespace varelo::ui
