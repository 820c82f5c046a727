#include "CalculatorWindow.h"

#include "AboutWindow.h"
#include "CalculatorHelpWindow.h"
#include "CaptionSetupWindow.h"
#include "Controls.h"
#include "Descent.h"
#include "DescentPlannerWindow.h"
#include "Desktop.h"
#include "EntryCheck.h"
#include "EntryWarningWindow.h"
#include "ErrorReport.h"
#include "FolderLock.h"
#include "LabelSet.h"
#include "NumberText.h"
#include "SaveReportWindow.h"
#include "SavedValues.h"
#include "ValueFile.h"
#include "Version.h"
#include "WindowSet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <utility>

namespace varelo::ui {

namespace {

// The design layout, kept while every text fits it. Lefts and rights are in pixels from the left of
// the client area.
constexpr int ClientWidth = 436;
constexpr int ClientHeight = 578;
constexpr int EntryMargin = 4; // at both ends of an entry row
constexpr int EntryCaptionRight = 256;
constexpr int FieldGap = 6; // between an entry's caption and its field
constexpr int FieldWidth = 86;
constexpr int FieldHeight = 27;
constexpr int RowTextPx = 19;
constexpr int PromptTextPx = 16;
constexpr int ResultMargin = 2; // at both ends of a result row
constexpr int ResultCaptionRight = 164;
constexpr int ResultBoxGap = 2; // between the caption's box and the result's box
constexpr int ResultRight = 258;
constexpr int ResultHeight = 23;
constexpr int ResultGap = 8; // the least space between a result and its caption
constexpr int UnitGap = 4;   // between a result and its unit
constexpr int ButtonInset = 8;
// Texts that do not fit even the widest window the screen allows are drawn smaller, down to this.
constexpr int SmallestTextPx = 8;

const QString RocketMessage = QStringLiteral("             Is this a Rocket!!");

struct EntryRow
{
    DigitEdit* CalculatorWindow::*Edit;
    const char* EditName;
    QLabel* CalculatorWindow::*Caption;
    const char* CaptionName;
    const char* DesignCaption;
    const char* DesignText;
    const char* AccessibleName; // what a screen reader announces, whatever the caption says
    int Top;
};

// clang-format off
constexpr EntryRow EntryRows[] = {
    {&CalculatorWindow::Edit1, "Edit1", &CalculatorWindow::Label3,  "Label3",  "Descent Heading:",      "240",   "Descent Heading",      81},
    {&CalculatorWindow::Edit2, "Edit2", &CalculatorWindow::Label4,  "Label4",  "Wind direction:",       "211",   "Wind Direction",       115},
    {&CalculatorWindow::Edit3, "Edit3", &CalculatorWindow::Label6,  "Label6",  "Wind Speed:",           "15",    "Wind Speed",           149},
    {&CalculatorWindow::Edit4, "Edit4", &CalculatorWindow::Label5,  "Label5",  "Indicated Air Speed:",  "250",   "Indicated Air Speed",  183},
    {&CalculatorWindow::Edit5, "Edit5", &CalculatorWindow::Label8,  "Label8",  "Varelo Altitude:",      "10000", "Start Altitude",       217},
    {&CalculatorWindow::Edit6, "Edit6", &CalculatorWindow::Label7,  "Label7",  "Target Altitude:",      "5000",  "Target Altitude",      251},
    {&CalculatorWindow::Edit7, "Edit7", &CalculatorWindow::Label29, "Label29", "Desired Descent Rate:", "1200",  "Desired Descent Rate", 285},
};

struct ResultRow
{
    QLabel* CalculatorWindow::* Caption;
    const char* CaptionName;
    const char* CaptionText;
    QLabel* CalculatorWindow::* Result;
    const char* ResultName;
    const char* AccessibleDescription;
    QLabel* CalculatorWindow::* Unit;
    const char* UnitName;
    const char* UnitText;
    int Top;
};

constexpr ResultRow ResultRows[] = {
    {&CalculatorWindow::Label13, "Label13", "Varelo:",           &CalculatorWindow::Label17, "Label17", "Miles From Target", &CalculatorWindow::Label20, "Label20", "Miles From Target", 422},
    {&CalculatorWindow::Label14, "Label14", "Vertical Speed:",   &CalculatorWindow::Label18, "Label18", "Vertical Speed",    &CalculatorWindow::Label19, "Label19", "FPM",               446},
    {&CalculatorWindow::Label21, "Label21", "Altitude to Lose:", &CalculatorWindow::Label24, "Label24", "Altitude to Lose",  &CalculatorWindow::Label28, "Label28", "Feet",              469},
    {&CalculatorWindow::Label33, "Label33", "Time of Descent:",  &CalculatorWindow::Label32, "Label32", "Time of Descent",   &CalculatorWindow::Label34, "Label34", "Minutes",           491},
};
// clang-format on

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption)
{
    return MakeButton(parent, name, QString::fromLatin1(caption), Tahoma(PromptTextPx));
}

int widest(const QList<const QLabel*>& labels, int textPx)
{
    const QFontMetrics metrics(Tahoma(textPx));
    int widthPx = 0;
    for (const QLabel* label : labels)
        widthPx = std::max(widthPx, metrics.horizontalAdvance(label->text()));
    return widthPx;
}

// The largest text size, up to the design size, at which `neededWidth` stays within `widthPx`.
int fittingTextPx(int designPx, int widthPx, const std::function<int(int textPx)>& neededWidth)
{
    int textPx = designPx;
    while (textPx > SmallestTextPx && neededWidth(textPx) > widthPx)
        --textPx;
    return textPx;
}

struct EntryColumns
{
    int CaptionRight;
    int FieldLeft;
    int Right; // the client width the rows need
};

EntryColumns entryColumns(int captionPx)
{
    const int captionRight = std::max(EntryCaptionRight, EntryMargin + captionPx);
    const int fieldLeft = captionRight + FieldGap;
    return {captionRight, fieldLeft, fieldLeft + FieldWidth + EntryMargin};
}

struct ResultColumns
{
    int CaptionRight;
    int ResultLeft;
    int ResultRight;
    int UnitLeft;
    int Right; // the client width the rows need
};

ResultColumns resultColumns(int captionPx, int resultPx, int unitPx)
{
    const int captionRight = std::max(ResultCaptionRight, ResultMargin + captionPx);
    // Results are right-aligned: a wide one moves its right edge, and the units, to the right.
    const int resultRight = std::max(ResultRight, captionRight + ResultGap + resultPx);
    const int unitLeft = resultRight + UnitGap;
    return {captionRight, captionRight + ResultBoxGap, resultRight, unitLeft,
            unitLeft + unitPx + ResultMargin};
}

void setTextPx(QWidget* control, int textPx)
{
    if (control->font().pixelSize() != textPx)
        control->setFont(Tahoma(textPx));
}

bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

CalculatorWindow::CalculatorWindow(const WindowSet& windows) : m_windows(windows)
{
    setObjectName(QStringLiteral("CalculatorWindow"));
    setWindowTitle(QLatin1String(ProgramTitle));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    buildControls();
    buildMenu();
    connectHandlers();
    ErrorReport::Run([this] { FormCreate(); });
    // The heading kept from the last run is selected, so the first figure typed replaces it.
    EnterField(Edit1);
    // Laid out once its captions are known; later changes of a text lay it out anew.
    layOut();
    CentreOnScreen(this);
}

CalculatorWindow::~CalculatorWindow()
{
    // Destroying a visible window still moves the focus; no handler may run on a half-built one.
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
}

void CalculatorWindow::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    QPalette face = client->palette();
    face.setColor(QPalette::Window, Colour::ButtonFace());
    client->setPalette(face);
    setCentralWidget(client);

    // A long title is drawn smaller rather than cut off.
    Label9 = MakeLabel<FittingLabel>(client, "Label9", QStringLiteral(" Varelo"),
                                     TimesNewRoman(37, FontStyle::BoldItalic), Colour::Maroon,
                                     Qt::AlignCenter);
    Label10 = MakeLabel(client, "Label10",
                        QStringLiteral("(Enter Information Below, Winds Optional Just Enter '0\")"),
                        Tahoma(13), {}, Qt::AlignCenter);

    for (const EntryRow& row : EntryRows) {
        QLabel* caption = MakeLabel(client, row.CaptionName, QString::fromLatin1(row.DesignCaption),
                                    Tahoma(RowTextPx), {}, Qt::AlignRight | Qt::AlignVCenter);
        this->*row.Caption = caption;

        auto* edit = new DigitEdit(client);
        edit->setObjectName(QLatin1String(row.EditName));
        edit->setAccessibleName(QLatin1String(row.AccessibleName));
        edit->setFont(Tahoma(RowTextPx)); // before the text, which is then laid out once
        edit->setText(QString::fromLatin1(row.DesignText));
        edit->setAttribute(Qt::WA_InputMethodEnabled, false); // typed digits only
        SetFieldColour(edit, Colour::ButtonFace());
        this->*row.Edit = edit;
    }

    Label1 = MakeLabel(client, "Label1", QStringLiteral("Hit Enter Again to Calculate"),
                       Tahoma(PromptTextPx), Colour::Red, Qt::AlignCenter);
    Label1->hide();
    Button1 = makeButton(client, "Button1", "Calculate");
    Button2 = makeButton(client, "Button2", "Save to Disk");
    Button2->hide();

    for (const ResultRow& row : ResultRows) {
        this->*row.Caption =
            MakeLabel(client, row.CaptionName, QString::fromLatin1(row.CaptionText),
                      Tahoma(RowTextPx), {}, Qt::AlignRight | Qt::AlignVCenter);
        this->*row.Result = MakeLabel(client, row.ResultName, QString(), Tahoma(RowTextPx),
                                      Colour::Blue, Qt::AlignRight | Qt::AlignVCenter);
        // A label's accessible name is its text, the figure; the description says what it is.
        (this->*row.Result)->setAccessibleDescription(QLatin1String(row.AccessibleDescription));
        this->*row.Unit =
            MakeLabel(client, row.UnitName, QString::fromLatin1(row.UnitText), Tahoma(RowTextPx));
    }

    Edit8 = new QLineEdit(QStringLiteral("Edit8"), client);
    Edit8->setObjectName(QStringLiteral("Edit8"));
    Edit8->hide();

    Label11 = MakeLabel(client, "Label11", QStringLiteral("For Simulators Use Only!"), Tahoma(11),
                        Colour::Red, Qt::AlignCenter);

    SetTabOrder({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Button1, Button2});
}

void CalculatorWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    auto named = [](QAction* a, const char* name) {
        a->setObjectName(QLatin1String(name));
        return a;
    };
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    Calculate1 = named(file->addAction(QStringLiteral("&Set Up")), "Calculate1");
    ClearAll1 = named(file->addAction(QStringLiteral("&Clear All")), "ClearAll1");
    ExitDontSave1 = named(file->addAction(QStringLiteral("Exit &Don't Save")), "ExitDontSave1");
    Exit1 = named(file->addAction(QStringLiteral("E&xit")), "Exit1");
    Help1 = AddBarAction(this, "Help1", QStringLiteral("&Help"));
    QMenu* about = bar->addMenu(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("About1"));
    About2 = named(about->addAction(QStringLiteral("&About")), "About2");
    Profile1 = AddBarAction(this, "Profile1", QStringLiteral("&Profile"));
    Profile1->setShortcut(Qt::Key_F9);
    ClearAllEntries1 = AddBarAction(this, "ClearAllEntries1", QStringLiteral("&Clear All"));
    ExitDontSave2 = AddBarAction(this, "ExitDontSave2", QStringLiteral("&Exit Don't Save"));
}

void CalculatorWindow::layOut()
{
    QList<const QLabel*> entryCaptions, resultCaptions, results, units;
    for (const EntryRow& row : EntryRows)
        entryCaptions << this->*row.Caption;
    for (const ResultRow& row : ResultRows) {
        resultCaptions << this->*row.Caption;
        results << this->*row.Result;
        units << this->*row.Unit;
    }
    const auto entriesAt = [&](int textPx) { return entryColumns(widest(entryCaptions, textPx)); };
    const auto resultsAt = [&](int textPx) {
        return resultColumns(widest(resultCaptions, textPx), widest(results, textPx),
                             widest(units, textPx));
    };
    const auto promptAt = [&](int textPx) { return widest({Label1}, textPx) + 2 * EntryMargin; };

    // The window widens for texts that need it, as far as the screen allows; only beyond that are
    // texts drawn smaller.
    const int neededPx =
        std::max({entriesAt(RowTextPx).Right, resultsAt(RowTextPx).Right, promptAt(PromptTextPx),
                  Button1->sizeHint().width() + 2 * ButtonInset});
    const int width = std::max(ClientWidth, std::min(neededPx, LargestClientSize(this).width()));
    const int entryPx =
        fittingTextPx(RowTextPx, width, [&](int textPx) { return entriesAt(textPx).Right; });
    const int resultPx =
        fittingTextPx(RowTextPx, width, [&](int textPx) { return resultsAt(textPx).Right; });
    const int promptPx = fittingTextPx(PromptTextPx, width, promptAt);
    const EntryColumns entry = entriesAt(entryPx);
    const ResultColumns result = resultsAt(resultPx);

    for (const EntryRow& row : EntryRows) {
        QLabel* caption = this->*row.Caption;
        setTextPx(caption, entryPx);
        caption->setGeometry(EntryMargin, row.Top, entry.CaptionRight - EntryMargin, FieldHeight);
        (this->*row.Edit)->setGeometry(entry.FieldLeft, row.Top, FieldWidth, FieldHeight);
    }
    for (const ResultRow& row : ResultRows) {
        for (QLabel* label : {this->*row.Caption, this->*row.Result, this->*row.Unit})
            setTextPx(label, resultPx);
        (this->*row.Caption)
            ->setGeometry(ResultMargin, row.Top, result.CaptionRight - ResultMargin, ResultHeight);
        (this->*row.Result)
            ->setGeometry(result.ResultLeft, row.Top, result.ResultRight - result.ResultLeft,
                          ResultHeight);
        (this->*row.Unit)
            ->setGeometry(result.UnitLeft, row.Top, width - result.UnitLeft - ResultMargin,
                          ResultHeight);
    }
    setTextPx(Label1, promptPx);

    struct Line
    {
        QWidget* Control;
        int Top;
        int Height;
        int Inset;
    };
    const Line lines[] = {{Label9, 8, 46, 0},
                          {Label10, 57, 18, 0},
                          {Label1, 318, 24, 0},
                          {Button1, 344, 32, ButtonInset},
                          {Button2, 381, 32, ButtonInset},
                          {Edit8, 518, 22, ButtonInset},
                          {Label11, 548, 18, 0}};
    for (const Line& line : lines)
        line.Control->setGeometry(line.Inset, line.Top, width - 2 * line.Inset, line.Height);

    centralWidget()->setFixedSize(width, ClientHeight);
    FixClientSize(this, width, ClientHeight);
    if (isVisible())
        KeepOnScreen(this);
}

void CalculatorWindow::connectHandlers()
{
    qApp->installEventFilter(this); // key preview
    connect(qApp, &QApplication::focusChanged, this, &CalculatorWindow::onFocusChanged);
    connect(Button1, &QPushButton::clicked, this, Handler(this, &CalculatorWindow::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Handler(this, &CalculatorWindow::Button2Click));
    connect(Calculate1, &QAction::triggered, this,
            Handler(this, &CalculatorWindow::Calculate1Click));
    connect(ClearAll1, &QAction::triggered, this, Handler(this, &CalculatorWindow::ClearAll1Click));
    connect(ExitDontSave1, &QAction::triggered, this,
            Handler(this, &CalculatorWindow::ExitDontSave1Click));
    connect(Exit1, &QAction::triggered, this, Handler(this, &CalculatorWindow::Exit1Click));
    connect(Help1, &QAction::triggered, this, Handler(this, &CalculatorWindow::Help1Click));
    connect(About2, &QAction::triggered, this, Handler(this, &CalculatorWindow::About2Click));
    connect(Profile1, &QAction::triggered, this, Handler(this, &CalculatorWindow::Profile1Click));
    connect(ClearAllEntries1, &QAction::triggered, this,
            Handler(this, &CalculatorWindow::ClearAllEntries1Click));
    connect(ExitDontSave2, &QAction::triggered, this,
            Handler(this, &CalculatorWindow::ExitDontSave2Click));
}

QWidget* CalculatorWindow::control(const char* objectName) const
{
    return findChild<QWidget*>(QLatin1String(objectName));
}

void CalculatorWindow::FormCreate()
{
    for (int number : LabelLoadOrder) {
        const LabelEntry& entry = Label(number);
        if (entry.MainControl)
            SetTextOf(control(entry.MainControl),
                      ValueFile(QString::fromLatin1(entry.FileName)).Read(entry.MainLimit));
    }
    loadEntries();
    if (Label9->text().isEmpty())
        Label9->setText(QString::fromLatin1(NoLabelsTitle));
}

void CalculatorWindow::loadEntries()
{
    // Entries come back whole: a cut-off entry would silently change the user's figures. Each is
    // read up to what its field holds, and all seven before any field is set.
    struct KeptEntry
    {
        QLineEdit* Field;
        QString FileName;
        LineRead Line;
    };
    std::vector<KeptEntry> entries;
    for (const SavedValue& value : SavedValues) {
        if (!value.ReadBack)
            continue;
        auto* field = qobject_cast<QLineEdit*>(control(value.Control));
        const QString fileName = QString::fromLatin1(value.FileName);
        entries.push_back({field, fileName, ValueFile(fileName).ReadLine(field->maxLength())});
    }
    QString failure;
    for (const KeptEntry& entry : entries) {
        const bool loaded = entry.Line.Result == LineRead::Outcome::Read ||
                            entry.Line.Result == LineRead::Outcome::Missing;
        entry.Field->setText(loaded ? entry.Line.Text : QString());
        if (!loaded && failure.isEmpty())
            failure = QStringLiteral("Entries not saved: %1 could not be loaded (%2)")
                          .arg(entry.FileName, entry.Line.Reason);
    }
    m_entriesNotLoaded = failure;
}

void CalculatorWindow::FormClose()
{
    // Held so that a copy starting meanwhile leaves this one's temporary files alone. The
    // entries are the user's: they are written also when another copy keeps the lock.
    FolderLock lock;
    lock.Take(FolderLock::SaveWait);
    // Entries that start-up could not load are not written over the files that hold them.
    const bool entriesLoaded = m_entriesNotLoaded.isEmpty();
    if (!entriesLoaded)
        Edit8->setText(m_entriesNotLoaded);
    for (const SavedValue& value : SavedValues) {
        if (value.ReadBack && !entriesLoaded)
            continue;
        if (!ValueFile(QString::fromLatin1(value.FileName))
                 .Write(TextOf(control(value.Control)))
                 .Saved)
            Edit8->setText(QString::fromLatin1(value.FailureText));
    }
}

void CalculatorWindow::closeEvent(QCloseEvent* event)
{
    ErrorReport::Run([this] { FormClose(); });
    event->accept();
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A caption or result whose width changed asks its window for a new layout.
    if (event->type() == QEvent::LayoutRequest && watched == centralWidget())
        layOut();
    if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A focused button takes Enter itself and presses.
        if (widget && widget->window() == this && !qobject_cast<QAbstractButton*>(widget)) {
            ErrorReport::Run([this] { FormKeyPress(); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CalculatorWindow::FormKeyPress()
{
    focusNextChild();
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
    runExitCheck(old);
}

void CalculatorWindow::runExitCheck(const QWidget* field)
{
    const std::pair<QLineEdit*, void (CalculatorWindow::*)()> exits[] = {
        {Edit1, &CalculatorWindow::Edit1Exit}, {Edit2, &CalculatorWindow::Edit2Exit},
        {Edit3, &CalculatorWindow::Edit3Exit}, {Edit4, &CalculatorWindow::Edit4Exit},
        {Edit5, &CalculatorWindow::Edit5Exit}, {Edit7, &CalculatorWindow::Edit7Exit}};
    for (const auto& [edit, handler] : exits) {
        if (field == edit)
            ErrorReport::Run([this, handler = handler] { (this->*handler)(); });
    }
}

namespace {

double valueOf(const QLineEdit* field)
{
    return ParseNumber(field->text(), DecimalSeparator());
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

} // namespace

void CalculatorWindow::markField(QLineEdit* field, Entry entry, double value)
{
    SetFieldColour(field, colourOf(MarkFor(entry, value)));
}

void CalculatorWindow::checkField(QLineEdit* field, Entry entry)
{
    markField(field, entry, valueOf(field));
}

void CalculatorWindow::Edit1Exit()
{
    checkField(Edit1, Entry::Heading);
}

void CalculatorWindow::Edit2Exit()
{
    checkField(Edit2, Entry::WindDirection);
}

void CalculatorWindow::Edit3Exit()
{
    checkField(Edit3, Entry::WindSpeed);
}

void CalculatorWindow::Edit4Exit()
{
    // The error window comes before the colour, and not at all for a text that is no number.
    const double airSpeed = valueOf(Edit4);
    if (airSpeed > RocketAirSpeed && m_windows.entryWarning)
        m_windows.entryWarning->Show(RocketMessage);
    markField(Edit4, Entry::AirSpeed, airSpeed);
}

void CalculatorWindow::Edit5Exit()
{
    checkField(Edit5, Entry::StartAltitude);
}

void CalculatorWindow::Edit7Exit()
{
    Label1->show();
}

QStringList CalculatorWindow::EntryTexts() const
{
    static_assert(std::size(EntryRows) == std::size(InputFields));
    QStringList texts;
    for (const EntryRow& row : EntryRows)
        texts << (this->*row.Edit)->text();
    return texts;
}

void CalculatorWindow::CalculateDescent()
{
    const QStringList texts = EntryTexts();
    DescentInputs inputs;
    for (qsizetype i = 0; i < texts.size(); ++i)
        inputs.*InputFields[i].Value = ParseNumber(texts[i], DecimalSeparator());

    const DescentResult result = ComputeDescent(inputs, DecimalSeparator(), [this] {
        if (m_windows.entryWarning)
            m_windows.entryWarning->Show();
    });
    Label17->setText(result.MilesFromTargetText);
    Label18->setText(result.VerticalSpeedText);
    Label24->setText(result.AltitudeToLoseText);
    Label32->setText(result.TimeOfDescentText);
    Label1->hide();
}

void CalculatorWindow::Button1Click()
{
    Button2->show();
    // The planner converts the entries itself, so it follows a calculation that stops at a bad
    // entry too.
    if (m_windows.descentPlanner)
        m_windows.descentPlanner->Follow();
    CalculateDescent();
    EnterField(Edit1);
}

void CalculatorWindow::Button2Click()
{
    if (m_windows.saveReport)
        ShowWindow(m_windows.saveReport);
    Button2->hide();
}

void CalculatorWindow::Calculate1Click()
{
    if (m_windows.captionSetup)
        ShowWindow(m_windows.captionSetup);
}

void CalculatorWindow::ClearAll1Click()
{
    for (const SavedValue& value : SavedValues)
        SetTextOf(control(value.Control), QString());
}

void CalculatorWindow::ExitDontSave1Click()
{
    ClearAll1Click();
    close();
}

void CalculatorWindow::Exit1Click()
{
    close();
}

void CalculatorWindow::Help1Click()
{
    if (m_windows.calculatorHelp)
        ShowWindow(m_windows.calculatorHelp);
}

void CalculatorWindow::About2Click()
{
    if (m_windows.about)
        ShowWindow(m_windows.about);
}

void CalculatorWindow::Profile1Click()
{
    if (m_windows.descentPlanner)
        m_windows.descentPlanner->ShowPlan();
}

void CalculatorWindow::ClearAllEntries1Click()
{
    ClearAll1Click();
}

void CalculatorWindow::ExitDontSave2Click()
{
    ExitDontSave1Click();
}

} // namespace varelo::ui
