#pragma once

#include "BuiltWhenShown.h"

#include <QWidget>

class QLabel;

namespace varelo::ui {

class WindowSet;

/// The shared error window the calculator shows when an entry makes no sense. Closing it, by
/// any way, puts the keyboard focus back into the calculator's first entry.
class EntryWarningWindow : public BuiltWhenShown<QWidget>
{
    Q_OBJECT
public:
    EntryWarningWindow(const WindowSet& windows, QWidget* owner);

    /// Shows the window with its default message, or with `message` for this showing only.
    void Show(const QString& message = {});

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build() override;

    const WindowSet& m_windows;
    QLabel* m_message = nullptr;
};

} // namespace varelo::ui
