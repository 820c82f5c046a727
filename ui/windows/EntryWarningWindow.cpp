#include "EntryWarningWindow.h"

#include "CalculatorWindow.h"
#include "Controls.h"
#include "Desktop.h"
#include "ErrorReport.h"
#include "WindowSet.h"

#include <QCloseEvent>
#include <QPushButton>

namespace varelo::ui {

namespace {
const QString DefaultMessage = QStringLiteral("Check Your Entry, Somethings Wrong!!");
}

EntryWarningWindow::EntryWarningWindow(const WindowSet& windows, QWidget* owner)
    : BuiltWhenShown(owner, SecondaryWindow), m_windows(windows)
{
    setObjectName(QStringLiteral("EntryWarningWindow"));
    setWindowTitle(QStringLiteral("Error"));
    CloseOnEscape(this);
    SetAccessibleRole(this, QAccessible::AlertMessage);
}

void EntryWarningWindow::build()
{
    setFixedSize(289, 128);
    MakeLabel(this, QStringLiteral("Oop's"), Tahoma(32), Colour::Red, Qt::AlignCenter)
        ->setGeometry(0, 6, 289, 42);
    m_message = MakeLabel(this, DefaultMessage, Tahoma(16), {}, Qt::AlignCenter);
    m_message->setAccessibleDescription(QStringLiteral("Message"));
    m_message->setGeometry(0, 52, 289, 26);
    QPushButton* closeButton = MakeButton(this, QStringLiteral("Close"), font());
    closeButton->setGeometry(94, 88, 100, 30);
    CentreOnScreen(this);
    connect(closeButton, &QPushButton::clicked, this, &EntryWarningWindow::close);
}

void EntryWarningWindow::Show(const QString& message)
{
    ensureBuilt();
    m_message->setText(message.isEmpty() ? DefaultMessage : message);
    ShowWindow(this);
}

void EntryWarningWindow::closeEvent(QCloseEvent* event)
{
    ErrorReport::Run([this] { m_windows.calculator->resumeEntry(); });
    event->accept();
}

} // namespace varelo::ui
