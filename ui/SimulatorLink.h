#pragma once

#include "LinkFactory.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace varelo::ui {

/// The simulator the program is linked to, held by the program's state (AppState), through which
/// the calculator (its menu and Take Entries) and the planner (the descent followed live) see it.
/// The choice is kept in `SimulatorLink.txt`; with no choice there, nothing is opened: no
/// socket, no timer.
class SimulatorLink : public QObject
{
    Q_OBJECT
public:
    /// Where the link's time comes from; tests set a clock they move. Empty: the steady clock.
    using ClockSink = std::function<const LinkClock&()>;
    static void SetClockSink(ClockSink sink);
    /// Where links come from; tests set a factory they hold or a module folder of their own.
    /// Empty: the module at the program's fixed places (LinkModule).
    using FactorySink = std::function<const LinkFactory&()>;
    static void SetFactorySink(FactorySink sink);
    /// The factory links are made by, its module loaded on the first call; throws Failure when
    /// the module cannot be loaded.
    static const LinkFactory& Factory();

    SimulatorLink();
    ~SimulatorLink() override;

    /// Links again to the simulator the kept file names, if it names one. Without the module
    /// the program goes on unlinked, and the status says why.
    void resumeKept();
    /// Links to this simulator instead of any other and keeps the choice; a choice that cannot be
    /// kept throws Failure after linking, a module that cannot be loaded before.
    void connectTo(const LinkSettings& settings);
    /// Ends the link and empties the kept choice.
    void disconnectNow();

    bool linked() const { return m_link != nullptr; }
    /// Linked, or the kept link could not be made.
    bool tried() const { return m_link != nullptr || !m_unmade.isEmpty(); }
    LinkPhase phase() const;
    /// The link's state in the user's words, with what to check where the user must act: "X-Plane
    /// 127.0.0.1:49000: receiving", "...: no data for 15 s. Is X-Plane running...", that no
    /// simulator is linked, or why the kept link could not be made (the module, or a line that
    /// names no simulator).
    QString statusText() const;
    /// How long the linked simulator has said nothing, in whole seconds: since its last figures,
    /// or since the link was made when none came yet. Empty while figures arrive or no simulator
    /// is linked.
    std::optional<int> quietSeconds() const;
    /// Why the link failed, while it has; else empty.
    QString failureReason() const;
    /// What the simulator last said; empty figures when not linked.
    const AircraftState& state() const;
    qint64 nowMs() const;
    /// Asks the simulator to pause; the only thing sent to it besides the requests for figures.
    PauseOutcome requestPause();

signals:
    /// New figures, at most SimulatorSource::MaxStatesPerSecond times a second.
    void stateChanged(const varelo::AircraftState& state);
    /// The link was made, lost, found again or ended, or the seconds without figures went up.
    void statusChanged();

private:
    void link(const LinkFactory& factory, const LinkSettings& settings);
    void unlink();
    static void keep(const QString& line);
    void notLinked(const QString& reason);
    void noteStatus();
    QString whatToCheck() const;

    std::unique_ptr<SimulatorSource> m_link;
    std::optional<LinkSettings> m_settings; // of m_link
    qint64 m_heardAtMs = 0;                 // the last figures, or the link made
    QTimer m_quietTimer;                    // counts the seconds without figures up
    QString m_toldStatus;                   // the status text last told
    QString m_unmade;                       // why the kept link could not be made at start
};

} // namespace varelo::ui
