#include "CaptionSetupWindow.h"

#include "CalculatorWindow.h"
#include "Controls.h"
#include "Desktop.h"
#include "ErrorReport.h"
#include "FolderLock.h"
#include "HeadingCaptionDialog.h"
#include "LabelSet.h"
#include "SetupHelpWindow.h"
#include "ValueFile.h"
#include "Version.h"
#include "WindowSet.h"

#include <QPushButton>

namespace varelo::ui {

namespace {

constexpr int ClientWidth = 586;
constexpr int ClientHeight = 768;
constexpr int EditLeft = 296;
constexpr int EditWidth = 277;
constexpr int RowHeight = 27;
constexpr int FirstRowTop = 124;
constexpr int GapBeforeLastRows = 10;

// Rows from top to bottom by label number; after the first 17, a small gap.
constexpr std::array<int, LabelCount> RowOrder = {1,  2,  4,  3,  5,  6,  7,  8,  18, 9, 10,
                                                  12, 13, 11, 14, 16, 17, 19, 15, 20, 21};
constexpr int RowsBeforeGap = 17;

// Design captions of the rows; the files never set them.
const char* designCaption(int number)
{
    static constexpr std::array<const char*, LabelCount> Captions = {
        "When to Varelo:",
        "Descent Heading:",
        "Wind Speed:",
        "Wind Direction:",
        "Indicated Air Speed:",
        "Varelo Altitude:",
        "Target Altitude:",
        "Desired Descent Rate:",
        "Varelo:",
        "Vertical Speed:",
        "Altitude to Lose:",
        "Miles From Target:",
        "FPM:",
        "Feet:",
        "Calculate Button:",
        "Minutes:",
        "Time of Descent:",
        "Hit Enter Again to Calculate:",
        "Errors:",
        "Write Label Changes Button:",
        "Restore Labels to Default Button:"};
    return Captions[LabelIndex(number)];
}

QColor captionColour(int number)
{
    if (number == 1)
        return Colour::Maroon;
    if (number == 18 || number == 19)
        return Colour::Red;
    return {};
}

QFont captionFont(int number)
{
    return Tahoma(number == 1 ? 18 : 16);
}

const QString FirstRunRestore = QStringLiteral("Click This Button to Create Labels");
const QString FirstRunWrite = QStringLiteral("Then Click this Button");

} // namespace

CaptionSetupWindow::CaptionSetupWindow(const WindowSet& windows, QWidget* owner)
    : QMainWindow(owner, SecondaryWindow), m_windows(windows)
{
    setObjectName(QStringLiteral("CaptionSetupWindow"));
    setWindowTitle(QLatin1String(ProgramTitle) + QStringLiteral(" Setup"));
    buildControls();
    SetClientSize(this, ClientWidth, ClientHeight);
    CentreOnScreen(this);

    connect(Button1, &QPushButton::clicked, this, Handler(this, &CaptionSetupWindow::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Handler(this, &CaptionSetupWindow::Button2Click));
    connect(Label3, &DoubleClickLabel::doubleClicked, this,
            Handler(this, &CaptionSetupWindow::Label3DblClick));
    connect(File1, &QAction::triggered, this, Handler(this, &CaptionSetupWindow::File1Click));
    connect(Help1, &QAction::triggered, this, Handler(this, &CaptionSetupWindow::Help1Click));
    ErrorReport::Run([this] { FormCreate(); });
}

void CaptionSetupWindow::buildControls()
{
    auto* client = new QWidget(this);
    client->setFont(Tahoma(11));
    setCentralWidget(client);

    Label10 = MakeLabel(client, "Label10", QStringLiteral(" Setup  "),
                        Tahoma(32, FontStyle::BoldItalic), Colour::Maroon, Qt::AlignCenter);
    Label10->setGeometry(0, 4, ClientWidth, 42);
    Label24 = MakeLabel(client, "Label24",
                        QStringLiteral("Labels Have Been Created You Must Restart Varelo to apply "
                                       "changes"),
                        Tahoma(14, FontStyle::Bold), Colour::Fuchsia, Qt::AlignCenter);
    Label24->setGeometry(0, 50, ClientWidth, 22);
    Label24->hide();

    const int buttonWidth = (ClientWidth - 24) / 2;
    Button2 = MakeButton(client, "Button2", {}, Tahoma(14));
    Button2->setGeometry(8, 80, buttonWidth, 32);
    Button1 = MakeButton(client, "Button1", {}, Tahoma(14));
    Button1->setGeometry(16 + buttonWidth, 80, buttonWidth, 32);
    for (QPushButton* button : {Button1, Button2})
        button->setFocusPolicy(Qt::NoFocus);

    QLineEdit* previous = nullptr;
    for (size_t row = 0; row < RowOrder.size(); ++row) {
        const LabelEntry& entry = Label(RowOrder[row]);
        const int top = FirstRowTop + int(row) * RowHeight +
                        (int(row) >= RowsBeforeGap ? GapBeforeLastRows : 0);
        // Only the heading row's caption answers a double click.
        QLabel* caption =
            entry.Number == 2 ? (Label3 = new DoubleClickLabel(client)) : new QLabel(client);
        SetUpLabel(caption, entry.SetupCaption, QString::fromLatin1(designCaption(entry.Number)),
                   captionFont(entry.Number), captionColour(entry.Number),
                   Qt::AlignRight | Qt::AlignVCenter);
        caption->setGeometry(4, top, EditLeft - 10, RowHeight - 2);
        m_captions[LabelIndex(entry.Number)] = caption;

        auto* edit = new LineEdit(client);
        edit->setObjectName(QLatin1String(entry.SetupEdit));
        edit->setGeometry(EditLeft, top + 1, EditWidth, RowHeight - 4);
        m_edits[LabelIndex(entry.Number)] = edit;
        caption->setBuddy(edit); // names the field for screen readers
        if (previous)
            QWidget::setTabOrder(previous, edit);
        previous = edit;
    }

    const int errorTop = ClientHeight - 34;
    Label23 = MakeLabel(client, "Label23", QStringLiteral("Errors->"), Tahoma(14), Colour::Red,
                        Qt::AlignRight | Qt::AlignVCenter);
    Label23->setGeometry(4, errorTop, 120, 24);
    Edit25 = new QLineEdit(client);
    Edit25->setObjectName(QStringLiteral("Edit25"));
    Edit25->setGeometry(130, errorTop, ClientWidth - 140, 24);
    Edit25->setFocusPolicy(Qt::NoFocus);
    Edit25->setFont(Tahoma(11));
    SetFieldColour(Edit25, Colour::ButtonFace());
    QPalette red = Edit25->palette();
    red.setColor(QPalette::Text, Colour::Red);
    Edit25->setPalette(red);
    Label23->setBuddy(Edit25);
    // Its caption comes from a file and is empty on a first run.
    Edit25->setAccessibleName(QStringLiteral("Errors"));

    File1 = AddBarAction(this, "File1", QStringLiteral("&Exit"));
    Help1 = AddBarAction(this, "Help1", QStringLiteral("&Help"));
}

QWidget* CaptionSetupWindow::setupControl(int labelNumber) const
{
    const char* name = Label(labelNumber).SetupControl;
    return name ? findChild<QWidget*>(QLatin1String(name)) : nullptr;
}

void CaptionSetupWindow::FormCreate()
{
    for (int number : LabelLoadOrder) {
        const LabelEntry& entry = Label(number);
        const QString text = ValueFile(QString::fromLatin1(entry.FileName)).Read(entry.SetupLimit);
        edit(number)->setText(text);
        if (QWidget* control = setupControl(number))
            SetTextOf(control, text);
    }
    // First run: the buttons guide the user through creating the caption files.
    if (edit(1)->text().isEmpty()) {
        Button2->setText(FirstRunRestore);
        Button1->setText(FirstRunWrite);
    }
}

void CaptionSetupWindow::Button1Click()
{
    // Another copy writing its captions at the same time would leave a mix of both.
    FolderLock lock;
    if (!lock.Take(FolderLock::SaveWait)) {
        Edit25->setText(QStringLiteral("Could Not Write Labels: %1").arg(lock.ErrorString()));
        return;
    }
    for (const LabelEntry& entry : LabelSet) {
        if (!ValueFile(QString::fromLatin1(entry.FileName)).Write(edit(entry.Number)->text()).Saved)
            Edit25->setText(QString::fromLatin1(entry.FailureText));
    }
    Label24->show();
}

void CaptionSetupWindow::Button2Click()
{
    CalculatorWindow* calculator = m_windows.calculator;
    for (const LabelEntry& entry : LabelSet) {
        const QString defaultText = QString::fromLatin1(entry.DefaultText);
        edit(entry.Number)->setText(defaultText);
        if (entry.MainRestoreText && calculator)
            SetTextOf(calculator->findChild<QWidget*>(QLatin1String(entry.MainControl)),
                      QString::fromLatin1(entry.MainRestoreText));
        if (entry.SetupRestoreText)
            caption(entry.Number)->setText(QString::fromLatin1(entry.SetupRestoreText));
    }
    // The two buttons take their default captions; the error caption stays as loaded.
    for (int number : {20, 21})
        SetTextOf(setupControl(number), QString::fromLatin1(Label(number).DefaultText));
}

void CaptionSetupWindow::Label3DblClick()
{
    if (HeadingCaptionDialog* dialog = m_windows.headingCaption) {
        ShowWindow(dialog);
        dialog->Label5->setText(Label3->text());
    }
}

void CaptionSetupWindow::File1Click()
{
    close();
}

void CaptionSetupWindow::Help1Click()
{
    if (m_windows.setupHelp)
        ShowWindow(m_windows.setupHelp);
}

} // namespace varelo::ui
