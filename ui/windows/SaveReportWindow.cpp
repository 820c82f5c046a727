#include "SaveReportWindow.h"

#include "AppState.h"
#include "Controls.h"
#include "Desktop.h"
#include "ErrorReport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>

namespace varelo::ui {

namespace {

constexpr int ClientWidth = 547;
constexpr int ClientHeight = 578;
constexpr int ErrorRowHeight = 24;
constexpr int BottomMargin = 13;

// Where the summary lines stand, in the order SummaryLines gives them: the entries', then the
// results' below the "Calculations:" heading.
constexpr int FirstEntryLineTop = 260;
constexpr int EntryLineStep = 20;
constexpr int FirstResultLineTop = 437;
constexpr int ResultLineStep = 21;

// The summary lines' captions before a save, which also say to a screen reader which line each
// is, with their tops.
struct SummaryLabel
{
    const char* plainCaption;
    int top;
};

std::array<SummaryLabel, SummaryLineCount> summaryLabels()
{
    std::array<SummaryLabel, SummaryLineCount> labels{};
    auto next = labels.begin();
    for (const EntryRow& row : EntryRows)
        *next++ = {row.summaryCaption,
                   FirstEntryLineTop + EntryLineStep * static_cast<int>(row.entry)};
    for (const ResultRow& row : ResultRows)
        *next++ = {row.summaryCaption,
                   FirstResultLineTop + ResultLineStep * static_cast<int>(row.result)};
    return labels;
}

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

QPushButton* makeButton(QWidget* parent, const QString& caption, int top)
{
    QPushButton* button = MakeButton(parent, caption, Tahoma(16));
    button->setGeometry(16, top, 517, 29);
    return button;
}

} // namespace

SaveReportWindow::SaveReportWindow(const AppState& state, QWidget* owner)
    : BuiltWhenShown(owner, SecondaryWindow), m_state(state)
{
    setObjectName(QStringLiteral("SaveReportWindow"));
    setWindowTitle(tr("Save to Disk"));
    // Transient for no window, it would otherwise keep the program running once the calculator
    // has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    CloseOnEscape(this);
}

void SaveReportWindow::build()
{
    buildControls();
    SetClientSize(this, ClientWidth, ClientHeight);
    CentreOnScreen(this);
    connectHandlers();
}

SaveReportWindow::~SaveReportWindow()
{
    disconnect(qApp, nullptr, this, nullptr);
}

void SaveReportWindow::buildControls()
{
    auto* client = new QWidget;
    client->setFont(Tahoma(11));
    setCentralWidget(ScrollingClient(client));
    m_client = client;

    m_heading = MakeLabel(client, tr("Save TOD Calculations to Disk  "),
                          Tahoma(29, FontStyle::BoldItalic), Colour::Blue, Qt::AlignCenter);
    m_heading->setGeometry(8, 10, ClientWidth - 16, 38);
    m_titlePrompt = MakeLabel(client, tr("Enter Title For TOD Waypoints-> "), Tahoma(16));
    m_titlePrompt->setGeometry(16, 55, 232, 24);
    m_titleField = new LineEdit(client);
    m_titleField->setGeometry(248, 55, 285, 24);
    m_titleField->setFont(Tahoma(16));
    SetFieldColour(m_titleField, Colour::ButtonFace());
    m_titlePrompt->setBuddy(m_titleField); // names the field for screen readers
    m_titleHint = MakeLabel(client,
                            tr("( Title is Optional ~ But if you are making more than "
                               "One TOD Calculation it would help to have a Title for "
                               "each)"),
                            Tahoma(10));
    m_titleHint->setGeometry(8, 82, 531, 16);
    m_titleHint->hide();
    m_savedNotice = MakeLabel(client, tr("Calculations Have Been Saved to the TOD_Report.txt File"),
                              Tahoma(19), Colour::Red, Qt::AlignCenter);
    m_savedNotice->setGeometry(8, 76, 531, 24);
    m_savedNotice->hide();

    m_createButton = makeButton(client, tr("Create/Overwrite TOD File"), 101);
    m_addButton = makeButton(client, tr("Add to Existing TOD File"), 132);
    m_returnButton = makeButton(client, tr("Return to Varelo"), 162);
    m_openButton = makeButton(client, tr("Open TOD File in Notepad to View/Print"), 193);
    m_createButton->hide();
    m_addButton->hide();
    m_openButton->hide();

    m_summaryHeading =
        MakeLabel(client, tr("Latest Entries Written to Disk"), Tahoma(16), Colour::Blue);
    m_summaryHeading->setAccessibleDescription(QStringLiteral("Summary heading"));
    m_summaryHeading->setGeometry(110, 232, 420, 22);
    m_summaryHeading->hide();
    const std::array<SummaryLabel, SummaryLineCount> labels = summaryLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QString caption = QString::fromLatin1(labels[i].plainCaption);
        QLabel* label = MakeLabel(client, caption, Tahoma(16));
        label->setAccessibleDescription(caption);
        label->setGeometry(110, labels[i].top, ClientWidth - 112, 20);
        m_summary[i] = label;
    }
    m_calculationsHeading = MakeLabel(client, tr("Calculations:"), Tahoma(16), Colour::Blue);
    m_calculationsHeading->setGeometry(110, 410, 300, 22);

    m_errorCaption = MakeLabel(client, tr("Errors ->"), Tahoma(16), Colour::Red);
    m_errorCaption->setGeometry(16, 542, 90, 22);
    m_errorCaption->hide();
    m_errorField = new MessageField(client);
    m_errorField->setGeometry(110, 541, ClientWidth - 120, ErrorRowHeight);
    SetFieldColour(m_errorField, Colour::ButtonFace());
    m_errorField->hide();
    m_errorCaption->setBuddy(m_errorField);
    m_errorField->setAccessibleName(QStringLiteral("Errors"));

    // Top to bottom, as the controls are shown.
    SetTabOrder(
        {m_titleField, m_createButton, m_addButton, m_returnButton, m_openButton, m_errorField});

    m_exitMenu = menuBar()->addMenu(tr("&Exit"));
    m_exitAction = m_exitMenu->addAction(tr("E&xit"));
    m_helpAction = addBarAction(tr("&Help"));
    m_helpAction->setShortcut(Qt::Key_F1);
}

void SaveReportWindow::connectHandlers()
{
    // The window's own activation, told apart from coming back from another program.
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            &SaveReportWindow::onFocusWindowChanged);
    connect(m_addButton, &QPushButton::clicked, this, Handler(this, &SaveReportWindow::onAdd));
    connect(m_createButton, &QPushButton::clicked, this,
            Handler(this, &SaveReportWindow::onCreateOverwrite));
    connect(m_returnButton, &QPushButton::clicked, this, &SaveReportWindow::close);
    connect(m_openButton, &QPushButton::clicked, this,
            Handler(this, &SaveReportWindow::onOpenReport));
    connect(m_exitMenu, &QMenu::aboutToShow, this,
            Handler(this, &SaveReportWindow::onExitMenuOpening));
    connect(m_exitAction, &QAction::triggered, this, &SaveReportWindow::close);
    connect(m_helpAction, &QAction::triggered, this, &SaveReportWindow::helpAsked);
    // A click on a free spot of the window opens the help.
    m_client->installEventFilter(this);
    // The error row fits the message whenever the field is shown, hidden or its text changes.
    m_errorField->installEventFilter(this);
    connect(m_errorField, &QTextEdit::textChanged, this, &SaveReportWindow::fitErrorRow);
}

void SaveReportWindow::open()
{
    ShowWindow(this);
}

void SaveReportWindow::keepInFront(bool stayOnTop)
{
    SetStayOnTop(this, stayOnTop);
}

bool SaveReportWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_errorField && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        fitErrorRow();
    if (watched == m_client && event->type() == QEvent::MouseButtonPress) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (!m_client->childAt(click->position().toPoint()))
            ErrorReport::Run([this] { emit helpAsked(); });
    }
    return MenuWindow::eventFilter(watched, event);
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
        ErrorReport::Run([this] { onActivated(); });
}

void SaveReportWindow::fitErrorRow()
{
    // A failure names the report's path, which can be long: the error row grows downwards, and the
    // window with it, until all of it shows; the window stays on the screen.
    const int fieldPx =
        m_errorField->isVisibleTo(this)
            ? std::max(ErrorRowHeight, m_errorField->fittingHeight(m_errorField->width()))
            : ErrorRowHeight;
    const int tallestPx = std::max(ClientHeight, LargestClientSize(this).height());
    const int clientPx =
        std::clamp(m_errorField->y() + fieldPx + BottomMargin, ClientHeight, tallestPx);
    m_errorField->resize(m_errorField->width(), clientPx - BottomMargin - m_errorField->y());
    SetClientSize(this, m_client->minimumWidth(), clientPx);
    if (isVisible())
        KeepOnScreen(this);
}

void SaveReportWindow::onActivated()
{
    setShown({m_createButton, m_addButton, m_titlePrompt, m_titleHint, m_titleField}, true);
    m_savedNotice->hide();
    // Ready for the title, rather than on a button a typed space would press.
    m_titleField->setFocus();
}

void SaveReportWindow::save(ReportMode mode)
{
    m_errorField->clear();
    const ReportBlock block = {m_titleField->text(), m_state.entryTexts(), m_state.resultTexts()};
    // A report that was not written is never shown as saved.
    if (const Outcome<> written = WriteReportBlock(mode, block); !written) {
        showFailure(ReportFailureText(mode), written.fault().reason);
        return;
    }
    setShown({m_errorCaption, m_errorField, m_titlePrompt, m_titleHint, m_titleField,
              m_createButton, m_addButton},
             false);
    setShown({m_savedNotice, m_summaryHeading, m_returnButton, m_openButton}, true);
    showSummary(block);
}

void SaveReportWindow::showSummary(const ReportBlock& block)
{
    const auto lines = SummaryLines(block);
    for (std::size_t i = 0; i < lines.size(); ++i)
        m_summary[i]->setText(lines[i]);
    m_summaryHeading->setText(tr("Latest Entries Made:"));
}

void SaveReportWindow::showFailure(const QString& message, const QString& reason)
{
    m_errorField->setText(QStringLiteral("%1 (%2: %3)").arg(message, reportPath(), reason));
    setShown({m_errorCaption, m_errorField}, true);
}

void SaveReportWindow::onAdd()
{
    save(ReportMode::AddToExisting);
}

void SaveReportWindow::onCreateOverwrite()
{
    save(ReportMode::CreateOverwrite);
}

void SaveReportWindow::onOpenReport()
{
    // Without a program to open it, the window stays and names the report, so that the user
    // can open it by hand; an opener that starts and then fails brings the window back to say so.
    const QPointer<SaveReportWindow> window(this);
    const auto failed = [window](const QString& said) {
        if (window)
            ErrorReport::Run([&] { window->showOpenerFailure(said); });
    };
    if (!DocumentOpener::Open(reportPath(), failed)) {
        showFailure(tr("Could Not Open TOD File"),
                    tr("no program to open it could be started; open it by hand"));
        return;
    }
    m_openButton->hide();
    close();
}

void SaveReportWindow::showOpenerFailure(const QString& said)
{
    ShowWindow(this);
    showFailure(tr("Could Not Open TOD File"), tr("%1; open it by hand").arg(said));
}

void SaveReportWindow::onExitMenuOpening()
{
    // The menu is about to open; it closes with the window instead.
    QTimer::singleShot(0, m_exitMenu, &QMenu::close);
    close();
}

void SaveReportWindow::closeEvent(QCloseEvent* event)
{
    // Opened again, it offers both saves and no longer the summary's heading.
    if (isBuilt()) {
        m_addButton->show();
        m_createButton->show();
        m_summaryHeading->hide();
    }
    event->accept();
}
void SaveReportWindow::showEvent(QShowEvent* event)
{
    // The route back to a new entry is "click the calculator, then this window": the calculator
    // must be able to come in front of it.
    StackAgainstOwnerWhenShown(this);
    MenuWindow::showEvent(event);
}

void SaveReportWindow::hideEvent(QHideEvent* event)
{
    // Shown again later, it becomes active anew, wherever the focus went meanwhile.
    m_lastActiveWindow = nullptr;
    MenuWindow::hideEvent(event);
}

} // namespace varelo::ui
