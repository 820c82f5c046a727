#include "CalculatorHelpWindow.h"

#include "Controls.h"
#include "Desktop.h"
#include "ErrorReport.h"
#include "InfoWindow.h"
#include "Version.h"

#include <QPlainTextEdit>
#include <QShowEvent>

namespace varelo::ui {

namespace {

// Follows the program title line.
const char* const HelpText = R"(

Varelo helps you work out when to start the descent to a new altitude.

How to use:
Type each entry and press Enter to move on to the next field:
  1. Descent Heading: the heading you will fly during the descent.
  2. Wind Direction and Wind Speed: the wind where you descend, or 0 in both if you do not want winds.
  3. Indicated Air Speed: your indicated air speed (IAS) in the descent.
  4. Varelo Altitude: the altitude at which the descent starts.
  5. Target Altitude: the altitude you want to reach at the fix.
  6. Desired Descent Rate: the vertical speed you plan for the descent, in feet per minute.

Press Enter again in the Desired Descent Rate field ("Hit Enter Again to Calculate") and Varelo shows the distance from the fix, waypoint or airport at which the descent to the new altitude should start, together with the vertical speed, the altitude to lose and the time of descent.

Begin the descent a couple of miles or more before the top of descent: arriving early is better than arriving late.

After changing a single entry there is no need to cycle through the fields with Enter: press the Calculate button and Varelo recalculates.

To collect several calculations in one report, press "Save to Disk" after a calculation and see the Help menu of the Save to Disk window.

HEADINGS:
Clear All: empties all entry fields and results; Varelo keeps running.

Exit Don't Save: empties all fields and closes Varelo, so that it starts with blank fields next time.

File->Clear All: empties the entry fields; closing Varelo with empty fields saves no calculation, so it starts blank.

File->Exit, or the close box of the calculator window: closes Varelo and keeps the current entries for the next start.
)";

} // namespace

CalculatorHelpWindow::CalculatorHelpWindow(const WindowSet&, QWidget* owner)
    : QMainWindow(owner, SecondaryWindow)
{
    setObjectName(QStringLiteral("CalculatorHelpWindow"));
    setWindowTitle(QStringLiteral("Descent Help"));
    Memo1 = MakeMemo(this, QLatin1String(ProgramTitle) + QString::fromUtf8(HelpText), Tahoma(16),
                     true, Qt::ScrollBarAlwaysOn, Colour::ButtonFace());
    setCentralWidget(Memo1); // follows the window's size
    Exit1 = AddBarAction(this, "Exit1", QStringLiteral("&Exit"));
    SetClientSize(this, 741, 729);
    connect(Exit1, &QAction::triggered, this, Handler(this, &CalculatorHelpWindow::Exit1Click));
}

void CalculatorHelpWindow::Exit1Click()
{
    close();
}

void CalculatorHelpWindow::showEvent(QShowEvent* event)
{
    CentreOverOwnerWhenShown(this, event);
    QMainWindow::showEvent(event);
}

} // namespace varelo::ui
