#include "SaveReportWindow.h"

#include "CalculatorWindow.h"
#include "Controls.h"
#include "Desktop.h"
#include "ErrorReport.h"
#include "SaveHelpWindow.h"
#include "WindowSet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace varelo::ui {

namespace {

constexpr int ClientWidth = 547;
constexpr int ClientHeight = 578;
constexpr int ErrorRowHeight = 24;
constexpr int BottomMargin = 13;

// The summary lines in the order SummaryLines gives them, with their captions before a save.
struct SummaryLabel
{
    QLabel* SaveReportWindow::*Label;
    const char* Name;
    const char* PlainCaption;
    int Top;
};

// clang-format off
constexpr std::array<SummaryLabel, SummaryLineCount> SummaryLabels = {{
    {&SaveReportWindow::Label2,  "Label2",  "Heading",           260},
    {&SaveReportWindow::Label3,  "Label3",  "Wind Direction",    280},
    {&SaveReportWindow::Label4,  "Label4",  "Wind Speed",        300},
    {&SaveReportWindow::Label5,  "Label5",  "IAS",               320},
    {&SaveReportWindow::Label6,  "Label6",  "TOD",               340},
    {&SaveReportWindow::Label7,  "Label7",  "Target Altitude",   360},
    {&SaveReportWindow::Label8,  "Label8",  "Descent Rate",      380},
    {&SaveReportWindow::Label9,  "Label9",  "Varelo",            437},
    {&SaveReportWindow::Label10, "Label10", "Rate of Descent",   458},
    {&SaveReportWindow::Label11, "Label11", "Altitude to Loose", 479},
    {&SaveReportWindow::Label12, "Label12", "Time of Descent",   500},
}};
// clang-format on

void setShown(std::initializer_list<QWidget*> controls, bool shown)
{
    for (QWidget* control : controls)
        control->setVisible(shown);
}

// The report of the working directory, by the absolute path the user and the editor see.
QString reportPath()
{
    return QFileInfo(QString::fromLatin1(ReportFileName)).absoluteFilePath();
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, int top)
{
    QPushButton* button = MakeButton(parent, name, QString::fromLatin1(caption), Tahoma(16));
    button->setGeometry(16, top, 517, 29);
    return button;
}

} // namespace

SaveReportWindow::SaveReportWindow(const WindowSet& windows, QWidget* owner)
    : QMainWindow(owner, SecondaryWindow | Qt::WindowStaysOnTopHint), m_windows(windows)
{
    setObjectName(QStringLiteral("SaveReportWindow"));
    setWindowTitle(QStringLiteral("Save to Disk"));
    // Transient for no window, it would otherwise keep the program running once the calculator
    // has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    buildControls();
    SetClientSize(this, ClientWidth, ClientHeight);
    CentreOnScreen(this);

    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            &SaveReportWindow::onFocusWindowChanged);
    connect(Button1, &QPushButton::clicked, this, Handler(this, &SaveReportWindow::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Handler(this, &SaveReportWindow::Button2Click));
    connect(Button3, &QPushButton::clicked, this, Handler(this, &SaveReportWindow::Button3Click));
    connect(Button4, &QPushButton::clicked, this, Handler(this, &SaveReportWindow::Button4Click));
    connect(Help1, &QMenu::aboutToShow, this, Handler(this, &SaveReportWindow::Help1Click));
    connect(Close1, &QAction::triggered, this, Handler(this, &SaveReportWindow::Close1Click));
    connect(Help2, &QAction::triggered, this, Handler(this, &SaveReportWindow::Help2Click));
    connect(Edit2, &QTextEdit::textChanged, this, &SaveReportWindow::fitErrorRow);
    ErrorReport::Run([this] { FormCreate(); });
}

SaveReportWindow::~SaveReportWindow()
{
    disconnect(qApp, nullptr, this, nullptr);
}

void SaveReportWindow::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFont(Tahoma(11));
    client->installEventFilter(this); // clicks on a free spot
    setCentralWidget(client);

    Label14 = MakeLabel(client, "Label14", QStringLiteral("Save TOD Calculations to Disk  "),
                        Tahoma(29, FontStyle::BoldItalic), Colour::Blue, Qt::AlignCenter);
    Label14->setGeometry(8, 10, ClientWidth - 16, 38);
    Label1 =
        MakeLabel(client, "Label1", QStringLiteral("Enter Title For TOD Waypoints-> "), Tahoma(16));
    Label1->setGeometry(16, 55, 232, 24);
    NameTOD = new LineEdit(client);
    NameTOD->setObjectName(QStringLiteral("NameTOD"));
    NameTOD->setGeometry(248, 55, 285, 24);
    NameTOD->setFont(Tahoma(16));
    SetFieldColour(NameTOD, Colour::ButtonFace());
    Label1->setBuddy(NameTOD); // names the field for screen readers
    Label16 = MakeLabel(client, "Label16",
                        QStringLiteral("( Title is Optional ~ But if you are making more than One "
                                       "TOD Calculation it would help to have a Title for each)"),
                        Tahoma(10));
    Label16->setGeometry(8, 82, 531, 16);
    Label16->hide();
    Label17 = MakeLabel(client, "Label17",
                        QStringLiteral("Calculations Have Been Saved to the TOD_Report.txt File"),
                        Tahoma(19), Colour::Red, Qt::AlignCenter);
    Label17->setGeometry(8, 76, 531, 24);
    Label17->hide();

    Button2 = makeButton(client, "Button2", "Create/Overwrite TOD File", 101);
    Button1 = makeButton(client, "Button1", "Add to Existing TOD File", 132);
    Button3 = makeButton(client, "Button3", "Return to Varelo", 162);
    Button4 = makeButton(client, "Button4", "Open TOD File in Notepad to View/Print", 193);
    Button2->hide();
    Button1->hide();
    Button4->hide();

    Label15 = MakeLabel(client, "Label15", QStringLiteral("Latest Entries Written to Disk"),
                        Tahoma(16), Colour::Blue);
    Label15->setGeometry(110, 232, 420, 22);
    Label15->hide();
    for (const SummaryLabel& line : SummaryLabels) {
        QLabel* label =
            MakeLabel(client, line.Name, QString::fromLatin1(line.PlainCaption), Tahoma(16));
        label->setGeometry(110, line.Top, ClientWidth - 112, 20);
        this->*line.Label = label;
    }
    Label18 =
        MakeLabel(client, "Label18", QStringLiteral("Calculations:"), Tahoma(16), Colour::Blue);
    Label18->setGeometry(110, 410, 300, 22);

    Label13 = MakeLabel(client, "Label13", QStringLiteral("Errors ->"), Tahoma(16), Colour::Red);
    Label13->setGeometry(16, 542, 90, 22);
    Label13->hide();
    Edit2 = new MessageField(client);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(110, 541, ClientWidth - 120, ErrorRowHeight);
    SetFieldColour(Edit2, Colour::ButtonFace());
    Edit2->hide();
    Label13->setBuddy(Edit2);
    Edit2->installEventFilter(this); // shown and hidden

    SetTabOrder({Button1, Edit2, Button2, Button3, NameTOD, Button4});

    menuBar()->setNativeMenuBar(false);
    Help1 = menuBar()->addMenu(QStringLiteral("&Exit"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Close1 = Help1->addAction(QStringLiteral("E&xit"));
    Close1->setObjectName(QStringLiteral("Close1"));
    Help2 = AddBarAction(this, "Help2", QStringLiteral("&Help"));
}

bool SaveReportWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit2 && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        fitErrorRow();
    if (watched == centralWidget() && event->type() == QEvent::MouseButtonPress) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (!centralWidget()->childAt(click->position().toPoint()))
            ErrorReport::Run([this] { FormClick(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void SaveReportWindow::onFocusWindowChanged(QWindow* now)
{
    // Only a change between the program's own windows counts: coming back from another
    // program leaves the window as it was.
    if (!now)
        return;
    const bool activated = now == windowHandle() && m_lastActiveWindow != now;
    m_lastActiveWindow = now;
    if (activated)
        ErrorReport::Run([this] { FormActivate(); });
}

void SaveReportWindow::fitErrorRow()
{
    // A failure names the report's path, which can be long: the error row grows downwards, and the
    // window with it, until all of it shows; the window stays on the screen.
    const int fieldPx = Edit2->isVisibleTo(this)
                            ? std::max(ErrorRowHeight, Edit2->fittingHeight(Edit2->width()))
                            : ErrorRowHeight;
    const int tallestPx = std::max(ClientHeight, LargestClientSize(this).height());
    const int clientPx = std::clamp(Edit2->y() + fieldPx + BottomMargin, ClientHeight, tallestPx);
    Edit2->resize(Edit2->width(), clientPx - BottomMargin - Edit2->y());
    SetClientSize(this, centralWidget()->width(), clientPx);
    if (isVisible())
        KeepOnScreen(this);
}

void SaveReportWindow::FormCreate()
{
    Button4->hide();
}

void SaveReportWindow::FormActivate()
{
    setShown({Button2, Button1, Label1, Label16, NameTOD}, true);
    Label17->hide();
    // Ready for the title, rather than on a button a typed space would press.
    NameTOD->setFocus();
}

ReportBlock SaveReportWindow::blockFromCalculator() const
{
    const CalculatorWindow* c = m_windows.calculator;
    return {NameTOD->text(),    c->Edit1->text(),   c->Edit2->text(),   c->Edit3->text(),
            c->Edit4->text(),   c->Edit5->text(),   c->Edit6->text(),   c->Edit7->text(),
            c->Label17->text(), c->Label18->text(), c->Label24->text(), c->Label32->text()};
}

void SaveReportWindow::save(ReportMode mode)
{
    Edit2->clear();
    const ReportBlock block = blockFromCalculator();
    const ReportOutcome outcome = WriteReportBlock(mode, block);
    // A report that was not written is never shown as saved.
    if (!outcome.Saved) {
        showFailure(outcome.Message, outcome.Reason);
        return;
    }
    setShown({Label13, Edit2, Label1, Label16, NameTOD, Button2, Button1}, false);
    setShown({Label17, Label15, Button3, Button4}, true);
    showSummary(block);
}

void SaveReportWindow::showSummary(const ReportBlock& block)
{
    const auto lines = SummaryLines(block);
    for (std::size_t i = 0; i < lines.size(); ++i)
        (this->*SummaryLabels[i].Label)->setText(lines[i]);
    Label15->setText(QStringLiteral("Latest Entries Made:"));
}

void SaveReportWindow::showFailure(const QString& message, const QString& reason)
{
    Edit2->setText(QStringLiteral("%1 (%2: %3)").arg(message, reportPath(), reason));
    setShown({Label13, Edit2}, true);
}

void SaveReportWindow::Button1Click()
{
    save(ReportMode::AddToExisting);
}

void SaveReportWindow::Button2Click()
{
    save(ReportMode::CreateOverwrite);
}

void SaveReportWindow::Button3Click()
{
    close();
}

void SaveReportWindow::Button4Click()
{
    // Without a program to open it, the window stays and names the report, so that the user
    // can open it by hand.
    if (!DocumentOpener::Open(reportPath())) {
        showFailure(QStringLiteral("Could Not Open TOD File"),
                    QStringLiteral("no program to open it could be started; open it by hand"));
        return;
    }
    Button4->hide();
    close();
}

void SaveReportWindow::Help1Click()
{
    // The menu is about to open; it closes with the window instead.
    QTimer::singleShot(0, Help1, &QMenu::close);
    close();
}

void SaveReportWindow::Close1Click()
{
    close();
}

void SaveReportWindow::Help2Click()
{
    FormClick();
}

void SaveReportWindow::FormClick()
{
    if (m_windows.saveHelp)
        ShowWindow(m_windows.saveHelp);
}

void SaveReportWindow::FormClose()
{
    Button1->show();
    Button2->show();
    Label15->hide();
}

void SaveReportWindow::closeEvent(QCloseEvent* event)
{
    ErrorReport::Run([this] { FormClose(); });
    event->accept();
}

void SaveReportWindow::showEvent(QShowEvent* event)
{
    // The route back to a new entry is "click the calculator, then this window": the calculator
    // must be able to come in front of it.
    StackAgainstOwnerWhenShown(this);
    QMainWindow::showEvent(event);
}

void SaveReportWindow::hideEvent(QHideEvent* event)
{
    // Shown again later, it becomes active anew, wherever the focus went meanwhile.
    m_lastActiveWindow = nullptr;
    QMainWindow::hideEvent(event);
}

} // namespace varelo::ui
