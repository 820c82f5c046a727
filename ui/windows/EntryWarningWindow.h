#pragma once

#include "BuiltWhenShown.h"

#include <QWidget>

class QLabel;

namespace varelo::ui {

/// The shared error window the calculator shows when an entry makes no sense. Closing it, by
/// any way, says so, and the keyboard focus goes back into the calculator's first entry.
class EntryWarningWindow : public BuiltWhenShown<QWidget>
{
    Q_OBJECT
public:
    explicit EntryWarningWindow(QWidget* owner);

    /// Shows the window with its default message, or with `message` for this showing only.
    void showMessage(const QString& message = {});

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build() override;

    QLabel* m_message = nullptr;
};

} // namespace varelo::ui
