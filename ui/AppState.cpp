#include "AppState.h"

#include "Desktop.h"
#include "KeptTexts.h"
#include "Log.h"
#include "PlanTexts.h"
#include "RouteFile.h"
#include "RouteText.h"
#include "SimulatorLink.h"

namespace varelo::ui {

AppState::AppState()
    : m_plan(std::make_shared<const DescentPlan>()), m_link(std::make_unique<SimulatorLink>())
{
    LoadedEntries loaded = LoadEntries(EntryMaxChars);
    m_entries = ReadEntries(loaded.texts, DecimalSeparator());
    m_entriesLoaded = std::move(loaded.whole);
    connect(m_link.get(), &SimulatorLink::stateChanged, this, &AppState::aircraftChanged);
    connect(m_link.get(), &SimulatorLink::statusChanged, this, &AppState::linkStateChanged);
    connect(m_link.get(), &SimulatorLink::routeRead, this, &AppState::simulatorRouteRead);
}

AppState::~AppState() = default;

EntryTexts AppState::entryTexts() const
{
    EntryTexts texts;
    for (const EntryRow& row : EntryRows)
        texts[row.entry] = m_entries[row.entry].text;
    return texts;
}

void AppState::setEntry(Entry which, const QString& text)
{
    if (text != m_entries[which].text)
        m_entries[which] = ReadEntry(text, DecimalSeparator());
}

void AppState::calculate()
{
    try {
        if (const EntryRow* unread = FirstUnreadEntry(m_entries)) {
            const Fault& fault = m_entries[unread->entry].number.fault();
            throw Failure(fault.kind, fault.reason);
        }
        const DescentInputs inputs = InputsOf(m_entries);
        m_result = ComputeDescent(inputs, [this] { emit startBelowTarget(); });
        m_resultInputs = inputs;
        m_resultSeparator = DecimalSeparator();
    } catch (const Failure&) {
        planForEntries();
        throw;
    }
    planForEntries();
    emit calculated();
}

QString AppState::resultText(Result which) const
{
    return m_result ? ResultText(which, *m_result, m_resultSeparator) : QString();
}

ResultTexts AppState::resultTexts() const
{
    return m_result ? ResultTextsOf(*m_result, m_resultSeparator) : ResultTexts();
}

void AppState::clear()
{
    for (const EntryRow& row : EntryRows)
        setEntry(row.entry, QString());
    m_result.reset();
    planForEntries();
    emit cleared();
}

AppState::Kept AppState::keepForNextRun()
{
    if (!m_entriesLoaded)
        m_entriesLoaded = LoadEntries(EntryMaxChars).whole;
    return {SaveEntriesAndResults(entryTexts(), resultTexts(), m_entriesLoaded.ok()),
            m_entriesLoaded};
}

void AppState::planForEntries()
{
    m_plannedEntries = m_entries;
    makePlan();
}

void AppState::makePlan()
{
    // The calculator's result is the plan's when it is for these very entries.
    const bool calculatedFor = m_result && !FirstUnreadEntry(m_plannedEntries) &&
                               InputsOf(m_plannedEntries) == m_resultInputs;
    m_plan = std::make_shared<const DescentPlan>(
        PlanEntries(m_plannedEntries, planSettings(), DecimalSeparator(),
                    calculatedFor ? m_result : std::nullopt));
    qCInfo(lcPlan).noquote() << "Planned:"
                             << (m_plan->State == PlanState::Ready ? headlineText(*m_plan)
                                                                   : planMessageText(*m_plan));
    makeRoutePlan();
    emit planChanged(m_plan);
}

// The route is flown with the plan's schedule, winds and rule: the calculator's entries and the
// planner's settings, the route's own cruise altitude where the descent starts.
void AppState::makeRoutePlan()
{
    if (!route() || m_plan->State != PlanState::Ready) {
        m_routePlan.reset();
        return;
    }
    m_routePlan = std::make_shared<const RoutePlan>(
        planRoute(*m_route, conditionsFor(m_plan->Inputs, m_plan->Options),
                  scheduleRule(m_plan->Inputs, m_plan->Options)));
    qCInfo(lcPlan).noquote() << "Planned along the route:"
                             << (m_routePlan->planned()
                                     ? topOfDescentText(*m_routePlan, DecimalSeparator())
                                     : m_routePlan->failure);
}

const std::optional<Route>& AppState::route()
{
    if (!m_routeRead) {
        m_routeRead = loadRoute();
        m_route = m_routeRead->route;
        if (!m_routeRead->error.isEmpty())
            qCInfo(lcFiles).noquote() << m_routeRead->error;
    }
    return m_route;
}

QString AppState::routeNote()
{
    route();
    if (!m_routeWriteFault.isEmpty())
        return m_routeWriteFault;
    return m_routeRead->error.isEmpty()
               ? QString()
               : tr("%1; no route is used until one is set").arg(m_routeRead->error);
}

Outcome<> AppState::setRoute(const std::optional<Route>& route)
{
    if (route == this->route() && m_routeRead->error.isEmpty() && m_routeWriteFault.isEmpty())
        return {};
    m_route = route;
    // The file is the user's route from now on, whatever it held at start.
    m_routeRead->error.clear();
    Outcome<> saved = saveRoute(m_route);
    m_routeWriteFault = saved ? QString()
                              : tr("The route was not kept in %1: %2")
                                    .arg(QLatin1String(RouteFileName), saved.fault().reason);
    emit routeChanged();
    makePlan();
    return saved;
}

PlanSettingsStore& AppState::planStore()
{
    if (!m_planStore) {
        m_planStore.emplace();
        m_planSettings = m_planStore->options();
        for (const QString& note : m_planStore->notes())
            qCInfo(lcPlan).noquote() << note;
    }
    return *m_planStore;
}

const PlanOptions& AppState::planSettings()
{
    planStore();
    return m_planSettings;
}

QStringList AppState::planSettingsNotes()
{
    return planStore().notes();
}

QList<Fault> AppState::setPlanSettings(const PlanOptions& settings)
{
    PlanSettingsStore& store = planStore();
    QList<Fault> faults;
    for (const PlanOptionFile& f : PlanOptionFiles) {
        // A file that could not be read keeps its content and its note until its own setting
        // changes.
        if (sameOption(f.Option, settings, m_planSettings))
            continue;
        const Outcome<> saved = store.save(f.Option, settings, DecimalSeparator());
        // A value another copy kept is taken from its file; one refused leaves the setting as
        // it was; one that could not be written is used all the same, for this run.
        const bool changedElsewhere = !saved && saved.fault().kind == FailureKind::ChangedElsewhere;
        if (saved || !(changedElsewhere || saved.fault().kind == FailureKind::OutOfRange))
            copyOption(f.Option, settings, m_planSettings);
        else if (changedElsewhere)
            copyOption(f.Option, store.options(), m_planSettings);
        if (!saved) {
            qCInfo(lcPlan).noquote() << settingSaveText(saved.fault());
            faults << saved.fault();
        }
    }
    makePlan();
    return faults;
}

const AircraftState& AppState::aircraft() const
{
    return m_link->state();
}

bool AppState::linked() const
{
    return m_link->linked();
}

bool AppState::linkTried() const
{
    return m_link->tried();
}

LinkPhase AppState::linkPhase() const
{
    return m_link->phase();
}

QString AppState::linkStatusText() const
{
    return m_link->statusText();
}

std::optional<int> AppState::linkQuietSeconds() const
{
    return m_link->quietSeconds();
}

QString AppState::linkFailureReason() const
{
    return m_link->failureReason();
}

qint64 AppState::linkNowMs() const
{
    return m_link->nowMs();
}

void AppState::resumeKeptLink()
{
    m_link->resumeKept();
}

void AppState::connectLink(const LinkSettings& settings)
{
    m_link->connectTo(settings);
}

void AppState::requestSimulatorRoute()
{
    m_link->requestRoute();
}

void AppState::disconnectLink()
{
    m_link->disconnectNow();
}

PauseOutcome AppState::requestSimulatorPause()
{
    return m_link->requestPause();
}

bool AppState::pauseAtTopOfDescent()
{
    if (!m_pauseAtTop)
        m_pauseAtTop = LoadPauseAtTopOfDescent();
    return *m_pauseAtTop;
}

void AppState::setPauseAtTopOfDescent(bool pause)
{
    m_pauseAtTop = pause;
    if (const Outcome<> kept = SavePauseAtTopOfDescent(pause); !kept)
        throw Failure(
            kept.fault().kind,
            tr("%1 could not be written (%2)").arg(kept.fault().fileName, kept.fault().reason));
}

} // namespace varelo::ui
