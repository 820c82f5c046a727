#include "TextWindow.h"

#include "Controls.h"
#include "Desktop.h"
#include "SampleReport.h"
#include "Version.h"

#include <QCoreApplication>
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

MORE:
Profile on the menu bar, or F9, opens the descent planner for your entries: the descent as an airliner flies it, with its picture, a card of where to be on the way down and what a late descent needs. Press F1 there for its own help.

The Simulator menu links Varelo to X-Plane or FlightGear, on this computer or another: Take Entries (F5) fills the fields from the aircraft, and the planner follows the descent live.

File->Stay on Top (on at first) keeps the calculator in front of other programs. Turn it off to read the report in the text editor beside it.
)";

// The descent planner's help, the settings and the model it rests on included.
const char* const PlannerHelpText =
    QT_TRANSLATE_NOOP("varelo::ui::TextWindow", R"help(Descent Profile

The planner shows how the descent the calculator works out is flown: where it starts, where to be on the way down, what is left to do when you start late, and what changes when the wind, the rate or the speed do. Profile on the calculator's menu bar, or F9, opens it for the calculator's entries; each Calculate updates it. All distances are in nm before the fix.

READING THE PLAN
The headline: the top of descent, as a distance before the fix, and the time from there to the fix (minutes:seconds); in brackets what the other model gives. A descent steeper than an airliner can fly is flagged in the headline, in words ("Not flyable: ...") and in red.

Under it, what the plan rests on: the rule it is flown by (the rate, the two rates, or the path angle with the rates it gives at the top and at the fix), the speeds (the Mach and the IAS with the crossover altitude, where the IAS takes over from the Mach; the limit speed below its altitude, and the level slow-down to it), the ISA deviation, the ground and true air speeds at the top, the mean flight-path angle, where a 3-degree path would start down, the 3-to-1 figure (3 nm for every 1000 ft) and the winds used.

The picture: your descent from the top of descent (the red dot) to the fix, bent where the ground speed changes, the slow-down at the limit altitude in orange, a mark at each checkpoint, the target altitude, and for comparison the calculator's straight path and a 3-degree path, each labelled with where it starts down.

The descent card: where to be every 1000 ft on the way down (every 2000 or 5000 ft for a long descent): the distance to the fix, the time to go, the true air speed, the ground speed and the rate flown there ("level" through the slow-down). The slow-down's start and end have rows of their own.

What if: the top of descent again with 10 kt more head wind or tail wind, a rate 200 fpm lower or higher (on a path angle, 0.5 degrees), and a descent speed 10 kt lower or higher; the change is the difference of the figures shown. A change that moves nothing is left out.

Late descent: type how far the fix is now and, past the top of descent, your altitude now (empty: the start altitude). The answer is what rejoins the plan from there. Within 100 ft of the planned path you are on it: fly the plan's rate. Below it: hold your altitude until the path comes down to you ("Level off: path in 4.2 nm"). Above it: the one constant rate that meets the path where the slow-down begins, when that rate can be flown, or else the target at the fix, with its angle and where it meets the path. An answer steeper than the plan is in red; one beyond what can be flown says "not flyable: start down now / ask for a longer track".

The live line: with a simulator linked (the calculator's Simulator menu), the line at the top follows the aircraft, its distance to the fix taken from the GPS's active waypoint or counted down from the distance typed under Late descent. Before the top of descent it counts down to it ("Top of descent in 4.6 nm (1:48)"); on the path it gives the plan's rate; above or below it, the same answer as Late descent ("517 ft above the path: 2060 fpm, path in 66.4 nm", "990 ft below the path. Level off: path in 4.2 nm"). A bell rings as the top of descent is passed.

Copy puts the card and the what-ifs on the clipboard; Save Picture... writes the picture as a PNG file; Print... puts the plan on one page (or into a PDF file).

SETTINGS
A setting is taken when you leave its field (Tab, or a click elsewhere) or press Enter, and only when it is valid. A value that cannot be taken is marked in red and the reason stands under it; the plan and the setting's file stay as they were, and every other setting is still taken. An empty field means what its grey text says. Each setting is kept in a file of its own (PlanSpeed.txt and the like) for the next start.

Descent
Model: "as flown (schedule)" flies the speed schedule through the atmosphere and the winds aloft; "as the calculator (constant)" keeps the ground speed of the start altitude all the way down at the desired rate, exactly as the calculator does, so its figures are the calculator's.
Plan by the rate: the calculator's Desired Descent Rate all the way down.
Rate below the limit (100 to 10000 fpm): with the rate, a second rate below the speed limit's altitude, for an idle descent, which comes down slower at the lower speed (a 737 at idle: about 2100 fpm at 280 kt, 1700 fpm at 250 kt). Empty: the same rate all the way.
Plan by the path angle: a constant angle over the ground, 3.0 degrees unless set (1 to 10). Its rate follows the ground speed: about 5.3 times the ground speed in kt on 3 degrees.

Speeds and winds
Descent Mach (0.1 to 0.99): flown from the top until it gives the descent IAS. Empty: no Mach, the IAS from the top.
Descent IAS (40 to 450 kt): empty is the calculator's Indicated Air Speed.
Speed limit (100 to 450 kt) and Speed limit altitude (0 to 60000 ft): the speed below that altitude; 250 kt below 10000 ft unless set.
ISA deviation (-50 to 50 degrees C): how much warmer or colder than the standard atmosphere the air is.
Winds aloft: up to five levels, each an altitude (ft), the direction the wind blows from and its speed (kt). Empty: the calculator's wind at every altitude. Two levels at one altitude are refused as duplicates.

THE MODEL
- The standard atmosphere (ISA), moved by the ISA deviation: the temperature, the pressure and the speed of sound at each altitude.
- The IAS, taken as the calibrated air speed, and the Mach turned into true air speed by the formulas of compressible flow in that atmosphere.
- The winds by components: between two levels the wind's north and east components are interpolated, beyond the highest and the lowest level that level's wind holds; the ground speed comes from the wind triangle along the descent heading.
- The level slow-down at the limit altitude: 1 nm for every 10 kt lost, from the speed the aircraft has there (where the Mach still governs at the limit altitude, the lower IAS that Mach gives).
- The distance is added up over every foot lost: the ground speed over the rule's rate there.
- Flyable, one rule for the plan and every answer: at most 5.0 degrees through the air (the rate against the true air speed) and never more than 6000 fpm. The Boeing 737's descent planning figures give idle rates of 2100, 1700 and 1400 fpm and speedbrake rates of 3000, 2400 and 1900 fpm at M.74-280, 250 and 210 kt: 3.1 to 3.7 degrees through the air at idle, 4.5 to 5.0 with the speedbrakes out; steeper needs more drag than a clean airliner has, and beyond 6000 fpm is an emergency descent, never one to plan.

For Simulators Use Only!
)help");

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

QString plannerHelpText(QChar)
{
    return QCoreApplication::translate("varelo::ui::TextWindow", PlannerHelpText);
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
        {"PlannerHelpWindow", "Descent Profile Help", {741, 600}, false, "&Exit", std::nullopt,
         {false, true, Qt::ScrollBarAlwaysOn, false}, {}, plannerHelpText},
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
