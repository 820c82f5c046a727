#pragma once

#include <QPointer>
#include <memory>

namespace varelo::ui {

class CalculatorWindow;
class AboutWindow;
class EntryWarningWindow;
class CaptionSetupWindow;
class HeadingCaptionDialog;
class SaveReportWindow;
class TextWindow;
class DescentPlannerWindow;
class SimulatorLink;

/// The program's eleven windows, one of each, created hidden in their fixed order; the names are
/// those by which the windows reach one another. The calculator is created first and owns the
/// others, which have no task-bar button of their own; all but the save window open above it
/// (the save window and the calculator come in front of each other as the user activates them).
///
/// So that the calculator is on screen as early as it can be, the others are created right after
/// its first paint, and at the latest when the first key or click arrives: before any handler
/// can ask for one of them. A simulator link kept from the last run is made again then too.
/// Each reads its files as it is created, but makes its controls only when first shown (see
/// BuiltWhenShown), so a window the user never opens costs next to nothing.
class WindowSet
{
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    /// Creates the windows after the calculator, in their order, unless that is done already.
    void CreateTheOthers();
    bool AllCreated() const { return m_othersCreated; }

    CalculatorWindow* calculator = nullptr;
    AboutWindow* about = nullptr;
    EntryWarningWindow* entryWarning = nullptr;
    TextWindow* calculatorHelp = nullptr;
    CaptionSetupWindow* captionSetup = nullptr;
    HeadingCaptionDialog* headingCaption = nullptr;
    SaveReportWindow* saveReport = nullptr;
    TextWindow* saveHelp = nullptr;
    TextWindow* sampleReport = nullptr;
    TextWindow* setupHelp = nullptr;
    DescentPlannerWindow* descentPlanner = nullptr;

    /// The simulator link the calculator and the planner share; it outlives every window.
    SimulatorLink& simulatorLink() const { return *m_simulatorLink; }

private:
    std::unique_ptr<SimulatorLink> m_simulatorLink;
    class Trigger;
    QPointer<Trigger> m_trigger; // also the context of the call queued at the first paint
    bool m_othersCreated = false;
};

} // namespace varelo::ui
