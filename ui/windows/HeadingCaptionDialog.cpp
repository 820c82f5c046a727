#include "HeadingCaptionDialog.h"

#include "CaptionSetupWindow.h"
#include "Controls.h"
#include "Desktop.h"
#include "ErrorReport.h"
#include "WindowSet.h"

#include <QLineEdit>
#include <QPushButton>

namespace varelo::ui {

HeadingCaptionDialog::HeadingCaptionDialog(const WindowSet& windows, QWidget* owner)
    : QWidget(owner, SecondaryWindow), m_windows(windows)
{
    setObjectName(QStringLiteral("HeadingCaptionDialog"));
    setWindowTitle(QStringLiteral("Lable Change "));
    setFont(Tahoma(11));
    resize(447, 189);

    Label1 = MakeLabel(this, "Label1", QStringLiteral("Label Changes"),
                       Tahoma(24, FontStyle::BoldItalic), Colour::Maroon);
    Label1->setGeometry(16, 8, 300, 34);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Label Name to Change:"), Tahoma(13));
    Label2->setGeometry(16, 50, 300, 20);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("Change this Label:"), Tahoma(13));
    Label3->setGeometry(16, 76, 130, 20);
    Label5 = MakeLabel(this, "Label5", QStringLiteral("Label5"), Tahoma(13, FontStyle::Bold));
    Label5->setGeometry(150, 76, 290, 20);
    Label4 = MakeLabel(this, "Label4", QStringLiteral("Enter New Label Text Here:"), Tahoma(13));
    Label4->setGeometry(16, 110, 300, 20);
    Edit1 = new LineEdit(QStringLiteral("Edit1"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(16, 134, 300, 26);
    Label4->setBuddy(Edit1); // names the field for screen readers
    Button1 = MakeButton(this, "Button1", QStringLiteral("Button1"), font());
    Button1->setGeometry(340, 12, 92, 30);
    SetTabOrder({Edit1, Button1});
    CentreOnScreen(this);

    connect(Button1, &QPushButton::clicked, this,
            Handler(this, &HeadingCaptionDialog::Button1Click));
}

void HeadingCaptionDialog::Button1Click()
{
    if (m_windows.captionSetup)
        m_windows.captionSetup->Label3->setText(Edit1->text());
}

} // namespace varelo::ui
