#include "CalculatorWindow.h"

#include "AppState.h"
#include "CalculatorLayout.h"
#include "Controls.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "ErrorReport.h"
#include "Failure.h"
#include "FolderLock.h"
#include "PlausibleFigures.h"
#include "Version.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <utility>

namespace varelo::ui {

namespace {

namespace Design = CalculatorLayout;

// The menu bar's height is known only once the font system has started; until then the window
// keeps room for a usual one.
constexpr int UnmeasuredMenuBarPx = 24;

const QString RocketMessage = QStringLiteral("             Is this a Rocket!!");

// Where each row stands, from top to bottom: the entries in field order, then the results.
constexpr std::array<int, EntryCount> EntryTops = {81, 115, 149, 183, 217, 251, 285};
constexpr std::array<int, ResultCount> ResultTops = {422, 446, 469, 491};
// The simulator link's line, under the results while a simulator is linked, and the notice under
// it: a line that needs more than the gap between them moves the notice and the client's bottom
// down.
constexpr int LinkLineTop = 516;
constexpr int LinkLineTextPx = 12;
constexpr int NoticeTop = 548;
constexpr int LinkLineGapPx = NoticeTop - LinkLineTop - 2;

int topOf(Entry entry)
{
    return EntryTops[static_cast<std::size_t>(entry)];
}

int topOf(Result result)
{
    return ResultTops[static_cast<std::size_t>(result)];
}

// What Take Entries puts into the entry fields: the simulator's figures that an aircraft can
// show, rounded as a pilot reads them. The target altitude and the descent rate stay the user's.
struct TakenEntry
{
    Entry entry;
    StateFigure figure;
    AircraftFigure plausible; // the row of the table of what an aircraft can show
    double step;              // the figure rounded to a multiple of this
    bool direction;           // a direction from 1 to 360, north as 360
};

constexpr std::array<TakenEntry, 5> TakenEntries = {{
    {Entry::Heading, &AircraftState::trackDegTrue, AircraftFigure::TrackDeg, 1, true},
    {Entry::WindDirection, &AircraftState::windFromDegTrue, AircraftFigure::WindFromDeg, 1, true},
    {Entry::WindSpeed, &AircraftState::windSpeedKt, AircraftFigure::WindSpeedKt, 1, false},
    {Entry::AirSpeed, &AircraftState::indicatedAirspeedKt, AircraftFigure::IndicatedAirspeedKt, 1,
     false},
    {Entry::StartAltitude, &AircraftState::altitudeFt, AircraftFigure::AltitudeFt, 10, false},
}};

// The entry's digits for a figure: the fields take no sign, so nothing below zero.
QString takenText(const TakenEntry& taken, double value)
{
    double rounded = std::round(value / taken.step) * taken.step;
    if (taken.direction) {
        rounded = std::fmod(rounded, 360);
        if (rounded <= 0)
            rounded += 360;
    }
    return QString::number(std::max(rounded, 0.0), 'f', 0);
}

CalculatorLayout::WidthAt widest(const QList<const QLabel*>& labels)
{
    return [labels](int textPx) {
        const QFontMetrics metrics(Tahoma(textPx));
        int widthPx = 0;
        for (const QLabel* label : labels)
            widthPx = std::max(widthPx, metrics.horizontalAdvance(label->text()));
        return widthPx;
    };
}

void setTextPx(QWidget* control, int textPx)
{
    if (control->font().pixelSize() != textPx)
        control->setFont(Tahoma(textPx));
}

QFont TitleFont()
{
    return TimesNewRoman(37, FontStyle::BoldItalic);
}

bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QColor colourOf(EntryMark mark)
{
    switch (mark) {
    case EntryMark::Red:
        return Colour::Red;
    case EntryMark::Yellow:
        return Colour::Yellow;
    case EntryMark::None:
        break;
    }
    return Colour::ButtonFace();
}

// A caption as a control's accessible name: without the colon that ends a caption.
QString nameFrom(const QString& caption, const char* fallback)
{
    QString name = caption.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name = name.chopped(1).trimmed();
    return name.isEmpty() ? QLatin1String(fallback) : name;
}

// Captions in a right-to-left script: the rows read from the right.
bool rightToLeft(const Captions& captions)
{
    return std::any_of(EntryRows.begin(), EntryRows.end(), [&captions](const EntryRow& row) {
        return captions[row.caption].isRightToLeft();
    });
}

// What the failed-save box says when the entries and results were not all kept.
QString notKeptMessage(const AppState::Kept& kept)
{
    if (!kept.written)
        return QStringLiteral("Not saved: %1 could not be written (%2)")
            .arg(QDir::current().absoluteFilePath(kept.written.fault().fileName),
                 kept.written.fault().reason);
    return QStringLiteral("Entries not saved: %1 could not be loaded (%2)")
        .arg(kept.entriesLoaded.fault().fileName, kept.entriesLoaded.fault().reason);
}

QLabel* makeRowLabel(QWidget* parent, const QString& description, const QColor& colour,
                     Qt::Alignment alignment)
{
    QLabel* label = MakeLabel(parent, QString(), Tahoma(Design::RowTextPx), colour, alignment);
    label->setAccessibleDescription(description);
    return label;
}

} // namespace

CalculatorWindow::CalculatorWindow(AppState& state) : m_state(state)
{
    setObjectName(QStringLiteral("CalculatorWindow"));
    setWindowTitle(QLatin1String(ProgramTitle));
    // Its captions are read as it is made; the controls that show them and the entries are made
    // when it is first shown.
    ErrorReport::Run([this] { m_keptCaptions = LoadCaptions(CaptionReader::Calculator); });
    m_keptStayOnTop = LoadStayOnTop();
    SetStayOnTop(this, m_keptStayOnTop);
    // The design size until the controls are made and laid out from their texts.
    resize(Design::ClientWidth, Design::ClientHeight + UnmeasuredMenuBarPx);
    CentreOnScreen(this);
}

void CalculatorWindow::showAtStart()
{
    // Making the controls starts the font system, which takes longer than anything else before
    // the first paint; the window goes on screen first, with nothing drawn in it until then.
    m_mappingFirst = true;
    show();
    m_mappingFirst = false;
    FlushToDisplay();
    ensureBuilt();
}

void CalculatorWindow::setVisible(bool visible)
{
    // Made before it is shown, as any window's controls are, unless it goes on screen first.
    if (visible && !m_mappingFirst)
        ensureBuilt();
    MenuWindow::setVisible(visible);
}

void CalculatorWindow::ensureBuilt()
{
    if (m_built)
        return;
    m_built = true;
    const QSize unmeasured = size();
    buildControls();
    buildMenu();
    connectHandlers();
    showKeptTexts();
    // The heading kept from the last run is selected, so the first figure typed replaces it.
    startAtTheFirstField();
    // Laid out once its captions are known; later changes of a text lay it out anew.
    layOut();
    if (isVisible()) {
        centralWidget()->show();
        menuBar()->show();
    }
    // Centred at the design size, it stays centred at the size its texts need.
    move(pos() + QPoint((unmeasured.width() - 1) / 2 - (width() - 1) / 2,
                        (unmeasured.height() - 1) / 2 - (height() - 1) / 2));
}

CalculatorWindow::~CalculatorWindow()
{
    // Destroying a visible window still moves the focus; no handler may run on a half-built one.
    disconnect(qApp, nullptr, this, nullptr);
}

void CalculatorWindow::buildControls()
{
    auto* client = new QWidget;
    // The entry fields' own face from the start: a field lays out its text as it is made, and
    // again for every change of its font.
    client->setFont(Tahoma(Design::RowTextPx));
    client->setAutoFillBackground(true);
    QPalette face = client->palette();
    face.setColor(QPalette::Window, Colour::ButtonFace());
    client->setPalette(face);
    // In a scroll area only on a screen too small for it (layOut()).
    setCentralWidget(client);
    m_client = client;

    // A long title is drawn smaller rather than cut off.
    m_title =
        MakeLabel<FittingLabel>(client, QString(), TitleFont(), Colour::Maroon, Qt::AlignCenter);
    m_title->setAccessibleDescription(QStringLiteral("Title"));
    m_instructions = MakeLabel(
        client, QStringLiteral("(Enter Information Below, Winds Optional Just Enter '0\")"),
        Tahoma(13), {}, Qt::AlignCenter);

    for (const EntryRow& row : EntryRows) {
        const QString name = QLatin1String(row.accessibleName);
        m_entryCaptions[row.entry] = makeRowLabel(client, name + QStringLiteral(" caption"), {},
                                                  Qt::AlignRight | Qt::AlignVCenter);
        auto* field = new DigitEdit(client);
        field->setAccessibleName(name);
        field->setAccessibleDescription(name); // what the field is, in any language
        field->setFont(Tahoma(Design::RowTextPx));
        field->setAttribute(Qt::WA_InputMethodEnabled, false); // typed digits only
        SetFieldColour(field, Colour::ButtonFace());
        m_entryFields[row.entry] = field;
    }

    m_calculatePrompt =
        MakeLabel(client, QString(), Tahoma(Design::PromptTextPx), Colour::Red, Qt::AlignCenter);
    m_calculatePrompt->setAccessibleDescription(QStringLiteral("Calculate prompt"));
    m_calculatePrompt->hide();
    m_calculateButton = MakeButton(client, QString(), Tahoma(Design::PromptTextPx));
    // Its caption comes from a file and is empty on a first run.
    m_calculateButton->setAccessibleDescription(QStringLiteral("Calculate"));
    m_saveButton = MakeButton(client, QStringLiteral("Save to Disk"), Tahoma(Design::PromptTextPx));
    m_saveButton->hide();

    for (const ResultRow& row : ResultRows) {
        const QString what = QLatin1String(row.accessibleDescription);
        ResultRowControls& result = m_results[row.result];
        result.caption = makeRowLabel(client, what + QStringLiteral(" caption"), {},
                                      Qt::AlignRight | Qt::AlignVCenter);
        // A label's accessible name is its text, the figure; the description says what it is.
        result.value = makeRowLabel(client, what, Colour::Blue, Qt::AlignRight | Qt::AlignVCenter);
        result.unit = makeRowLabel(client, what + QStringLiteral(" unit"), {},
                                   Qt::AlignLeft | Qt::AlignVCenter);
    }

    m_simulatorNotice = MakeLabel(client, QStringLiteral("For Simulators Use Only!"), Tahoma(11),
                                  Colour::Red, Qt::AlignCenter);
    // The link's state stands in the window, readable on any palette; a line of the menu could
    // only be read as a disabled command.
    m_linkLine = MakeLabel(client, QString(), Tahoma(LinkLineTextPx), {}, Qt::AlignCenter);
    m_linkLine->setWordWrap(true);
    m_linkLine->setAccessibleDescription(tr("Simulator link"));
    m_linkLine->hide();

    QList<QWidget*> tabOrder(m_entryFields.begin(), m_entryFields.end());
    tabOrder << m_calculateButton << m_saveButton;
    SetTabOrder(tabOrder);
}

void CalculatorWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    m_setUpAction = file->addAction(QStringLiteral("&Set Up"));
    m_clearAllAction = file->addAction(QStringLiteral("&Clear All"));
    m_exitDontSaveAction = file->addAction(QStringLiteral("Exit &Don't Save"));
    m_exitAction = file->addAction(QStringLiteral("E&xit"));
    m_exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Any window of the program's: they all end with the calculator.
    m_exitAction->setShortcutContext(Qt::ApplicationShortcut);
    file->addSeparator();
    m_stayOnTopAction = file->addAction(QStringLiteral("S&tay on Top"));
    m_stayOnTopAction->setCheckable(true);
    m_stayOnTopAction->setChecked(m_keptStayOnTop);
    m_helpAction = addBarAction(QStringLiteral("&Help"));
    m_helpAction->setShortcut(Qt::Key_F1);
    QMenu* about = bar->addMenu(QStringLiteral("&About"));
    m_aboutAction = about->addAction(QStringLiteral("&About"));
    m_profileAction = addBarAction(QStringLiteral("&Profile"));
    m_profileAction->setShortcut(Qt::Key_F9);
    m_clearAllBarAction = addBarAction(QStringLiteral("&Clear All"));
    m_exitDontSaveBarAction = addBarAction(QStringLiteral("&Exit Don't Save"));
    buildSimulatorMenu();
}

void CalculatorWindow::buildSimulatorMenu()
{
    auto* simulator = new QMenu(tr("&Simulator"), menuBar());
    menuBar()->insertMenu(m_clearAllBarAction, simulator); // right after Profile
    m_connectXPlaneAction = simulator->addAction(tr("Connect to &X-Plane..."));
    m_connectFlightGearAction = simulator->addAction(tr("Connect to &FlightGear..."));
    m_takeEntriesAction = simulator->addAction(tr("&Take Entries"));
    m_takeEntriesAction->setShortcut(Qt::Key_F5);
    m_disconnectAction = simulator->addAction(tr("&Disconnect"));
    simulator->addSeparator();
    m_pauseAtTopAction = simulator->addAction(tr("&Pause at Top of Descent"));
    m_pauseAtTopAction->setCheckable(true);
    m_pauseAtTopAction->setChecked(m_state.pauseAtTopOfDescent());
    showLinkStatus();
}

void CalculatorWindow::connectHandlers()
{
    // Enter in a field goes on to the next control, as Tab does; what is typed is the state's.
    for (const EntryRow& row : EntryRows) {
        DigitEdit* field = m_entryFields[row.entry];
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this,
                [this, entry = row.entry](const QString& text) { m_state.setEntry(entry, text); });
    }
    // A caption or result whose width changed asks the client area for a new layout.
    m_client->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &CalculatorWindow::onFocusChanged);
    connect(m_calculateButton, &QPushButton::clicked, this,
            Handler(this, &CalculatorWindow::onCalculate));
    connect(m_saveButton, &QPushButton::clicked, this,
            Handler(this, &CalculatorWindow::onSaveToDisk));
    const std::pair<QAction*, void (CalculatorWindow::*)()> commands[] = {
        {m_setUpAction, &CalculatorWindow::onSetUp},
        {m_clearAllAction, &CalculatorWindow::onClearAll},
        {m_exitDontSaveAction, &CalculatorWindow::onExitDontSave},
        {m_exitAction, &CalculatorWindow::onExit},
        {m_helpAction, &CalculatorWindow::onHelp},
        {m_aboutAction, &CalculatorWindow::onAbout},
        {m_profileAction, &CalculatorWindow::onProfile},
        {m_clearAllBarAction, &CalculatorWindow::onClearAll},
        {m_exitDontSaveBarAction, &CalculatorWindow::onExitDontSave},
        {m_connectXPlaneAction, &CalculatorWindow::onConnectToXPlane},
        {m_connectFlightGearAction, &CalculatorWindow::onConnectToFlightGear},
        {m_takeEntriesAction, &CalculatorWindow::onTakeEntries},
        {m_disconnectAction, &CalculatorWindow::onDisconnect}};
    for (const auto& [action, handler] : commands)
        connect(action, &QAction::triggered, this, Handler(this, handler));
    connect(&m_state, &AppState::calculated, this, &CalculatorWindow::showResults);
    connect(&m_state, &AppState::cleared, this, &CalculatorWindow::showCleared);
    connect(&m_state, &AppState::linkStateChanged, this, &CalculatorWindow::showLinkStatus);
    connect(m_stayOnTopAction, &QAction::toggled, this,
            [this](bool on) { ErrorReport::Run([this, on] { onStayOnTop(on); }); });
    connect(m_pauseAtTopAction, &QAction::toggled, this, [this](bool on) {
        ErrorReport::Run([this, on] { m_state.setPauseAtTopOfDescent(on); });
    });
}

void CalculatorWindow::layOut()
{
    QList<const QLabel*> entryCaptions, resultCaptions, results, units;
    for (const QLabel* caption : m_entryCaptions)
        entryCaptions << caption;
    for (const ResultRowControls& row : m_results) {
        resultCaptions << row.caption;
        results << row.value;
        units << row.unit;
    }
    const CalculatorLayout::Columns columns = CalculatorLayout::LayOut(
        {widest(entryCaptions), widest(resultCaptions), widest(results), widest(units),
         widest({m_calculatePrompt}), m_calculateButton->sizeHint().width(),
         LargestClientSize(this).width(), menuBar()->sizeHint().width()});
    const int width = columns.ClientWidth;
    // Right-to-left captions mirror the rows: caption right of its field, unit left of its
    // value. The controls' own alignments follow the client's direction.
    const bool mirrored = m_client->layoutDirection() == Qt::RightToLeft;
    const auto place = [width, mirrored](QWidget* control, int left, int top, int w, int h) {
        control->setGeometry(mirrored ? width - left - w : left, top, w, h);
    };

    for (const EntryRow& row : EntryRows) {
        const int top = topOf(row.entry);
        setTextPx(m_entryCaptions[row.entry], columns.EntryTextPx);
        place(m_entryCaptions[row.entry], Design::EntryMargin, top,
              columns.Entry.CaptionRight - Design::EntryMargin, Design::FieldHeight);
        place(m_entryFields[row.entry], columns.Entry.FieldLeft, top, Design::FieldWidth,
              Design::FieldHeight);
    }
    const CalculatorLayout::ResultColumns& result = columns.Result;
    for (const ResultRow& row : ResultRows) {
        const int top = topOf(row.result);
        const ResultRowControls& controls = m_results[row.result];
        for (QLabel* label : {controls.caption, controls.value, controls.unit})
            setTextPx(label, columns.ResultTextPx);
        place(controls.caption, Design::ResultMargin, top,
              result.CaptionRight - Design::ResultMargin, Design::ResultHeight);
        place(controls.value, result.ResultLeft, top, result.ResultRight - result.ResultLeft,
              Design::ResultHeight);
        place(controls.unit, result.UnitLeft, top, width - result.UnitLeft - Design::ResultMargin,
              Design::ResultHeight);
    }
    setTextPx(m_calculatePrompt, columns.PromptTextPx);

    struct Line
    {
        QWidget* Control;
        int Top;
        int Height;
        int Inset;
    };
    const int linkLineWidth = width - 2 * Design::ButtonInset;
    const int linkLinePx = m_linkLine->isHidden() ? 0 : m_linkLine->heightForWidth(linkLineWidth);
    const int extraPx = std::max(0, linkLinePx - LinkLineGapPx);
    const Line lines[] = {{m_title, 8, 46, 0},
                          {m_instructions, 57, 18, 0},
                          {m_calculatePrompt, 318, 24, 0},
                          {m_calculateButton, 344, 32, Design::ButtonInset},
                          {m_saveButton, 381, 32, Design::ButtonInset},
                          {m_linkLine, LinkLineTop, linkLinePx, Design::ButtonInset},
                          {m_simulatorNotice, NoticeTop + extraPx, 18, 0}};
    for (const Line& line : lines)
        line.Control->setGeometry(line.Inset, line.Top, width - 2 * line.Inset, line.Height);

    FixClientSize(this, width, Design::ClientHeight + extraPx);
    if (isVisible())
        KeepOnScreen(this);
}

void CalculatorWindow::applyCaptions(const Captions& captions)
{
    ensureBuilt();
    const QString& title = captions[Caption::Title];
    m_title->setText(title.isEmpty() ? QString::fromLatin1(NoLabelsTitle) : title);
    m_title->setFont(FontDrawing(TitleFont(), m_title->text()));
    for (const EntryRow& row : EntryRows)
        m_entryCaptions[row.entry]->setText(captions[row.caption]);
    for (const ResultRow& row : ResultRows) {
        m_results[row.result].caption->setText(captions[row.caption]);
        m_results[row.result].unit->setText(captions[row.unitCaption]);
    }
    m_calculateButton->setText(captions[Caption::CalculateButton]);
    m_calculatePrompt->setText(captions[Caption::CalculatePrompt]);
    // A screen reader announces the captions the user reads, in the user's language.
    for (const EntryRow& row : EntryRows)
        m_entryFields[row.entry]->setAccessibleName(
            nameFrom(captions[row.caption], row.accessibleName));
    m_calculateButton->setAccessibleName(
        nameFrom(captions[Caption::CalculateButton], Label(Caption::CalculateButton).DefaultText));
    const Qt::LayoutDirection direction = rightToLeft(captions) ? Qt::RightToLeft : Qt::LeftToRight;
    if (m_client->layoutDirection() != direction) {
        m_client->setLayoutDirection(direction);
        layOut();
    }
}

void CalculatorWindow::showKeptTexts()
{
    // Captions that could not be read leave the controls empty.
    if (m_keptCaptions)
        applyCaptions(*m_keptCaptions);
    m_keptCaptions.reset();
    for (const EntryRow& row : EntryRows)
        m_entryFields[row.entry]->setText(m_state.entry(row.entry).text);
}

void CalculatorWindow::closeEvent(QCloseEvent* event)
{
    ErrorReport::Run([this] { saveAtExit(); });
    event->accept();
}

void CalculatorWindow::saveAtExit()
{
    // Held so that a copy starting meanwhile leaves this one's temporary files alone. The
    // entries are the user's: they are written also when another copy keeps the lock.
    FolderLock lock;
    static_cast<void>(lock.Take(FolderLock::SaveWait));
    // What was not saved is said before the program ends; the user may put it right and try
    // again, or end without it.
    for (AppState::Kept kept = m_state.keepForNextRun(); !kept.written || !kept.entriesLoaded;
         kept = m_state.keepForNextRun()) {
        if (FailedSaveBox::Ask(this, notKeptMessage(kept)) ==
            FailedSaveBox::Choice::QuitWithoutSaving) {
            m_exitCode = 1;
            return;
        }
    }
    m_exitCode = 0;
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && watched == m_client)
        layOut();
    if (isEnter(event) && watched != m_client) {
        ErrorReport::Run([this] { focusNextChild(); });
        return true;
    }
    return MenuWindow::eventFilter(watched, event);
}

void CalculatorWindow::startAtTheFirstField()
{
    // The program moving the focus is no user leaving a field: a command that empties the
    // fields, or ends with the first one, is not stopped by the check of the one it leaves.
    const QScopedValueRollback movingFocus(m_movingFocus, true);
    m_fieldBeforeMenu = nullptr;
    EnterField(m_entryFields[Entry::Heading]);
}

void CalculatorWindow::onFocusChanged(QWidget* old, QWidget* now)
{
    // Only a move to another control of this window counts as leaving a field.
    if (m_movingFocus || !old || !now || old->window() != this || now->window() != this)
        return;
    // The menu bar is no control: Alt or a menu's Escape passes the focus through it and, when
    // the menu closes, back to the field it came from. The field is left only when the focus goes
    // on from the bar to another control.
    if (now == menuBar()) {
        m_fieldBeforeMenu = old;
        return;
    }
    if (old == menuBar()) {
        old = std::exchange(m_fieldBeforeMenu, nullptr);
        if (old == now)
            return;
    }
    onFieldLeft(old);
}

void CalculatorWindow::onFieldLeft(const QWidget* field)
{
    for (const EntryRow& row : EntryRows) {
        if (m_entryFields[row.entry] == field)
            ErrorReport::Run([this, &row] { checkField(row); });
    }
}

void CalculatorWindow::checkField(const EntryRow& row)
{
    // The last field asks for Enter again; the others mark a doubtful value, where they have a
    // mark to give.
    if (row.entry == EntryRows.back().entry) {
        m_calculatePrompt->show();
        return;
    }
    if (row.mark == EntryMark::None)
        return;
    // A text that is no number ends the check here, before the error window or the colour.
    const double value = ValueOrThrow(m_state.entry(row.entry).number);
    if (row.entry == Entry::AirSpeed && value > RocketAirSpeed)
        emit warningAsked(RocketMessage);
    const Marking marking = MarkFor(row.entry, value);
    SetFieldColour(m_entryFields[row.entry], colourOf(marking.mark));
    explainMark(row, marking);
}

// A marked field says why, to the eye in its tooltip and to a screen reader in its description,
// after what the field is; an unmarked one says nothing more.
void CalculatorWindow::explainMark(const EntryRow& row, const Marking& marking)
{
    DigitEdit* field = m_entryFields[row.entry];
    const QString why = MarkWhy(row.entry, marking);
    field->setToolTip(why);
    const QString what = QLatin1String(row.accessibleName);
    field->setAccessibleDescription(why.isEmpty() ? what : QStringLiteral("%1: %2").arg(what, why));
}

void CalculatorWindow::showResults()
{
    if (!m_typeNote.isEmpty()) {
        m_typeNote.clear();
        showLinkStatus();
    }
    for (const ResultRow& row : ResultRows)
        m_results[row.result].value->setText(m_state.resultText(row.result));
    bringResultsIntoView();
}

void CalculatorWindow::bringResultsIntoView()
{
    // Only on a screen too small for the whole calculator, where it scrolls.
    auto* area = qobject_cast<QScrollArea*>(centralWidget());
    if (!area)
        return;
    QRect results;
    for (const ResultRowControls& row : m_results)
        results |= row.caption->geometry() | row.unit->geometry();
    // The first field too, where both fit: the next entry begins there.
    const QRect first = m_entryFields[Entry::Heading]->geometry();
    const int x = area->horizontalScrollBar()->value() + area->viewport()->width() / 2;
    for (const QRect& shown : {first, results})
        area->ensureVisible(x, shown.center().y(), 0, shown.height() / 2 + Design::ResultMargin);
}

void CalculatorWindow::showCleared()
{
    // Empty fields carry no mark; the user starts again at the first.
    for (const EntryRow& row : EntryRows) {
        m_entryFields[row.entry]->clear();
        SetFieldColour(m_entryFields[row.entry], colourOf(EntryMark::None));
        explainMark(row, {});
    }
    for (const ResultRowControls& row : m_results)
        row.value->clear();
    startAtTheFirstField();
}

void CalculatorWindow::resumeEntry()
{
    ensureBuilt();
    activateWindow();
    startAtTheFirstField();
}

void CalculatorWindow::onCalculate()
{
    m_saveButton->show();
    m_state.calculate();
    m_calculatePrompt->hide();
    startAtTheFirstField();
}

void CalculatorWindow::onSaveToDisk()
{
    emit saveAsked();
    m_saveButton->hide();
}

void CalculatorWindow::onSetUp()
{
    emit setUpAsked();
}

void CalculatorWindow::onClearAll()
{
    m_state.clear();
}

void CalculatorWindow::onExitDontSave()
{
    m_state.clear();
    close();
}

void CalculatorWindow::onExit()
{
    close();
}

void CalculatorWindow::onHelp()
{
    emit helpAsked();
}

void CalculatorWindow::onAbout()
{
    emit aboutAsked();
}

bool CalculatorWindow::staysOnTop() const
{
    return m_built ? m_stayOnTopAction->isChecked() : m_keptStayOnTop;
}

void CalculatorWindow::onStayOnTop(bool stayOnTop)
{
    SetStayOnTop(this, stayOnTop);
    emit stayOnTopChanged(stayOnTop);
    activateWindow();
    if (const Outcome<> kept = SaveStayOnTop(stayOnTop); !kept)
        throw Failure(kept.fault().kind, QStringLiteral("%1 could not be written (%2)")
                                             .arg(kept.fault().fileName, kept.fault().reason));
}

void CalculatorWindow::onProfile()
{
    emit profileAsked();
}

void CalculatorWindow::showLinkStatus()
{
    const bool shown = m_state.linkTried();
    QStringList lines{m_state.linkStatusText()};
    for (const QString& note : {m_takeNote, m_typeNote}) {
        if (!note.isEmpty())
            lines << note;
    }
    m_linkLine->setText(lines.join(u'\n'));
    // What asks the user to act stands out, in a shade readable on the palette.
    const bool act = lines.size() > 1 || m_state.linkPhase() == LinkPhase::Failed ||
                     m_state.linkQuietSeconds().value_or(0) >= LossAfterMs / 1000 ||
                     (shown && !m_state.linked());
    QPalette palette = m_client->palette();
    if (act)
        palette.setColor(QPalette::WindowText, ReadableOn(Colour::Maroon, m_client));
    m_linkLine->setPalette(palette);
    if (m_linkLine->isHidden() == shown) {
        m_linkLine->setVisible(shown);
        layOut();
    }
    m_takeEntriesAction->setEnabled(m_state.linkPhase() == LinkPhase::Receiving);
    m_disconnectAction->setEnabled(m_state.linked());
}

void CalculatorWindow::connectTo(Simulator simulator)
{
    if (const std::optional<LinkSettings> settings = SimulatorAddressDialog::Ask(this, simulator)) {
        m_takeNote.clear();
        m_typeNote.clear();
        m_state.connectLink(*settings);
    }
}

void CalculatorWindow::onConnectToXPlane()
{
    connectTo(Simulator::XPlane);
}

void CalculatorWindow::onConnectToFlightGear()
{
    connectTo(Simulator::FlightGear);
}

void CalculatorWindow::onTakeEntries()
{
    // What the simulator knows fills its fields; a figure no aircraft can show leaves its field
    // as it was, and the line under the results says which and why.
    const AircraftState& aircraft = m_state.aircraft();
    QStringList notes;
    for (const TakenEntry& taken : TakenEntries) {
        const std::optional<Reading>& figure = aircraft.*taken.figure;
        if (!figure)
            continue;
        if (const std::optional<ImplausibleFigure> refused =
                CheckPlausible(taken.plausible, figure->value)) {
            notes << tr("%1 kept as it was: the simulator sent %2, and %3")
                         .arg(m_entryFields[taken.entry]->accessibleName(),
                              QLocale().toString(figure->value, 'g', 6), PlausibleReason(*refused));
            continue;
        }
        m_entryFields[taken.entry]->setText(takenText(taken, figure->value));
    }
    m_takeNote = notes.join(u'\n');
    // The fields the simulator cannot fill are the user's: the first still empty, or holding no
    // number, is where the user goes on, without an error box, told so until the next calculation.
    if (const EntryRow* unread = FirstUnreadEntry(m_state.entries())) {
        DigitEdit* field = m_entryFields[unread->entry];
        m_typeNote = tr("Type the %1, then calculate").arg(field->accessibleName());
        showLinkStatus();
        EnterField(field);
        return;
    }
    m_typeNote.clear();
    showLinkStatus();
    onCalculate();
}

void CalculatorWindow::onDisconnect()
{
    m_takeNote.clear();
    m_typeNote.clear();
    m_state.disconnectLink();
}

} // namespace varelo::ui
