#pragma once

#include "BuiltWhenShown.h"
#include "KeptTexts.h"
#include "MenuWindow.h"

#include <array>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace varelo::ui {

class DoubleClickLabel;
class WindowSet;

/// Where the user re-words the calculator's captions: one edit per caption file, a write button
/// that stores them all and a restore button that fills in and applies the defaults.
class CaptionSetupWindow : public BuiltWhenShown<MenuWindow>
{
    Q_OBJECT
public:
    CaptionSetupWindow(const WindowSet& windows, QWidget* owner);

    /// Renames the descent-heading row's caption for the rest of the run.
    void renameHeadingCaption(const QString& caption);

private:
    void build() override;
    void buildControls();
    void showCaptions(const Captions& captions);
    Captions editedCaptions() const;
    void setButtonCaptions(const QString& restore, const QString& write);

    void onWrite();
    void onRestore();
    void onHeadingCaptionDoubleClicked();
    void onHelp();

    const WindowSet& m_windows;
    std::optional<Captions> m_loaded; // read when the window is made; none when that failed
    QLabel* m_heading = nullptr;
    QLabel* m_restartNotice = nullptr;
    QPushButton* m_writeButton = nullptr;
    QPushButton* m_restoreButton = nullptr;
    std::array<QLineEdit*, LabelCount> m_edits{}; // in catalogue order
    std::array<QLabel*, LabelCount> m_captions{}; // in catalogue order
    DoubleClickLabel* m_headingCaption = nullptr; // the descent-heading row's caption
    QLabel* m_errorCaption = nullptr;
    QLineEdit* m_errorField = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_helpAction = nullptr; // also F1
};

} // namespace varelo::ui
