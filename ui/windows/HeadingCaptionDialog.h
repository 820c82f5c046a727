#pragma once

#include "BuiltWhenShown.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace varelo::ui {

class WindowSet;

/// Renames the Setup window's descent-heading caption for the rest of the run; no file changes.
class HeadingCaptionDialog : public BuiltWhenShown<QWidget>
{
    Q_OBJECT
public:
    HeadingCaptionDialog(const WindowSet& windows, QWidget* owner);

    /// Shows the dialog for the caption as it now reads.
    void openFor(const QString& caption);

private:
    void build() override;
    void onApply();

    const WindowSet& m_windows;
    QLabel* m_currentCaption = nullptr;
    QLineEdit* m_newCaptionField = nullptr;
};

} // namespace varelo::ui
