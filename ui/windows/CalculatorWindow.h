#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace varelo {
enum class Entry;
}

namespace varelo::ui {

class DigitEdit;
class WindowSet;

/// The calculator, the program's main window: seven entries, Calculate, the four results, and
/// the entries kept in files from one run to the next.
class CalculatorWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit CalculatorWindow(const WindowSet& windows);
    ~CalculatorWindow() override;

    DigitEdit* Edit1 = nullptr;
    DigitEdit* Edit2 = nullptr;
    DigitEdit* Edit3 = nullptr;
    DigitEdit* Edit4 = nullptr;
    DigitEdit* Edit5 = nullptr;
    DigitEdit* Edit6 = nullptr;
    DigitEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr; // error field of the close-time writes, never shown
    QLabel* Label1 = nullptr;   // "Hit Enter Again to Calculate"
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label32 = nullptr;
    QLabel* Label33 = nullptr;
    QLabel* Label34 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QAction* Calculate1 = nullptr;
    QAction* ClearAll1 = nullptr;
    QAction* ExitDontSave1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Help1 = nullptr;
    QAction* About2 = nullptr;
    QAction* Profile1 = nullptr; // also F9
    QAction* ClearAllEntries1 = nullptr;
    QAction* ExitDontSave2 = nullptr;

    void FormCreate();
    void FormClose();
    void FormKeyPress();
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();
    void Edit4Exit();
    void Edit5Exit();
    void Edit7Exit();
    void Button1Click();
    void Button2Click();
    void Calculate1Click();
    void ClearAll1Click();
    void ExitDontSave1Click();
    void Exit1Click();
    void Help1Click();
    void About2Click();
    void Profile1Click();
    void ClearAllEntries1Click();
    void ExitDontSave2Click();

    void CalculateDescent();
    /// The texts of the seven entries, in the order Calculate converts them.
    QStringList EntryTexts() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void layOut();
    void connectHandlers();
    void loadEntries();
    void onFocusChanged(QWidget* old, QWidget* now);
    void runExitCheck(const QWidget* field);
    QWidget* control(const char* objectName) const;
    void checkField(QLineEdit* field, Entry entry);
    void markField(QLineEdit* field, Entry entry, double value);

    const WindowSet& m_windows;
    QPointer<QWidget> m_fieldBeforeMenu; // the field the focus left for the menu bar
    // Why the entries are not written back at the close; empty once start-up has loaded them.
    QString m_entriesNotLoaded = QStringLiteral("Entries not saved: they were not loaded at start");
};

} // namespace varelo::ui
