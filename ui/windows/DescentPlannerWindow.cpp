#include "DescentPlannerWindow.h"

#include "Controls.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "ErrorReport.h"
#include "Failure.h"
#include "LiveDescentStrip.h"
#include "NumberText.h"
#include "ProfileDrawing.h"
#include "WindowSet.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace varelo::ui {

namespace {

constexpr QSize StartSize{860, 760};
constexpr int TextPx = 13;
constexpr int CardRowsShown = 11; // the rest scroll
constexpr int WhatIfRows = 5;
// A saved picture has twice the window's pixels, sharp when zoomed or printed.
constexpr qreal SavedPixelRatio = 2;
const QColor Warning{0xB7, 0x1C, 0x1C};

// A table that asks for the height of its rows, up to a number of them, and scrolls beyond.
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
        return {QTableWidget::minimumSizeHint().width(), heightFor(std::min(rowCount(), 4))};
    }

private:
    int heightFor(int rows) const
    {
        return horizontalHeader()->sizeHint().height() +
               rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
    }

    int m_rows;
};

QTableWidget* makeTable(QWidget* parent, const QString& accessibleName, int preferredRows)
{
    auto* table = new RowsTable(parent, preferredRows);
    table->setAccessibleName(accessibleName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false); // Tab goes on to the next control; arrows move inside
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

void fillTable(QTableWidget* table, const TextTable& text)
{
    table->clear();
    table->setColumnCount(int(text.Headers.size()));
    table->setRowCount(int(text.Rows.size()));
    for (qsizetype c = 0; c < text.Headers.size(); ++c) {
        auto* header = new QTableWidgetItem(text.Headers[c]);
        header->setTextAlignment(CellAlignment(c));
        table->setHorizontalHeaderItem(int(c), header);
        table->horizontalHeader()->setSectionResizeMode(
            int(c), c == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
    for (qsizetype r = 0; r < text.Rows.size(); ++r) {
        for (qsizetype c = 0; c < text.Rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(text.Rows[r][c]);
            item->setTextAlignment(CellAlignment(c));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            table->setItem(int(r), int(c), item);
        }
    }
}

QRegularExpression distancePattern(QChar separator)
{
    return QRegularExpression(QStringLiteral("[0-9]{0,5}(%1[0-9]{0,2})?")
                                  .arg(QRegularExpression::escape(QString(separator))));
}

// The reason when the picture could not be written, the empty text when it was.
QString writePng(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        file.cancelWriting();
        return writer.errorString();
    }
    if (!file.commit())
        return file.errorString();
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

DescentPlannerWindow::DescentPlannerWindow(const WindowSet& windows, QWidget* owner)
    : QWidget(owner, SecondaryWindow | Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("DescentPlannerWindow"));
    setWindowTitle(QStringLiteral("Descent Profile"));
    setFont(Tahoma(TextPx));
    buildControls();
    connectHandlers();
    followSimulator(windows);
    ScrollWhenSmaller(this);
    CloseOnEscape(this);
    resize(StartSize);
}

void DescentPlannerWindow::buildControls()
{
    m_message = MakeLabel(this, QString(), Tahoma(20), {}, Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setAccessibleDescription(QStringLiteral("No plan"));
    m_message->hide();

    m_planArea = new QWidget(this);
    m_headline =
        MakeLabel(m_planArea, QString(), Tahoma(18, FontStyle::Bold), ProfileColour::TopOfDescent);
    m_headline->setAccessibleDescription(QStringLiteral("Top of descent"));
    m_picture = new ProfilePicture(m_planArea);
    m_picture->setAccessibleName(QStringLiteral("Descent profile picture"));

    m_card = makeTable(m_planArea, QStringLiteral("Descent card"), CardRowsShown);
    m_whatIf = makeTable(m_planArea, QStringLiteral("What if"), WhatIfRows);
    m_whatIf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QLabel* distanceCaption =
        MakeLabel(m_planArea, QStringLiteral("Distance to the fix now:"), Tahoma(TextPx));
    m_distanceNow = new QLineEdit(m_planArea);
    m_distanceNow->setAccessibleName(QStringLiteral("Distance to the fix now"));
    m_distanceNow->setAttribute(Qt::WA_InputMethodEnabled, false); // typed digits only
    m_distanceNow->setMaximumWidth(
        m_distanceNow->fontMetrics().horizontalAdvance(QStringLiteral("000000.00")) + 16);
    m_distanceValidator = new QRegularExpressionValidator(m_distanceNow);
    m_distanceNow->setValidator(m_distanceValidator);
    distanceCaption->setBuddy(m_distanceNow);
    QLabel* miles = MakeLabel(m_planArea, QStringLiteral("miles"), Tahoma(TextPx));
    m_lateAnswer = MakeLabel(m_planArea, QString(), Tahoma(TextPx));
    // A label's accessible name is its text; the description says what the text answers.
    m_lateAnswer->setAccessibleDescription(QStringLiteral("Late-descent answer"));
    m_lateAnswer->setWordWrap(true);
    m_lateAnswer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lateAnswer->setMinimumHeight(3 * m_lateAnswer->fontMetrics().lineSpacing());

    auto* distanceRow = new QHBoxLayout;
    distanceRow->addWidget(distanceCaption);
    distanceRow->addWidget(m_distanceNow);
    distanceRow->addWidget(miles);
    distanceRow->addStretch();
    QVBoxLayout* late = column({});
    late->addLayout(distanceRow);
    late->addWidget(m_lateAnswer);

    auto* right = new QVBoxLayout;
    right->addWidget(groupAround(m_planArea, QStringLiteral("What if"), column({m_whatIf})));
    right->addWidget(groupAround(m_planArea, QStringLiteral("Late descent"), late));
    right->addStretch();
    auto* lower = new QHBoxLayout;
    lower->addWidget(groupAround(m_planArea, QStringLiteral("Descent card"), column({m_card})), 1);
    lower->addLayout(right, 1);
    auto* planLayout = new QVBoxLayout(m_planArea);
    planLayout->setContentsMargins(0, 0, 0, 0);
    planLayout->addWidget(m_headline);
    planLayout->addWidget(m_picture, 1);
    planLayout->addLayout(lower);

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

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 12);
    root->addWidget(m_message, 1);
    root->addWidget(m_planArea, 1);
    root->addLayout(buttons);

    SetTabOrder({m_distanceNow, m_copyButton, m_saveButton, m_printButton, m_closeButton, m_card,
                 m_whatIf});
}

void DescentPlannerWindow::connectHandlers()
{
    connect(m_distanceNow, &QLineEdit::textChanged, this,
            Handler(this, &DescentPlannerWindow::showLateAnswer));
    connect(m_copyButton, &QPushButton::clicked, this,
            Handler(this, &DescentPlannerWindow::onCopy));
    connect(m_saveButton, &QPushButton::clicked, this,
            Handler(this, &DescentPlannerWindow::onSavePicture));
    connect(m_printButton, &QPushButton::clicked, this,
            Handler(this, &DescentPlannerWindow::onPrint));
    connect(m_closeButton, &QPushButton::clicked, this, &DescentPlannerWindow::close);
}

void DescentPlannerWindow::followSimulator(const WindowSet& windows)
{
    m_liveStrip = new LiveDescentStrip(windows.simulatorLink(), this);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_liveStrip);
    connect(m_liveStrip, &LiveDescentStrip::aircraftMoved, m_picture, &ProfilePicture::SetAircraft);
    // The distance counts down from the moment it is typed, not from each new plan.
    connect(m_distanceNow, &QLineEdit::textChanged, m_liveStrip, [this] {
        const double miles = typedMiles();
        m_liveStrip->setTypedDistance(miles > 0 ? std::optional<double>(miles) : std::nullopt);
    });
}

void DescentPlannerWindow::showPlanFor(const QStringList& entryTexts)
{
    replan(entryTexts);
    ShowWindow(this);
    m_distanceNow->setFocus();
}

void DescentPlannerWindow::follow(const QStringList& entryTexts)
{
    if (isVisible())
        replan(entryTexts);
}

void DescentPlannerWindow::replan(const QStringList& entryTexts)
{
    const QChar separator = DecimalSeparator();
    m_plan = PlanEntries(entryTexts, CalculatorModel(), separator);
    const bool ready = m_plan.State == PlanState::Ready;
    m_message->setText(m_plan.Message);
    m_message->setVisible(!ready);
    m_planArea->setVisible(ready);
    for (QPushButton* b : {m_copyButton, m_saveButton, m_printButton})
        b->setEnabled(ready);
    m_keepStatus->setText({});

    m_headline->setText(m_plan.Headline);
    m_picture->SetPlan(m_plan);
    m_picture->setAccessibleDescription(m_plan.Summary);
    fillTable(m_card, CardTable(m_plan));
    fillTable(m_whatIf, WhatIfTable(m_plan));
    m_card->updateGeometry();
    m_whatIf->updateGeometry();
    m_distanceValidator->setRegularExpression(distancePattern(separator));
    showLateAnswer();
    m_liveStrip->setPlan(m_plan);
}

double DescentPlannerWindow::typedMiles() const
{
    try {
        return ParseNumber(m_distanceNow->text(), m_plan.DecimalSeparator);
    } catch (const Failure&) {
        return 0; // an empty field asks for a distance
    }
}

void DescentPlannerWindow::showLateAnswer()
{
    const LateDescent answer = AnswerLateDescent(m_plan, typedMiles());
    m_lateAnswer->setText(answer.Text);
    setTextColour(m_lateAnswer, answer.ExtraRateFpm > 0 ? Warning : QColor());
}

void DescentPlannerWindow::onCopy()
{
    QApplication::clipboard()->setText(PlanText(m_plan));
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
    const QString failure = writePng(m_picture->Render(size, SavedPixelRatio), path);
    const QString shownPath = QDir::toNativeSeparators(path);
    m_keepStatus->setText(
        failure.isEmpty()
            ? QStringLiteral("Picture saved to %1.").arg(shownPath)
            : QStringLiteral("The picture was not saved to %1: %2").arg(shownPath, failure));
}

void DescentPlannerWindow::onPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Descent Profile"));
    if (!PrintDialog::Ask(this, printer))
        return;
    const QString where = !printer.outputFileName().isEmpty()
                              ? QDir::toNativeSeparators(printer.outputFileName())
                              : printer.printerName();
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
        DrawPlanPage(painter, m_plan, QRectF(QPointF(0, 0), page));
        printed = painter.end() && printer.printerState() != QPrinter::Error;
    }
    m_keepStatus->setText(printed ? QStringLiteral("Printed to %1.").arg(where)
                                  : QStringLiteral("Printing to %1 failed.").arg(where));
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
