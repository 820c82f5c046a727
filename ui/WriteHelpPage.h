#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace varelo::ui {

class WindowSet;

/// How to save calculations into the TOD report; leads on to the sample report.
class TWriteHelp : public QMainWindow
{
    Q_OBJECT
public:
    TWriteHelp(const WindowSet& windows, QWidget* owner);

    QLabel* Wri;
    QPlainTextEdit* Memo1;
    QPushButton* Button1; // sample report
    QPushButton* Button2; // return
    QAction* File1;

    void Button1Click();
    void Button2Click();
    void File1Click();

private:
    const WindowSet& m_windows;
};

} // namespace varelo::ui
