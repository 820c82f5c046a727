#include "AboutWindow.h"
#include "CaptionSetupWindow.h"
#include "Contrast.h"
#include "Controls.h"
#include "DescentPlannerWindow.h"
#include "Desktop.h"
#include "EntryWarningWindow.h"
#include "HeadingCaptionDialog.h"
#include "LabelSet.h"
#include "Look.h"
#include "MenuWindow.h"
#include "ProfileDrawing.h"
#include "SaveReportWindow.h"
#include "TestSupport.h"
#include "TextWindow.h"
#include "WindowTest.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

using namespace varelo;
using namespace varelo::ui;

Q_DECLARE_METATYPE(varelo::Drawn)

namespace {

Rgb rgb(const QColor& c)
{
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

double contrastOf(const QWidget* w, QPalette::ColorRole text, QPalette::ColorRole background)
{
    return ContrastRatio(rgb(w->palette().color(text)), rgb(w->palette().color(background)));
}

QPalette darkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Text, text);
    return p;
}

// Caption files in a script: the seven entry captions and the four result rows.
void writeCaptions(Session& s, const QString& caption, const QString& unit)
{
    for (const LabelEntry& e : LabelSet) {
        const QString text = QString::fromLatin1(e.FileName).contains(QLatin1String("Target")) ||
                                     e.caption == Caption::FeetPerMinuteUnit ||
                                     e.caption == Caption::FeetUnit ||
                                     e.caption == Caption::MinutesUnit
                                 ? unit
                                 : caption;
        s.write(QLatin1String(e.FileName), "\xEF\xBB\xBF" + text.toUtf8());
    }
}

} // namespace

class TestLook : public WindowTest
{
    Q_OBJECT

    const QFont m_font = QApplication::font();

private slots:
    void cleanup()
    {
        WindowTest::cleanup();
        QApplication::setPalette(QPalette());
        QApplication::setFont(m_font);
    }

    // The desktop's font (KDE's 10-point sans, through qt6ct) widens the calculator to hold its
    // whole menu bar: no command is hidden behind the bar's overflow button.
    void theMenuBarShowsEveryCommandInTheDesktopsFont_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("9 points") << 9;
        QTest::newRow("10 points") << 10;
        QTest::newRow("11 points") << 11;
    }
    void theMenuBarShowsEveryCommandInTheDesktopsFont()
    {
        QFETCH(int, points);
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
        s->restart();
        const auto* bar = reach::ofKind<QMenuBar>(s->calculator()).value(0);
        QVERIFY(bar);
        QCoreApplication::sendPostedEvents();
        for (const QToolButton* overflow : bar->findChildren<QToolButton*>())
            QVERIFY(!overflow->isVisible());
        for (QAction* command : bar->actions())
            QVERIFY2(bar->rect().contains(bar->actionGeometry(command)),
                     qPrintable(command->text()));
    }

    // On a light palette the design colours stay; on a dark one every coloured text is readable
    // and the warning fields get dark text.
    void designColoursAreReadableOnEitherPalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void designColoursAreReadableOnEitherPalette()
    {
        QFETCH(bool, dark);
        if (dark)
            QApplication::setPalette(darkPalette());
        s->restart();
        s->calculate({"400", "25", "60", "110", "20000", "10000", "1000"});
        CalculatorWindow* f = s->calculator();
        const auto* result = reach::described<QLabel>(f, QStringLiteral("Miles From Target"));
        const auto* title = reach::described<QLabel>(f, QStringLiteral("Title"));
        for (const QLabel* label : {result, title})
            QVERIFY(contrastOf(label, QPalette::WindowText, QPalette::Window) >= ReadableContrast);
        if (!dark) {
            QCOMPARE(result->palette().color(QPalette::WindowText), Colour::Blue);
            QCOMPARE(title->palette().color(QPalette::WindowText), Colour::Maroon);
        }
        for (const QString& marked :
             {QStringLiteral("Descent Heading"), QStringLiteral("Wind Speed")}) {
            const QLineEdit* field = s->field(marked);
            QVERIFY(FieldColour(field) == Colour::Red || FieldColour(field) == Colour::Yellow);
            QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::black));
        }
    }

    // Every fixed colour the program draws with, through the one rule, on white paper and on the
    // backgrounds of light and dark palettes: text at 4.5:1, lines and marks at 3:1.
    void everyColourIsReadableOnEveryBackground_data()
    {
        QTest::addColumn<QColor>("design");
        QTest::addColumn<Drawn>("drawn");
        QTest::addColumn<QColor>("background");
        const std::pair<const char*, QColor> backgrounds[] = {
            {"white paper", Qt::white},
            {"light window", QColor(0xEF, 0xEF, 0xEF)},
            {"Breeze dark window", QColor(0x2A, 0x2E, 0x32)},
            {"Breeze dark field", QColor(0x1B, 0x1E, 0x20)},
            {"Fusion dark window", QColor(0x35, 0x35, 0x35)}};
        const std::tuple<const char*, QColor, Drawn> colours[] = {
            {"red text", Colour::Red, Drawn::Text},
            {"blue text", Colour::Blue, Drawn::Text},
            {"maroon text", Colour::Maroon, Drawn::Text},
            {"fuchsia text", Colour::Fuchsia, Drawn::Text},
            {"profile text", ProfileColour::Text, Drawn::Text},
            {"path label", ProfileColour::Path, Drawn::Text},
            {"path", ProfileColour::Path, Drawn::Mark},
            {"top-of-descent label", ProfileColour::TopOfDescent, Drawn::Text},
            {"top-of-descent mark", ProfileColour::TopOfDescent, Drawn::Mark},
            {"target label", ProfileColour::Target, Drawn::Text},
            {"target line", ProfileColour::Target, Drawn::Mark},
            {"3-degree label", ProfileColour::ThreeDegree, Drawn::Text},
            {"3-degree line", ProfileColour::ThreeDegree, Drawn::Mark},
            {"speed-limit label", ProfileColour::SlowDown, Drawn::Text},
            {"slow-down line", ProfileColour::SlowDown, Drawn::Mark},
            {"aircraft", ProfileColour::Aircraft, Drawn::Mark},
            {"stale text", ProfileColour::Stale, Drawn::Text},
            {"stale aircraft", ProfileColour::Stale, Drawn::Mark}};
        for (const auto& [what, colour, drawn] : colours) {
            for (const auto& [where, background] : backgrounds)
                QTest::addRow("%s on %s", what, where) << colour << drawn << background;
        }
    }
    void everyColourIsReadableOnEveryBackground()
    {
        QFETCH(QColor, design);
        QFETCH(Drawn, drawn);
        QFETCH(QColor, background);
        const QColor shown = Readable(design, background, drawn);
        QVERIFY(ContrastRatio(rgb(shown), rgb(background)) >= ContrastFor(drawn));
        // A colour that is readable as designed stays as designed.
        if (ContrastRatio(rgb(design), rgb(background)) >= ContrastFor(drawn))
            QCOMPARE(shown, design);
    }

    // Right-to-left captions mirror the rows: each caption right of its field, each unit left of
    // its value; every caption's script has a face.
    void rightToLeftCaptionsMirrorTheRows_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("English") << QStringLiteral("Heading:") << QStringLiteral("Feet") << false;
        QTest::newRow("Hebrew") << QStringLiteral("\u05db\u05d9\u05d5\u05df:")
                                << QStringLiteral("\u05e8\u05d2\u05dc") << true;
        QTest::newRow("Arabic") << QStringLiteral("\u0627\u0644\u0627\u062a\u062c\u0627\u0647:")
                                << QStringLiteral("\u0642\u062f\u0645") << true;
    }
    void rightToLeftCaptionsMirrorTheRows()
    {
        QFETCH(QString, caption);
        QFETCH(QString, unit);
        QFETCH(bool, mirrored);
        writeCaptions(*s, caption, unit);
        s->restart();
        CalculatorWindow* f = s->calculator();
        for (const QString& name : EntryFieldNames) {
            const QWidget* field = s->field(name);
            const QWidget* label = reach::described<QLabel>(f, name + QStringLiteral(" caption"));
            QCOMPARE(label->x() > field->x(), mirrored);
        }
        for (const QString& row :
             {QStringLiteral("Miles From Target"), QStringLiteral("Altitude to Lose")}) {
            const QWidget* value = reach::described<QLabel>(f, row);
            QCOMPARE(reach::described<QLabel>(f, row + QStringLiteral(" caption"))->x() >
                         value->x(),
                     mirrored);
            QCOMPARE(reach::described<QLabel>(f, row + QStringLiteral(" unit"))->x() < value->x(),
                     mirrored);
        }
        // A face for the caption's script, and the caption as the field's name.
        const QFont font = reach::described<QLabel>(f, QStringLiteral("Title"))->font();
        const QFontDatabase::WritingSystem system =
            mirrored ? (caption.front().script() == QChar::Script_Arabic ? QFontDatabase::Arabic
                                                                         : QFontDatabase::Hebrew)
                     : QFontDatabase::Latin;
        const QStringList having = QFontDatabase::families(system);
        QVERIFY(std::any_of(font.families().cbegin(), font.families().cend(),
                            [&having](const QString& family) { return having.contains(family); }));
        QCOMPARE(s->field(EntryFieldNames[0])->accessibleName(), caption.chopped(1));
    }

    // The title's bold italic serif has no Arabic, nor has every face that stands in for it: the
    // title falls back to a face that draws every character, bold and italic where it has them.
    void aTitleInAnyScriptIsDrawn_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << QStringLiteral("When to Varelo ");
        QTest::newRow("Arabic") << QStringLiteral("\u0645\u062a\u0649 \u064a\u0628\u062f\u0623 "
                                                  "\u0627\u0644\u0647\u0628\u0648\u0637");
        QTest::newRow("Hebrew") << QStringLiteral("\u05de\u05ea\u05d9 \u05dc\u05e8\u05d3\u05ea");
        QTest::newRow("Greek") << QStringLiteral(
            "\u03a0\u03cc\u03c4\u03b5 \u03ba\u03ac\u03b8\u03bf\u03b4\u03bf\u03c2");
    }
    void aTitleInAnyScriptIsDrawn()
    {
        QFETCH(QString, title);
        s->write(QStringLiteral("Title.txt"), "\xEF\xBB\xBF" + title.toUtf8());
        s->restart();
        const auto* label = reach::described<QLabel>(s->calculator(), QStringLiteral("Title"));
        QCOMPARE(label->text(), title);
        const QFontMetrics metrics(label->font());
        for (const QChar c : title)
            QVERIFY2(metrics.inFont(c), qPrintable(QString::number(c.unicode(), 16)));
        QVERIFY(label->font().bold());
        // Italic wherever a face draws the script in italic, or a face is slanted for it.
        if (title.front().script() == QChar::Script_Latin)
            QVERIFY(label->font().italic());
    }

    // Every window fits the screen's available area; where its design is larger, it scrolls.
    void everyWindowFitsTheScreen()
    {
        const QRect area = s->calculator()->screen()->availableGeometry();
        const Windows w = s->windows();
        const QList<QWidget*> windows = {s->calculator(),  w.captionSetup,  w.saveReport,
                                         w.calculatorHelp, w.setupHelp,     w.saveHelp,
                                         w.sampleReport,   w.about,         w.entryWarning,
                                         w.headingCaption, w.descentPlanner};
        for (QWidget* window : windows) {
            ShowWindow(window);
            QVERIFY2(area.contains(window->frameGeometry()), qPrintable(window->windowTitle()));
        }
        // The Setup window's last control is reached by Tab, scrolled into view.
        auto* write =
            reach::described<QPushButton>(w.captionSetup, QStringLiteral("Write captions"));
        auto* first = reach::described<QLineEdit>(w.captionSetup, QStringLiteral("Title.txt"));
        QVERIFY(Session::activate(w.captionSetup));
        first->setFocus();
        for (std::size_t i = 0; i <= LabelCount; ++i)
            Session::pressTab();
        QCOMPARE(QApplication::focusWidget(), write);
        const auto* viewport =
            qobject_cast<QScrollArea*>(w.captionSetup->centralWidget())->viewport();
        QVERIFY(
            viewport->rect().contains(QRect(write->mapTo(viewport, QPoint(0, 0)), write->size())));
    }

    // A window of a fixed size scrolls its client only where the screen is too small for it, and
    // the control that had the focus keeps it as the client moves into the scroll area.
    void aFixedWindowScrollsOnlyOnAScreenTooSmall()
    {
        MenuWindow window;
        window.menuBar()->addMenu(QStringLiteral("&File"));
        auto* client = new QWidget;
        auto* field = new QLineEdit(client);
        window.setCentralWidget(client);
        FixClientSize(&window, 300, 200);
        window.show();
        QVERIFY(Session::activate(&window));
        field->setFocus();
        QCOMPARE(window.centralWidget(), client);

        const QSize screen = window.screen()->availableGeometry().size();
        FixClientSize(&window, screen.width() * 2, screen.height() * 2);
        const auto* area = qobject_cast<QScrollArea*>(window.centralWidget());
        QVERIFY(area);
        QCOMPARE(area->widget(), client);
        QCOMPARE(client->size(), screen * 2);
        QVERIFY(window.height() < screen.height());
        QCOMPARE(QApplication::focusWidget(), field);
    }

    // What a screen reader is told: roles of the small windows, names of the text areas and of
    // the Calculate button on a first run.
    void screenReadersAreToldWhatEachWindowIs()
    {
        const Windows w = s->windows();
        QCOMPARE(QAccessible::queryAccessibleInterface(w.calculator)->role(), QAccessible::Window);
        QCOMPARE(QAccessible::queryAccessibleInterface(w.about)->role(), QAccessible::Dialog);
        QCOMPARE(QAccessible::queryAccessibleInterface(w.entryWarning)->role(),
                 QAccessible::AlertMessage);
        for (TextWindow* page : {w.calculatorHelp, w.setupHelp, w.saveHelp, w.sampleReport}) {
            ShowWindow(page);
            const auto* text = reach::ofKind<QPlainTextEdit>(page).value(0);
            QVERIFY(text);
            QCOMPARE(text->accessibleName(), page->windowTitle());
        }
        const auto* calculate =
            reach::described<QPushButton>(s->calculator(), QStringLiteral("Calculate"));
        QCOMPARE(calculate->text(), QString()); // a first run: no caption yet
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QPushButton*>(calculate))
                     ->text(QAccessible::Name),
                 QStringLiteral("Calculate"));
    }

    // The icon the windows show is the program's picture, pixel for pixel, though it is not
    // read from the PNG at run time.
    void theWindowsShowTheProgramsIcon()
    {
        s->windows();
        const auto pixels = [](const QImage& image) {
            const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            return QByteArray(reinterpret_cast<const char*>(argb.constBits()), argb.sizeInBytes());
        };
        const QImage picture(QStringLiteral(VARELO_ICON_PNG));
        QVERIFY(!picture.isNull());
        const QImage drawn = QApplication::windowIcon().pixmap(picture.size()).toImage();
        QCOMPARE(drawn.size(), picture.size());
        QCOMPARE(pixels(drawn), pixels(picture));
    }
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
