#include "DescentPlannerWindow.h"

#include "CalculatorWindow.h"
#include "Controls.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "ErrorReport.h"
#include "Failure.h"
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

QTableWidget* makeTable(QWidget* parent, const char* name, const QString& accessibleName,
                        int preferredRows)
{
    auto* table = new RowsTable(parent, preferredRows);
    table->setObjectName(QLatin1String(name));
    table->setAccessibleName(accessibleName);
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
                     colour.isValid() ? colour
                                      : QApplication::palette().color(QPalette::WindowText));
    widget->setPalette(palette);
}

} // namespace

DescentPlannerWindow::DescentPlannerWindow(const WindowSet& windows, QWidget* owner)
    : QWidget(owner, SecondaryWindow | Qt::WindowMinMaxButtonsHint), m_windows(windows)
{
    setObjectName(QStringLiteral("DescentPlannerWindow"));
    setWindowTitle(QStringLiteral("Descent Profile"));
    setFont(Tahoma(TextPx));
    buildControls();
    connectHandlers();
    resize(StartSize);
}

void DescentPlannerWindow::buildControls()
{
    Message = MakeLabel(this, "Message", QString(), Tahoma(20), {}, Qt::AlignCenter);
    Message->setWordWrap(true);
    Message->setAccessibleDescription(QStringLiteral("No plan"));
    Message->hide();

    PlanArea = new QWidget(this);
    PlanArea->setObjectName(QStringLiteral("PlanArea"));
    Headline = MakeLabel(PlanArea, "Headline", QString(), Tahoma(18, FontStyle::Bold),
                         ProfileColour::TopOfDescent);
    Headline->setAccessibleDescription(QStringLiteral("Top of descent"));
    Picture = new ProfilePicture(PlanArea);
    Picture->setObjectName(QStringLiteral("Picture"));
    Picture->setAccessibleName(QStringLiteral("Descent profile picture"));

    Card = makeTable(PlanArea, "Card", QStringLiteral("Descent card"), CardRowsShown);
    WhatIf = makeTable(PlanArea, "WhatIf", QStringLiteral("What if"), WhatIfRows);
    WhatIf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    DistanceCaption = MakeLabel(PlanArea, "DistanceCaption",
                                QStringLiteral("Distance to the fix now:"), Tahoma(TextPx));
    DistanceNow = new QLineEdit(PlanArea);
    DistanceNow->setObjectName(QStringLiteral("DistanceNow"));
    DistanceNow->setAccessibleName(QStringLiteral("Distance to the fix now"));
    DistanceNow->setAttribute(Qt::WA_InputMethodEnabled, false); // typed digits only
    DistanceNow->setMaximumWidth(
        DistanceNow->fontMetrics().horizontalAdvance(QStringLiteral("000000.00")) + 16);
    m_distanceValidator = new QRegularExpressionValidator(DistanceNow);
    DistanceNow->setValidator(m_distanceValidator);
    DistanceCaption->setBuddy(DistanceNow);
    QLabel* miles = MakeLabel(PlanArea, "DistanceUnit", QStringLiteral("miles"), Tahoma(TextPx));
    LateAnswer = MakeLabel(PlanArea, "LateAnswer", QString(), Tahoma(TextPx));
    // A label's accessible name is its text; the description says what the text answers.
    LateAnswer->setAccessibleDescription(QStringLiteral("Late-descent answer"));
    LateAnswer->setWordWrap(true);
    LateAnswer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LateAnswer->setMinimumHeight(3 * LateAnswer->fontMetrics().lineSpacing());

    auto* distanceRow = new QHBoxLayout;
    distanceRow->addWidget(DistanceCaption);
    distanceRow->addWidget(DistanceNow);
    distanceRow->addWidget(miles);
    distanceRow->addStretch();
    QVBoxLayout* late = column({});
    late->addLayout(distanceRow);
    late->addWidget(LateAnswer);

    auto* right = new QVBoxLayout;
    right->addWidget(groupAround(PlanArea, QStringLiteral("What if"), column({WhatIf})));
    right->addWidget(groupAround(PlanArea, QStringLiteral("Late descent"), late));
    right->addStretch();
    auto* lower = new QHBoxLayout;
    lower->addWidget(groupAround(PlanArea, QStringLiteral("Descent card"), column({Card})), 1);
    lower->addLayout(right, 1);
    auto* planLayout = new QVBoxLayout(PlanArea);
    planLayout->setContentsMargins(0, 0, 0, 0);
    planLayout->addWidget(Headline);
    planLayout->addWidget(Picture, 1);
    planLayout->addLayout(lower);

    KeepStatus = MakeLabel(this, "KeepStatus", QString(), Tahoma(TextPx));
    KeepStatus->setWordWrap(true);
    KeepStatus->setAccessibleDescription(QStringLiteral("Copy, save and print"));
    CopyButton = MakeButton(this, "CopyButton", QStringLiteral("&Copy"), Tahoma(TextPx));
    SaveButton = MakeButton(this, "SaveButton", QStringLiteral("&Save Picture..."), Tahoma(TextPx));
    PrintButton = MakeButton(this, "PrintButton", QStringLiteral("&Print..."), Tahoma(TextPx));
    CloseButton = MakeButton(this, "CloseButton", QStringLiteral("Close"), Tahoma(TextPx));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CopyButton, SaveButton, PrintButton}) {
        b->setMinimumWidth(b->sizeHint().width() + b->fontMetrics().averageCharWidth() * 2);
        buttons->addWidget(b);
    }
    buttons->addSpacing(8);
    buttons->addWidget(KeepStatus, 1); // beside the buttons, so the picture keeps its size
    buttons->addWidget(CloseButton);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 12);
    root->addWidget(Message, 1);
    root->addWidget(PlanArea, 1);
    root->addLayout(buttons);

    SetTabOrder({DistanceNow, CopyButton, SaveButton, PrintButton, CloseButton, Card, WhatIf});
}

void DescentPlannerWindow::connectHandlers()
{
    connect(DistanceNow, &QLineEdit::textChanged, this,
            Handler(this, &DescentPlannerWindow::DistanceNowChange));
    connect(CopyButton, &QPushButton::clicked, this,
            Handler(this, &DescentPlannerWindow::CopyButtonClick));
    connect(SaveButton, &QPushButton::clicked, this,
            Handler(this, &DescentPlannerWindow::SaveButtonClick));
    connect(PrintButton, &QPushButton::clicked, this,
            Handler(this, &DescentPlannerWindow::PrintButtonClick));
    connect(CloseButton, &QPushButton::clicked, this,
            Handler(this, &DescentPlannerWindow::CloseButtonClick));
}

void DescentPlannerWindow::ShowPlan()
{
    replan();
    ShowWindow(this);
    DistanceNow->setFocus();
}

void DescentPlannerWindow::Follow()
{
    if (isVisible())
        replan();
}

void DescentPlannerWindow::replan()
{
    const QChar separator = DecimalSeparator();
    m_plan = m_windows.calculator
                 ? PlanEntries(m_windows.calculator->EntryTexts(), CalculatorModel(), separator)
                 : DescentPlan{};
    const bool ready = m_plan.State == PlanState::Ready;
    Message->setText(m_plan.Message);
    Message->setVisible(!ready);
    PlanArea->setVisible(ready);
    for (QPushButton* b : {CopyButton, SaveButton, PrintButton})
        b->setEnabled(ready);
    KeepStatus->setText({});

    Headline->setText(m_plan.Headline);
    Picture->SetPlan(m_plan);
    Picture->setAccessibleDescription(m_plan.Summary);
    fillTable(Card, CardTable(m_plan));
    fillTable(WhatIf, WhatIfTable(m_plan));
    Card->updateGeometry();
    WhatIf->updateGeometry();
    m_distanceValidator->setRegularExpression(distancePattern(separator));
    showLateAnswer();
}

void DescentPlannerWindow::showLateAnswer()
{
    double miles = 0; // an empty field asks for a distance
    try {
        miles = ParseNumber(DistanceNow->text(), m_plan.DecimalSeparator);
    } catch (const Failure&) {
    }
    const LateDescent answer = AnswerLateDescent(m_plan, miles);
    LateAnswer->setText(answer.Text);
    setTextColour(LateAnswer, answer.ExtraRateFpm > 0 ? Warning : QColor());
}

void DescentPlannerWindow::DistanceNowChange()
{
    showLateAnswer();
}

void DescentPlannerWindow::CopyButtonClick()
{
    QApplication::clipboard()->setText(PlanText(m_plan));
    KeepStatus->setText(QStringLiteral("The card and the what-ifs are on the clipboard."));
}

void DescentPlannerWindow::SaveButtonClick()
{
    const QString path =
        SaveFileDialog::Ask(this, QStringLiteral("Save Picture"),
                            QDir::current().absoluteFilePath(QStringLiteral("descent-profile.png")),
                            QStringLiteral("PNG pictures (*.png)"));
    if (path.isEmpty())
        return;
    const QSize size = Picture->isVisible() ? Picture->size() : Picture->sizeHint();
    const QString failure = writePng(Picture->Render(size, SavedPixelRatio), path);
    const QString shownPath = QDir::toNativeSeparators(path);
    KeepStatus->setText(
        failure.isEmpty()
            ? QStringLiteral("Picture saved to %1.").arg(shownPath)
            : QStringLiteral("The picture was not saved to %1: %2").arg(shownPath, failure));
}

void DescentPlannerWindow::PrintButtonClick()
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
    KeepStatus->setText(printed ? QStringLiteral("Printed to %1.").arg(where)
                                : QStringLiteral("Printing to %1 failed.").arg(where));
}

void DescentPlannerWindow::CloseButtonClick()
{
    close();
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
