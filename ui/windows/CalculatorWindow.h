#pragma once

#include "ByKey.h"
#include "Entries.h"
#include "KeptTexts.h"
#include "LinkSettings.h"
#include "MenuWindow.h"

#include <QPointer>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace varelo::ui {

class AppState;
class DigitEdit;

/// The calculator, the program's main window: the seven entries, Calculate and the four
/// results of the program's state, and the commands that open the other windows, which it asks
/// for by its signals.
class CalculatorWindow : public MenuWindow
{
    Q_OBJECT
public:
    explicit CalculatorWindow(AppState& state);
    ~CalculatorWindow() override;

    /// Shows the calculator as the program starts: on screen before its controls are made.
    void showAtStart();

    /// Shows the captions on the calculator's captions, results' units and buttons; an empty
    /// title says where to set the captions up.
    void applyCaptions(const varelo::Captions& captions);
    /// Back to the first entry, ready for a new heading, as after a calculation.
    void resumeEntry();
    /// What the program ends with: non-zero when the user quit after the entries could not be
    /// saved at the close.
    int exitCode() const { return m_exitCode; }
    /// Whether the calculator and the save window stay in front of other programs.
    bool staysOnTop() const;

    void setVisible(bool visible) override;

signals:
    void setUpAsked();
    void helpAsked();
    void aboutAsked();
    void saveAsked();
    void profileAsked();
    /// An entry makes no sense: the error window, with this message or its own.
    void warningAsked(const QString& message);
    void stayOnTopChanged(bool stayOnTop);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ResultRowControls
    {
        QLabel* caption = nullptr;
        QLabel* value = nullptr;
        QLabel* unit = nullptr;
    };

    void ensureBuilt();
    void buildControls();
    void buildMenu();
    void buildSimulatorMenu();
    void connectHandlers();
    void layOut();
    void showKeptTexts();
    void saveAtExit();

    void showResults();
    void bringResultsIntoView();
    void showCleared();
    void startAtTheFirstField();
    void onFocusChanged(QWidget* old, QWidget* now);
    void onFieldLeft(const QWidget* field);
    void checkField(const EntryRow& row);
    void explainMark(const EntryRow& row, const Marking& marking);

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

    AppState& m_state;
    std::optional<Captions> m_keptCaptions; // read as the window is made, until shown
    bool m_keptStayOnTop = false;
    bool m_built = false;
    bool m_mappingFirst = false; // shown before its controls are made

    QWidget* m_client = nullptr; // the design-size area below the menu bar
    QLabel* m_title = nullptr;
    QLabel* m_instructions = nullptr;
    ByKey<Entry, QLabel*, EntryCount> m_entryCaptions;
    ByKey<Entry, DigitEdit*, EntryCount> m_entryFields;
    QLabel* m_calculatePrompt = nullptr; // "Hit Enter Again to Calculate"
    QPushButton* m_calculateButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    ByKey<Result, ResultRowControls, ResultCount> m_results;
    QLabel* m_simulatorNotice = nullptr;
    QLabel* m_linkLine = nullptr; // the simulator link's state, and what Take Entries left out
    QString m_takeNote;           // what the last Take Entries could not take, and why
    QString m_typeNote;           // what it left to type, until the next calculation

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
    QAction* m_connectXPlaneAction = nullptr;
    QAction* m_connectFlightGearAction = nullptr;
    QAction* m_takeEntriesAction = nullptr; // also F5
    QAction* m_disconnectAction = nullptr;
    QAction* m_pauseAtTopAction = nullptr; // Pause at Top of Descent, a choice kept in its file

    QPointer<QWidget> m_fieldBeforeMenu; // the field the focus left for the menu bar
    bool m_movingFocus = false;          // the program, not the user, moves the focus
    int m_exitCode = 0;
};

} // namespace varelo::ui
