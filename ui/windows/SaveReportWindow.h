#pragma once

#include "BuiltWhenShown.h"
#include "Entries.h"
#include "MenuWindow.h"
#include "Report.h"

#include <QPointer>
#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWindow;

namespace varelo::ui {

class MessageField;
class WindowSet;

/// Saves the calculator's current calculation as one block of the TOD report, replacing the
/// report or adding to it, shows what was written and opens the report in a text editor.
class SaveReportWindow : public BuiltWhenShown<MenuWindow>
{
    Q_OBJECT
public:
    SaveReportWindow(const WindowSet& windows, QWidget* owner);
    ~SaveReportWindow() override;

    /// Shows the window, ready to save this calculation.
    void openFor(const Calculation& calculation);
    /// Takes the calculation as it now stands; the calculator hands on every change, so a save
    /// writes what the calculator shows at that moment.
    void follow(const Calculation& calculation);
    /// Stays in front of other programs, as the calculator does, or not.
    void keepInFront(bool stayOnTop);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build() override;
    void buildControls();
    void connectHandlers();
    void save(ReportMode mode);
    void showSummary(const ReportBlock& block);
    void showFailure(const QString& message, const QString& reason);
    void showOpenerFailure(const QString& said);
    void onFocusWindowChanged(QWindow* now);
    void fitErrorRow();

    void onActivated();
    void onAdd();
    void onCreateOverwrite();
    void onOpenReport();
    void onExitMenuOpening();
    void onHelp();

    const WindowSet& m_windows;
    Calculation m_calculation;
    QPointer<QWindow> m_lastActiveWindow;

    QWidget* m_client = nullptr; // the design-size area below the menu bar
    QLabel* m_heading = nullptr;
    QLabel* m_titlePrompt = nullptr;
    QLineEdit* m_titleField = nullptr;
    QLabel* m_titleHint = nullptr;
    QLabel* m_savedNotice = nullptr;
    QPushButton* m_createButton = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_returnButton = nullptr;
    QPushButton* m_openButton = nullptr;
    QLabel* m_summaryHeading = nullptr;
    std::array<QLabel*, SummaryLineCount> m_summary{};
    QLabel* m_calculationsHeading = nullptr;
    QLabel* m_errorCaption = nullptr;
    MessageField* m_errorField = nullptr;
    QMenu* m_exitMenu = nullptr; // closes the window as it opens
    QAction* m_exitAction = nullptr;
    QAction* m_helpAction = nullptr; // also F1
};

} // namespace varelo::ui
