#include "LiveDescentStrip.h"

#include "Controls.h"
#include "Desktop.h"
#include "Look.h"
#include "PlanTexts.h"
#include "SimulatorLink.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace varelo::ui {

namespace {

constexpr int TextPx = 13;

enum DistanceSource { FromGps, FromTyped };

void setColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

LiveDescentStrip::LiveDescentStrip(SimulatorLink& link, QWidget* parent)
    : QWidget(parent), m_link(link)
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

    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(1000 / MaxRefreshesPerSecond);
    connect(&m_refreshTimer, &QTimer::timeout, this, &LiveDescentStrip::onRefreshDue);
    connect(&m_link, &SimulatorLink::stateChanged, this, &LiveDescentStrip::onState);
    connect(&m_link, &SimulatorLink::statusChanged, this, &LiveDescentStrip::refresh);
    connect(m_distanceFrom, &QComboBox::currentIndexChanged, this, &LiveDescentStrip::refresh);
    refresh();
}

void LiveDescentStrip::setPlan(const DescentPlan& plan)
{
    m_plan = plan;
    m_lastStage.reset(); // a new plan has its own top of descent
    refresh();
}

void LiveDescentStrip::setTypedDistance(std::optional<double> distanceNm)
{
    m_countedNm = distanceNm;
    m_countedAtMs = m_link.nowMs();
    refresh();
}

void LiveDescentStrip::onState()
{
    countDown();
    if (m_refreshTimer.isActive()) {
        m_refreshPending = true;
        return;
    }
    refresh();
    m_refreshTimer.start();
}

void LiveDescentStrip::onRefreshDue()
{
    if (!m_refreshPending)
        return;
    m_refreshPending = false;
    refresh();
    m_refreshTimer.start();
}

void LiveDescentStrip::countDown()
{
    const qint64 nowMs = m_link.nowMs();
    const std::optional<Reading>& groundSpeed = m_link.state().groundSpeedKt;
    if (m_countedNm && groundSpeed)
        m_countedNm = CountDownNm(*m_countedNm, groundSpeed->value, nowMs - m_countedAtMs);
    m_countedAtMs = nowMs;
}

std::optional<double> LiveDescentStrip::distanceNm() const
{
    if (m_distanceFrom->currentIndex() == FromTyped)
        return m_countedNm;
    const std::optional<Reading>& gps = m_link.state().gpsDistanceNm;
    return gps ? std::optional<double>(gps->value) : std::nullopt;
}

void LiveDescentStrip::refresh()
{
    setVisible(m_link.linked());
    m_status->setText(m_link.statusText());
    const AircraftState& state = m_link.state();
    const bool fresh = m_link.phase() == LinkPhase::Receiving;
    if (m_plan.State != PlanState::Ready || !m_link.linked())
        return present(QString(), ProfileColour::Text, std::nullopt);
    if (!state.altitudeFt)
        return present(QStringLiteral("Waiting for the simulator"), ProfileColour::Stale,
                       std::nullopt);
    const std::optional<double> distance = distanceNm();
    if (!distance) {
        return present(
            m_distanceFrom->currentIndex() == FromGps
                ? QStringLiteral("The simulator gives no GPS distance: type the distance "
                                 "to the fix below and take it from there")
                : QStringLiteral("Type the distance to the fix below"),
            ProfileColour::Text, std::nullopt);
    }

    AircraftPosition aircraft;
    aircraft.AltitudeFt = state.altitudeFt->value;
    aircraft.DistanceNm = *distance;
    aircraft.GroundSpeedKt = state.groundSpeedKt ? state.groundSpeedKt->value : 0;
    aircraft.QuietSeconds = m_link.phase() == LinkPhase::Lost ? int(LossAfterMs / 1000) : 0;
    const DescentProgress progress = FollowDescent(m_plan, aircraft);
    const bool pastTop = progress.Stage != DescentStage::BeforeTop;
    if (fresh) {
        // The bell rings once, as the top of descent is passed, not for a plan begun past it.
        if (pastTop && m_lastStage == DescentStage::BeforeTop && isVisible())
            Bell::Ring();
        m_lastStage = progress.Stage;
    }
    const QColor colour = !fresh    ? ProfileColour::Stale
                          : pastTop ? ProfileColour::TopOfDescent
                                    : ProfileColour::Text;
    present(progressText(m_plan, progress, aircraft), colour,
            AircraftMark{*distance, aircraft.AltitudeFt, !fresh});
}

void LiveDescentStrip::present(const QString& headline, const QColor& colour,
                               const std::optional<AircraftMark>& mark)
{
    m_headline->setText(headline);
    setColour(m_headline, colour);
    emit aircraftMoved(mark);
}

} // namespace varelo::ui
