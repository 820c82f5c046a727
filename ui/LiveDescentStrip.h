#pragma once

#include "AircraftState.h"
#include "DescentMonitor.h"
#include "ProfileDrawing.h"
#include "RouteFollow.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;

namespace varelo::ui {

class AppState;

/// The planner's strip for the descent followed live: while a simulator is linked, where the
/// aircraft stands against the state's plan in one line ("Top of descent in 4.6 nm (1:48)"),
/// where the distance to the fix comes from, and the link's state. Hidden while no simulator is
/// linked. It follows each state the link sends, which the link already holds to a rate the
/// picture can follow. A typed distance is counted down on the simulator's clock, so that nothing
/// moves while the simulator is paused; with Pause at Top of Descent on, it asks the simulator to
/// pause as the top of descent is reached.
class LiveDescentStrip : public QWidget
{
    Q_OBJECT
public:
    LiveDescentStrip(AppState& state, QWidget* parent);

    /// The distance to the fix the pilot typed, counted down by the ground speed from now on;
    /// empty when none is typed.
    void setTypedDistance(std::optional<double> distanceNm);

signals:
    /// Where to draw the aircraft on the profile; empty when it cannot be placed.
    void aircraftMoved(const std::optional<varelo::ui::AircraftMark>& mark);
    /// Where to draw the aircraft on the route's picture: its distance to the runway.
    void aircraftMovedOnRoute(const std::optional<varelo::ui::AircraftMark>& mark);

private:
    // Where the pause the program asked for at the top of descent stands.
    enum class TopPause {
        None,
        Due,    // the top of descent was reached: to be asked as soon as the simulator can be
        Asked,  // asked; the simulator has not said it is paused yet
        Paused, // the simulator said it is paused, as asked, and has not gone on since
    };

    void startOver();
    void onAircraft(const AircraftState& aircraft);
    void countDown(const AircraftState& aircraft);
    std::optional<double> distanceNm(const AircraftState& aircraft) const;
    void refresh();
    void follow(const AircraftState& aircraft);
    void followRoute(const RoutePlan& plan, const AircraftState& aircraft, double altitudeFt);
    void passTop(bool pastTop, double milesToTop);
    void pauseAtTop(const AircraftState& aircraft);
    QString pauseNote(const AircraftState& aircraft) const;
    QString silenceText() const;
    /// The headline in its colour (none: the palette's text colour) and the aircraft's mark.
    void present(const QString& headline, const QColor& colour,
                 const std::optional<AircraftMark>& mark);

    AppState& m_state;
    QLabel* m_headline = nullptr;
    QComboBox* m_distanceFrom = nullptr;
    QLabel* m_status = nullptr;
    std::optional<double> m_countedNm;       // the typed distance, counted down
    std::optional<double> m_countedAtSec;    // on the simulator's clock
    qint64 m_countedAtMs = 0;                // on the link's, for a simulator that tells no time
    std::optional<DescentStage> m_lastStage; // to notice the top of descent being passed
    std::optional<double> m_lastMilesToTop;  // and the countdown reaching it
    std::optional<AircraftMark> m_lastMark;  // where the aircraft was last seen
    TopPause m_topPause = TopPause::None;
    std::optional<int> m_routeLeg; // the leg of the route the aircraft was last placed on
};

} // namespace varelo::ui
