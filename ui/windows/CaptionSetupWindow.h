#pragma once

#include "BuiltWhenShown.h"
#include "ByKey.h"
#include "KeptTexts.h"
#include "MenuWindow.h"

#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace varelo::ui {

class DoubleClickLabel;

/// Where the user re-words the calculator's captions: one edit per caption file, a write button
/// that stores them all and a restore button that fills in the defaults and hands the
/// calculator's on at once.
class CaptionSetupWindow : public BuiltWhenShown<MenuWindow>
{
    Q_OBJECT
public:
    explicit CaptionSetupWindow(QWidget* owner);

    /// Renames the descent-heading row's caption for the rest of the run.
    void renameHeadingCaption(const QString& caption);

signals:
    /// The restore's captions for the calculator, to show at once (empty where it has none).
    void defaultsRestored(const varelo::Captions& calculatorCaptions);
    /// A double click on the descent-heading row's caption, as it now reads.
    void headingCaptionChangeAsked(const QString& caption);
    void helpAsked();

private:
    void build() override;
    void buildControls();
    void addLengthCount(const LabelEntry& entry, QLineEdit* edit);
    void showLength(Caption caption);
    void showCaptions(const Captions& captions);
    Captions editedCaptions() const;
    void setButtonCaptions(const QString& restore, const QString& write);

    void onWrite();
    void onRestore();
    void onHeadingCaptionDoubleClicked();

    std::optional<Captions> m_loaded; // read when the window is made; none when that failed
    QLabel* m_heading = nullptr;
    QLabel* m_restartNotice = nullptr;
    QPushButton* m_writeButton = nullptr;
    QPushButton* m_restoreButton = nullptr;
    ByKey<Caption, QLineEdit*, LabelCount> m_edits;
    ByKey<Caption, QLabel*, LabelCount> m_captions;
    ByKey<Caption, QLabel*, LabelCount> m_lengthCounts; // inside each field, at its end
    DoubleClickLabel* m_headingCaption = nullptr;       // the descent-heading row's caption
    QLabel* m_errorCaption = nullptr;
    QLineEdit* m_errorField = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_helpAction = nullptr; // also F1
};

} // namespace varelo::ui
