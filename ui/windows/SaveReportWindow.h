#pragma once

#include "BuiltWhenShown.h"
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

class AppState;
class MessageField;

/// Saves the calculation as it stands at that moment (the state's entries and results) as one
/// block of the TOD report, replacing the report or adding to it, shows what was written and
/// opens the report in a text editor.
class SaveReportWindow : public BuiltWhenShown<MenuWindow>
{
    Q_OBJECT
public:
    SaveReportWindow(const AppState& state, QWidget* owner);
    ~SaveReportWindow() override;

    /// Shows the window, ready to save.
    void open();
    /// Stays in front of other programs, as the calculator does, or not.
    void keepInFront(bool stayOnTop);

signals:
    void helpAsked();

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

    const AppState& m_state;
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
