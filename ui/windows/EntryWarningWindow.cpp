#include "EntryWarningWindow.h"

#include "Controls.h"
#include "Desktop.h"

#include <QCloseEvent>
#include <QPushButton>

namespace varelo::ui {

namespace {
const char* const DefaultMessage =
    QT_TRANSLATE_NOOP("varelo::ui::EntryWarningWindow", "Check Your Entry, Somethings Wrong!!");
}

EntryWarningWindow::EntryWarningWindow(QWidget* owner) : BuiltWhenShown(owner, SecondaryWindow)
{
    setObjectName(QStringLiteral("EntryWarningWindow"));
    setWindowTitle(tr("Error"));
    CloseOnEscape(this);
    SetAccessibleRole(this, QAccessible::AlertMessage);
}

void EntryWarningWindow::build()
{
    setFixedSize(289, 128);
    MakeLabel(this, tr("Oop's"), Tahoma(32), Colour::Red, Qt::AlignCenter)
        ->setGeometry(0, 6, 289, 42);
    m_message = MakeLabel(this, tr(DefaultMessage), Tahoma(16), {}, Qt::AlignCenter);
    m_message->setAccessibleDescription(QStringLiteral("Message"));
    m_message->setGeometry(0, 52, 289, 26);
    QPushButton* closeButton = MakeButton(this, tr("Close"), font());
    closeButton->setGeometry(94, 88, 100, 30);
    CentreOnScreen(this);
    connect(closeButton, &QPushButton::clicked, this, &EntryWarningWindow::close);
}

void EntryWarningWindow::showMessage(const QString& message)
{
    ensureBuilt();
    m_message->setText(message.isEmpty() ? tr(DefaultMessage) : message);
    ShowWindow(this);
}

void EntryWarningWindow::closeEvent(QCloseEvent* event)
{
    emit closed();
    event->accept();
}

} // namespace varelo::ui
