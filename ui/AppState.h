#pragma once

#include "DescentPlan.h"
#include "Entries.h"
#include "Failure.h"
#include "LinkFactory.h"
#include "PlanSettings.h"
#include "Route.h"
#include "RoutePlan.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

namespace varelo::ui {

class SimulatorLink;

/// What the program knows, held once: the calculator's entries and results, the descent plan
/// with the planner's settings, and the simulator link with what it last said. The windows show
/// it, send it their requests and follow its signals; none holds another window.
///
/// Values travel as numbers: an entry keeps the text typed (which the report and its file keep)
/// and its number, a result only its numbers, and each window formats what it shows.
class AppState : public QObject
{
    Q_OBJECT
public:
    /// Reads the entries kept from the last run. The planner's settings are read when first
    /// asked for.
    AppState();
    ~AppState() override;

    // The calculator's entries and results.

    const EntryValues& entries() const { return m_entries; }
    const EntryValue& entry(Entry which) const { return m_entries[which]; }
    EntryTexts entryTexts() const;
    /// Takes an entry as typed, read with the user's decimal separator.
    void setEntry(Entry which, const QString& text);

    /// Calculates from the entries and plans for them. An entry that is no number, or a step
    /// that divides by zero or overflows, throws its Failure, which ends the handler that asked;
    /// the plan follows such a calculation too, and the last results stay. A start altitude
    /// below the target says so first (startBelowTarget).
    void calculate();
    /// The last calculation's results, none before the first and after Clear All.
    const std::optional<DescentResult>& result() const { return m_result; }
    /// A result as the calculator shows it (with the decimal separator it was calculated with),
    /// the empty text when there is none.
    QString resultText(Result which) const;
    ResultTexts resultTexts() const;
    /// Empties the entries and the results and plans for the empty entries: Clear All.
    void clear();

    /// What keeping the entries and results for the next run came to.
    struct Kept
    {
        Outcome<> written;       // the first file that could not be written, and why
        Outcome<> entriesLoaded; // why the entries were held back: start-up did not load them
    };
    /// Writes the entries and results to their files for the next run. Entries that start-up
    /// could not load whole are not written over their files as long as those files still
    /// cannot be loaded; only the results are written then.
    Kept keepForNextRun();

    // The descent planner.

    /// The plan for the entries last planned for; never null, NoPlan before the first.
    const std::shared_ptr<const DescentPlan>& plan() const { return m_plan; }
    /// Plans for the entries as they now stand (the planner opening).
    void planForEntries();
    /// The planner's settings, read from their files when first asked for, with the notes on
    /// files that could not be read.
    const PlanOptions& planSettings();
    QStringList planSettingsNotes();
    /// Takes the settings that differ from the present ones, each kept in its own file, and
    /// plans again for the same entries. A setting refused, or changed by another copy (whose
    /// value is taken instead), or whose file could not be written, gives its fault; the others
    /// are taken all the same.
    QList<Fault> setPlanSettings(const PlanOptions& settings);

    // The route the descent follows, kept in its file (PlanRoute.txt).

    /// The route, read from its file when first asked for; none: the plan to one fix.
    const std::optional<Route>& route();
    /// Why the kept route's file could not be read, or a route not kept, in one line; empty
    /// when all is well.
    QString routeNote();
    /// Takes the route (none: back to the plan to one fix), keeps it in its file and plans
    /// again. A file that could not be read is written only now, as the user changed the route;
    /// a failed write gives its fault, the route taken all the same for this run.
    Outcome<> setRoute(const std::optional<Route>& route);
    /// The plan along the route for the entries and settings of the plan; null without a route
    /// or while the entries give no plan.
    const std::shared_ptr<const RoutePlan>& routePlan() const { return m_routePlan; }

    // The simulator link.

    /// What the simulator last said; empty figures when not linked.
    const AircraftState& aircraft() const;
    bool linked() const;
    /// A simulator is linked, or the link kept from the last run could not be made: the link's
    /// state is worth a line.
    bool linkTried() const;
    LinkPhase linkPhase() const;
    /// The link's state in the user's words, with what to check where the user must act
    /// (SimulatorLink::statusText).
    QString linkStatusText() const;
    /// How long the linked simulator has said nothing, in whole seconds; empty while figures
    /// arrive or none is linked.
    std::optional<int> linkQuietSeconds() const;
    /// Why the link failed, while it has; else empty.
    QString linkFailureReason() const;
    /// The time on the link's clock.
    qint64 linkNowMs() const;
    /// Links again to the simulator the kept file names, if it names one; without the module
    /// the program goes on unlinked, and the status says why.
    void resumeKeptLink();
    /// Links to this simulator instead of any other and keeps the choice; throws Failure when
    /// the module cannot be loaded or the choice cannot be kept.
    void connectLink(const LinkSettings& settings);
    /// Ends the link and empties the kept choice.
    void disconnectLink();
    /// Asks the simulator to pause: the only thing ever sent to it besides the requests for
    /// figures.
    PauseOutcome requestSimulatorPause();
    /// Asks the linked simulator once for the route loaded in it (FlightGear's route manager);
    /// simulatorRouteRead() tells what came of it, once for each request and never before this
    /// returns. A request while one is under way is answered with it.
    void requestSimulatorRoute();
    /// Whether the simulator is to be paused as the descent followed live reaches the top of
    /// descent: off unless chosen, the choice read from its file when first asked for.
    bool pauseAtTopOfDescent();
    /// Takes the choice and keeps it in its file; a file that cannot be written throws Failure
    /// after the choice is taken, for this run.
    void setPauseAtTopOfDescent(bool pause);

signals:
    /// New results: calculate() succeeded.
    void calculated();
    /// The entries and results were emptied.
    void cleared();
    /// A new plan, for new entries or new settings.
    void planChanged(const std::shared_ptr<const varelo::DescentPlan>& plan);
    /// New figures from the simulator, at most as often as the link sends them.
    void aircraftChanged(const varelo::AircraftState& aircraft);
    /// The link was made, lost, found again or ended, or its status changed.
    void linkStateChanged();
    /// The route asked for with requestSimulatorRoute(), or why there is none (as
    /// SimulatorLink::routeRead says).
    void simulatorRouteRead(const varelo::Outcome<varelo::Route>& route);
    /// The calculation found the start altitude below the target; it goes on after this.
    void startBelowTarget();
    /// The route was taken (setRoute); a new plan follows.
    void routeChanged();

private:
    void makePlan();
    void makeRoutePlan();
    PlanSettingsStore& planStore();

    EntryValues m_entries;
    Outcome<> m_entriesLoaded;
    std::optional<DescentResult> m_result;
    DescentInputs m_resultInputs; // what m_result was calculated from
    QChar m_resultSeparator;      // and shown with
    EntryValues m_plannedEntries; // what the plan was made for
    std::shared_ptr<const DescentPlan> m_plan;
    std::optional<PlanSettingsStore> m_planStore;
    PlanOptions m_planSettings; // the store's, with what it refused to keep left out
    std::unique_ptr<SimulatorLink> m_link;
    std::optional<RouteRead> m_routeRead; // as read at start, until the user sets one
    std::optional<Route> m_route;
    QString m_routeWriteFault;
    std::shared_ptr<const RoutePlan> m_routePlan;
    std::optional<bool> m_pauseAtTop; // read when first asked for
};

} // namespace varelo::ui
