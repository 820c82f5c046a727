#pragma once

#include <QMainWindow>

class QAction;
class QPlainTextEdit;

namespace varelo::ui {

class WindowSet;

/// How to use the calculator, opened from its Help menu.
class CalculatorHelpWindow : public QMainWindow
{
    Q_OBJECT
public:
    CalculatorHelpWindow(const WindowSet& windows, QWidget* owner);

    QPlainTextEdit* Memo1 = nullptr;
    QAction* Exit1 = nullptr;

    void Exit1Click();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace varelo::ui
