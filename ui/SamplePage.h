#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QPlainTextEdit;

namespace varelo::ui {

class WindowSet;

/// An example report of three calculations, laid out by the report writer itself.
class TSample : public QMainWindow
{
    Q_OBJECT
public:
    TSample(const WindowSet& windows, QWidget* owner);

    QLabel* Label1;
    QPlainTextEdit* Memo1;
    QAction* Exit1;

    void Exit1Click();
};

} // namespace varelo::ui
