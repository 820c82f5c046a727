#include "SaveHelpWindow.h"

#include "Controls.h"
#include "Desktop.h"
#include "ErrorReport.h"
#include "InfoWindow.h"
#include "SampleReportWindow.h"
#include "WindowSet.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace varelo::ui {

namespace {

const char* const WriteHelpText =
    R"(Your calculations can be saved in a text file named TOD_Report (TOD_Report.txt, in the folder Varelo was started in).

"Create/Overwrite TOD File" creates that file, or replaces an existing one, so that it holds only the new calculation.

"Add to Existing TOD File" creates the file if it does not exist yet, and otherwise adds the calculation at its end. Use it when you plan several descents.

Before each calculation you add, type a new title, such as the name of the waypoint or fix where that descent starts. The title stands above the calculation in the report and tells you which top of descent it belongs to.

"Open TOD File in Notepad to View/Print" opens the report in your desktop's text editor, from where you can print it.

The many small files in Varelo's folder hold the captions and the other values Varelo remembers. If one is deleted, Varelo does without it and makes it again by itself: the entries when Varelo closes, the captions when you write them in Setup. The report file is made only by the Create/Overwrite or the Add button.
)";

} // namespace

SaveHelpWindow::SaveHelpWindow(const WindowSet& windows, QWidget* owner)
    : QMainWindow(owner, SecondaryWindow), m_windows(windows)
{
    setObjectName(QStringLiteral("SaveHelpWindow"));
    setWindowTitle(QStringLiteral("Write to Disk Help"));
    Wri = MakeLabel(this, "Wri", QStringLiteral("Write to Disk Help  "),
                    Tahoma(35, FontStyle::BoldItalic), Colour::Blue, Qt::AlignCenter);
    Memo1 = MakeMemo(this, QString::fromUtf8(WriteHelpText), Tahoma(16), false,
                     Qt::ScrollBarAlwaysOn, Colour::ButtonFace());
    Button1 =
        MakeButton(this, "Button1", QStringLiteral("Click to See Sample TOD Report"), Tahoma(16));
    Button2 = MakeButton(this, "Button2", QStringLiteral("Return to Save TOD Page"), Tahoma(16));
    SetTextClient(this, Wri, Memo1, {Button1, Button2});
    File1 = AddBarAction(this, "File1", QStringLiteral("&Exit"));
    SetClientSize(this, 617, 578);
    CentreOnScreen(this);

    connect(Button1, &QPushButton::clicked, this, Handler(this, &SaveHelpWindow::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Handler(this, &SaveHelpWindow::Button2Click));
    connect(File1, &QAction::triggered, this, Handler(this, &SaveHelpWindow::File1Click));
}

void SaveHelpWindow::Button1Click()
{
    if (m_windows.sampleReport)
        ShowWindow(m_windows.sampleReport);
}

void SaveHelpWindow::Button2Click()
{
    close();
}

void SaveHelpWindow::File1Click()
{
    close();
}

} // namespace varelo::ui
