#include "TextWindow.h"

#include "Controls.h"
#include "Desktop.h"
#include "SampleReport.h"
#include "Version.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <optional>
#include <vector>

namespace varelo::ui {

namespace {

// Follows the program title line.
const char* const HelpText = R"(

Varelo helps you work out when to start the descent to a new altitude.

How to use:
Type each entry and press Enter to move on to the next field:
  1. Descent Heading: the heading you will fly during the descent.
  2. Wind Direction and Wind Speed: the wind where you descend, or 0 in both if you do not want winds.
  3. Indicated Air Speed: your indicated air speed (IAS) in the descent.
  4. Varelo Altitude: the altitude at which the descent starts.
  5. Target Altitude: the altitude you want to reach at the fix.
  6. Desired Descent Rate: the vertical speed you plan for the descent, in feet per minute.

Press Enter again in the Desired Descent Rate field ("Hit Enter Again to Calculate") and Varelo shows the distance from the fix, waypoint or airport at which the descent to the new altitude should start, together with the vertical speed, the altitude to lose and the time of descent.

Begin the descent a couple of miles or more before the top of descent: arriving early is better than arriving late.

After changing a single entry there is no need to cycle through the fields with Enter: press the Calculate button and Varelo recalculates.

To collect several calculations in one report, press "Save to Disk" after a calculation and see the Help menu of the Save to Disk window.

HEADINGS:
Clear All: empties all entry fields and results; Varelo keeps running.

Exit Don't Save: empties all fields and closes Varelo, so that it starts with blank fields next time.

File->Clear All: empties the entry fields; closing Varelo with empty fields saves no calculation, so it starts blank.

File->Exit, or the close box of the calculator window: closes Varelo and keeps the current entries for the next start.
)";

const char* const SetupHelpText =
    R"(You can change every caption of the calculator window into your own language, or simply re-word it.

At the very first start all captions are blank, and the two buttons at the top of the Setup window tell you how to create them: first click "Click This Button to Create Labels", then "Then Click this Button". From then on the buttons do their normal work.

The column on the left lists the default captions; the restore button creates them.

Type your own wording into the edit boxes on the right.

The write button ("Write Label Changes to Disk") saves your changes. They take effect only after Varelo is restarted.

The restore button ("Restore Labels to Default") puts all default captions back. Then click the write button, and the captions apply from the next start.
)";

const char* const WriteHelpText =
    R"(Your calculations can be saved in a text file named TOD_Report (TOD_Report.txt, in the folder Varelo was started in).

"Create/Overwrite TOD File" creates that file, or replaces an existing one, so that it holds only the new calculation.

"Add to Existing TOD File" creates the file if it does not exist yet, and otherwise adds the calculation at its end. Use it when you plan several descents.

Before each calculation you add, type a new title, such as the name of the waypoint or fix where that descent starts. The title stands above the calculation in the report and tells you which top of descent it belongs to.

"Open TOD File in Notepad to View/Print" opens the report in your desktop's text editor, from where you can print it.

The many small files in Varelo's folder hold the captions and the other values Varelo remembers. If one is deleted, Varelo does without it and makes it again by itself: the entries when Varelo closes, the captions when you write them in Setup. The report file is made only by the Create/Overwrite or the Add button.
)";

enum class ButtonAction { Close, ShowSampleReport };

struct PageButton
{
    const char* Caption;
    ButtonAction Action;
};

struct Heading
{
    const char* Text;
    int TextPx;
    FontStyle Style;
};

// How the page's text is drawn.
struct TextLook
{
    bool Monospace; // Courier New 14 px, else Tahoma 16 px
    bool Frame;
    Qt::ScrollBarPolicy VerticalScrollBar;
    bool WindowBackground; // else the button face
};

struct PageDesign
{
    const char* ObjectName;
    const char* Title;
    QSize ClientSize;
    bool CentreOverOwner; // else centred on the screen
    const char* BarCommand;
    std::optional<Heading> HeadingLine;
    TextLook Look;
    std::vector<PageButton> Buttons;
    QString (*Text)(QChar decimalSeparator);
};

QString calculatorHelpText(QChar)
{
    return QLatin1String(ProgramTitle) + QString::fromUtf8(HelpText);
}

QString setupHelpText(QChar)
{
    return QString::fromUtf8(SetupHelpText);
}

QString saveHelpText(QChar)
{
    return QString::fromUtf8(WriteHelpText);
}

// clang-format off
const PageDesign& designOf(TextWindow::Page page)
{
    static const PageDesign pages[] = {
        {"CalculatorHelpWindow", "Descent Help", {741, 729}, true, "&Exit", std::nullopt,
         {false, true, Qt::ScrollBarAlwaysOn, false}, {}, calculatorHelpText},
        {"SetupHelpWindow", "Help Setup Page", {587, 562}, false, "&Return to Setup",
         Heading{"Varelo Setup Help ", 32, FontStyle::Italic},
         {false, false, Qt::ScrollBarAlwaysOff, false},
         {{"Return to Setup Page", ButtonAction::Close}}, setupHelpText},
        {"SaveHelpWindow", "Write to Disk Help", {617, 578}, false, "&Exit",
         Heading{"Write to Disk Help  ", 35, FontStyle::BoldItalic},
         {false, false, Qt::ScrollBarAlwaysOn, false},
         {{"Click to See Sample TOD Report", ButtonAction::ShowSampleReport},
          {"Return to Save TOD Page", ButtonAction::Close}}, saveHelpText},
        {"SampleReportWindow", "Sample", {635, 711}, false, "&Exit",
         Heading{"Sample TOD Report  ", 32, FontStyle::BoldItalic},
         {true, true, Qt::ScrollBarAlwaysOn, true}, {}, SampleReport},
    };
    return pages[static_cast<int>(page)];
}
// clang-format on

QFont textFont(const TextLook& look)
{
    if (!look.Monospace)
        return Tahoma(16);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPixelSize(14);
    return fixed;
}

QPlainTextEdit* makeText(QWidget* parent, const QString& text, const TextLook& look)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setReadOnly(true);
    edit->setPlainText(text);
    edit->setFont(textFont(look));
    edit->setFrameShape(look.Frame ? QFrame::StyledPanel : QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy(look.VerticalScrollBar);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetFieldColour(edit, look.WindowBackground ? Colour::Window() : Colour::ButtonFace());
    return edit;
}

} // namespace

TextWindow::TextWindow(Page page, QWidget* owner)
    : BuiltWhenShown(owner, SecondaryWindow), m_page(page), m_decimalSeparator(DecimalSeparator())
{
    const PageDesign& p = designOf(page);
    setObjectName(QLatin1String(p.ObjectName));
    setWindowTitle(QLatin1String(p.Title));
    CloseOnEscape(this);
}

void TextWindow::build()
{
    const PageDesign& p = designOf(m_page);
    QPlainTextEdit* reading = makeText(this, text(), p.Look);
    reading->setAccessibleName(QLatin1String(p.Title));
    if (!p.HeadingLine) {
        setCentralWidget(reading); // follows the window's size
    } else {
        auto* client = new QWidget(this);
        client->setFont(Tahoma(11));
        auto* layout = new QVBoxLayout(client);
        layout->addWidget(MakeLabel(client, QLatin1String(p.HeadingLine->Text),
                                    Tahoma(p.HeadingLine->TextPx, p.HeadingLine->Style),
                                    Colour::Blue, Qt::AlignCenter));
        layout->addWidget(reading, 1);
        for (const PageButton& b : p.Buttons) {
            QPushButton* button = MakeButton(client, QLatin1String(b.Caption), Tahoma(16));
            layout->addWidget(button);
            if (b.Action == ButtonAction::Close)
                connect(button, &QPushButton::clicked, this, &TextWindow::close);
            else
                connect(button, &QPushButton::clicked, this, &TextWindow::sampleReportAsked);
        }
        setCentralWidget(client);
    }
    QAction* barCommand = addBarAction(QLatin1String(p.BarCommand));
    connect(barCommand, &QAction::triggered, this, &TextWindow::close);
    SetClientSize(this, p.ClientSize.width(), p.ClientSize.height());
    if (!p.CentreOverOwner)
        CentreOnScreen(this);
}

QString TextWindow::text() const
{
    return designOf(m_page).Text(m_decimalSeparator);
}

void TextWindow::showEvent(QShowEvent* event)
{
    if (designOf(m_page).CentreOverOwner)
        CentreOverOwnerWhenShown(this, event);
    MenuWindow::showEvent(event);
}

} // namespace varelo::ui
