#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace varelo::ui {

class WindowSet;

/// How to re-word the captions, opened from the Setup window's Help menu.
class SetupHelpWindow : public QMainWindow
{
    Q_OBJECT
public:
    SetupHelpWindow(const WindowSet& windows, QWidget* owner);

    QLabel* Set = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
    QAction* ReturntoSetup1 = nullptr;

    void Button1Click();
    void ReturntoSetup1Click();
};

} // namespace varelo::ui
