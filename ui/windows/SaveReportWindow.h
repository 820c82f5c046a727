#pragma once

#include "Controls.h"
#include "Report.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWindow;

namespace varelo::ui {

class WindowSet;

/// Saves the calculator's current calculation as one block of the TOD report, replacing the
/// report or adding to it, shows what was written and opens the report in a text editor.
class SaveReportWindow : public QMainWindow
{
    Q_OBJECT
public:
    SaveReportWindow(const WindowSet& windows, QWidget* owner);
    ~SaveReportWindow() override;

    QLabel* Label14 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* NameTOD = nullptr;
    QLabel* Label16 = nullptr;      // title hint
    QLabel* Label17 = nullptr;      // confirmation
    QPushButton* Button2 = nullptr; // Create/Overwrite
    QPushButton* Button1 = nullptr; // Add
    QPushButton* Button3 = nullptr; // Return
    QPushButton* Button4 = nullptr; // Open
    QLabel* Label15 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;     // "Errors ->"
    MessageField* Edit2 = nullptr; // error field
    QMenu* Help1 = nullptr;        // "Exit": closes the window as its menu opens
    QAction* Close1 = nullptr;
    QAction* Help2 = nullptr;

    void FormCreate();
    void FormActivate();
    void FormClose();
    void FormClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Help1Click();
    void Close1Click();
    void Help2Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void save(ReportMode mode);
    ReportBlock blockFromCalculator() const;
    void showSummary(const ReportBlock& block);
    void showFailure(const QString& message, const QString& reason);
    void onFocusWindowChanged(QWindow* now);
    void fitErrorRow();

    const WindowSet& m_windows;
    QPointer<QWindow> m_lastActiveWindow;
};

} // namespace varelo::ui
