#include "CaptionSetupWindow.h"

#include "Controls.h"
#include "Desktop.h"
#include "ErrorReport.h"
#include "Failure.h"
#include "FolderLock.h"
#include "Version.h"

#include <QDir>
#include <QPushButton>
#include <QScrollArea>

namespace varelo::ui {

namespace {

constexpr int ClientWidth = 586;
constexpr int ClientHeight = 768;
constexpr int EditLeft = 296;
constexpr int EditWidth = 277;
constexpr int RowHeight = 27;
constexpr int FirstRowTop = 124;
constexpr int GapBeforeLastRows = 10;

// Rows from top to bottom; after the first 17, a small gap.
// clang-format off
constexpr std::array<Caption, LabelCount> RowOrder = {
    Caption::Title,             Caption::Heading,        Caption::WindDirection,
    Caption::WindSpeed,         Caption::AirSpeed,       Caption::StartAltitude,
    Caption::TargetAltitude,    Caption::DescentRate,    Caption::CalculatePrompt,
    Caption::MilesFromTarget,   Caption::VerticalSpeed,  Caption::MilesUnit,
    Caption::FeetPerMinuteUnit, Caption::AltitudeToLose, Caption::FeetUnit,
    Caption::MinutesUnit,       Caption::TimeOfDescent,  Caption::Errors,
    Caption::CalculateButton,   Caption::WriteButton,    Caption::RestoreButton};
// clang-format on
constexpr int RowsBeforeGap = 17;

QColor captionColour(Caption caption)
{
    if (caption == Caption::Title)
        return Colour::Maroon;
    if (caption == Caption::CalculatePrompt || caption == Caption::Errors)
        return Colour::Red;
    return {};
}

QFont captionFont(Caption caption)
{
    return Tahoma(caption == Caption::Title ? 18 : 16);
}

// The catalogue's words for the caption file a fault names.
QString failureTextOf(const Fault& fault)
{
    for (const LabelEntry& entry : LabelSet) {
        if (QLatin1String(entry.FileName) == fault.fileName)
            return QLatin1String(entry.FailureText);
    }
    return fault.fileName;
}

const QString FirstRunRestore = QStringLiteral("Click This Button to Create Labels");
const QString FirstRunWrite = QStringLiteral("Then Click this Button");

// The Alt letters of the window's menu bar, which the buttons' letters must not repeat.
const QString BarLetters = QStringLiteral("EH");

} // namespace

CaptionSetupWindow::CaptionSetupWindow(QWidget* owner) : BuiltWhenShown(owner, SecondaryWindow)
{
    setObjectName(QStringLiteral("CaptionSetupWindow"));
    setWindowTitle(QLatin1String(ProgramTitle) + QStringLiteral(" Setup"));
    CloseOnEscape(this);
    ErrorReport::Run([this] { m_loaded = LoadCaptions(CaptionReader::Setup); });
}

void CaptionSetupWindow::build()
{
    buildControls();
    SetClientSize(this, ClientWidth, ClientHeight);
    CentreOnScreen(this);

    connect(m_writeButton, &QPushButton::clicked, this,
            Handler(this, &CaptionSetupWindow::onWrite));
    connect(m_restoreButton, &QPushButton::clicked, this,
            Handler(this, &CaptionSetupWindow::onRestore));
    connect(m_headingCaption, &DoubleClickLabel::doubleClicked, this,
            Handler(this, &CaptionSetupWindow::onHeadingCaptionDoubleClicked));
    connect(m_exitAction, &QAction::triggered, this, &CaptionSetupWindow::close);
    connect(m_helpAction, &QAction::triggered, this, &CaptionSetupWindow::helpAsked);
    if (m_loaded)
        showCaptions(*m_loaded);
}

void CaptionSetupWindow::buildControls()
{
    auto* client = new QWidget;
    client->setFont(Tahoma(11));
    // Taller than a small screen: it scrolls there.
    setCentralWidget(ScrollingClient(client));

    m_heading = MakeLabel(client, QStringLiteral(" Setup  "), Tahoma(32, FontStyle::BoldItalic),
                          Colour::Maroon, Qt::AlignCenter);
    m_heading->setGeometry(0, 4, ClientWidth, 42);
    m_restartNotice = MakeLabel(
        client, QStringLiteral("Labels Have Been Created You Must Restart Varelo to apply changes"),
        Tahoma(14, FontStyle::Bold), Colour::Fuchsia, Qt::AlignCenter);
    m_restartNotice->setGeometry(0, 50, ClientWidth, 22);
    m_restartNotice->hide();

    // Their captions come from files and change on a first run: the descriptions stay.
    const int buttonWidth = (ClientWidth - 24) / 2;
    m_restoreButton = MakeButton(client, {}, Tahoma(14));
    m_restoreButton->setAccessibleDescription(QStringLiteral("Restore default captions"));
    m_restoreButton->setGeometry(8, 80, buttonWidth, 32);
    m_writeButton = MakeButton(client, {}, Tahoma(14));
    m_writeButton->setAccessibleDescription(QStringLiteral("Write captions"));
    m_writeButton->setGeometry(16 + buttonWidth, 80, buttonWidth, 32);

    QList<QWidget*> tabOrder;
    for (size_t row = 0; row < RowOrder.size(); ++row) {
        const LabelEntry& entry = Label(RowOrder[row]);
        const QString fileName = QString::fromLatin1(entry.FileName);
        const int top = FirstRowTop + int(row) * RowHeight +
                        (int(row) >= RowsBeforeGap ? GapBeforeLastRows : 0);
        // Only the heading row's caption answers a double click.
        QLabel* caption = entry.caption == Caption::Heading
                              ? (m_headingCaption = new DoubleClickLabel(client))
                              : new QLabel(client);
        SetUpLabel(caption, QString::fromLatin1(entry.setupRowCaption), captionFont(entry.caption),
                   captionColour(entry.caption), Qt::AlignRight | Qt::AlignVCenter);
        caption->setAccessibleDescription(fileName + QStringLiteral(" caption"));
        caption->setGeometry(4, top, EditLeft - 10, RowHeight - 2);
        m_captions[entry.caption] = caption;

        auto* edit = new LineEdit(client);
        // As much as the window reads back: a caption written from here is never cut later.
        edit->setMaxLength(entry.SetupLimit - 1);
        edit->setGeometry(EditLeft, top + 1, EditWidth, RowHeight - 4);
        // Which file the text goes to, whatever the row's caption says.
        edit->setAccessibleDescription(fileName);
        m_edits[entry.caption] = edit;
        addLengthCount(entry, edit);
        caption->setBuddy(edit); // names the field for screen readers
        tabOrder << edit;
    }
    // After the fields, so that a keyboard user fills them in and then writes them.
    tabOrder << m_restoreButton << m_writeButton;
    SetTabOrder(tabOrder);
    tabOrder.front()->setFocus(); // where the window opens

    const int errorTop = ClientHeight - 34;
    m_errorCaption = MakeLabel(client, QStringLiteral("Errors->"), Tahoma(14), Colour::Red,
                               Qt::AlignRight | Qt::AlignVCenter);
    m_errorCaption->setAccessibleDescription(QStringLiteral("Errors caption"));
    m_errorCaption->setGeometry(4, errorTop, 120, 24);
    m_errorField = new QLineEdit(client);
    m_errorField->setGeometry(130, errorTop, ClientWidth - 140, 24);
    m_errorField->setFocusPolicy(Qt::NoFocus);
    m_errorField->setFont(Tahoma(11));
    SetFieldColour(m_errorField, Colour::ButtonFace());
    QPalette red = m_errorField->palette();
    red.setColor(QPalette::Text, Readable(Colour::Red, FieldColour(m_errorField)));
    m_errorField->setPalette(red);
    m_errorCaption->setBuddy(m_errorField);
    // Its caption comes from a file and is empty on a first run.
    m_errorField->setAccessibleName(QStringLiteral("Errors"));

    m_exitAction = addBarAction(QStringLiteral("&Exit"));
    m_helpAction = addBarAction(QStringLiteral("&Help"));
    m_helpAction->setShortcut(Qt::Key_F1);
}

// Inside the field at its end, how many of its characters are shown: a caption longer than the
// calculator shows is cut there without a word, so the count says so as it is typed.
void CaptionSetupWindow::addLengthCount(const LabelEntry& entry, QLineEdit* edit)
{
    auto* count = new QLabel(edit);
    count->setFont(Tahoma(10));
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Inside a field a label would take the field's text colour, which the count sets apart.
    count->setForegroundRole(QPalette::WindowText);
    count->setAccessibleDescription(QString::fromLatin1(entry.FileName) +
                                    QStringLiteral(" length"));
    const int width = count->fontMetrics().horizontalAdvance(QStringLiteral("00/00")) + 6;
    edit->setTextMargins(0, 0, width, 0);
    count->setGeometry(edit->width() - width - 3, 0, width, edit->height());
    m_lengthCounts[entry.caption] = count;
    connect(edit, &QLineEdit::textChanged, count,
            [this, caption = entry.caption] { showLength(caption); });
    showLength(entry.caption);
}

void CaptionSetupWindow::showLength(Caption caption)
{
    const int shown = ShownChars(Label(caption));
    QLineEdit* edit = m_edits[caption];
    const QString text = edit->text();
    const bool cut = text.size() > shown;
    QLabel* count = m_lengthCounts[caption];
    count->setText(QStringLiteral("%1/%2").arg(text.size()).arg(shown));
    QPalette palette = count->palette();
    const QColor face = FieldColour(edit);
    palette.setColor(QPalette::WindowText,
                     cut ? Readable(Colour::Red, face) : edit->palette().color(QPalette::Text));
    count->setPalette(palette);
    const QString note = cut ? tr("The calculator shows only the first %1 characters: %2")
                                   .arg(shown)
                                   .arg(text.left(shown))
                             : tr("%1 of %2 characters").arg(text.size()).arg(shown);
    count->setAccessibleName(note);
    count->setToolTip(note);
    edit->setToolTip(cut ? note : QString());
}

void CaptionSetupWindow::showCaptions(const Captions& captions)
{
    for (const LabelEntry& entry : LabelSet)
        m_edits[entry.caption]->setText(captions[entry.caption]);
    m_errorCaption->setText(captions[Caption::Errors]);
    // First run: the buttons guide the user through creating the caption files.
    const bool firstRun = captions[Caption::Title].isEmpty();
    setButtonCaptions(firstRun ? FirstRunRestore : captions[Caption::RestoreButton],
                      firstRun ? FirstRunWrite : captions[Caption::WriteButton]);
}

void CaptionSetupWindow::setButtonCaptions(const QString& restore, const QString& write)
{
    // Each with an Alt letter of its own, whatever the captions are.
    const QString restoreCaption = WithAltLetter(restore, BarLetters);
    m_restoreButton->setText(restoreCaption);
    m_writeButton->setText(WithAltLetter(write, BarLetters + AltLetterOf(restoreCaption)));
}

Captions CaptionSetupWindow::editedCaptions() const
{
    Captions captions;
    for (const LabelEntry& entry : LabelSet)
        captions[entry.caption] = m_edits[entry.caption]->text();
    return captions;
}

void CaptionSetupWindow::onWrite()
{
    // Another copy writing its captions at the same time would leave a mix of both.
    FolderLock lock;
    if (const Outcome<> taken = lock.Take(FolderLock::SaveWait); !taken) {
        m_errorField->setText(
            QStringLiteral("Could Not Write Labels: %1").arg(taken.fault().reason));
        throw Failure(taken.fault().kind, tr("Captions not written: %1").arg(taken.fault().reason));
    }
    // The restart is asked for only when every caption reached its file; otherwise the first
    // that did not is named, with the system's reason, in the error field at the foot of the
    // window and in a box where the user looks.
    const Outcome<> written = WriteCaptions(editedCaptions());
    m_errorField->setText(written ? QString()
                                  : QStringLiteral("%1 (%2)").arg(failureTextOf(written.fault()),
                                                                  written.fault().reason));
    m_restartNotice->setVisible(written.ok());
    if (!written)
        throw Failure(written.fault().kind,
                      tr("Captions not all written: %1 could not be written (%2)")
                          .arg(QDir::current().absoluteFilePath(written.fault().fileName),
                               written.fault().reason));
}

void CaptionSetupWindow::onRestore()
{
    Captions calculatorCaptions;
    for (const LabelEntry& entry : LabelSet) {
        m_edits[entry.caption]->setText(QString::fromLatin1(entry.DefaultText));
        if (entry.MainRestoreText)
            calculatorCaptions[entry.caption] = QString::fromLatin1(entry.MainRestoreText);
        if (entry.SetupRestoreText)
            m_captions[entry.caption]->setText(QString::fromLatin1(entry.SetupRestoreText));
    }
    emit defaultsRestored(calculatorCaptions);
    // The two buttons take their default captions; the error caption stays as loaded.
    setButtonCaptions(QString::fromLatin1(Label(Caption::RestoreButton).DefaultText),
                      QString::fromLatin1(Label(Caption::WriteButton).DefaultText));
}

void CaptionSetupWindow::renameHeadingCaption(const QString& caption)
{
    ensureBuilt();
    m_headingCaption->setText(caption);
}

void CaptionSetupWindow::onHeadingCaptionDoubleClicked()
{
    emit headingCaptionChangeAsked(m_headingCaption->text());
}

} // namespace varelo::ui
