#pragma once

#include "LinkFactory.h"

#include <QObject>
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
    LinkPhase phase() const;
    /// "X-Plane 127.0.0.1:49000: receiving", that no simulator is linked, or why the kept link
    /// could not be made (the module, or a line that names no simulator).
    QString statusText() const;
    /// What the simulator last said; empty figures when not linked.
    const AircraftState& state() const;
    qint64 nowMs() const;

signals:
    /// New figures, at most SimulatorSource::MaxStatesPerSecond times a second.
    void stateChanged(const varelo::AircraftState& state);
    /// The link was made, lost, found again or ended.
    void statusChanged();

private:
    void link(const LinkFactory& factory, const LinkSettings& settings);
    void unlink();
    static void keep(const QString& line);
    void notLinked(const QString& reason);

    std::unique_ptr<SimulatorSource> m_link;
    QString m_unmade; // why the kept link could not be made at start
};

} // namespace varelo::ui
