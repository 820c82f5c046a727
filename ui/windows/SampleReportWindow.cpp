#include "SampleReportWindow.h"

#include "Controls.h"
#include "Desktop.h"
#include "ErrorReport.h"
#include "InfoWindow.h"
#include "SampleReport.h"

#include <QPlainTextEdit>

namespace varelo::ui {

SampleReportWindow::SampleReportWindow(const WindowSet&, QWidget* owner)
    : QMainWindow(owner, SecondaryWindow)
{
    setObjectName(QStringLiteral("SampleReportWindow"));
    setWindowTitle(QStringLiteral("Sample"));
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Sample TOD Report  "),
                       Tahoma(32, FontStyle::BoldItalic), Colour::Blue, Qt::AlignCenter);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPixelSize(14);
    Memo1 = MakeMemo(this, SampleReport(DecimalSeparator()), fixed, true, Qt::ScrollBarAlwaysOn,
                     Colour::Window());
    SetTextClient(this, Label1, Memo1);
    Exit1 = AddBarAction(this, "Exit1", QStringLiteral("&Exit"));
    SetClientSize(this, 635, 711);
    CentreOnScreen(this);
    connect(Exit1, &QAction::triggered, this, Handler(this, &SampleReportWindow::Exit1Click));
}

void SampleReportWindow::Exit1Click()
{
    close();
}

} // namespace varelo::ui
