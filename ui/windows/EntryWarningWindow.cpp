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
    : QWidget(owner, SecondaryWindow), m_windows(windows)
{
    setObjectName(QStringLiteral("EntryWarningWindow"));
    setWindowTitle(QStringLiteral("Error"));
    setFixedSize(289, 128);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Oop's"), Tahoma(32), Colour::Red,
                       Qt::AlignCenter);
    Label1->setGeometry(0, 6, 289, 42);
    Label2 = MakeLabel(this, "Label2", DefaultMessage, Tahoma(16), {}, Qt::AlignCenter);
    Label2->setGeometry(0, 52, 289, 26);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Close"), font());
    Button1->setGeometry(94, 88, 100, 30);
    CentreOnScreen(this);
    connect(Button1, &QPushButton::clicked, this, Handler(this, &EntryWarningWindow::Button1Click));
}

void EntryWarningWindow::Show(const QString& message)
{
    Label2->setText(message.isEmpty() ? DefaultMessage : message);
    ShowWindow(this);
}

void EntryWarningWindow::Button1Click()
{
    close();
}

void EntryWarningWindow::FormClose()
{
    CalculatorWindow* calculator = m_windows.calculator;
    calculator->activateWindow();
    EnterField(calculator->Edit1);
}

void EntryWarningWindow::closeEvent(QCloseEvent* event)
{
    ErrorReport::Run([this] { FormClose(); });
    event->accept();
}

} // namespace varelo::ui
