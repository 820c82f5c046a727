#include "DescentPlannerWindow.h"

#include "AppState.h"
#include "Controls.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "ErrorReport.h"
#include "Failure.h"
#include "LiveDescentStrip.h"
#include "NumberText.h"
#include "PlanFigures.h"
#include "PlanSettings.h"
#include "PlanTexts.h"
#include "PrintModule.h"
#include "ProfileDrawing.h"

#include <QApplication>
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
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace varelo::ui {

namespace {

constexpr QSize StartSize{900, 940};
constexpr int TextPx = 13;
constexpr int CardRowsShown = 11; // the rest scroll
constexpr int WhatIfRows = 5;
// A saved picture has twice the window's pixels, sharp when zoomed or printed.
constexpr qreal SavedPixelRatio = 2;
const QColor Warning{0xB7, 0x1C, 0x1C};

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
    return label;
}

// The settings with a figure of their own, in the window's order.
struct SettingRow
{
    PlanOption Option;
    const ValueRange* Range;
    const char* WhenEmpty; // what an empty field means; the default's figure when null
};

constexpr std::array<SettingRow, 5> SettingRows{{
    {PlanOption::Mach, &MachRange, "none"},
    {PlanOption::Speed, &SpeedRange, "calculator's"},
    {PlanOption::SpeedLimit, &SpeedLimitRange, nullptr},
    {PlanOption::SpeedLimitAltitude, &SpeedLimitAltitudeRange, nullptr},
    {PlanOption::IsaDeviation, &IsaDeviationRange, nullptr},
}};

constexpr std::array<const ValueRange*, 3> WindColumnRanges{
    {&WindAltitudeRange, &WindDirectionRange, &WindSpeedRange}};
constexpr std::array<const char*, 3> WindColumnWords{{"altitude", "direction", "speed"}};

std::optional<double> settingOf(const PlanOptions& o, PlanOption option)
{
    switch (option) {
    case PlanOption::Mach:
        return o.Mach;
    case PlanOption::Speed:
        return o.SpeedKt;
    case PlanOption::SpeedLimit:
        return o.SpeedLimitKt;
    case PlanOption::SpeedLimitAltitude:
        return o.SpeedLimitAltitudeFt;
    case PlanOption::IsaDeviation:
        return o.IsaDeviationC;
    case PlanOption::Winds:
    case PlanOption::Model:
    case PlanOption::Basis:
    case PlanOption::PathAngle:
    case PlanOption::RateBelowLimit:
        break;
    }
    return std::nullopt;
}

// An empty field is no Mach, the calculator's speed, or the setting's default.
void setSetting(PlanOptions& o, PlanOption option, std::optional<double> value)
{
    const PlanOptions defaults;
    switch (option) {
    case PlanOption::Mach:
        o.Mach = value;
        break;
    case PlanOption::Speed:
        o.SpeedKt = value;
        break;
    case PlanOption::SpeedLimit:
        o.SpeedLimitKt = value.value_or(defaults.SpeedLimitKt);
        break;
    case PlanOption::SpeedLimitAltitude:
        o.SpeedLimitAltitudeFt = value.value_or(defaults.SpeedLimitAltitudeFt);
        break;
    case PlanOption::IsaDeviation:
        o.IsaDeviationC = value.value_or(defaults.IsaDeviationC);
        break;
    case PlanOption::Winds:
    case PlanOption::Model:
    case PlanOption::Basis:
    case PlanOption::PathAngle:
    case PlanOption::RateBelowLimit:
        break;
    }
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
    setWindowTitle(QStringLiteral("Descent Profile"));
    CloseOnEscape(this);
    // Read as the window is made, as every window reads its files.
    m_state.planSettings();
    // A closed planner shows the plan as it opens again.
    connect(&m_state, &AppState::planChanged, this, [this] {
        if (isVisible())
            showPlan();
    });
    connect(&m_state, &AppState::cleared, this, &DescentPlannerWindow::forgetTyped);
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
    // Everything but the buttons scrolls, so a small screen at a large scale reaches it all.
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(m_scroll);

    m_message = MakeLabel(content, QString(), Tahoma(20), {}, Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setAccessibleDescription(QStringLiteral("No plan"));
    m_message->setMinimumHeight(6 * m_message->fontMetrics().lineSpacing());
    m_message->hide();

    buildPlanArea(content);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(m_message, 1);
    contentLayout->addWidget(m_planArea, 1);
    contentLayout->addWidget(buildSettings(content));
    m_scroll->setWidget(content);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 12);
    root->addWidget(m_scroll, 1);
    root->addLayout(buildButtons());
    orderTabs();
}

void DescentPlannerWindow::buildPlanArea(QWidget* parent)
{
    m_planArea = new QWidget(parent);
    m_headline =
        MakeLabel(m_planArea, QString(), Tahoma(18, FontStyle::Bold), ProfileColour::TopOfDescent);
    m_headline->setAccessibleDescription(QStringLiteral("Top of descent"));
    m_headline->setWordWrap(true);
    m_basis = MakeLabel(m_planArea, QString(), Tahoma(TextPx));
    m_basis->setAccessibleDescription(QStringLiteral("Basis of the plan"));
    m_basis->setWordWrap(true);
    m_picture = new ProfilePicture(m_planArea);
    m_picture->setAccessibleName(QStringLiteral("Descent profile picture"));

    m_card = makeTable(m_planArea, QStringLiteral("Descent card"), CardRowsShown);
    m_whatIf = makeTable(m_planArea, QStringLiteral("What if"), WhatIfRows);
    m_whatIf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* right = new QVBoxLayout;
    right->addWidget(groupAround(m_planArea, QStringLiteral("What if"), column({m_whatIf})));
    right->addWidget(groupAround(m_planArea, QStringLiteral("Late descent"), buildLateDescent()));
    right->addStretch();
    auto* lower = new QHBoxLayout;
    lower->addWidget(groupAround(m_planArea, QStringLiteral("Descent card"), column({m_card})), 3);
    lower->addLayout(right, 2);
    auto* planLayout = new QVBoxLayout(m_planArea);
    planLayout->setContentsMargins(0, 0, 0, 0);
    planLayout->addWidget(m_headline);
    planLayout->addWidget(m_basis);
    planLayout->addWidget(m_picture, 1);
    planLayout->addLayout(lower);
}

QLayout* DescentPlannerWindow::buildLateDescent()
{
    QLabel* distanceCaption =
        MakeLabel(m_planArea, QStringLiteral("Distance to the fix now:"), Tahoma(TextPx));
    m_distanceNow =
        makeFigureField(m_planArea, QStringLiteral("Distance to the fix now"), 9, false);
    distanceCaption->setBuddy(m_distanceNow);
    QLabel* altitudeCaption =
        MakeLabel(m_planArea, QStringLiteral("Altitude now:"), Tahoma(TextPx));
    m_altitudeNow = makeFigureField(m_planArea, QStringLiteral("Altitude now"), 9, true);
    altitudeCaption->setBuddy(m_altitudeNow);
    m_lateAnswer = MakeLabel(m_planArea, QString(), Tahoma(TextPx));
    // A label's accessible name is its text; the description says what the text answers.
    m_lateAnswer->setAccessibleDescription(QStringLiteral("Late-descent answer"));
    m_lateAnswer->setWordWrap(true);
    m_lateAnswer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lateAnswer->setMinimumHeight(4 * m_lateAnswer->fontMetrics().lineSpacing());

    auto* nowGrid = new QGridLayout;
    nowGrid->addWidget(distanceCaption, 0, 0);
    nowGrid->addWidget(m_distanceNow, 0, 1);
    nowGrid->addWidget(MakeLabel(m_planArea, QStringLiteral("nm"), Tahoma(TextPx)), 0, 2);
    nowGrid->addWidget(altitudeCaption, 1, 0);
    nowGrid->addWidget(m_altitudeNow, 1, 1);
    nowGrid->addWidget(MakeLabel(m_planArea, QStringLiteral("ft"), Tahoma(TextPx)), 1, 2);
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
    m_keepStatus->setAccessibleDescription(QStringLiteral("Copy, save and print"));
    m_copyButton = MakeButton(this, QStringLiteral("&Copy"), Tahoma(TextPx));
    m_saveButton = MakeButton(this, QStringLiteral("&Save Picture..."), Tahoma(TextPx));
    m_printButton = MakeButton(this, QStringLiteral("&Print..."), Tahoma(TextPx));
    m_closeButton = MakeButton(this, QStringLiteral("Cl&ose"), Tahoma(TextPx));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_copyButton, m_saveButton, m_printButton}) {
        b->setMinimumWidth(b->sizeHint().width() + b->fontMetrics().averageCharWidth() * 2);
        buttons->addWidget(b);
    }
    buttons->addSpacing(8);
    buttons->addWidget(m_keepStatus, 1); // beside the buttons, so the picture keeps its size
    buttons->addWidget(m_closeButton);
    return buttons;
}

void DescentPlannerWindow::orderTabs()
{
    QList<QWidget*> order{m_distanceNow, m_altitudeNow, m_card,
                          m_whatIf,      m_asFlown,     m_asCalculator};
    for (const SettingControls& setting : m_settings)
        order << setting.Field;
    for (const auto& row : m_winds)
        order << row[0] << row[1] << row[2];
    order << m_copyButton << m_saveButton << m_printButton << m_closeButton;
    SetTabOrder(order);
}

QGroupBox* DescentPlannerWindow::buildSettings(QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral("Speeds and winds"), parent);
    m_asFlown = new QRadioButton(QStringLiteral("as flown (schedule)"), group);
    m_asCalculator = new QRadioButton(QStringLiteral("as the calculator (constant)"), group);
    auto* model = new QHBoxLayout;
    model->addWidget(MakeLabel(group, QStringLiteral("Speeds:"), Tahoma(TextPx)));
    model->addWidget(m_asFlown);
    model->addWidget(m_asCalculator);
    model->addStretch();

    const PlanOptions defaults;
    const QChar separator = DecimalSeparator();
    auto* figures = new QGridLayout;
    for (size_t i = 0; i < SettingRows.size(); ++i) {
        const SettingRow& row = SettingRows[i];
        const QString name = QLatin1String(row.Range->Name);
        SettingControls& setting = m_settings[i];
        setting.Field = makeFigureField(group, name, 7, row.Range->Lowest < 0);
        setting.Field->setPlaceholderText(
            row.WhenEmpty ? QLatin1String(row.WhenEmpty)
                          : OptionFigure(*settingOf(defaults, row.Option), separator));
        setting.Field->setMaximumWidth(std::max(
            setting.Field->maximumWidth(),
            setting.Field->fontMetrics().horizontalAdvance(setting.Field->placeholderText()) + 16));
        setting.Problem = makeProblemLabel(group, name + QStringLiteral(" problem"));
        QLabel* caption = MakeLabel(group, name + QLatin1Char(':'), Tahoma(TextPx));
        caption->setBuddy(setting.Field);
        const int r = int(i);
        figures->addWidget(caption, r, 0);
        figures->addWidget(setting.Field, r, 1);
        figures->addWidget(
            MakeLabel(group, QString::fromUtf8(row.Range->Unit).trimmed(), Tahoma(TextPx)), r, 2);
        figures->addWidget(setting.Problem, r, 3);
    }
    figures->setColumnStretch(3, 1);

    auto* winds = new QGridLayout;
    winds->addWidget(MakeLabel(group, QStringLiteral("Winds aloft (empty: the calculator's wind)"),
                               Tahoma(TextPx)),
                     0, 0, 1, WindColumns + 1);
    const QStringList headings{QStringLiteral("Altitude (ft)"),
                               QStringLiteral("From (%1)").arg(QChar(0x00B0)),
                               QStringLiteral("Speed (kt)")};
    for (int c = 0; c < WindColumns; ++c)
        winds->addWidget(MakeLabel(group, headings[c], Tahoma(TextPx)), 1, c + 1);
    for (int level = 0; level < MostWindLevels; ++level) {
        winds->addWidget(MakeLabel(group, QString::number(level + 1), Tahoma(TextPx)), level + 2,
                         0);
        for (int c = 0; c < WindColumns; ++c) {
            const QString name = QStringLiteral("Wind %1 %2")
                                     .arg(level + 1)
                                     .arg(QLatin1String(WindColumnWords[size_t(c)]));
            m_winds[size_t(level)][size_t(c)] =
                makeFigureField(group, name, 6, WindColumnRanges[size_t(c)]->Lowest < 0);
            winds->addWidget(m_winds[size_t(level)][size_t(c)], level + 2, c + 1);
        }
    }
    m_windsProblem = makeProblemLabel(group, QStringLiteral("Winds aloft problem"));
    winds->addWidget(m_windsProblem, MostWindLevels + 2, 0, 1, WindColumns + 1);

    m_settingsNote = makeProblemLabel(group, QStringLiteral("Settings note"));
    auto* sides = new QHBoxLayout;
    sides->addLayout(figures, 3);
    sides->addSpacing(16);
    sides->addLayout(winds, 2);
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(model);
    layout->addLayout(sides);
    layout->addWidget(m_settingsNote);
    return group;
}

void DescentPlannerWindow::connectHandlers()
{
    for (QLineEdit* field : {m_distanceNow, m_altitudeNow})
        connect(field, &QLineEdit::textChanged, this,
                Handler(this, &DescentPlannerWindow::showLateAnswer));
    for (const SettingControls& setting : m_settings)
        connect(setting.Field, &QLineEdit::textEdited, this,
                Handler(this, &DescentPlannerWindow::onSettingEdited));
    for (const auto& row : m_winds) {
        for (QLineEdit* field : row)
            connect(field, &QLineEdit::textEdited, this,
                    Handler(this, &DescentPlannerWindow::onSettingEdited));
    }
    for (QRadioButton* model : {m_asFlown, m_asCalculator})
        connect(model, &QRadioButton::clicked, this,
                Handler(this, &DescentPlannerWindow::onSettingEdited));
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
    const QChar separator = DecimalSeparator();
    const PlanOptions& settings = m_state.planSettings();
    for (size_t i = 0; i < SettingRows.size(); ++i) {
        const std::optional<double> value = settingOf(settings, SettingRows[i].Option);
        // A default stays unwritten, so the field shows what an empty one means.
        const bool asDefault = value == settingOf(PlanOptions{}, SettingRows[i].Option);
        m_settings[i].Field->setText(value && !asDefault ? OptionFigure(*value, separator)
                                                         : QString());
    }
    for (size_t level = 0; level < m_winds.size(); ++level) {
        const bool given = level < settings.Winds.size();
        const WindLevel wind = given ? settings.Winds[level] : WindLevel{};
        const std::array<double, WindColumns> values{wind.AltitudeFt, wind.FromDeg, wind.SpeedKt};
        for (size_t c = 0; c < values.size(); ++c)
            m_winds[level][c]->setText(given ? OptionFigure(values[c], separator) : QString());
    }
    (settings.Model == PlanModel::Schedule ? m_asFlown : m_asCalculator)->setChecked(true);
}

std::optional<std::vector<WindLevel>> DescentPlannerWindow::typedWinds()
{
    const QChar separator = DecimalSeparator();
    std::vector<WindLevel> winds;
    QString problem;
    for (size_t level = 0; level < m_winds.size() && problem.isEmpty(); ++level) {
        std::array<double, WindColumns> values{};
        int typed = 0;
        for (size_t c = 0; c < values.size() && problem.isEmpty(); ++c) {
            const TypedNumber read =
                readSetting(m_winds[level][c], *WindColumnRanges[c], separator);
            problem = read.Problem;
            if (read.Value) {
                values[c] = *read.Value;
                ++typed;
            }
        }
        if (problem.isEmpty() && typed == WindColumns)
            winds.push_back({values[0], values[1], values[2]});
        else if (problem.isEmpty() && typed > 0)
            problem = QStringLiteral("altitude, direction and speed are all needed");
        if (!problem.isEmpty())
            problem = QStringLiteral("Wind %1: %2").arg(level + 1).arg(problem);
    }
    std::stable_sort(winds.begin(), winds.end(), [](const WindLevel& a, const WindLevel& b) {
        return a.AltitudeFt < b.AltitudeFt;
    });
    if (problem.isEmpty()) {
        PlanOptions windsOnly;
        windsOnly.Winds = winds;
        problem = OptionsProblem(windsOnly, separator);
    }
    m_windsProblem->setText(problem);
    if (!problem.isEmpty())
        return std::nullopt;
    return winds;
}

std::optional<PlanOptions> DescentPlannerWindow::typedSettings()
{
    const QChar separator = DecimalSeparator();
    PlanOptions options = m_state.planSettings(); // the settings without a field here stay as they are
    bool allGood = true;
    for (size_t i = 0; i < SettingRows.size(); ++i) {
        const TypedNumber read = readSetting(m_settings[i].Field, *SettingRows[i].Range, separator);
        m_settings[i].Problem->setText(read.Problem);
        allGood = allGood && read.Problem.isEmpty();
        setSetting(options, SettingRows[i].Option, read.Value);
    }
    std::optional<std::vector<WindLevel>> winds = typedWinds();
    if (!allGood || !winds)
        return std::nullopt;
    options.Winds = std::move(*winds);
    options.Model = m_asCalculator->isChecked() ? PlanModel::Constant : PlanModel::Schedule;
    return options;
}

void DescentPlannerWindow::onSettingEdited()
{
    // A value refused beside its field keeps the last good plan on screen.
    const std::optional<PlanOptions> typed = typedSettings();
    if (!typed || *typed == m_state.planSettings())
        return;
    // Only the settings changed are written, each to its own file; one another copy changed
    // meanwhile is taken from its file instead.
    QStringList said;
    bool reread = false;
    for (const Fault& fault : m_state.setPlanSettings(*typed)) {
        said << settingSaveText(fault);
        reread = reread || fault.kind == FailureKind::ChangedElsewhere;
    }
    said << m_state.planSettingsNotes();
    m_settingsNote->setText(said.join(QLatin1Char('\n')));
    m_settingsNote->setVisible(!said.isEmpty());
    if (reread)
        showSettings();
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
    connect(m_liveStrip, &LiveDescentStrip::aircraftMoved, m_picture, &ProfilePicture::SetAircraft);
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

    m_headline->setText(headlineText(plan));
    m_basis->setText(BasisText(plan) + QLatin1Char('\n') + WindsUsedText(plan));
    m_picture->SetPlan(m_state.plan());
    m_picture->setAccessibleDescription(summaryText(plan));
    fillTable(static_cast<RowsTable*>(m_card), CardTable(plan));
    fillTable(static_cast<RowsTable*>(m_whatIf), WhatIfTable(plan));
    m_card->updateGeometry();
    m_whatIf->updateGeometry();
    m_altitudeNow->setPlaceholderText(
        ready ? FeetText(plan.Inputs.StartAltitude, plan.DecimalSeparator) : QString());
    showLateAnswer();
}

void DescentPlannerWindow::showLateAnswer()
{
    const DescentPlan& plan = *m_state.plan();
    const QChar separator = plan.DecimalSeparator;
    const TypedNumber miles = ReadTypedNumber(m_distanceNow->text(), separator);
    const TypedNumber altitude = ReadTypedNumber(m_altitudeNow->text(), separator);
    if (!miles.Problem.isEmpty() || !altitude.Problem.isEmpty()) {
        m_lateAnswer->setText(!miles.Problem.isEmpty()
                                  ? QStringLiteral("Distance to the fix: ") + miles.Problem
                                  : QStringLiteral("Altitude now: ") + altitude.Problem);
        setTextColour(m_lateAnswer, QColor());
        return;
    }
    // An empty distance asks for one; an empty altitude is the start altitude.
    const Rejoin answer = AnswerLateDescent(plan, miles.Value.value_or(0), altitude.Value);
    m_lateAnswer->setText(lateDescentText(plan, answer));
    const bool beyondRate = answer.answered() && answer.verdict != LateVerdict::WithinRate;
    setTextColour(m_lateAnswer, beyondRate ? Warning : QColor());
}

void DescentPlannerWindow::onCopy()
{
    QApplication::clipboard()->setText(PlanText(*m_state.plan()));
    m_keepStatus->setText(QStringLiteral("The card and the what-ifs are on the clipboard."));
}

void DescentPlannerWindow::onSavePicture()
{
    const QString path =
        SaveFileDialog::Ask(this, QStringLiteral("Save Picture"),
                            QDir::current().absoluteFilePath(QStringLiteral("descent-profile.png")),
                            QStringLiteral("PNG pictures (*.png)"));
    if (path.isEmpty())
        return;
    const QSize size = m_picture->isVisible() ? m_picture->size() : m_picture->sizeHint();
    const Outcome<> written = writePng(m_picture->Render(size, SavedPixelRatio), path);
    const QString shownPath = QDir::toNativeSeparators(path);
    m_keepStatus->setText(written ? QStringLiteral("Picture saved to %1.").arg(shownPath)
                                  : QStringLiteral("The picture was not saved to %1: %2")
                                        .arg(shownPath, written.fault().reason));
}

void DescentPlannerWindow::onPrint()
{
    Printout printout;
    try {
        printout = PrintModule::PrintPage(
            this, QStringLiteral("Descent Profile"),
            QDir::current().absoluteFilePath(QStringLiteral("descent-profile.pdf")),
            [this, plan = m_state.plan()](QPainter& painter, const QRectF& page) {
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
                              ? QStringLiteral("Printed to %1.").arg(printout.Where)
                              : QStringLiteral("Printing to %1 failed.").arg(printout.Where));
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

void DescentPlannerWindow::showEvent(QShowEvent* event)
{
    // Never larger than the screen, which a large text scale can make it.
    if (const QScreen* screen = this->screen(); screen && !event->spontaneous())
        resize(size().boundedTo(screen->availableGeometry().size() - QSize(24, 48)));
    CentreOverOwnerWhenShown(this, event);
    QWidget::showEvent(event);
}

} // namespace varelo::ui
