#include "SetupHelpWindow.h"

#include "Controls.h"
#include "Desktop.h"
#include "ErrorReport.h"
#include "InfoWindow.h"

#include <QPlainTextEdit>
#include <QPushButton>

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

SetupHelpWindow::SetupHelpWindow(const WindowSet&, QWidget* owner)
    : QMainWindow(owner, SecondaryWindow)
{
    setObjectName(QStringLiteral("SetupHelpWindow"));
    setWindowTitle(QStringLiteral("Help Setup Page"));
    Set = MakeLabel(this, "Set", QStringLiteral("Varelo Setup Help "),
                    Tahoma(32, FontStyle::Italic), Colour::Blue, Qt::AlignCenter);
    Memo1 = MakeMemo(this, QString::fromUtf8(SetupHelpText), Tahoma(16), false,
                     Qt::ScrollBarAlwaysOff, Colour::ButtonFace());
    Button1 = MakeButton(this, "Button1", QStringLiteral("Return to Setup Page"), Tahoma(16));
    SetTextClient(this, Set, Memo1, {Button1});
    ReturntoSetup1 = AddBarAction(this, "ReturntoSetup1", QStringLiteral("&Return to Setup"));
    SetClientSize(this, 587, 562);
    CentreOnScreen(this);

    connect(Button1, &QPushButton::clicked, this, Handler(this, &SetupHelpWindow::Button1Click));
    connect(ReturntoSetup1, &QAction::triggered, this,
            Handler(this, &SetupHelpWindow::ReturntoSetup1Click));
}

void SetupHelpWindow::Button1Click()
{
    close();
}

void SetupHelpWindow::ReturntoSetup1Click()
{
    close();
}

} // namespace varelo::ui
