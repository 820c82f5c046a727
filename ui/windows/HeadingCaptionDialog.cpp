#include "HeadingCaptionDialog.h"

#include "Controls.h"
#include "Desktop.h"
#include "ErrorReport.h"

#include <QLineEdit>
#include <QPushButton>

namespace varelo::ui {

HeadingCaptionDialog::HeadingCaptionDialog(QWidget* owner) : BuiltWhenShown(owner, SecondaryWindow)
{
    setObjectName(QStringLiteral("HeadingCaptionDialog"));
    setWindowTitle(tr("Lable Change "));
    CloseOnEscape(this);
}

void HeadingCaptionDialog::build()
{
    setFont(Tahoma(11));
    resize(447, 189);

    MakeLabel(this, tr("Label Changes"), Tahoma(24, FontStyle::BoldItalic), Colour::Maroon)
        ->setGeometry(16, 8, 300, 34);
    MakeLabel(this, tr("Label Name to Change:"), Tahoma(13))->setGeometry(16, 50, 300, 20);
    MakeLabel(this, tr("Change this Label:"), Tahoma(13))->setGeometry(16, 76, 130, 20);
    m_currentCaption = MakeLabel(this, QString(), Tahoma(13, FontStyle::Bold));
    m_currentCaption->setAccessibleDescription(QStringLiteral("Caption to change"));
    m_currentCaption->setGeometry(150, 76, 290, 20);
    QLabel* prompt = MakeLabel(this, tr("Enter New Label Text Here:"), Tahoma(13));
    prompt->setGeometry(16, 110, 300, 20);
    m_newCaptionField = new LineEdit(QStringLiteral("Edit1"), this);
    m_newCaptionField->setGeometry(16, 134, 300, 26);
    prompt->setBuddy(m_newCaptionField); // names the field for screen readers
    QPushButton* apply = MakeButton(this, QStringLiteral("Button1"), font());
    apply->setGeometry(340, 12, 92, 30);
    SetTabOrder({m_newCaptionField, apply});
    CentreOnScreen(this);

    connect(apply, &QPushButton::clicked, this, Handler(this, &HeadingCaptionDialog::onApply));
}

void HeadingCaptionDialog::openFor(const QString& caption)
{
    ShowWindow(this);
    m_currentCaption->setText(caption);
}

void HeadingCaptionDialog::onApply()
{
    emit captionChosen(m_newCaptionField->text());
}

} // namespace varelo::ui
