#pragma once

#include <QMainWindow>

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
class TForm4 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm4(const WindowSet& windows);
    ~TForm4() override;

    DigitEdit* Edit1;
    DigitEdit* Edit2;
    DigitEdit* Edit3;
    DigitEdit* Edit4;
    DigitEdit* Edit5;
    DigitEdit* Edit6;
    DigitEdit* Edit7;
    QLineEdit* Edit8; // error field of the close-time writes, never shown
    QLabel* Label1;   // "Hit Enter Again to Calculate"
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label17;
    QLabel* Label18;
    QLabel* Label19;
    QLabel* Label20;
    QLabel* Label21;
    QLabel* Label24;
    QLabel* Label28;
    QLabel* Label29;
    QLabel* Label32;
    QLabel* Label33;
    QLabel* Label34;
    QPushButton* Button1;
    QPushButton* Button2;
    QAction* Calculate1;
    QAction* ClearAll1;
    QAction* ExitDontSave1;
    QAction* Exit1;
    QAction* Help1;
    QAction* About2;
    QAction* ClearAllEntries1;
    QAction* ExitDontSave2;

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
    void ClearAllEntries1Click();
    void ExitDontSave2Click();

    void CalculateDescent();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void connectHandlers();
    void onFocusChanged(QWidget* old, QWidget* now);
    QWidget* control(const char* objectName) const;
    void checkField(QLineEdit* field, Entry entry);

    const WindowSet& m_windows;
};

} // namespace varelo::ui
