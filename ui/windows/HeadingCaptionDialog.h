#pragma once

#include "BuiltWhenShown.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace varelo::ui {

/// Renames the Setup window's descent-heading caption for the rest of the run; no file changes.
class HeadingCaptionDialog : public BuiltWhenShown<QWidget>
{
    Q_OBJECT
public:
    explicit HeadingCaptionDialog(QWidget* owner);

    /// Shows the dialog for the caption as it now reads.
    void openFor(const QString& caption);

signals:
    /// The new caption, as the user applies it.
    void captionChosen(const QString& caption);

private:
    void build() override;
    void onApply();

    QLabel* m_currentCaption = nullptr;
    QLineEdit* m_newCaptionField = nullptr;
};

} // namespace varelo::ui
