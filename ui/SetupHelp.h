#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace varelo::ui {

class WindowSet;

/// How to re-word the captions, opened from the Setup window's Help menu.
class THelpSetupPage : public QMainWindow
{
    Q_OBJECT
public:
    THelpSetupPage(const WindowSet& windows, QWidget* owner);

    QLabel* Set;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QAction* ReturntoSetup1;

    void Button1Click();
    void ReturntoSetup1Click();
};

} // namespace varelo::ui
