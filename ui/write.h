#pragma once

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
class TPrintTOD : public QMainWindow
{
    Q_OBJECT
public:
    TPrintTOD(const WindowSet& windows, QWidget* owner);
    ~TPrintTOD() override;

    QLabel* Label14;
    QLabel* Label1;
    QLineEdit* NameTOD;
    QLabel* Label16;      // title hint
    QLabel* Label17;      // confirmation
    QPushButton* Button2; // Create/Overwrite
    QPushButton* Button1; // Add
    QPushButton* Button3; // Return
    QPushButton* Button4; // Open
    QLabel* Label15;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label18;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;  // "Errors ->"
    QLineEdit* Edit2; // error field
    QMenu* Help1;     // "Exit": closes the window as its menu opens
    QAction* Close1;
    QAction* Help2;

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
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void save(ReportMode mode);
    ReportBlock blockFromCalculator() const;
    void showSummary(const ReportBlock& block);
    void showFailure(const ReportOutcome& outcome);
    void onFocusWindowChanged(QWindow* now);

    const WindowSet& m_windows;
    QPointer<QWindow> m_lastActiveWindow;
};

} // namespace varelo::ui
