#include "AboutWindow.h"

#include "Controls.h"
#include "Desktop.h"
#include "ErrorReport.h"
#include "Version.h"

#include <QPushButton>
#include <QShowEvent>

namespace varelo::ui {

AboutWindow::AboutWindow(const WindowSet&, QWidget* owner) : QWidget(owner, SecondaryWindow)
{
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(431, 283);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Varelo"),
                       TimesNewRoman(48, FontStyle::Italic), Colour::Blue, Qt::AlignCenter);
    Label1->setGeometry(0, 30, 431, 64);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("Date: January 2022"), Tahoma(16), {},
                       Qt::AlignCenter);
    Label3->setGeometry(0, 120, 431, 24);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Version ") + QLatin1String(Version),
                       Tahoma(16), {}, Qt::AlignCenter);
    Label2->setGeometry(0, 150, 431, 24);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Close"), Tahoma(16));
    Button1->setGeometry(165, 215, 100, 34);
    connect(Button1, &QPushButton::clicked, this, Handler(this, &AboutWindow::Button1Click));
}

void AboutWindow::Button1Click()
{
    close();
}

void AboutWindow::showEvent(QShowEvent* event)
{
    CentreOverOwnerWhenShown(this, event);
    QWidget::showEvent(event);
}

} // namespace varelo::ui
