#pragma once

#include "Entries.h"
#include "KeptTexts.h"
#include "LinkSettings.h"
#include "MenuWindow.h"

#include <QPointer>
#include <array>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace varelo::ui {

class DigitEdit;
class WindowSet;

/// The calculator, the program's main window: seven entries, Calculate, the four results, and
/// the entries kept in files from one run to the next.
class CalculatorWindow : public MenuWindow
{
    Q_OBJECT
public:
    explicit CalculatorWindow(const WindowSet& windows);
    ~CalculatorWindow() override;

    /// Shows the calculator as the program starts: on screen before its controls are made.
    void showAtStart();

    /// Shows the captions (in catalogue order) on the calculator's captions, results' units and
    /// buttons; an empty title says where to set the captions up.
    void applyCaptions(const Captions& captions);
    /// Back to the first entry, ready for a new heading, as after a calculation.
    void resumeEntry();
    /// What the program ends with: non-zero when the user quit after the entries could not be
    /// saved at the close.
    int exitCode() const { return m_exitCode; }
    /// Whether the calculator and the save window stay in front of other programs.
    bool staysOnTop() const;

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ResultRowControls
    {
        QLabel* Caption = nullptr;
        QLabel* Value = nullptr;
        QLabel* Unit = nullptr;
    };

    /// The captions and entries read from their files as the window is made.
    struct KeptAtStart
    {
        Captions CaptionTexts;
        LoadedEntries Entries;
    };

    void ensureBuilt();
    void buildControls();
    void buildMenu();
    void buildSimulatorMenu();
    void connectHandlers();
    void layOut();
    void showKeptTexts();
    void saveAtExit();
    std::optional<QString> saveKeptTexts();

    Calculation calculation() const;
    QStringList entryTexts() const;
    std::array<QString, ResultCount> resultTexts() const;
    void handOnCalculation();
    void calculate();
    void clearAll();
    void onFocusChanged(QWidget* old, QWidget* now);
    void onFieldLeft(const QWidget* field);
    void checkField(std::size_t row);

    void onCalculate();
    void onSaveToDisk();
    void onSetUp();
    void onClearAll();
    void onExitDontSave();
    void onExit();
    void onHelp();
    void onAbout();
    void onProfile();
    void onConnectToXPlane();
    void onConnectToFlightGear();
    void onTakeEntries();
    void onDisconnect();
    void connectTo(Simulator simulator);
    void showLinkStatus();
    void onStayOnTop(bool stayOnTop);

    const WindowSet& m_windows;
    std::optional<KeptAtStart> m_kept; // until the controls show it
    bool m_keptStayOnTop = false;
    bool m_built = false;
    bool m_mappingFirst = false; // shown before its controls are made

    QWidget* m_client = nullptr; // the design-size area below the menu bar
    QLabel* m_title = nullptr;
    QLabel* m_instructions = nullptr;
    std::array<QLabel*, SavedEntryCount> m_entryCaptions{};
    std::array<DigitEdit*, SavedEntryCount> m_entryFields{};
    QLabel* m_calculatePrompt = nullptr; // "Hit Enter Again to Calculate"
    QPushButton* m_calculateButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    std::array<ResultRowControls, ResultCount> m_results{};
    QLabel* m_simulatorNotice = nullptr;

    QAction* m_setUpAction = nullptr;
    QAction* m_clearAllAction = nullptr;
    QAction* m_exitDontSaveAction = nullptr;
    QAction* m_exitAction = nullptr; // also Ctrl+Q
    QAction* m_stayOnTopAction = nullptr;
    QAction* m_helpAction = nullptr; // also F1
    QAction* m_aboutAction = nullptr;
    QAction* m_profileAction = nullptr; // also F9
    QAction* m_clearAllBarAction = nullptr;
    QAction* m_exitDontSaveBarAction = nullptr;
    QAction* m_linkStatusAction = nullptr; // the link's state, a line to read
    QAction* m_connectXPlaneAction = nullptr;
    QAction* m_connectFlightGearAction = nullptr;
    QAction* m_takeEntriesAction = nullptr; // also F5
    QAction* m_disconnectAction = nullptr;

    QPointer<QWidget> m_fieldBeforeMenu; // the field the focus left for the menu bar
    // Why the entries are not written back at the close; empty once start-up has loaded them.
    QString m_entriesNotLoaded = QStringLiteral("Entries not saved: they were not loaded at start");
    int m_exitCode = 0;
};

} // namespace varelo::ui
