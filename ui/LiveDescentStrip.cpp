#include "LiveDescentStrip.h"

#include "AppState.h"
#include "Controls.h"
#include "Desktop.h"
#include "Look.h"
#include "PlanTexts.h"
#include "PlausibleFigures.h"
#include "RouteText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace varelo::ui {

namespace {

constexpr int TextPx = 13;

enum DistanceSource { FromGps, FromTyped };

// The text in a colour of its own, readable on the window's background; without one, in the
// palette's own text colour, which is readable on any palette, light or dark.
void setColour(QLabel* label, const QColor& colour = {})
{
    QPalette palette = label->parentWidget()->palette();
    if (colour.isValid())
        palette.setColor(QPalette::WindowText, ReadableOn(colour, label));
    label->setPalette(palette);
}

// A figure an aircraft can show, or why the one the simulator sent is not taken.
struct Checked
{
    std::optional<double> value;
    QString refused; // why, when the simulator sent a figure no aircraft shows
};

Checked checked(AircraftFigure figure, const std::optional<Reading>& reading)
{
    if (!reading)
        return {};
    if (const std::optional<ImplausibleFigure> refused = CheckPlausible(figure, reading->value))
        return {std::nullopt, PlausibleReason(*refused)};
    return {reading->value, {}};
}

// A rate beyond what can be flown, or none that gets down, is the pilot's to act on at once.
bool beyondFlying(const Rejoin& rejoin)
{
    return rejoin.kind == RejoinKind::Unreachable ||
           (rejoin.kind == RejoinKind::Descend && rejoin.verdict == LateVerdict::NotFlyable);
}

} // namespace

LiveDescentStrip::LiveDescentStrip(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    m_headline = MakeLabel(this, QString(), Tahoma(18, FontStyle::Bold));
    m_headline->setWordWrap(true);
    m_headline->setAccessibleDescription(tr("Live descent"));
    QLabel* caption = MakeLabel(this, tr("Distance to the fix from:"), Tahoma(TextPx));
    m_distanceFrom = new QComboBox(this);
    // A combo box's accessible name is its choice; the description says what it chooses.
    m_distanceFrom->setAccessibleDescription(tr("Distance to the fix from"));
    m_distanceFrom->addItem(tr("the GPS's active waypoint"));
    m_distanceFrom->addItem(tr("the late-descent distance typed"));
    caption->setBuddy(m_distanceFrom);
    // The link's state, with what to check when the simulator does not answer: several lines.
    m_status = MakeLabel(this, QString(), Tahoma(TextPx));
    m_status->setWordWrap(true);
    m_status->setAccessibleDescription(tr("Simulator link"));

    auto* source = new QHBoxLayout;
    source->addWidget(caption);
    source->addWidget(m_distanceFrom);
    source->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(m_headline);
    layout->addLayout(source);
    layout->addWidget(m_status);

    connect(&m_state, &AppState::planChanged, this, &LiveDescentStrip::startOver);
    connect(&m_state, &AppState::aircraftChanged, this, &LiveDescentStrip::onAircraft);
    connect(&m_state, &AppState::linkStateChanged, this, &LiveDescentStrip::refresh);
    connect(m_distanceFrom, &QComboBox::currentIndexChanged, this, &LiveDescentStrip::startOver);
    refresh();
}

void LiveDescentStrip::startOver()
{
    // A new plan has its own top of descent, and a distance typed or taken from elsewhere puts
    // the aircraft somewhere new: only the aircraft flying past the top of descent rings the bell
    // and pauses the simulator, not a digit typed on the way to a distance ("3" of "30").
    m_lastStage.reset();
    m_lastMilesToTop.reset();
    m_routeLeg.reset();
    if (m_topPause == TopPause::Due)
        m_topPause = TopPause::None;
    refresh();
}

void LiveDescentStrip::setTypedDistance(std::optional<double> distanceNm)
{
    const AircraftState& aircraft = m_state.aircraft();
    m_countedNm = distanceNm;
    m_countedAtSec = aircraft.simulatorTimeSec
                         ? std::optional<double>(aircraft.simulatorTimeSec->value)
                         : std::nullopt;
    m_countedAtMs = m_state.linkNowMs();
    startOver();
}

void LiveDescentStrip::onAircraft(const AircraftState& aircraft)
{
    countDown(aircraft);
    follow(aircraft);
}

void LiveDescentStrip::countDown(const AircraftState& aircraft)
{
    // The time flown is the simulator's: its clock stops while it is paused, runs faster when the
    // simulation is sped up, and may start again from zero, so only its steps forward count.
    // While it says it is paused, nothing is counted even if its clock runs on; a simulator that
    // tells no time is counted on the link's clock.
    qint64 elapsedMs = 0;
    if (aircraft.simulatorTimeSec) {
        const double nowSec = aircraft.simulatorTimeSec->value;
        if (m_countedAtSec && nowSec > *m_countedAtSec)
            elapsedMs = qint64((nowSec - *m_countedAtSec) * 1000);
        m_countedAtSec = nowSec;
    } else {
        const qint64 nowMs = m_state.linkNowMs();
        elapsedMs = nowMs - m_countedAtMs;
        m_countedAtMs = nowMs;
    }
    const Checked groundSpeed = checked(AircraftFigure::GroundSpeedKt, aircraft.groundSpeedKt);
    if (m_countedNm && groundSpeed.value && aircraft.paused != true)
        m_countedNm = CountDownNm(*m_countedNm, *groundSpeed.value, elapsedMs);
}

std::optional<double> LiveDescentStrip::distanceNm(const AircraftState& aircraft) const
{
    if (m_distanceFrom->currentIndex() == FromTyped)
        return m_countedNm;
    return checked(AircraftFigure::DistanceNm, aircraft.gpsDistanceNm).value;
}

void LiveDescentStrip::refresh()
{
    follow(m_state.aircraft());
}

void LiveDescentStrip::follow(const AircraftState& aircraft)
{
    setVisible(m_state.linked());
    if (!m_state.linked())
        m_lastMark.reset();
    m_status->setText(m_state.linkStatusText());
    const DescentPlan& plan = *m_state.plan();
    if (plan.State != PlanState::Ready || !m_state.linked())
        return present(QString(), {}, std::nullopt);
    // Figures that are no longer news give no advice: the line says why they stopped, and the
    // aircraft stays grey where it was last seen.
    if (m_state.linkPhase() != LinkPhase::Receiving) {
        std::optional<AircraftMark> stale = m_lastMark;
        if (stale)
            stale->Stale = true;
        return present(silenceText(), ProfileColour::Stale, stale);
    }
    const Checked altitude = checked(AircraftFigure::AltitudeFt, aircraft.altitudeFt);
    if (!altitude.refused.isEmpty())
        return present(tr("The simulator's altitude is not taken: %1").arg(altitude.refused), {},
                       std::nullopt);
    if (!altitude.value)
        return present(tr("Waiting for the simulator"), ProfileColour::Stale, std::nullopt);
    if (const auto& route = m_state.routePlan(); route && route->planned())
        return followRoute(*route, aircraft, *altitude.value);
    const std::optional<double> distance = distanceNm(aircraft);
    if (!distance) {
        const Checked gps = checked(AircraftFigure::DistanceNm, aircraft.gpsDistanceNm);
        QString why = tr("Type the distance to the fix below");
        if (m_distanceFrom->currentIndex() == FromGps && !gps.refused.isEmpty())
            why = tr("The simulator's GPS distance is not taken: %1").arg(gps.refused);
        else if (m_distanceFrom->currentIndex() == FromGps)
            why = tr("No GPS waypoint: set a direct-to in the simulator's GPS, or type the "
                     "distance to the fix below and take it from there");
        return present(why, {}, std::nullopt);
    }

    AircraftPosition position;
    position.AltitudeFt = *altitude.value;
    position.DistanceNm = *distance;
    position.GroundSpeedKt =
        checked(AircraftFigure::GroundSpeedKt, aircraft.groundSpeedKt).value.value_or(0);
    const DescentProgress progress = FollowDescent(plan, position);
    const bool pastTop = progress.Stage != DescentStage::BeforeTop;
    passTop(pastTop, progress.MilesToTop);
    m_lastStage = progress.Stage;
    m_lastMilesToTop = progress.MilesToTop;
    pauseAtTop(aircraft);
    QString headline = progressText(plan, progress, position);
    if (const QString note = pauseNote(aircraft); !note.isEmpty())
        headline = tr("%1: %2").arg(note, headline);
    m_lastMark = AircraftMark{*distance, position.AltitudeFt, false};
    const QColor colour = beyondFlying(progress.rejoin) ? ProfileColour::Warning
                          : pastTop                     ? ProfileColour::TopOfDescent
                                                        : QColor();
    present(headline, colour, m_lastMark);
}

// Along a route the aircraft is placed by its position, or, where the route has no positions,
// by the distance typed, taken as the distance to the runway.
void LiveDescentStrip::followRoute(const RoutePlan& plan, const AircraftState& aircraft,
                                   double altitudeFt)
{
    AircraftOnRoute on;
    const std::optional<double> latitude =
        checked(AircraftFigure::LatitudeDeg, aircraft.latitudeDeg).value;
    const std::optional<double> longitude =
        checked(AircraftFigure::LongitudeDeg, aircraft.longitudeDeg).value;
    if (latitude && longitude)
        on.position = GeoPoint{*latitude, *longitude};
    if (m_distanceFrom->currentIndex() == FromTyped)
        on.toRunwayNm = m_countedNm;
    on.altitudeFt = altitudeFt;
    on.groundSpeedKt =
        checked(AircraftFigure::GroundSpeedKt, aircraft.groundSpeedKt).value.value_or(0);
    const RouteProgress progress = varelo::followRoute(plan, on, m_routeLeg);
    if (!progress.located) {
        m_routeLeg.reset();
        return present(tr("Not on the route: the simulator gives no position, and no distance to "
                          "the runway is typed below"),
                       {}, std::nullopt);
    }
    m_routeLeg = progress.place.placed ? std::optional<int>(progress.place.leg) : std::nullopt;
    const bool pastTop = progress.stage != RouteStage::BeforeTop;
    passTop(pastTop, progress.toTopOfDescentNm);
    m_lastStage = pastTop ? DescentStage::OnPath : DescentStage::BeforeTop;
    m_lastMilesToTop = progress.toTopOfDescentNm;
    pauseAtTop(aircraft);
    QString headline = progressText(plan, progress, DecimalSeparator());
    if (const QString note = pauseNote(aircraft); !note.isEmpty())
        headline = tr("%1: %2").arg(note, headline);
    m_lastMark = AircraftMark{progress.toRunwayNm, altitudeFt, false};
    const QColor colour = progress.energyWarning || beyondFlying(progress.rejoin)
                              ? ProfileColour::Warning
                          : pastTop ? ProfileColour::TopOfDescent
                                    : QColor();
    present(headline, colour, m_lastMark);
}

void LiveDescentStrip::passTop(bool pastTop, double milesToTop)
{
    // The bell rings once, as the top of descent is passed (or the aircraft leaves the path
    // before it), not for a plan begun past it.
    if (pastTop && m_lastStage == DescentStage::BeforeTop && isVisible())
        Bell::Ring();
    // The simulator is paused where the countdown reaches the top of descent itself.
    if (milesToTop <= 0 && m_lastMilesToTop > 0.0 && m_state.pauseAtTopOfDescent())
        m_topPause = TopPause::Due;
    if (milesToTop > 0 && m_topPause == TopPause::Due)
        m_topPause = TopPause::None;
}

void LiveDescentStrip::pauseAtTop(const AircraftState& aircraft)
{
    switch (m_topPause) {
    case TopPause::None:
        break;
    case TopPause::Due:
        // Asked once; a simulator that has not said enough yet to be paused safely is asked
        // again with its next figures.
        switch (m_state.requestSimulatorPause()) {
        case PauseOutcome::Sent:
            m_topPause = TopPause::Asked;
            break;
        case PauseOutcome::AlreadyPaused:
            m_topPause = TopPause::None;
            break;
        case PauseOutcome::NotNow:
            break;
        }
        break;
    case TopPause::Asked:
        if (aircraft.paused == true)
            m_topPause = TopPause::Paused;
        break;
    case TopPause::Paused:
        if (aircraft.paused == false)
            m_topPause = TopPause::None;
        break;
    }
}

QString LiveDescentStrip::pauseNote(const AircraftState& aircraft) const
{
    if (aircraft.paused == true)
        return m_topPause == TopPause::Paused ? tr("Simulator paused at the top of descent")
                                              : tr("Simulator paused");
    if (m_topPause == TopPause::Asked)
        return tr("Pausing the simulator at the top of descent");
    return {};
}

QString LiveDescentStrip::silenceText() const
{
    const int quiet = m_state.linkQuietSeconds().value_or(0);
    if (m_state.linkPhase() == LinkPhase::Waiting && quiet < LossAfterMs / 1000)
        return tr("Waiting for the simulator");
    const QString reason = m_state.linkFailureReason();
    if (!reason.isEmpty() && quiet < 1)
        return tr("No data from the simulator: %1").arg(reason);
    if (!reason.isEmpty())
        return tr("No data from the simulator for %1 s: %2").arg(quiet).arg(reason);
    return tr("No data from the simulator for %1 s").arg(quiet);
}

void LiveDescentStrip::present(const QString& headline, const QColor& colour,
                               const std::optional<AircraftMark>& mark)
{
    m_headline->setText(headline);
    setColour(m_headline, colour);
    // Along a route the aircraft is drawn on the route's picture, by its distance to the runway.
    const auto& route = m_state.routePlan();
    const bool alongRoute = route && route->planned();
    emit aircraftMoved(alongRoute ? std::nullopt : mark);
    emit aircraftMovedOnRoute(alongRoute ? mark : std::nullopt);
}

} // namespace varelo::ui
