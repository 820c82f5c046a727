#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace varelo::ui {

class WindowSet;

/// How to save calculations into the TOD report; leads on to the sample report.
class SaveHelpWindow : public QMainWindow
{
    Q_OBJECT
public:
    SaveHelpWindow(const WindowSet& windows, QWidget* owner);

    QLabel* Wri = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr; // sample report
    QPushButton* Button2 = nullptr; // return
    QAction* File1 = nullptr;

    void Button1Click();
    void Button2Click();
    void File1Click();

private:
    const WindowSet& m_windows;
};

} // namespace varelo::ui
