#include "AboutWindow.h"

#include "Controls.h"
#include "Desktop.h"
#include "Version.h"

#include <QPushButton>
#include <QShowEvent>

namespace varelo::ui {

AboutWindow::AboutWindow(QWidget* owner) : BuiltWhenShown(owner, SecondaryWindow)
{
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowTitle(tr("About"));
    CloseOnEscape(this);
    SetAccessibleRole(this, QAccessible::Dialog);
}

void AboutWindow::build()
{
    setFixedSize(431, 283);
    MakeLabel(this, QStringLiteral("Varelo"), TimesNewRoman(48, FontStyle::Italic), Colour::Blue,
              Qt::AlignCenter)
        ->setGeometry(0, 30, 431, 64);
    MakeLabel(this, tr("Date: January 2022"), Tahoma(16), {}, Qt::AlignCenter)
        ->setGeometry(0, 120, 431, 24);
    MakeLabel(this, tr("Version ") + QLatin1String(Version), Tahoma(16), {}, Qt::AlignCenter)
        ->setGeometry(0, 150, 431, 24);
    QPushButton* closeButton = MakeButton(this, tr("Close"), Tahoma(16));
    closeButton->setGeometry(165, 215, 100, 34);
    connect(closeButton, &QPushButton::clicked, this, &AboutWindow::close);
}

void AboutWindow::showEvent(QShowEvent* event)
{
    CentreOverOwnerWhenShown(this, event);
    QWidget::showEvent(event);
}

} // namespace varelo::ui
