#include "CalculatorWindow.h"

#include "AboutWindow.h"
#include "CalculatorLayout.h"
#include "CaptionSetupWindow.h"
#include "Controls.h"
#include "DescentPlannerWindow.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "EntryCheck.h"
#include "EntryWarningWindow.h"
#include "ErrorReport.h"
#include "Failure.h"
#include "FolderLock.h"
#include "NumberText.h"
#include "SaveReportWindow.h"
#include "SimulatorLink.h"
#include "TextWindow.h"
#include "Version.h"
#include "WindowSet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <utility>

namespace varelo::ui {

namespace {

namespace Design = CalculatorLayout;

// The entry fields' limit, QLineEdit's own; the kept entries are read to it.
constexpr int EntryMaxChars = 32767;

// The menu bar's height is known only once the font system has started; until then the window
// keeps room for a usual one.
constexpr int UnmeasuredMenuBarPx = 24;

const QString RocketMessage = QStringLiteral("             Is this a Rocket!!");

// What leaving an entry field does.
enum class OnLeave {
    Mark,    // marks a doubtful value red or yellow
    Nothing, // the target altitude is never checked
    Prompt   // the last field: Enter again calculates
};

// The entry rows from top to bottom, in the order the entries are converted and kept.
struct EntryRow
{
    const char* AccessibleName; // what a screen reader announces while the caption is empty
    int CaptionLabel;           // the caption's number in the label set
    Entry Kind;
    OnLeave Leave;
    int Top;
};

// clang-format off
constexpr std::array<EntryRow, SavedEntryCount> EntryRows = {{
    {"Descent Heading",      2, Entry::Heading,        OnLeave::Mark,    81},
    {"Wind Direction",       4, Entry::WindDirection,  OnLeave::Mark,    115},
    {"Wind Speed",           3, Entry::WindSpeed,      OnLeave::Mark,    149},
    {"Indicated Air Speed",  5, Entry::AirSpeed,       OnLeave::Mark,    183},
    {"Start Altitude",       6, Entry::StartAltitude,  OnLeave::Mark,    217},
    {"Target Altitude",      7, Entry::TargetAltitude, OnLeave::Nothing, 251},
    {"Desired Descent Rate", 8, Entry::DescentRate,    OnLeave::Prompt,  285},
}};

// The result rows from top to bottom, in the order the results are kept.
struct ResultRow
{
    const char* AccessibleDescription; // what the figure is
    int CaptionLabel;
    int UnitLabel;
    int Top;
};

constexpr std::array<ResultRow, ResultCount> ResultRows = {{
    {"Miles From Target", 9,  12, 422},
    {"Vertical Speed",    10, 13, 446},
    {"Altitude to Lose",  11, 14, 469},
    {"Time of Descent",   17, 16, 491},
}};
// clang-format on

// What Take Entries puts into the entry fields: the simulator's figures, rounded as a pilot
// reads them. The target altitude and the descent rate stay the user's.
struct TakenEntry
{
    std::size_t Row;
    StateFigure Figure;
    double Step;    // the figure rounded to a multiple of this
    bool Direction; // a direction from 1 to 360, north as 360
};

constexpr std::array<TakenEntry, 5> TakenEntries = {{
    {0, &AircraftState::trackDegTrue, 1, true},
    {1, &AircraftState::windFromDegTrue, 1, true},
    {2, &AircraftState::windSpeedKt, 1, false},
    {3, &AircraftState::indicatedAirspeedKt, 1, false},
    {4, &AircraftState::altitudeFt, 10, false},
}};

// The entry's digits for a figure: the fields take no sign, so nothing below zero.
QString takenText(const TakenEntry& entry, double value)
{
    double rounded = std::round(value / entry.Step) * entry.Step;
    if (entry.Direction) {
        rounded = std::fmod(rounded, 360);
        if (rounded <= 0)
            rounded += 360;
    }
    return QString::number(std::max(rounded, 0.0), 'f', 0);
}

constexpr int TitleLabel = 1;
constexpr int CalculateLabel = 15;
constexpr int PromptLabel = 18;

QString textOf(const Captions& captions, int labelNumber)
{
    return captions[LabelIndex(labelNumber)];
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
        return textOf(captions, row.CaptionLabel).isRightToLeft();
    });
}

QLabel* makeRowLabel(QWidget* parent, const QString& description, const QColor& colour,
                     Qt::Alignment alignment)
{
    QLabel* label = MakeLabel(parent, QString(), Tahoma(Design::RowTextPx), colour, alignment);
    label->setAccessibleDescription(description);
    return label;
}

} // namespace

CalculatorWindow::CalculatorWindow(const WindowSet& windows) : m_windows(windows)
{
    setObjectName(QStringLiteral("CalculatorWindow"));
    setWindowTitle(QLatin1String(ProgramTitle));
    // What the calculator shows is read as it is made; the controls that show it are made when
    // it is first shown.
    ErrorReport::Run([this] {
        m_kept = KeptAtStart{LoadCaptions(CaptionReader::Calculator), LoadEntries(EntryMaxChars)};
    });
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
    EnterField(m_entryFields[0]);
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
    m_title = MakeLabel<FittingLabel>(client, QString(), TimesNewRoman(37, FontStyle::BoldItalic),
                                      Colour::Maroon, Qt::AlignCenter);
    m_title->setAccessibleDescription(QStringLiteral("Title"));
    m_instructions = MakeLabel(
        client, QStringLiteral("(Enter Information Below, Winds Optional Just Enter '0\")"),
        Tahoma(13), {}, Qt::AlignCenter);

    for (std::size_t row = 0; row < EntryRows.size(); ++row) {
        const QString name = QLatin1String(EntryRows[row].AccessibleName);
        m_entryCaptions[row] = makeRowLabel(client, name + QStringLiteral(" caption"), {},
                                            Qt::AlignRight | Qt::AlignVCenter);
        auto* field = new DigitEdit(client);
        field->setAccessibleName(name);
        field->setAccessibleDescription(name); // what the field is, in any language
        field->setFont(Tahoma(Design::RowTextPx));
        field->setAttribute(Qt::WA_InputMethodEnabled, false); // typed digits only
        SetFieldColour(field, Colour::ButtonFace());
        m_entryFields[row] = field;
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

    for (std::size_t row = 0; row < ResultRows.size(); ++row) {
        const QString what = QLatin1String(ResultRows[row].AccessibleDescription);
        ResultRowControls& result = m_results[row];
        result.Caption = makeRowLabel(client, what + QStringLiteral(" caption"), {},
                                      Qt::AlignRight | Qt::AlignVCenter);
        // A label's accessible name is its text, the figure; the description says what it is.
        result.Value = makeRowLabel(client, what, Colour::Blue, Qt::AlignRight | Qt::AlignVCenter);
        result.Unit = makeRowLabel(client, what + QStringLiteral(" unit"), {},
                                   Qt::AlignLeft | Qt::AlignVCenter);
    }

    m_simulatorNotice = MakeLabel(client, QStringLiteral("For Simulators Use Only!"), Tahoma(11),
                                  Colour::Red, Qt::AlignCenter);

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
    m_helpAction = AddBarAction(this, QStringLiteral("&Help"));
    m_helpAction->setShortcut(Qt::Key_F1);
    QMenu* about = bar->addMenu(QStringLiteral("&About"));
    m_aboutAction = about->addAction(QStringLiteral("&About"));
    m_profileAction = AddBarAction(this, QStringLiteral("&Profile"));
    m_profileAction->setShortcut(Qt::Key_F9);
    m_clearAllBarAction = AddBarAction(this, QStringLiteral("&Clear All"));
    m_exitDontSaveBarAction = AddBarAction(this, QStringLiteral("&Exit Don't Save"));
    buildSimulatorMenu();
}

void CalculatorWindow::buildSimulatorMenu()
{
    auto* simulator = new QMenu(QStringLiteral("&Simulator"), menuBar());
    menuBar()->insertMenu(m_clearAllBarAction, simulator); // right after Profile
    m_linkStatusAction = simulator->addAction(QString());
    m_linkStatusAction->setEnabled(false);
    simulator->addSeparator();
    m_connectXPlaneAction = simulator->addAction(QStringLiteral("Connect to &X-Plane..."));
    m_connectFlightGearAction = simulator->addAction(QStringLiteral("Connect to &FlightGear..."));
    m_takeEntriesAction = simulator->addAction(QStringLiteral("&Take Entries"));
    m_takeEntriesAction->setShortcut(Qt::Key_F5);
    m_disconnectAction = simulator->addAction(QStringLiteral("&Disconnect"));
    showLinkStatus();
}

void CalculatorWindow::connectHandlers()
{
    // Enter in a field goes on to the next control, as Tab does.
    for (DigitEdit* field : m_entryFields) {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, &CalculatorWindow::handOnCalculation);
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
    connect(&m_windows.simulatorLink(), &SimulatorLink::statusChanged, this,
            &CalculatorWindow::showLinkStatus);
    connect(m_stayOnTopAction, &QAction::toggled, this,
            [this](bool on) { ErrorReport::Run([this, on] { onStayOnTop(on); }); });
}

void CalculatorWindow::layOut()
{
    QList<const QLabel*> entryCaptions, resultCaptions, results, units;
    for (const QLabel* caption : m_entryCaptions)
        entryCaptions << caption;
    for (const ResultRowControls& row : m_results) {
        resultCaptions << row.Caption;
        results << row.Value;
        units << row.Unit;
    }
    const CalculatorLayout::Columns columns = CalculatorLayout::LayOut(
        {widest(entryCaptions), widest(resultCaptions), widest(results), widest(units),
         widest({m_calculatePrompt}), m_calculateButton->sizeHint().width(),
         LargestClientSize(this).width()});
    const int width = columns.ClientWidth;
    // Right-to-left captions mirror the rows: caption right of its field, unit left of its
    // value. The controls' own alignments follow the client's direction.
    const bool mirrored = m_client->layoutDirection() == Qt::RightToLeft;
    const auto place = [width, mirrored](QWidget* control, int left, int top, int w, int h) {
        control->setGeometry(mirrored ? width - left - w : left, top, w, h);
    };

    for (std::size_t row = 0; row < EntryRows.size(); ++row) {
        const int top = EntryRows[row].Top;
        setTextPx(m_entryCaptions[row], columns.EntryTextPx);
        place(m_entryCaptions[row], Design::EntryMargin, top,
              columns.Entry.CaptionRight - Design::EntryMargin, Design::FieldHeight);
        place(m_entryFields[row], columns.Entry.FieldLeft, top, Design::FieldWidth,
              Design::FieldHeight);
    }
    const CalculatorLayout::ResultColumns& result = columns.Result;
    for (std::size_t row = 0; row < ResultRows.size(); ++row) {
        const int top = ResultRows[row].Top;
        const ResultRowControls& controls = m_results[row];
        for (QLabel* label : {controls.Caption, controls.Value, controls.Unit})
            setTextPx(label, columns.ResultTextPx);
        place(controls.Caption, Design::ResultMargin, top,
              result.CaptionRight - Design::ResultMargin, Design::ResultHeight);
        place(controls.Value, result.ResultLeft, top, result.ResultRight - result.ResultLeft,
              Design::ResultHeight);
        place(controls.Unit, result.UnitLeft, top, width - result.UnitLeft - Design::ResultMargin,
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
    const Line lines[] = {{m_title, 8, 46, 0},
                          {m_instructions, 57, 18, 0},
                          {m_calculatePrompt, 318, 24, 0},
                          {m_calculateButton, 344, 32, Design::ButtonInset},
                          {m_saveButton, 381, 32, Design::ButtonInset},
                          {m_simulatorNotice, 548, 18, 0}};
    for (const Line& line : lines)
        line.Control->setGeometry(line.Inset, line.Top, width - 2 * line.Inset, line.Height);

    FixClientSize(this, width, Design::ClientHeight);
    if (isVisible())
        KeepOnScreen(this);
}

void CalculatorWindow::applyCaptions(const Captions& captions)
{
    ensureBuilt();
    const QString title = textOf(captions, TitleLabel);
    m_title->setText(title.isEmpty() ? QString::fromLatin1(NoLabelsTitle) : title);
    for (std::size_t row = 0; row < EntryRows.size(); ++row)
        m_entryCaptions[row]->setText(textOf(captions, EntryRows[row].CaptionLabel));
    for (std::size_t row = 0; row < ResultRows.size(); ++row) {
        m_results[row].Caption->setText(textOf(captions, ResultRows[row].CaptionLabel));
        m_results[row].Unit->setText(textOf(captions, ResultRows[row].UnitLabel));
    }
    m_calculateButton->setText(textOf(captions, CalculateLabel));
    m_calculatePrompt->setText(textOf(captions, PromptLabel));
    // A screen reader announces the captions the user reads, in the user's language.
    for (std::size_t row = 0; row < EntryRows.size(); ++row)
        m_entryFields[row]->setAccessibleName(
            nameFrom(textOf(captions, EntryRows[row].CaptionLabel), EntryRows[row].AccessibleName));
    m_calculateButton->setAccessibleName(
        nameFrom(textOf(captions, CalculateLabel), Label(CalculateLabel).DefaultText));
    const Qt::LayoutDirection direction = rightToLeft(captions) ? Qt::RightToLeft : Qt::LeftToRight;
    if (m_client->layoutDirection() != direction) {
        m_client->setLayoutDirection(direction);
        layOut();
    }
}

void CalculatorWindow::showKeptTexts()
{
    // Texts that could not be read leave the controls empty, and the entries unsaved at the close.
    if (!m_kept)
        return;
    applyCaptions(m_kept->CaptionTexts);
    for (std::size_t row = 0; row < m_entryFields.size(); ++row)
        m_entryFields[row]->setText(m_kept->Entries.Texts.value(qsizetype(row)));
    m_entriesNotLoaded = m_kept->Entries.NotLoaded;
    m_kept.reset();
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
    lock.Take(FolderLock::SaveWait);
    // What was not saved is said before the program ends; the user may put it right and try
    // again, or end without it.
    while (const std::optional<QString> failure = saveKeptTexts()) {
        if (FailedSaveBox::Ask(this, *failure) == FailedSaveBox::Choice::QuitWithoutSaving) {
            m_exitCode = 1;
            return;
        }
    }
    m_exitCode = 0;
}

std::optional<QString> CalculatorWindow::saveKeptTexts()
{
    // Entries that start-up could not load are not written over the files that hold them, as
    // long as those files still cannot be loaded.
    if (!m_entriesNotLoaded.isEmpty())
        m_entriesNotLoaded = LoadEntries(EntryMaxChars).NotLoaded;
    const bool saveEntries = m_entriesNotLoaded.isEmpty();
    if (const auto failure = SaveEntriesAndResults(entryTexts(), resultTexts(), saveEntries)) {
        return QStringLiteral("Not saved: %1 could not be written (%2)")
            .arg(QDir::current().absoluteFilePath(failure->FileName), failure->Reason);
    }
    if (!saveEntries)
        return m_entriesNotLoaded;
    return std::nullopt;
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

void CalculatorWindow::onFocusChanged(QWidget* old, QWidget* now)
{
    // Only a move to another control of this window counts as leaving a field.
    if (!old || !now || old->window() != this || now->window() != this)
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
    const auto found = std::find(m_entryFields.begin(), m_entryFields.end(), field);
    if (found != m_entryFields.end()) {
        const auto row = std::size_t(found - m_entryFields.begin());
        ErrorReport::Run([this, row] { checkField(row); });
    }
}

void CalculatorWindow::checkField(std::size_t row)
{
    const EntryRow& entry = EntryRows[row];
    DigitEdit* field = m_entryFields[row];
    switch (entry.Leave) {
    case OnLeave::Nothing:
        return;
    case OnLeave::Prompt:
        m_calculatePrompt->show();
        return;
    case OnLeave::Mark:
        break;
    }
    const double value = ParseNumber(field->text(), DecimalSeparator());
    // The error window comes before the colour, and not at all for a text that is no number.
    if (entry.Kind == Entry::AirSpeed && value > RocketAirSpeed && m_windows.entryWarning)
        m_windows.entryWarning->Show(RocketMessage);
    SetFieldColour(field, colourOf(MarkFor(entry.Kind, value)));
}

QStringList CalculatorWindow::entryTexts() const
{
    QStringList texts;
    for (const DigitEdit* field : m_entryFields)
        texts << field->text();
    return texts;
}

std::array<QString, ResultCount> CalculatorWindow::resultTexts() const
{
    std::array<QString, ResultCount> texts;
    for (std::size_t row = 0; row < m_results.size(); ++row)
        texts[row] = m_results[row].Value->text();
    return texts;
}

Calculation CalculatorWindow::calculation() const
{
    return {entryTexts(), resultTexts()};
}

void CalculatorWindow::handOnCalculation()
{
    if (m_windows.saveReport)
        m_windows.saveReport->follow(calculation());
}

void CalculatorWindow::calculate()
{
    const DescentResult result = ComputeDescent(ConvertEntries(entryTexts(), DecimalSeparator()),
                                                DecimalSeparator(), [this] {
                                                    if (m_windows.entryWarning)
                                                        m_windows.entryWarning->Show();
                                                });
    const auto texts = ResultTextsOf(result);
    for (std::size_t row = 0; row < m_results.size(); ++row)
        m_results[row].Value->setText(texts[row]);
    m_calculatePrompt->hide();
    handOnCalculation();
}

void CalculatorWindow::resumeEntry()
{
    ensureBuilt();
    activateWindow();
    EnterField(m_entryFields[0]);
}

void CalculatorWindow::clearAll()
{
    // Empty fields carry no mark; the user starts again at the first.
    for (DigitEdit* field : m_entryFields) {
        field->clear();
        SetFieldColour(field, colourOf(EntryMark::None));
    }
    for (const ResultRowControls& row : m_results)
        row.Value->clear();
    handOnCalculation();
    if (m_windows.descentPlanner)
        m_windows.descentPlanner->clear();
    EnterField(m_entryFields[0]);
}

void CalculatorWindow::onCalculate()
{
    m_saveButton->show();
    // The planner converts the entries itself, so it follows a calculation that stops at a bad
    // entry too.
    if (m_windows.descentPlanner)
        m_windows.descentPlanner->follow(entryTexts());
    calculate();
    EnterField(m_entryFields[0]);
}

void CalculatorWindow::onSaveToDisk()
{
    if (m_windows.saveReport)
        m_windows.saveReport->openFor(calculation());
    m_saveButton->hide();
}

void CalculatorWindow::onSetUp()
{
    if (m_windows.captionSetup)
        ShowWindow(m_windows.captionSetup);
}

void CalculatorWindow::onClearAll()
{
    clearAll();
}

void CalculatorWindow::onExitDontSave()
{
    clearAll();
    close();
}

void CalculatorWindow::onExit()
{
    close();
}

void CalculatorWindow::onHelp()
{
    if (m_windows.calculatorHelp)
        ShowWindow(m_windows.calculatorHelp);
}

void CalculatorWindow::onAbout()
{
    if (m_windows.about)
        ShowWindow(m_windows.about);
}

bool CalculatorWindow::staysOnTop() const
{
    return m_built ? m_stayOnTopAction->isChecked() : m_keptStayOnTop;
}

void CalculatorWindow::onStayOnTop(bool stayOnTop)
{
    SetStayOnTop(this, stayOnTop);
    if (m_windows.saveReport)
        m_windows.saveReport->keepInFront(stayOnTop);
    activateWindow();
    if (const std::optional<QString> failure = SaveStayOnTop(stayOnTop))
        throw Failure(FailureKind::System,
                      QStringLiteral("StayOnTop.txt could not be written (%1)").arg(*failure));
}

void CalculatorWindow::onProfile()
{
    if (m_windows.descentPlanner)
        m_windows.descentPlanner->showPlanFor(entryTexts());
}

void CalculatorWindow::showLinkStatus()
{
    const SimulatorLink& link = m_windows.simulatorLink();
    m_linkStatusAction->setText(link.statusText());
    m_takeEntriesAction->setEnabled(link.phase() == LinkPhase::Receiving);
    m_disconnectAction->setEnabled(link.linked());
}

void CalculatorWindow::connectTo(Simulator simulator)
{
    if (const std::optional<LinkSettings> settings = SimulatorAddressDialog::Ask(this, simulator))
        m_windows.simulatorLink().connectTo(*settings);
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
    const AircraftState& state = m_windows.simulatorLink().state();
    for (const TakenEntry& entry : TakenEntries) {
        if (const std::optional<Reading>& figure = state.*entry.Figure)
            m_entryFields[entry.Row]->setText(takenText(entry, figure->value));
    }
    onCalculate();
}

void CalculatorWindow::onDisconnect()
{
    m_windows.simulatorLink().disconnectNow();
}

} // namespace varelo::ui
