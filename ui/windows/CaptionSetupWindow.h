#pragma once

#include "LabelSet.h"

#include <QMainWindow>
#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace varelo::ui {

class DoubleClickLabel;
class WindowSet;

/// Where the user re-words the calculator's captions: one edit per caption file, a write button
/// that stores them all and a restore button that fills in and applies the defaults.
class CaptionSetupWindow : public QMainWindow
{
    Q_OBJECT
public:
    CaptionSetupWindow(const WindowSet& windows, QWidget* owner);

    QLabel* Label10 = nullptr;      // heading
    QLabel* Label24 = nullptr;      // restart notice
    QPushButton* Button1 = nullptr; // write
    QPushButton* Button2 = nullptr; // restore
    DoubleClickLabel* Label3 = nullptr;
    QLabel* Label23 = nullptr;   // caption of the error field
    QLineEdit* Edit25 = nullptr; // error field
    QAction* File1 = nullptr;
    QAction* Help1 = nullptr;

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Label3DblClick();
    void File1Click();
    void Help1Click();

    QLineEdit* edit(int labelNumber) const { return m_edits[LabelIndex(labelNumber)]; }
    QLabel* caption(int labelNumber) const { return m_captions[LabelIndex(labelNumber)]; }

private:
    void buildControls();
    QWidget* setupControl(int labelNumber) const;

    const WindowSet& m_windows;
    std::array<QLineEdit*, LabelCount> m_edits{};
    std::array<QLabel*, LabelCount> m_captions{};
};

} // namespace varelo::ui
