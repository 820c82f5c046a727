#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace varelo::ui {

class WindowSet;

/// Renames the Setup window's descent-heading caption for the rest of the run; no file changes.
class TLabelChange : public QWidget
{
    Q_OBJECT
public:
    TLabelChange(const WindowSet& windows, QWidget* owner);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5; // the caption being changed
    QLineEdit* Edit1;
    QPushButton* Button1;

    void Button1Click();

private:
    const WindowSet& m_windows;
};

} // namespace varelo::ui
