#pragma once

#include <QPointer>
#include <memory>

namespace varelo::ui {

class AppState;
class CalculatorWindow;

/// The program's state and its twelve windows: the calculator first, the others after it in
/// their fixed order, hidden, and the connections between them, all in one place
/// (connectWindows) that reads as the program's wiring diagram. The windows know nothing of one
/// another: each observes the state, sends it its requests and asks for other windows by its
/// signals.
///
/// So that the calculator is on screen as early as it can be, the others are created right after
/// its first paint, and at the latest when the first key or click arrives: before any handler
/// can ask for one of them. A simulator link kept from the last run is made again then too.
/// Each reads its files as it is created, but makes its controls only when first shown (see
/// BuiltWhenShown), so a window the user never opens costs next to nothing. The calculator owns
/// the others, which have no task-bar button of their own.
class WindowSet
{
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    CalculatorWindow& calculator() const { return *m_calculator; }
    /// What the windows show and share; tests and probes follow it as the windows do.
    AppState& state() const { return *m_state; }

private:
    class Trigger;
    struct Made;

    void createTheOthers();
    void connectWindows(const Made& windows);

    std::unique_ptr<AppState> m_state;
    CalculatorWindow* m_calculator = nullptr;
    QPointer<Trigger> m_trigger; // also the context of the call queued at the first paint
    bool m_othersCreated = false;
};

/// Start-up after the application object exists: a full disk or file-size limit made a
/// reported failure, leftovers of cut-short saves removed, and the calculator made and shown;
/// the other windows and the program's icon follow its first paint. Empty when start-up itself
/// failed; the report has said why.
std::unique_ptr<WindowSet> StartWindows();

} // namespace varelo::ui
