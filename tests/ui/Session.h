#pragma once

#include "AboutWindow.h"
#include "AppState.h"
#include "CalculatorWindow.h"
#include "CaptionSetupWindow.h"
#include "DescentPlannerWindow.h"
#include "Dialogs.h"
#include "EntryWarningWindow.h"
#include "HeadingCaptionDialog.h"
#include "SaveReportWindow.h"
#include "TestSupport.h"
#include "TextWindow.h"
#include "WindowSet.h"

#include <QByteArray>
#include <QKeyCombination>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

/// The program's windows, found as a user finds them: the calculator, and the others by their
/// names among the windows it owns. A window not made (yet) is null.
struct Windows
{
    varelo::ui::CalculatorWindow* calculator = nullptr;
    varelo::ui::AboutWindow* about = nullptr;
    varelo::ui::EntryWarningWindow* entryWarning = nullptr;
    varelo::ui::TextWindow* calculatorHelp = nullptr;
    varelo::ui::CaptionSetupWindow* captionSetup = nullptr;
    varelo::ui::HeadingCaptionDialog* headingCaption = nullptr;
    varelo::ui::SaveReportWindow* saveReport = nullptr;
    varelo::ui::TextWindow* saveHelp = nullptr;
    varelo::ui::TextWindow* sampleReport = nullptr;
    varelo::ui::TextWindow* setupHelp = nullptr;
    varelo::ui::DescentPlannerWindow* descentPlanner = nullptr;
    varelo::ui::TextWindow* plannerHelp = nullptr;

    /// Whether the windows after the calculator have been made.
    bool allMade() const;
};

/// One run of the program in a fresh working directory (the core tests' working folder): the
/// window set as start-up makes it, with error reports, opened documents, file and print
/// dialogs and the box of a failed save at the close captured instead of shown.
class Session
{
public:
    Session();
    ~Session();

    /// Creates the windows and shows the calculator, active, as start-up does.
    void start();
    /// Creates the calculator and shows it, as start-up does, and returns at once: the other
    /// windows are not there yet, and no event has been handled.
    void launch();
    /// Starts the windows exactly as the program does (its style, the calculator on screen before
    /// its controls are made) and returns at once.
    void launchAsProgram();
    /// Closes the calculator (which saves) and destroys every window.
    void stop();
    void restart()
    {
        stop();
        start();
    }

    Windows windows() const;
    varelo::ui::CalculatorWindow* calculator() { return &m_windows->calculator(); }
    /// The program's state, as the windows see it.
    varelo::ui::AppState& state() { return m_windows->state(); }

    /// Makes `window` the active window and waits until it is.
    static bool activate(QWidget* window);
    /// Waits until `window` has the focus itself; a window transient for the focus window
    /// already counts as active for Qt, before its own activation has arrived.
    static bool waitActive(QWidget* window);
    /// Types into the focused control, as a user's keys go.
    static void type(const QString& text);
    static void pressEnter();
    static void pressTab();
    /// Presses a key, with its modifiers, where the user's keys go: into an open menu, else
    /// into the focused control.
    static void pressKey(QKeyCombination key);
    /// Fills the seven entries and presses Enter through them to Calculate and once more.
    void calculate(const QStringList& entries);
    /// Puts the seven entries into the calculator's fields, as a paste would.
    void setEntries(const QStringList& entries);

    /// The calculator's entry field whose accessible description begins with that English name,
    /// whatever the captions say and whatever a mark on it adds.
    QLineEdit* field(const QString& name);

    QString path(const QString& fileName) const;
    /// The file's bytes, or testing_support::MissingFile.
    QByteArray bytes(const QString& fileName) const;
    void write(const QString& fileName, const QByteArray& bytes) const;

    QStringList errors; // messages of the error report, as shown
    QStringList errorTitles;
    QStringList opened;       // documents handed to the desktop
    bool openerStarts = true; // false: as on a desktop without a program to open them
    QString openerSays;       // what a started opener prints as it fails, or nothing
    QStringList dialogs;      // file and print dialogs asked for and cancelled
    QStringList failedSaves;  // messages of the failed-save box at the close, as asked
    // The answers the box gets, one per asking; once used up, the user quits without saving.
    QList<varelo::ui::FailedSaveBox::Choice> failedSaveAnswers;
    std::function<void()> whileSaveFailureShown; // what the user does before answering

private:
    testing_support::WorkingDirectory m_folder;
    std::unique_ptr<varelo::ui::WindowSet> m_windows;
};

/// The English names of the calculator's seven entry fields, in field order.
extern const QStringList EntryFieldNames;
