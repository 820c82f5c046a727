#include "RouteEditor.h"

#include "AppState.h"
#include "Controls.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "ErrorReport.h"
#include "FmsFile.h"
#include "Look.h"
#include "NumberText.h"
#include "PlanFigures.h"
#include "ProfileDrawing.h"
#include "RouteFile.h"
#include "RouteText.h"
#include "SimBriefFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace varelo::ui {

namespace {

constexpr int TextPx = 13;
constexpr int RowsShown = 5; // the rest scroll

// A figure as typed back: every digit it has, in the user's decimal separator.
QString figureText(double value, QChar separator)
{
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    text.replace(QLatin1Char('.'), separator);
    return text;
}

QString altitudeFigure(double altitudeFt, QChar separator)
{
    return altitudeText(altitudeFt, separator).remove(QStringLiteral(" ft"));
}

void setColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     colour.isValid() ? ReadableOn(colour, label)
                                      : QApplication::palette().color(QPalette::WindowText));
    label->setPalette(palette);
}

// A flight plan file's bytes, or why not, the largest plan read and one byte more to tell a
// file that is larger.
std::optional<QByteArray> readPlanFile(const QString& path, qsizetype largest, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.read(largest + 1);
    if (bytes.size() > largest) {
        error = RouteEditor::tr("larger than %1 bytes: no flight plan").arg(largest);
        return std::nullopt;
    }
    return bytes;
}

// A SimBrief OFP is XML; anything else is taken for an X-Plane plan.
bool isXml(const QByteArray& bytes)
{
    const QByteArray start = bytes.left(64).trimmed();
    return start.startsWith('<') || start.startsWith("\xEF\xBB\xBF<");
}

} // namespace

RouteEditor::RouteEditor(AppState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setFont(Tahoma(TextPx));
    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setAccessibleName(tr("Route waypoints"));
    m_table->setHorizontalHeaderLabels({tr("Waypoint"), tr("To next (nm)"), tr("Latitude"),
                                        tr("Longitude"), tr("Altitude restriction"),
                                        tr("Speed at or below (kt)")});
    m_table->setToolTip(
        tr("One row per waypoint, the runway last (its designator, 26L, or the airport). Type a "
           "distance to the next waypoint or positions in decimal degrees, north and east "
           "positive; a restriction as \"at 5000\", \"at or above FL100\", \"at or below FL240\" "
           "or \"between 7000 and FL190\"."));
    m_table->setTabKeyNavigation(false); // Tab goes on to the next control; the arrows move
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setMinimumHeight(m_table->horizontalHeader()->sizeHint().height() +
                              RowsShown * m_table->verticalHeader()->defaultSectionSize() + 4);
    m_problem = MakeLabel(this, QString(), Tahoma(TextPx));
    m_problem->setAccessibleDescription(tr("Route problem"));
    m_problem->setWordWrap(true);
    setColour(m_problem, ProfileColour::Warning);
    m_note = MakeLabel(this, QString(), Tahoma(TextPx));
    m_note->setAccessibleDescription(tr("Route note"));
    m_note->setWordWrap(true);
    m_note->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buildFigures());
    auto* tableAndButtons = new QHBoxLayout;
    tableAndButtons->addWidget(m_table, 1);
    tableAndButtons->addLayout(buildButtons());
    layout->addLayout(tableAndButtons);
    layout->addWidget(m_problem);
    layout->addWidget(m_note);
    layout->addStretch();

    connect(m_table, &QTableWidget::itemChanged, this, Handler(this, &RouteEditor::take));
    for (QLineEdit* field : m_figures)
        connect(field, &QLineEdit::editingFinished, this, Handler(this, &RouteEditor::take));
    connect(m_addButton, &QPushButton::clicked, this, Handler(this, &RouteEditor::onAdd));
    connect(m_removeButton, &QPushButton::clicked, this, Handler(this, &RouteEditor::onRemove));
    connect(m_openButton, &QPushButton::clicked, this, Handler(this, &RouteEditor::onOpen));
    connect(m_simulatorButton, &QPushButton::clicked, this,
            Handler(this, &RouteEditor::onFromSimulator));
    connect(m_clearButton, &QPushButton::clicked, this, Handler(this, &RouteEditor::onClear));
    connect(&m_state, &AppState::routeChanged, this, &RouteEditor::showRoute);
    connect(&m_state, &AppState::simulatorRouteRead, this, [this](const Outcome<Route>& read) {
        takeRead(read ? RouteRead{read.value(), {}} : RouteRead{{}, read.fault().reason},
                 tr("the simulator"));
    });

    showRoute();
    const QString note = m_state.routeNote();
    showNote(note, !note.isEmpty());
}

QLayout* RouteEditor::buildFigures()
{
    struct FigureField
    {
        const char* caption;
        const char* unit;
    };
    const std::array<FigureField, FigureCount> fields{{
        {QT_TR_NOOP("Cruise altitude"), QT_TR_NOOP("ft")},
        {QT_TR_NOOP("Runway elevation"), QT_TR_NOOP("ft")},
        {QT_TR_NOOP("Crossing height"), QT_TR_NOOP("ft")},
        {QT_TR_NOOP("Final path angle"), "\u00B0"},
        {QT_TR_NOOP("Approach speed"), QT_TR_NOOP("kt")},
    }};
    const Approach defaults;
    const QChar separator = DecimalSeparator();
    const std::array<QString, FigureCount> whenEmpty{
        QString(), QStringLiteral("0"), figureText(defaults.crossingHeightFt, separator),
        AngleText(defaults.pathAngleDeg, separator), figureText(defaults.speedKt, separator)};
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    for (int i = 0; i < FigureCount; ++i) {
        const QString name = tr(fields[size_t(i)].caption);
        auto* field = new QLineEdit(this);
        field->setAccessibleName(name);
        field->setPlaceholderText(whenEmpty[size_t(i)]);
        // As wide as an altitude, never narrower: the tab scrolls rather than cut a figure.
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("FL0000")) + 16);
        QLabel* caption = MakeLabel(this, tr("%1:").arg(name), Tahoma(TextPx));
        caption->setBuddy(field);
        // Three figures a row: the cruise and the runway, then the approach.
        const int row = i / 3;
        const int column = (i % 3) * 3;
        grid->addWidget(caption, row, column);
        grid->addWidget(field, row, column + 1);
        grid->addWidget(MakeLabel(this, tr(fields[size_t(i)].unit), Tahoma(TextPx)), row,
                        column + 2);
        m_figures[size_t(i)] = field;
    }
    grid->setColumnStretch(9, 1);
    return grid;
}

QLayout* RouteEditor::buildButtons()
{
    m_addButton = MakeButton(this, tr("Add Waypoint"), Tahoma(TextPx));
    m_removeButton = MakeButton(this, tr("Remove Waypoint"), Tahoma(TextPx));
    m_openButton = MakeButton(this, tr("Open Flight Plan..."), Tahoma(TextPx));
    m_simulatorButton = MakeButton(this, tr("From Simulator"), Tahoma(TextPx));
    m_clearButton = MakeButton(this, tr("Clear Route"), Tahoma(TextPx));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b :
         {m_addButton, m_removeButton, m_openButton, m_simulatorButton, m_clearButton})
        buttons->addWidget(b);
    buttons->addStretch();
    return buttons;
}

QList<QWidget*> RouteEditor::tabOrder() const
{
    QList<QWidget*> order;
    for (QLineEdit* field : m_figures)
        order << field;
    order << m_table << m_addButton << m_removeButton << m_openButton << m_simulatorButton
          << m_clearButton;
    return order;
}

void RouteEditor::showRoute()
{
    // The route just typed stays as typed, the rows still empty and the figures left empty
    // included.
    if (m_taking)
        return;
    m_showing = true;
    const std::optional<Route>& route = m_state.route();
    const QChar separator = DecimalSeparator();
    for (QLineEdit* field : m_figures)
        field->clear();
    m_table->setRowCount(0);
    if (route) {
        m_figures[Cruise]->setText(altitudeFigure(route->cruiseAltitudeFt, separator));
        m_figures[Elevation]->setText(figureText(route->thresholdElevationFt, separator));
        m_figures[Crossing]->setText(figureText(route->approach.crossingHeightFt, separator));
        m_figures[PathAngle]->setText(figureText(route->approach.pathAngleDeg, separator));
        m_figures[ApproachSpeed]->setText(figureText(route->approach.speedKt, separator));
        m_table->setRowCount(int(route->waypoints.size()));
        for (std::size_t i = 0; i < route->waypoints.size(); ++i) {
            const Waypoint& w = route->waypoints[i];
            QStringList cells(ColumnCount);
            cells[Name] = w.name;
            if (w.distanceToNextNm)
                cells[ToNext] = figureText(*w.distanceToNextNm, separator);
            if (w.position) {
                cells[Latitude] = figureText(w.position->latitudeDeg, separator);
                cells[Longitude] = figureText(w.position->longitudeDeg, separator);
            }
            cells[Altitude] = restrictionText(w.altitude, separator);
            if (w.speedLimitKt)
                cells[Speed] = figureText(*w.speedLimitKt, separator);
            for (int c = 0; c < ColumnCount; ++c)
                m_table->setItem(int(i), c, new QTableWidgetItem(cells[c]));
        }
    }
    m_clearButton->setEnabled(route.has_value());
    m_problem->clear();
    m_problem->hide();
    m_showing = false;
}

// The cruise of a route begun by hand is where the plan's descent starts.
void RouteEditor::fillCruiseFromThePlan()
{
    const DescentPlan& plan = *m_state.plan();
    if (m_figures[Cruise]->text().trimmed().isEmpty() && plan.State == PlanState::Ready)
        m_figures[Cruise]->setText(altitudeFigure(plan.Inputs.StartAltitude, DecimalSeparator()));
}

void RouteEditor::take()
{
    if (m_showing)
        return;
    fillCruiseFromThePlan();
    QString problem;
    const std::optional<Route> route = typedRoute(problem);
    showProblem(problem);
    if (!problem.isEmpty())
        return; // the plan and the file stay as they were
    m_taking = true;
    const Outcome<> kept = m_state.setRoute(route);
    m_taking = false;
    m_clearButton->setEnabled(route.has_value());
    showNote(m_state.routeNote(), !kept);
}

bool RouteEditor::typedRow(int row, Waypoint& w, QString& problem) const
{
    const QChar separator = DecimalSeparator();
    auto cell = [&](int column) {
        const QTableWidgetItem* item = m_table->item(row, column);
        return item ? item->text().trimmed() : QString();
    };
    w.name = cell(Name);
    const QString where =
        w.name.isEmpty() ? tr("Row %1").arg(row + 1) : tr("Row %1 (%2)").arg(row + 1).arg(w.name);
    auto refuse = [&](const QString& what) {
        problem = tr("%1: %2").arg(where, what);
        return false;
    };
    auto figure = [&](int column, const QString& caption) -> std::optional<double> {
        const QString text = cell(column);
        if (text.isEmpty() || !problem.isEmpty())
            return std::nullopt;
        const TypedNumber read = ReadTypedNumber(text, separator);
        if (!read.Problem.isEmpty())
            refuse(tr("%1: %2").arg(caption, read.Problem));
        return read.Value;
    };
    if (w.name.isEmpty())
        return refuse(tr("the waypoint's name is missing"));
    if (w.name.contains(QLatin1Char(' ')))
        return refuse(tr("a name holds no spaces"));
    w.distanceToNextNm = figure(ToNext, tr("To next"));
    const std::optional<double> latitude = figure(Latitude, tr("Latitude"));
    const std::optional<double> longitude = figure(Longitude, tr("Longitude"));
    w.speedLimitKt = figure(Speed, tr("Speed"));
    if (!problem.isEmpty())
        return false;
    if (latitude.has_value() != longitude.has_value())
        return refuse(tr("a position needs both the latitude and the longitude"));
    if (latitude)
        w.position = GeoPoint{*latitude, *longitude};
    const RestrictionRead restriction = readRestriction(cell(Altitude));
    if (!restriction.problem.isEmpty())
        return refuse(restriction.problem);
    w.altitude = restriction.restriction;
    return true;
}

std::optional<Route> RouteEditor::typedRoute(QString& problem) const
{
    Route route;
    std::vector<int> rows; // the table's row of each waypoint
    for (int r = 0; r < m_table->rowCount(); ++r) {
        bool typed = false;
        for (int c = 0; c < ColumnCount; ++c) {
            const QTableWidgetItem* item = m_table->item(r, c);
            typed = typed || (item && !item->text().trimmed().isEmpty());
        }
        if (!typed)
            continue; // a row added and not typed in yet
        Waypoint w;
        if (!typedRow(r, w, problem))
            return std::nullopt;
        route.waypoints.push_back(w);
        rows.push_back(r);
    }
    if (route.waypoints.empty())
        return std::nullopt; // no route: the plan to one fix
    const Waypoint& runway = route.waypoints.back();
    if (runway.distanceToNextNm || runway.altitude.kind != AltitudeKind::None ||
        runway.speedLimitKt) {
        problem = tr("Row %1 (%2): the runway, the last row, takes no distance, restriction or "
                     "speed: its elevation and the approach are set above")
                      .arg(rows.back() + 1)
                      .arg(runway.name);
        return std::nullopt;
    }

    const QChar separator = DecimalSeparator();
    const RestrictionRead cruise =
        readRestriction(QStringLiteral("at ") + m_figures[Cruise]->text());
    if (m_figures[Cruise]->text().trimmed().isEmpty() || !cruise.problem.isEmpty()) {
        problem = m_figures[Cruise]->text().trimmed().isEmpty()
                      ? tr("Cruise altitude: type where the descent starts")
                      : tr("Cruise altitude: %1").arg(cruise.problem);
        return std::nullopt;
    }
    route.cruiseAltitudeFt = cruise.restriction.lowerFt;
    const std::array<std::pair<Figure, double*>, 4> figures{{
        {Elevation, &route.thresholdElevationFt},
        {Crossing, &route.approach.crossingHeightFt},
        {PathAngle, &route.approach.pathAngleDeg},
        {ApproachSpeed, &route.approach.speedKt},
    }};
    for (const auto& [figure, value] : figures) {
        const QString text = m_figures[figure]->text().trimmed();
        if (text.isEmpty())
            continue; // the default
        const TypedNumber read = ReadTypedNumber(text, separator);
        if (!read.Problem.isEmpty()) {
            problem = tr("%1: %2").arg(m_figures[figure]->accessibleName(), read.Problem);
            return std::nullopt;
        }
        *value = *read.Value;
    }
    if (const std::optional<RouteFault> fault = routeFault(route)) {
        problem =
            fault->waypoint
                ? tr("Row %1: %2").arg(rows[*fault->waypoint] + 1).arg(faultText(route, *fault))
                : faultText(route, *fault);
        return std::nullopt;
    }
    return route;
}

void RouteEditor::showProblem(const QString& problem)
{
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
}

void RouteEditor::showNote(const QString& note, bool warning)
{
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    setColour(m_note, warning ? ProfileColour::Warning : QColor());
}

// A route read from a file or the simulator replaces the one typed; one that cannot be read
// changes nothing.
void RouteEditor::takeRead(const RouteRead& read, const QString& source)
{
    if (!read.route) {
        showNote(tr("No route taken from %1: %2").arg(source, read.error), true);
        return;
    }
    const Outcome<> kept = m_state.setRoute(read.route);
    const QString taken =
        tr("Route of %1 waypoints taken from %2.").arg(read.route->waypoints.size()).arg(source);
    showNote(kept ? taken : taken + QLatin1Char(' ') + m_state.routeNote(), !kept);
}

void RouteEditor::onAdd()
{
    // Above the row chosen, or before the runway, so the runway stays last.
    const int current = m_table->currentRow();
    const int row = current >= 0 ? current : std::max(0, m_table->rowCount() - 1);
    m_table->insertRow(row);
    m_table->setCurrentCell(row, Name);
    m_table->setFocus();
}

void RouteEditor::onRemove()
{
    const int row = m_table->currentRow();
    if (row < 0)
        return;
    m_table->removeRow(row);
    take();
}

void RouteEditor::onOpen()
{
    const QString path = OpenFileDialog::Ask(
        this, tr("Open Flight Plan"), QDir::currentPath(),
        tr("Flight plans (*.fms *.xml);;X-Plane flight plans (*.fms);;SimBrief OFP (*.xml);;All "
           "files (*)"));
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    QString error;
    const std::optional<QByteArray> bytes =
        readPlanFile(path, std::max(LargestFmsFileBytes, LargestOfpBytes), error);
    if (!bytes) {
        showNote(tr("No route taken from %1: %2").arg(name, error), true);
        return;
    }
    const DescentPlan& plan = *m_state.plan();
    const double cruiseFt = plan.State == PlanState::Ready ? plan.Inputs.StartAltitude : 0;
    takeRead(isXml(*bytes) ? readSimBriefOfp(*bytes) : readFmsPlan(*bytes, cruiseFt), name);
}

void RouteEditor::onFromSimulator()
{
    m_state.requestSimulatorRoute();
}

void RouteEditor::onClear()
{
    const Outcome<> kept = m_state.setRoute(std::nullopt);
    showNote(kept ? tr("No route: the plan is to one fix.") : m_state.routeNote(), !kept);
}

} // namespace varelo::ui
