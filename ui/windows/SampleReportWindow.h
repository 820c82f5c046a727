#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QPlainTextEdit;

namespace varelo::ui {

class WindowSet;

/// An example report of three calculations, laid out by the report writer itself.
class SampleReportWindow : public QMainWindow
{
    Q_OBJECT
public:
    SampleReportWindow(const WindowSet& windows, QWidget* owner);

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QAction* Exit1 = nullptr;

    void Exit1Click();
};

} // namespace varelo::ui
