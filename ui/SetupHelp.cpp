#include "SetupHelp.h"

#include "ErrorReport.h"
#include "InfoWindow.h"
#include "Platform.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace varelo::ui {

namespace {

const char* const SetupHelpText =
    R"(You can change every caption of the calculator window into your own language, or simply re-word it.

At the very first start all captions are blank, and the two buttons at the top of the Setup window tell you how to create them: first click "Click This Button to Create Labels", then "Then Click this Button". From then on the buttons do their normal work.

The column on the left lists the default captions; the restore button creates them.

Type your own wording into the edit boxes on the right.

The write button ("Write Label Changes to Disk") saves your changes. They take effect only after Varelo is restarted.

The restore button ("Restore Labels to Default") puts all default captions back. Then click the write button, and the captions apply from the next start.
)";

} // namespace

THelpSetupPage::THelpSetupPage(const WindowSet&, QWidget* owner) : QMainWindow(owner, SecondaryWindow)
{
    setObjectName(QStringLiteral("HelpSetupPage"));
    setWindowTitle(QStringLiteral("Help Setup Page"));
    auto* client = new QWidget(this);
    client->setFont(Tahoma(11));
    auto* layout = new QVBoxLayout(client);
    Set = MakeLabel(client, "Set", QStringLiteral("Varelo Setup Help "),
                    Tahoma(32, FontStyle::Italic), Colour::Blue, Qt::AlignCenter);
    Memo1 = MakeMemo(client, QString::fromUtf8(SetupHelpText), Tahoma(16), false,
                     Qt::ScrollBarAlwaysOff, Colour::ButtonFace());
    Button1 = new QPushButton(QStringLiteral("Return to Setup Page"), client);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(Tahoma(16));
    layout->addWidget(Set);
    layout->addWidget(Memo1, 1);
    layout->addWidget(Button1);
    setCentralWidget(client);
    ReturntoSetup1 = AddBarAction(this, "ReturntoSetup1", QStringLiteral("Return to Setup"));
    SetClientSize(this, 587, 562);
    CentreOnScreen(this);

    connect(Button1, &QPushButton::clicked, this, Handler(this, &THelpSetupPage::Button1Click));
    connect(ReturntoSetup1, &QAction::triggered, this,
            Handler(this, &THelpSetupPage::ReturntoSetup1Click));
}

void THelpSetupPage::Button1Click()
{
    close();
}

void THelpSetupPage::ReturntoSetup1Click()
{
    close();
}

} // namespace varelo::ui
