#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace varelo::ui {

class WindowSet;

/// Renames the Setup window's descent-heading caption for the rest of the run; no file changes.
class HeadingCaptionDialog : public QWidget
{
    Q_OBJECT
public:
    HeadingCaptionDialog(const WindowSet& windows, QWidget* owner);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr; // the caption being changed
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;

    void Button1Click();

private:
    const WindowSet& m_windows;
};

} // namespace varelo::ui
