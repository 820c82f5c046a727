#include "DescentPlannerWindow.h"

#include "AppState.h"
#include "Controls.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "ErrorReport.h"
#include "Failure.h"
#include "LiveDescentStrip.h"
#include "Look.h"
#include "NumberText.h"
#include "PlanFigures.h"
#include "PlanSettings.h"
#include "PlanTexts.h"
#include "PrintModule.h"
#include "ProfileDrawing.h"
#include "RouteDrawing.h"
#include "RouteEditor.h"
#include "RouteText.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageWriter>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace varelo::ui {

namespace {

// As large as a 1366 x 768 screen allows at 100 %, where the headline, the basis and the picture
// stand above the card and beside the settings without scrolling; smaller screens scroll.
constexpr QSize StartSize{1320, 900};
constexpr int TextPx = 13;
constexpr int CardRowsShown = 8; // the rest scroll
constexpr int WhatIfRows = 4;
constexpr int FieldDigits = 7;
// A saved picture has twice the window's pixels, sharp when zoomed or printed.
constexpr qreal SavedPixelRatio = 2;
const QColor Warning = ProfileColour::Warning;

// A table that asks for the height of its rows, up to a number of them, and scrolls beyond. Its
// first column, which names the rows, takes the room the figures leave and gives way first, so
// the figures stay in view as long as the first four columns fit.
class RowsTable : public QTableWidget
{
public:
    RowsTable(QWidget* parent, int preferredRows) : QTableWidget(parent), m_rows(preferredRows) {}

    QSize sizeHint() const override
    {
        return {QTableWidget::sizeHint().width(), heightFor(std::min(rowCount(), m_rows))};
    }
    QSize minimumSizeHint() const override
    {
        int width = nameWidthLeast() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
        for (int c = 1; c < std::min(columnCount(), FiguresAlwaysShown + 1); ++c)
            width += horizontalHeader()->sectionSize(c);
        return {width, heightFor(std::min(rowCount(), 4))};
    }

    // Called whenever the texts or the width change.
    void fitNameColumn()
    {
        if (columnCount() == 0)
            return;
        int figures = 0;
        for (int c = 1; c < columnCount(); ++c)
            figures += horizontalHeader()->sectionSize(c);
        horizontalHeader()->resizeSection(
            0, std::max(nameWidthLeast(), viewport()->width() - figures));
        updateGeometry();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTableWidget::resizeEvent(event);
        fitNameColumn();
    }

private:
    static constexpr int FiguresAlwaysShown = 3; // altitude, distance, time to go

    int nameWidthLeast() const { return fontMetrics().averageCharWidth() * 4; }

    int heightFor(int rows) const
    {
        return horizontalHeader()->sizeHint().height() +
               rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
    }

    int m_rows;
};

RowsTable* makeTable(QWidget* parent, const QString& accessibleName, int preferredRows)
{
    auto* table = new RowsTable(parent, preferredRows);
    table->setAccessibleName(accessibleName);
    table->setTabKeyNavigation(false); // Tab goes on to the next control; the arrows move within
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->setShowGrid(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setHighlightSections(false);
    return table;
}

QGroupBox* groupAround(QWidget* parent, const QString& title, QLayout* content)
{
    auto* box = new QGroupBox(title, parent);
    box->setLayout(content);
    return box;
}

QVBoxLayout* column(std::initializer_list<QWidget*> widgets)
{
    auto* layout = new QVBoxLayout;
    for (QWidget* w : widgets)
        layout->addWidget(w);
    return layout;
}

void fillTable(RowsTable* table, const TextTable& text)
{
    table->clear();
    table->setColumnCount(int(text.Headers.size()));
    table->setRowCount(int(text.Rows.size()));
    for (qsizetype c = 0; c < text.Headers.size(); ++c) {
        auto* header = new QTableWidgetItem(text.Headers[c]);
        header->setTextAlignment(CellAlignment(c));
        table->setHorizontalHeaderItem(int(c), header);
        table->horizontalHeader()->setSectionResizeMode(
            int(c), c == 0 ? QHeaderView::Fixed : QHeaderView::ResizeToContents);
    }
    for (qsizetype r = 0; r < text.Rows.size(); ++r) {
        for (qsizetype c = 0; c < text.Rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(text.Rows[r][c]);
            item->setTextAlignment(CellAlignment(c));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            table->setItem(int(r), int(c), item);
        }
    }
    table->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    table->fitNameColumn();
}

// Digits and either decimal separator: a figure typed with the other one is read as meant, or
// refused in words where it could be read two ways.
QRegularExpressionValidator* figureValidator(QLineEdit* field, bool negative)
{
    return new QRegularExpressionValidator(QRegularExpression(negative
                                                                  ? QStringLiteral("-?[0-9.,]{0,9}")
                                                                  : QStringLiteral("[0-9.,]{0,9}")),
                                           field);
}

QLineEdit* makeFigureField(QWidget* parent, const QString& accessibleName, int digits,
                           bool negative)
{
    auto* field = new QLineEdit(parent);
    field->setAccessibleName(accessibleName);
    field->setAttribute(Qt::WA_InputMethodEnabled, false); // typed digits only
    field->setValidator(figureValidator(field, negative));
    field->setMaximumWidth(
        field->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) + 16);
    return field;
}

QLabel* makeProblemLabel(QWidget* parent, const QString& description)
{
    QLabel* label = MakeLabel(parent, QString(), Tahoma(TextPx), Warning);
    label->setAccessibleDescription(description);
    label->setWordWrap(true);
    label->hide();
    return label;
}

// Says why a value was refused under its field and marks the field as the calculator marks an
// entry in doubt; an empty problem takes both back.
void showRefusal(QLineEdit* field, QLabel* problem, const QString& text)
{
    if (field) {
        if (text.isEmpty())
            field->setPalette(QPalette()); // the window's own again
        else
            SetFieldColour(field, Colour::Red);
        field->setAccessibleDescription(text);
    }
    if (problem) {
        problem->setText(text);
        problem->setVisible(!text.isEmpty());
    }
}

// Which group of the settings panel a setting stands in.
enum class SettingGroup { Descent, Speeds };

// The settings that are one figure, in the panel's order.
struct FigureRow
{
    PlanOption option;
    const ValueRange* range;
    const char* whenEmpty; // what an empty field means; the default's figure when null
    SettingGroup group;
};

constexpr std::array<FigureRow, 7> FigureRows{{
    {PlanOption::PathAngle, &PathAngleRange, nullptr, SettingGroup::Descent},
    {PlanOption::RateBelowLimit, &RateBelowLimitRange,
     QT_TRANSLATE_NOOP("varelo::ui::DescentPlannerWindow", "same"), SettingGroup::Descent},
    {PlanOption::Mach, &MachRange, QT_TRANSLATE_NOOP("varelo::ui::DescentPlannerWindow", "none"),
     SettingGroup::Speeds},
    {PlanOption::Speed, &SpeedRange,
     QT_TRANSLATE_NOOP("varelo::ui::DescentPlannerWindow", "calculator's"), SettingGroup::Speeds},
    {PlanOption::SpeedLimit, &SpeedLimitRange, nullptr, SettingGroup::Speeds},
    {PlanOption::SpeedLimitAltitude, &SpeedLimitAltitudeRange, nullptr, SettingGroup::Speeds},
    {PlanOption::IsaDeviation, &IsaDeviationRange, nullptr, SettingGroup::Speeds},
}};

constexpr std::array<const ValueRange*, 3> WindColumnRanges{
    {&WindAltitudeRange, &WindDirectionRange, &WindSpeedRange}};
constexpr std::array<const char*, 3> WindColumnWords{
    {QT_TRANSLATE_NOOP("varelo::ui::DescentPlannerWindow", "altitude"),
     QT_TRANSLATE_NOOP("varelo::ui::DescentPlannerWindow", "direction"),
     QT_TRANSLATE_NOOP("varelo::ui::DescentPlannerWindow", "speed")}};

// A setting's name as the user reads it: its field's caption and accessible name.
QString settingName(const ValueRange& range)
{
    return QCoreApplication::translate("varelo::ValueRange", range.Name);
}

// What an empty field means, in grey in the field: the default's figure, or words.
QString emptyMeaning(const FigureRow& row, QChar separator)
{
    if (row.whenEmpty)
        return QCoreApplication::translate("varelo::ui::DescentPlannerWindow", row.whenEmpty);
    const std::optional<double> figure = optionFigure(row.option, PlanOptions{});
    // The path angle as the plan writes an angle, "3.0".
    return row.option == PlanOption::PathAngle ? AngleText(*figure, separator)
                                               : OptionFigure(*figure, separator);
}

// The typed figure, or its problem in words when it is no figure or out of range.
TypedNumber readSetting(const QLineEdit* field, const ValueRange& range, QChar separator)
{
    TypedNumber read = ReadTypedNumber(field->text(), separator);
    if (read.Value)
        read.Problem = RangeProblem(range, *read.Value, separator);
    return read;
}

Outcome<> writePng(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fault{FailureKind::System, path, file.errorString()};
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        file.cancelWriting();
        return Fault{FailureKind::System, path, writer.errorString()};
    }
    if (!file.commit())
        return Fault{FailureKind::System, path, file.errorString()};
    return {};
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText,
                     colour.isValid() ? ReadableOn(colour, widget)
                                      : QApplication::palette().color(QPalette::WindowText));
    widget->setPalette(palette);
}

} // namespace

DescentPlannerWindow::DescentPlannerWindow(AppState& state, QWidget* owner)
    : BuiltWhenShown(owner, SecondaryWindow | Qt::WindowMinMaxButtonsHint), m_state(state)
{
    setObjectName(QStringLiteral("DescentPlannerWindow"));
    setWindowTitle(tr("Descent Profile"));
    CloseOnEscape(this);
    // F1 asks for the planner's help, as it asks for each window's own.
    auto* help = new QAction(this);
    help->setShortcut(Qt::Key_F1);
    help->setShortcutContext(Qt::WindowShortcut);
    addAction(help);
    connect(help, &QAction::triggered, this, &DescentPlannerWindow::helpAsked);
    // Read as the window is made, as every window reads its files.
    m_state.planSettings();
    // A closed planner shows the plan as it opens again.
    connect(&m_state, &AppState::planChanged, this, [this] {
        if (isVisible())
            showPlan();
    });
    connect(&m_state, &AppState::cleared, this, &DescentPlannerWindow::forgetTyped);
}

DescentPlannerWindow::~DescentPlannerWindow()
{
    // A visible window loses its focus as it is destroyed: a field left then must not be taken
    // by a window already half gone.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        disconnect(field, nullptr, this, nullptr);
}

void DescentPlannerWindow::build()
{
    setFont(Tahoma(TextPx));
    buildControls();
    connectHandlers();
    followSimulator();
    showSettings();
    const QStringList notes = m_state.planSettingsNotes();
    m_settingsNote->setText(notes.join(QLatin1Char('\n')));
    m_settingsNote->setVisible(!notes.isEmpty());
    resize(StartSize);
}

void DescentPlannerWindow::buildControls()
{
    // Everything but the buttons scrolls, so a small screen at a large scale reaches it all; the
    // headline comes first.
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(m_scroll);

    m_message = MakeLabel(content, QString(), Tahoma(20), {}, Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setAccessibleDescription(tr("No plan"));
    m_message->setMinimumHeight(6 * m_message->fontMetrics().lineSpacing());
    m_message->hide();

    QWidget* head = buildHead(content);
    buildPlanArea(content);
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(m_message);
    left->addWidget(m_planArea, 1);
    left->addStretch(0);
    m_body = new QBoxLayout(QBoxLayout::LeftToRight);
    m_body->addLayout(left, 1);
    m_body->addWidget(buildSettings(content), 0, Qt::AlignTop);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(head);
    contentLayout->addLayout(m_body, 1);
    m_scroll->setWidget(content);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 12);
    root->addWidget(m_scroll, 1);
    root->addLayout(buildButtons());
    orderTabs();
}

QWidget* DescentPlannerWindow::buildHead(QWidget* parent)
{
    m_head = new QWidget(parent);
    m_headline =
        MakeLabel(m_head, QString(), Tahoma(18, FontStyle::Bold), ProfileColour::TopOfDescent);
    m_headline->setAccessibleDescription(tr("Top of descent"));
    m_headline->setWordWrap(true);
    m_misses = MakeLabel(m_head, QString(), Tahoma(TextPx));
    m_misses->setAccessibleDescription(tr("Missed restrictions"));
    m_misses->setWordWrap(true);
    m_misses->hide();
    m_basis = MakeLabel(m_head, QString(), Tahoma(TextPx));
    m_basis->setAccessibleDescription(tr("Basis of the plan"));
    m_basis->setWordWrap(true);
    auto* layout = new QVBoxLayout(m_head);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_headline);
    layout->addWidget(m_misses);
    layout->addWidget(m_basis);
    return m_head;
}

void DescentPlannerWindow::buildPlanArea(QWidget* parent)
{
    m_planArea = new QWidget(parent);
    m_picture = new ProfilePicture(m_planArea);
    // A picture, described in words; its role before anything asks for its accessible name.
    SetAccessibleRole(m_picture, QAccessible::Graphic);
    m_picture->setAccessibleName(tr("Descent profile picture"));
    // Along a route, its own picture in the same place.
    m_routePicture = new RoutePicture(m_planArea);
    SetAccessibleRole(m_routePicture, QAccessible::Graphic);
    m_routePicture->setAccessibleName(tr("Route profile picture"));
    m_routePicture->hide();

    m_card = makeTable(m_planArea, tr("Descent card"), CardRowsShown);
    m_whatIf = makeTable(m_planArea, tr("What if"), WhatIfRows);
    m_whatIf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* right = new QVBoxLayout;
    right->addWidget(groupAround(m_planArea, tr("What if"), column({m_whatIf})));
    right->addWidget(groupAround(m_planArea, tr("Late descent"), buildLateDescent()));
    right->addStretch();
    // The card and the route share the room under the picture, a tab each.
    m_lowerTabs = new QTabWidget(m_planArea);
    m_lowerTabs->setAccessibleName(tr("Card and route"));
    m_lowerTabs->addTab(m_card, tr("Descent card"));
    // The route takes the room the card has and scrolls within it where it needs more, so that
    // it never makes the window larger.
    auto* routeScroll = new QScrollArea(m_lowerTabs);
    routeScroll->setWidgetResizable(true);
    routeScroll->setFrameShape(QFrame::NoFrame);
    routeScroll->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_routeEditor = new RouteEditor(m_state, routeScroll);
    routeScroll->setWidget(m_routeEditor);
    m_lowerTabs->addTab(routeScroll, tr("Route"));
    auto* lower = new QHBoxLayout;
    lower->addWidget(m_lowerTabs, 3);
    lower->addLayout(right, 2);
    auto* planLayout = new QVBoxLayout(m_planArea);
    planLayout->setContentsMargins(0, 0, 0, 0);
    planLayout->addWidget(m_picture, 1);
    planLayout->addWidget(m_routePicture, 1);
    planLayout->addLayout(lower);
}

QLayout* DescentPlannerWindow::buildLateDescent()
{
    QLabel* distanceCaption = MakeLabel(m_planArea, tr("Distance to the fix now:"), Tahoma(TextPx));
    m_distanceNow = makeFigureField(m_planArea, tr("Distance to the fix now"), 9, false);
    distanceCaption->setBuddy(m_distanceNow);
    QLabel* altitudeCaption = MakeLabel(m_planArea, tr("Altitude now:"), Tahoma(TextPx));
    m_altitudeNow = makeFigureField(m_planArea, tr("Altitude now"), 9, true);
    altitudeCaption->setBuddy(m_altitudeNow);
    m_lateAnswer = MakeLabel(m_planArea, QString(), Tahoma(TextPx));
    // A label's accessible name is its text; the description says what the text answers.
    m_lateAnswer->setAccessibleDescription(tr("Late-descent answer"));
    m_lateAnswer->setWordWrap(true);
    m_lateAnswer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lateAnswer->setMinimumHeight(4 * m_lateAnswer->fontMetrics().lineSpacing());

    auto* nowGrid = new QGridLayout;
    nowGrid->addWidget(distanceCaption, 0, 0);
    nowGrid->addWidget(m_distanceNow, 0, 1);
    nowGrid->addWidget(MakeLabel(m_planArea, tr("nm"), Tahoma(TextPx)), 0, 2);
    nowGrid->addWidget(altitudeCaption, 1, 0);
    nowGrid->addWidget(m_altitudeNow, 1, 1);
    nowGrid->addWidget(MakeLabel(m_planArea, tr("ft"), Tahoma(TextPx)), 1, 2);
    nowGrid->setColumnStretch(3, 1);
    QVBoxLayout* late = column({});
    late->addLayout(nowGrid);
    late->addWidget(m_lateAnswer);
    return late;
}

QLayout* DescentPlannerWindow::buildButtons()
{
    m_keepStatus = MakeLabel(this, QString(), Tahoma(TextPx));
    m_keepStatus->setWordWrap(true);
    m_keepStatus->setAccessibleDescription(tr("Copy, save and print"));
    m_helpButton = MakeButton(this, tr("&Help"), Tahoma(TextPx));
    m_copyButton = MakeButton(this, tr("&Copy"), Tahoma(TextPx));
    m_saveButton = MakeButton(this, tr("&Save Picture..."), Tahoma(TextPx));
    m_printButton = MakeButton(this, tr("&Print..."), Tahoma(TextPx));
    m_closeButton = MakeButton(this, tr("Cl&ose"), Tahoma(TextPx));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_copyButton, m_saveButton, m_printButton}) {
        b->setMinimumWidth(b->sizeHint().width() + b->fontMetrics().averageCharWidth() * 2);
        buttons->addWidget(b);
    }
    buttons->addSpacing(8);
    buttons->addWidget(m_keepStatus, 1); // beside the buttons, so the picture keeps its size
    buttons->addWidget(m_helpButton);
    buttons->addWidget(m_closeButton);
    return buttons;
}

void DescentPlannerWindow::orderTabs()
{
    QList<QWidget*> order{m_distanceNow, m_altitudeNow, m_lowerTabs, m_card};
    order << m_routeEditor->tabOrder();
    order << m_whatIf << m_asFlown << m_asCalculator << m_byRate << m_byAngle;
    for (const FigureControls& figure : m_figures)
        order << figure.field;
    for (const auto& row : m_winds)
        order << row[0] << row[1] << row[2];
    order << m_copyButton << m_saveButton << m_printButton << m_helpButton << m_closeButton;
    SetTabOrder(order);
}

QWidget* DescentPlannerWindow::buildSettings(QWidget* parent)
{
    m_settingsPanel = new QWidget(parent);
    m_settingsPanel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_settingsNote = makeProblemLabel(m_settingsPanel, tr("Settings note"));
    auto* layout = new QVBoxLayout(m_settingsPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildDescentGroup(m_settingsPanel));
    layout->addWidget(buildSpeedsGroup(m_settingsPanel));
    layout->addWidget(m_settingsNote);
    layout->addStretch();
    return m_settingsPanel;
}

namespace {

// Two choices in a row, one of them checked at a time.
QRadioButton* addChoice(QWidget* group, QButtonGroup* choices, QBoxLayout* row,
                        const QString& caption)
{
    auto* choice = new QRadioButton(caption, group);
    choices->addButton(choice);
    row->addWidget(choice);
    return choice;
}

} // namespace

QGroupBox* DescentPlannerWindow::buildDescentGroup(QWidget* parent)
{
    auto* group = new QGroupBox(tr("Descent"), parent);
    auto* grid = new QGridLayout;
    // The model's two choices each have a line of their own: the captions are long.
    auto* models = new QVBoxLayout;
    auto* modelChoices = new QButtonGroup(group);
    m_asFlown = addChoice(group, modelChoices, models, tr("as flown (schedule)"));
    m_asCalculator = addChoice(group, modelChoices, models, tr("as the calculator (constant)"));
    grid->addWidget(MakeLabel(group, tr("Model:"), Tahoma(TextPx)), 0, 0, Qt::AlignTop);
    grid->addLayout(models, 0, 1, 1, 2);
    auto* bases = new QHBoxLayout;
    auto* basisChoices = new QButtonGroup(group);
    m_byRate = addChoice(group, basisChoices, bases, tr("the rate"));
    m_byAngle = addChoice(group, basisChoices, bases, tr("the path angle"));
    grid->addWidget(MakeLabel(group, tr("Plan by:"), Tahoma(TextPx)), 1, 0);
    grid->addLayout(bases, 1, 1, 1, 2);
    for (size_t i = 0; i < FigureRows.size(); ++i) {
        if (FigureRows[i].group == SettingGroup::Descent)
            addFigureRow(i, group, grid);
    }
    grid->setColumnStretch(3, 1);
    group->setLayout(grid);
    return group;
}

QGroupBox* DescentPlannerWindow::buildSpeedsGroup(QWidget* parent)
{
    auto* group = new QGroupBox(tr("Speeds and winds"), parent);
    auto* grid = new QGridLayout;
    for (size_t i = 0; i < FigureRows.size(); ++i) {
        if (FigureRows[i].group == SettingGroup::Speeds)
            addFigureRow(i, group, grid);
    }
    grid->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buildWinds(group));
    return group;
}

// A caption, the field, its unit, and under them the line that says why a value was refused.
void DescentPlannerWindow::addFigureRow(size_t figure, QWidget* group, QGridLayout* grid)
{
    const FigureRow& row = FigureRows[figure];
    const QString name = settingName(*row.range);
    FigureControls& controls = m_figures[figure];
    controls.field = makeFigureField(group, name, FieldDigits, row.range->Lowest < 0);
    controls.field->setPlaceholderText(emptyMeaning(row, DecimalSeparator()));
    controls.field->setMaximumWidth(std::max(
        controls.field->maximumWidth(),
        controls.field->fontMetrics().horizontalAdvance(controls.field->placeholderText()) + 16));
    controls.problem = makeProblemLabel(group, tr("%1 problem").arg(name));
    QLabel* caption = MakeLabel(group, tr("%1:").arg(name), Tahoma(TextPx));
    caption->setBuddy(controls.field);
    const int r = grid->rowCount();
    grid->addWidget(caption, r, 0);
    grid->addWidget(controls.field, r, 1);
    grid->addWidget(MakeLabel(group, QString::fromUtf8(row.range->Unit).trimmed(), Tahoma(TextPx)),
                    r, 2);
    grid->addWidget(controls.problem, r + 1, 0, 1, 4);
}

QLayout* DescentPlannerWindow::buildWinds(QWidget* group)
{
    auto* winds = new QGridLayout;
    winds->addWidget(
        MakeLabel(group, tr("Winds aloft (empty: the calculator's wind)"), Tahoma(TextPx)), 0, 0, 1,
        WindColumns + 2);
    const QStringList headings{tr("Altitude (ft)"), tr("From (%1)").arg(QChar(0x00B0)),
                               tr("Speed (kt)")};
    for (int c = 0; c < WindColumns; ++c)
        winds->addWidget(MakeLabel(group, headings[c], Tahoma(TextPx)), 1, c + 1);
    for (int level = 0; level < MostWindLevels; ++level) {
        winds->addWidget(MakeLabel(group, QString::number(level + 1), Tahoma(TextPx)), level + 2,
                         0);
        for (int c = 0; c < WindColumns; ++c) {
            const QString name =
                tr("Wind %1 %2").arg(level + 1).arg(tr(WindColumnWords[size_t(c)]));
            m_winds[size_t(level)][size_t(c)] = makeFigureField(
                group, name, FieldDigits - 1, WindColumnRanges[size_t(c)]->Lowest < 0);
            winds->addWidget(m_winds[size_t(level)][size_t(c)], level + 2, c + 1);
        }
    }
    winds->setColumnStretch(WindColumns + 1, 1);
    m_windsProblem = makeProblemLabel(group, tr("Winds aloft problem"));
    winds->addWidget(m_windsProblem, MostWindLevels + 2, 0, 1, WindColumns + 2);
    return winds;
}

void DescentPlannerWindow::connectHandlers()
{
    for (QLineEdit* field : {m_distanceNow, m_altitudeNow})
        connect(field, &QLineEdit::textChanged, this,
                Handler(this, &DescentPlannerWindow::showLateAnswer));
    // A setting is taken as its field is left or Enter is pressed in it, never half typed.
    for (size_t i = 0; i < m_figures.size(); ++i)
        connect(m_figures[i].field, &QLineEdit::editingFinished, this,
                [this, i] { ErrorReport::Run([&] { takeFigure(i); }); });
    for (const auto& row : m_winds) {
        for (QLineEdit* field : row)
            connect(field, &QLineEdit::editingFinished, this,
                    [this, field] { ErrorReport::Run([&] { takeWinds(field); }); });
    }
    for (QRadioButton* choice : {m_asFlown, m_asCalculator, m_byRate, m_byAngle})
        connect(choice, &QRadioButton::clicked, this,
                Handler(this, &DescentPlannerWindow::takeChoices));
    connect(m_helpButton, &QPushButton::clicked, this, &DescentPlannerWindow::helpAsked);
    connect(m_copyButton, &QPushButton::clicked, this,
            Handler(this, &DescentPlannerWindow::onCopy));
    connect(m_saveButton, &QPushButton::clicked, this,
            Handler(this, &DescentPlannerWindow::onSavePicture));
    connect(m_printButton, &QPushButton::clicked, this,
            Handler(this, &DescentPlannerWindow::onPrint));
    connect(m_closeButton, &QPushButton::clicked, this, &DescentPlannerWindow::close);
}

void DescentPlannerWindow::showSettings()
{
    const PlanOptions& settings = m_state.planSettings();
    for (size_t i = 0; i < m_figures.size(); ++i)
        showFigure(i, settings);
    showWinds(settings);
    (settings.Model == PlanModel::Schedule ? m_asFlown : m_asCalculator)->setChecked(true);
    (settings.basis == DescentBasis::Rate ? m_byRate : m_byAngle)->setChecked(true);
    enableForModel();
}

void DescentPlannerWindow::showFigure(size_t figure, const PlanOptions& settings)
{
    const PlanOption option = FigureRows[figure].option;
    const std::optional<double> value = optionFigure(option, settings);
    // A default stays unwritten, so the field shows what an empty one means.
    const bool asDefault = value == optionFigure(option, PlanOptions{});
    m_figures[figure].field->setText(value && !asDefault ? OptionFigure(*value, DecimalSeparator())
                                                         : QString());
    showRefusal(m_figures[figure].field, m_figures[figure].problem, {});
}

void DescentPlannerWindow::showWinds(const PlanOptions& settings)
{
    for (size_t level = 0; level < m_winds.size(); ++level) {
        const bool given = level < settings.Winds.size();
        const WindLevel wind = given ? settings.Winds[level] : WindLevel{};
        const std::array<double, WindColumns> values{wind.AltitudeFt, wind.FromDeg, wind.SpeedKt};
        for (size_t c = 0; c < values.size(); ++c) {
            m_winds[level][c]->setText(given ? OptionFigure(values[c], DecimalSeparator())
                                             : QString());
            showRefusal(m_winds[level][c], nullptr, {});
        }
    }
    showRefusal(nullptr, m_windsProblem, {});
}

// The calculator's model flies the desired rate, as the calculator does: the rule's settings
// are for the descent as flown.
void DescentPlannerWindow::enableForModel()
{
    const bool flown = m_asFlown->isChecked();
    m_byRate->setEnabled(flown);
    m_byAngle->setEnabled(flown);
    for (size_t i = 0; i < FigureRows.size(); ++i) {
        const PlanOption option = FigureRows[i].option;
        if (option == PlanOption::PathAngle)
            m_figures[i].field->setEnabled(flown && m_byAngle->isChecked());
        else if (option == PlanOption::RateBelowLimit)
            m_figures[i].field->setEnabled(flown && m_byRate->isChecked());
    }
}

void DescentPlannerWindow::takeFigure(size_t figure)
{
    const FigureRow& row = FigureRows[figure];
    const FigureControls& controls = m_figures[figure];
    const TypedNumber read = readSetting(controls.field, *row.range, DecimalSeparator());
    showRefusal(controls.field, controls.problem, read.Problem);
    if (!read.Problem.isEmpty())
        return; // the plan and the file stay as they were
    PlanOptions wanted = m_state.planSettings();
    setOptionFigure(row.option, wanted, read.Value);
    keep(wanted);
}

void DescentPlannerWindow::takeWinds(const QLineEdit* left)
{
    const std::optional<std::vector<WindLevel>> winds = typedWinds(left);
    if (!winds)
        return;
    PlanOptions wanted = m_state.planSettings();
    wanted.Winds = *winds;
    keep(wanted);
}

void DescentPlannerWindow::takeChoices()
{
    PlanOptions wanted = m_state.planSettings();
    wanted.Model = m_asCalculator->isChecked() ? PlanModel::Constant : PlanModel::Schedule;
    wanted.basis = m_byAngle->isChecked() ? DescentBasis::Angle : DescentBasis::Rate;
    enableForModel();
    keep(wanted);
}

void DescentPlannerWindow::keep(const PlanOptions& wanted)
{
    if (wanted == m_state.planSettings())
        return;
    // Only the setting changed is written, to its own file; one another copy changed meanwhile is
    // taken from its file instead, and shown as it is now.
    QStringList said;
    for (const Fault& fault : m_state.setPlanSettings(wanted))
        said << settingSaveText(fault);
    said << m_state.planSettingsNotes();
    m_settingsNote->setText(said.join(QLatin1Char('\n')));
    m_settingsNote->setVisible(!said.isEmpty());
    const PlanOptions& now = m_state.planSettings();
    for (size_t i = 0; i < FigureRows.size(); ++i) {
        if (!sameOption(FigureRows[i].option, now, wanted))
            showFigure(i, now);
    }
    if (!sameOption(PlanOption::Winds, now, wanted))
        showWinds(now);
    if (!sameOption(PlanOption::Model, now, wanted) || !sameOption(PlanOption::Basis, now, wanted))
        showSettings();
}

// The winds table as typed, lowest level first; none while a level is refused, which is marked
// and said why. A level half typed is refused once the user leaves it or presses Enter in it, not
// while Tab goes on to its next field.
std::optional<std::vector<WindLevel>> DescentPlannerWindow::typedWinds(const QLineEdit* left)
{
    const QChar separator = DecimalSeparator();
    const QWidget* focus = QApplication::focusWidget();
    std::vector<WindLevel> winds;
    std::vector<QLineEdit*> altitudeFields; // each level's taken, in the same order
    std::vector<QLineEdit*> refused;
    QString problem;
    bool stillTyping = false;
    for (size_t level = 0; level < m_winds.size() && problem.isEmpty(); ++level) {
        const auto& row = m_winds[level];
        std::array<double, WindColumns> values{};
        std::vector<QLineEdit*> empty;
        for (size_t c = 0; c < values.size() && problem.isEmpty(); ++c) {
            const TypedNumber read = readSetting(row[c], *WindColumnRanges[c], separator);
            if (!read.Problem.isEmpty()) {
                problem = read.Problem;
                refused = {row[c]};
            } else if (read.Value) {
                values[c] = *read.Value;
            } else {
                empty.push_back(row[c]);
            }
        }
        const bool typingOn =
            focus != left && std::find(row.begin(), row.end(), focus) != row.end();
        if (!problem.isEmpty() || empty.size() == values.size()) {
            // refused, or a level not used
        } else if (empty.empty()) {
            winds.push_back({values[0], values[1], values[2]});
            altitudeFields.push_back(row[0]);
        } else if (typingOn) {
            stillTyping = true;
        } else {
            problem = tr("altitude, direction and speed are all needed");
            refused = empty;
        }
        if (!problem.isEmpty())
            problem = tr("Wind %1: %2").arg(level + 1).arg(problem);
    }
    if (problem.isEmpty()) {
        std::vector<size_t> order(winds.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return winds[a].AltitudeFt < winds[b].AltitudeFt;
        });
        PlanOptions sorted;
        for (size_t i : order)
            sorted.Winds.push_back(winds[i]);
        problem = optionProblem(PlanOption::Winds, sorted, separator);
        for (size_t i = 1; i < order.size() && !problem.isEmpty(); ++i) {
            if (winds[order[i - 1]].AltitudeFt == winds[order[i]].AltitudeFt)
                refused.insert(refused.end(),
                               {altitudeFields[order[i - 1]], altitudeFields[order[i]]});
        }
        winds = std::move(sorted.Winds);
    }
    for (const auto& row : m_winds) {
        for (QLineEdit* field : row)
            showRefusal(field, nullptr,
                        std::find(refused.begin(), refused.end(), field) != refused.end()
                            ? problem
                            : QString());
    }
    showRefusal(nullptr, m_windsProblem, problem);
    if (!problem.isEmpty() || stillTyping)
        return std::nullopt;
    return winds;
}

void DescentPlannerWindow::open()
{
    ensureBuilt();
    const bool shown = isVisible();
    m_state.planForEntries();
    if (!shown)
        showPlan();
    ShowWindow(this);
    m_distanceNow->setFocus();
}

void DescentPlannerWindow::forgetTyped()
{
    if (!isBuilt())
        return;
    m_distanceNow->clear();
    m_altitudeNow->clear();
}

void DescentPlannerWindow::followSimulator()
{
    m_liveStrip = new LiveDescentStrip(m_state, this);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_liveStrip);
    connect(m_liveStrip, &LiveDescentStrip::aircraftMoved, m_picture, &ProfilePicture::setAircraft);
    connect(m_liveStrip, &LiveDescentStrip::aircraftMovedOnRoute, m_routePicture,
            &RoutePicture::setAircraft);
    // The distance counts down from the moment it is typed, not from each new plan.
    connect(m_distanceNow, &QLineEdit::textChanged, m_liveStrip, [this] {
        const double miles = typedMiles();
        m_liveStrip->setTypedDistance(miles > 0 ? std::optional<double>(miles) : std::nullopt);
    });
}

double DescentPlannerWindow::typedMiles() const
{
    // An empty field, or one that does not read, gives no distance.
    return ReadTypedNumber(m_distanceNow->text(), DecimalSeparator()).Value.value_or(0);
}

void DescentPlannerWindow::showPlan()
{
    const DescentPlan& plan = *m_state.plan();
    const bool ready = plan.State == PlanState::Ready;
    m_message->setText(planMessageText(plan));
    m_message->setVisible(!ready);
    m_planArea->setVisible(ready);
    for (QPushButton* b : {m_copyButton, m_saveButton, m_printButton})
        b->setEnabled(ready);
    m_keepStatus->setText({});

    m_head->setVisible(ready);
    m_headline->setText(headlineText(plan));
    // A plan that cannot be flown says so in its headline, in the warning colour too.
    setTextColour(m_headline, plan.flyable ? ProfileColour::TopOfDescent : Warning);
    m_basis->setText(BasisText(plan) + QLatin1Char('\n') + WindsUsedText(plan));
    m_picture->SetPlan(m_state.plan());
    m_picture->setAccessibleDescription(summaryText(plan));
    fillTable(static_cast<RowsTable*>(m_card), CardTable(plan));
    showRoutePlan();
    fillTable(static_cast<RowsTable*>(m_whatIf), WhatIfTable(plan));
    m_card->updateGeometry();
    m_whatIf->updateGeometry();
    m_altitudeNow->setPlaceholderText(
        ready ? FeetText(plan.Inputs.StartAltitude, plan.DecimalSeparator) : QString());
    showLateAnswer();
}

// Along a route the headline, the picture and the card are the route's; the basis, the late
// descent and the what-ifs stay the descent's to the route's end.
void DescentPlannerWindow::showRoutePlan()
{
    const std::shared_ptr<const RoutePlan>& routePlan = m_state.routePlan();
    const bool alongRoute = routePlan && routePlan->planned();
    m_picture->setVisible(!alongRoute);
    m_routePicture->setVisible(alongRoute);
    m_routePicture->setPlan(alongRoute ? routePlan : nullptr);
    QStringList misses;
    if (routePlan && !alongRoute)
        misses << tr("No plan along the route: %1").arg(routePlan->failure);
    if (!alongRoute) {
        showLines(m_misses, misses);
        return;
    }
    const RoutePlan& plan = *routePlan;
    const QChar separator = m_state.plan()->DecimalSeparator;
    m_headline->setText(topOfDescentText(plan, separator));
    setTextColour(m_headline, ProfileColour::TopOfDescent);
    for (const Miss& miss : plan.misses)
        misses << missText(plan, miss, separator);
    showLines(m_misses, misses);
    QStringList slowDowns;
    for (auto s = plan.slowDowns.rbegin(); s != plan.slowDowns.rend(); ++s)
        slowDowns << slowDownText(plan, *s, separator);
    // On the winds' line, which leaves the room.
    m_basis->setText(m_basis->text() + QLatin1Char(' ') + slowDowns.join(QStringLiteral(". ")) +
                     QLatin1Char('.'));
    m_routePicture->setAccessibleDescription(topOfDescentText(plan, separator));
    // The restrictions are drawn in the picture and typed in the route's tab: the card on the
    // screen leaves them out, so that the names and the figures stay in view.
    TextTable card = routeCardTable(plan, separator);
    card.Headers.removeAt(1);
    for (QStringList& row : card.Rows)
        row.removeAt(1);
    fillTable(static_cast<RowsTable*>(m_card), card);
}

void DescentPlannerWindow::showLines(QLabel* label, const QStringList& lines)
{
    label->setText(lines.join(QLatin1Char('\n')));
    label->setVisible(!lines.isEmpty());
    setTextColour(label, Warning);
}

void DescentPlannerWindow::showLateAnswer()
{
    const DescentPlan& plan = *m_state.plan();
    const QChar separator = plan.DecimalSeparator;
    const TypedNumber miles = ReadTypedNumber(m_distanceNow->text(), separator);
    const TypedNumber altitude = ReadTypedNumber(m_altitudeNow->text(), separator);
    if (!miles.Problem.isEmpty() || !altitude.Problem.isEmpty()) {
        m_lateAnswer->setText(!miles.Problem.isEmpty()
                                  ? tr("Distance to the fix: %1").arg(miles.Problem)
                                  : tr("Altitude now: %1").arg(altitude.Problem));
        setTextColour(m_lateAnswer, QColor());
        return;
    }
    // An empty distance asks for one; an empty altitude is the start altitude.
    const Rejoin answer = AnswerLateDescent(plan, miles.Value.value_or(0), altitude.Value);
    m_lateAnswer->setText(lateDescentText(plan, answer));
    const bool beyondRate = answer.answered() && answer.verdict != LateVerdict::WithinRate;
    setTextColour(m_lateAnswer, beyondRate ? Warning : QColor());
}

std::shared_ptr<const RoutePlan> DescentPlannerWindow::shownRoute() const
{
    return m_routePicture->isVisibleTo(this) ? m_state.routePlan() : nullptr;
}

void DescentPlannerWindow::onCopy()
{
    if (const std::shared_ptr<const RoutePlan> route = shownRoute()) {
        QApplication::clipboard()->setText(routePlanText(*route, m_state.plan()->DecimalSeparator));
        m_keepStatus->setText(tr("The route's plan and its card are on the clipboard."));
        return;
    }
    QApplication::clipboard()->setText(PlanText(*m_state.plan()));
    m_keepStatus->setText(tr("The card and the what-ifs are on the clipboard."));
}

void DescentPlannerWindow::onSavePicture()
{
    const QString path =
        SaveFileDialog::Ask(this, tr("Save Picture"),
                            QDir::current().absoluteFilePath(QStringLiteral("descent-profile.png")),
                            tr("PNG pictures (*.png)"));
    if (path.isEmpty())
        return;
    const bool alongRoute = shownRoute() != nullptr;
    const QWidget* shown = alongRoute ? static_cast<QWidget*>(m_routePicture) : m_picture;
    const QSize size = shown->isVisible() ? shown->size() : shown->sizeHint();
    const Outcome<> written = writePng(alongRoute ? m_routePicture->render(size, SavedPixelRatio)
                                                  : m_picture->render(size, SavedPixelRatio),
                                       path);
    const QString shownPath = QDir::toNativeSeparators(path);
    m_keepStatus->setText(
        written ? tr("Picture saved to %1.").arg(shownPath)
                : tr("The picture was not saved to %1: %2").arg(shownPath, written.fault().reason));
}

void DescentPlannerWindow::onPrint()
{
    Printout printout;
    try {
        printout = PrintModule::PrintPage(
            this, tr("Descent Profile"),
            QDir::current().absoluteFilePath(QStringLiteral("descent-profile.pdf")),
            [this, plan = m_state.plan(), route = shownRoute()](QPainter& painter,
                                                                const QRectF& page) {
                if (route) {
                    DrawRoutePage(painter, *route, page);
                    return;
                }
                const QString late =
                    m_distanceNow->text().isEmpty() ? QString() : m_lateAnswer->text();
                DrawPlanPage(painter, *plan, late, page);
            });
    } catch (const Failure& failure) {
        // Without printing the planner goes on; its status line says why.
        m_keepStatus->setText(failure.message());
        return;
    }
    if (printout.Outcome == PrintOutcome::Cancelled)
        return;
    m_keepStatus->setText(printout.Outcome == PrintOutcome::Printed
                              ? tr("Printed to %1.").arg(printout.Where)
                              : tr("Printing to %1 failed.").arg(printout.Where));
}

bool DescentPlannerWindow::focusNextPrevChild(bool next)
{
    // Tab from the buttons into the scrolled controls brings the one it reaches into view, as
    // Tab within them does.
    const bool moved = QWidget::focusNextPrevChild(next);
    if (QWidget* focus = focusWidget(); focus && m_scroll->isAncestorOf(focus))
        m_scroll->ensureWidgetVisible(focus);
    return moved;
}

void DescentPlannerWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitToWidth();
}

// The settings stand beside the plan where the window is wide enough for both, and under it on
// a narrow screen or at a large scale, so that nothing needs scrolling sideways.
void DescentPlannerWindow::fitToWidth()
{
    if (!m_body)
        return;
    const int besideWidth = m_planArea->minimumSizeHint().width() + m_body->spacing() +
                            m_settingsPanel->sizeHint().width();
    const int width = m_scroll->viewport()->width();
    m_body->setDirection(width >= besideWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void DescentPlannerWindow::showEvent(QShowEvent* event)
{
    // Never larger than the screen, which a large text scale can make it.
    if (const QScreen* screen = this->screen(); screen && !event->spontaneous())
        resize(size().boundedTo(screen->availableGeometry().size() - QSize(24, 48)));
    CentreOverOwnerWhenShown(this, event);
    QWidget::showEvent(event);
}

} // namespace varelo::ui
