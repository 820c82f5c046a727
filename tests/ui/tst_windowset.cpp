#include "AboutWindow.h"
#include "CaptionSetupWindow.h"
#include "Controls.h"
#include "DescentPlannerWindow.h"
#include "Desktop.h"
#include "EntryWarningWindow.h"
#include "HeadingCaptionDialog.h"
#include "Look.h"
#include "SampleReport.h"
#include "SaveReportWindow.h"
#include "TextWindow.h"
#include "WindowTest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <functional>

using namespace varelo;
using namespace varelo::ui;

class TestWindowSet : public WindowTest
{
    Q_OBJECT

private:
private slots:
    void theWindowsAreCreatedOnceInTheirOrderAndHidden()
    {
        QStringList names;
        QList<QWidget*> windows;
        for (QObject* child : s->calculator()->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && widget->isWindow()) {
                names << widget->objectName();
                windows << widget;
                QVERIFY(!widget->isVisible());
                QCOMPARE(widget->windowType(), Qt::Dialog); // above the calculator, no task bar
            }
        }
        QCOMPARE(names,
                 QStringList({"AboutWindow", "EntryWarningWindow", "CalculatorHelpWindow",
                              "CaptionSetupWindow", "HeadingCaptionDialog", "SaveReportWindow",
                              "SaveHelpWindow", "SampleReportWindow", "SetupHelpWindow",
                              "DescentPlannerWindow", "PlannerHelpWindow"}));
        QVERIFY(s->calculator()->isVisible());
        const QStringList titles = {
            "About",           "Error",           "Descent Help",        "Varelo v3.0.1.5 Setup",
            "Lable Change ",   "Save to Disk",    "Write to Disk Help",  "Sample",
            "Help Setup Page", "Descent Profile", "Descent Profile Help"};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(windows[i]->windowTitle(), titles[i]);
    }

    void eachCommandShowsItsWindowAndEachCloseHidesIt()
    {
        const Windows w = s->windows();
        struct Case
        {
            std::function<void()> show;
            QWidget* window;
            std::function<void()> close;
        };
        // Each command from a shown window: the owner is opened as a user opens it.
        auto setup = [&] {
            if (!w.captionSetup->isVisible())
                QVERIFY(press(reach::menuCommand(w.calculator, QStringLiteral("File"),
                                                 QStringLiteral("Set Up"))));
        };
        auto saveToDisk = [&] {
            if (!w.saveReport->isVisible()) {
                QVERIFY(press(
                    reach::described<QPushButton>(w.calculator, QStringLiteral("Calculate"))));
                QVERIFY(
                    press(reach::named<QPushButton>(w.calculator, QStringLiteral("Save to Disk"))));
            }
        };
        auto saveHelp = [&] {
            saveToDisk();
            QVERIFY(press(reach::barCommand(w.saveReport, QStringLiteral("Help"))));
        };
        const Case cases[] = {
            {[&] { QVERIFY(press(reach::barCommand(w.calculator, QStringLiteral("Help")))); },
             w.calculatorHelp,
             [&] { QVERIFY(press(reach::barCommand(w.calculatorHelp, QStringLiteral("Exit")))); }},
            {[&] {
                 QVERIFY(press(reach::menuCommand(w.calculator, QStringLiteral("About"),
                                                  QStringLiteral("About"))));
             },
             w.about,
             [&] { QVERIFY(press(reach::named<QPushButton>(w.about, QStringLiteral("Close")))); }},
            {[&] {
                 QVERIFY(press(reach::menuCommand(w.calculator, QStringLiteral("File"),
                                                  QStringLiteral("Set Up"))));
             },
             w.captionSetup,
             [&] { QVERIFY(press(reach::barCommand(w.captionSetup, QStringLiteral("Exit")))); }},
            {[&] {
                 setup();
                 QVERIFY(press(reach::barCommand(w.captionSetup, QStringLiteral("Help"))));
             },
             w.setupHelp,
             [&] {
                 QVERIFY(press(reach::named<QPushButton>(w.setupHelp,
                                                         QStringLiteral("Return to Setup Page"))));
             }},
            {[&] {
                 setup();
                 QVERIFY(press(reach::barCommand(w.captionSetup, QStringLiteral("Help"))));
             },
             w.setupHelp,
             [&] {
                 QVERIFY(press(reach::barCommand(w.setupHelp, QStringLiteral("Return to Setup"))));
             }},
            {saveHelp, w.saveHelp,
             [&] {
                 QVERIFY(press(reach::named<QPushButton>(
                     w.saveHelp, QStringLiteral("Return to Save TOD Page"))));
             }},
            {saveHelp, w.saveHelp,
             [&] { QVERIFY(press(reach::barCommand(w.saveHelp, QStringLiteral("Exit")))); }},
            {[&] {
                 if (!w.saveHelp->isVisible())
                     saveHelp();
                 QVERIFY(press(reach::named<QPushButton>(
                     w.saveHelp, QStringLiteral("Click to See Sample TOD Report"))));
             },
             w.sampleReport,
             [&] { QVERIFY(press(reach::barCommand(w.sampleReport, QStringLiteral("Exit")))); }},
            {[&] { QVERIFY(press(reach::barCommand(w.calculator, QStringLiteral("Profile")))); },
             w.descentPlanner,
             [&] {
                 QVERIFY(
                     press(reach::named<QPushButton>(w.descentPlanner, QStringLiteral("Close"))));
             }},
        };
        // No command makes a window of its own: a window's menus are made as it is first shown,
        // and never again.
        const auto windowCount = [] {
            QWidgetList windows = QApplication::topLevelWidgets();
            windows.removeIf([](const QWidget* w) { return w->windowType() == Qt::Popup; });
            return windows.size();
        };
        const qsizetype windowsBefore = windowCount();
        qsizetype madeByTheFirstRound = 0;
        for (int round = 1; round <= 2; ++round) {
            for (const Case& c : cases) {
                c.show();
                QVERIFY2(c.window->isVisible(), qPrintable(c.window->objectName()));
                c.show(); // a second command brings the same window to the front
                QVERIFY(Session::waitActive(c.window));
                c.close();
                QVERIFY2(!c.window->isVisible(), qPrintable(c.window->objectName()));
            }
            QCOMPARE(windowCount(), windowsBefore);
            if (round == 1)
                madeByTheFirstRound = QApplication::topLevelWidgets().size();
        }
        QCOMPARE(QApplication::topLevelWidgets().size(), madeByTheFirstRound);
    }

    // The window manager keeps a window in front of the one it is transient for. The Save window
    // is transient for none, so that the user can bring the calculator in front of it; it still
    // lets the program end with the calculator.
    void onlyTheSaveWindowStacksAgainstTheCalculator()
    {
        const Windows w = s->windows();
        QVERIFY(press(reach::described<QPushButton>(w.calculator, QStringLiteral("Calculate"))));
        QVERIFY(press(reach::named<QPushButton>(w.calculator, QStringLiteral("Save to Disk"))));
        QVERIFY(Session::waitActive(w.saveReport));
        QCOMPARE(w.saveReport->windowHandle()->transientParent(), nullptr);
        QVERIFY(w.saveReport->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!w.saveReport->testAttribute(Qt::WA_QuitOnClose));

        QVERIFY(press(reach::barCommand(w.saveReport, QStringLiteral("Help"))));
        QVERIFY(Session::waitActive(w.saveHelp));
        QVERIFY(press(
            reach::menuCommand(w.calculator, QStringLiteral("About"), QStringLiteral("About"))));
        QVERIFY(Session::waitActive(w.about));
        for (const QWidget* other :
             {static_cast<QWidget*>(w.saveHelp), static_cast<QWidget*>(w.about)})
            QCOMPARE(other->windowHandle()->transientParent(), w.calculator->windowHandle());

        QVERIFY(press(reach::named<QPushButton>(
            w.saveReport,
            QStringLiteral(
                "Return to Varelo")))); // Return; opened again, it is again transient for none
        QVERIFY(press(reach::described<QPushButton>(w.calculator, QStringLiteral("Calculate"))));
        QVERIFY(press(reach::named<QPushButton>(w.calculator, QStringLiteral("Save to Disk"))));
        QVERIFY(Session::waitActive(w.saveReport));
        QCOMPARE(w.saveReport->windowHandle()->transientParent(), nullptr);
    }

    void theCalculatorsHelpActsOnAClick()
    {
        QVERIFY(!reach::barCommand(s->calculator(), QStringLiteral("Help"))->menu());
        QVERIFY(!reach::barCommand(s->calculator(), QStringLiteral("Clear All"))->menu());
    }

    void aWindowKeepsItsScrollPositionWhenShownAgain()
    {
        TextWindow* help = s->windows().calculatorHelp;
        QVERIFY(press(reach::barCommand(s->calculator(), QStringLiteral("Help"))));
        QScrollBar* bar = reach::ofKind<QPlainTextEdit>(help).front()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        help->close();
        QVERIFY(press(reach::barCommand(s->calculator(), QStringLiteral("Help"))));
        QCOMPARE(bar->value(), bar->maximum());
    }

    // Its figures take the decimal separator the program started with, however late it is opened.
    void theSampleIsWrittenByTheReportFormatter()
    {
        QLocale::setDefault(QLocale(QLocale::German));
        TextWindow* sample = s->windows().sampleReport;
        ShowWindow(sample);
        const QString text = reach::ofKind<QPlainTextEdit>(sample).value(0)->toPlainText();
        QCOMPARE(text, SampleReport(QLatin1Char('.')));
        QCOMPARE(sample->text(), text);
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3 * 17 + 1);
        QCOMPARE(lines[0], QStringLiteral("   First Fix"));
        QCOMPARE(lines[17], QStringLiteral("   Second  Fix"));
        QCOMPARE(lines[34], QStringLiteral("   Final  Fix"));
        QCOMPARE(lines[11], QStringLiteral("Varelo...... 19.91 Miles From Target"));
    }

    void theHelpTextsCarryTheirParts()
    {
        const QString help = s->windows().calculatorHelp->text();
        QVERIFY(help.startsWith(QStringLiteral("Varelo v3.0.1.5\n")));
        for (const char* part : {"How to use:", "HEADINGS:", "Clear All", "Exit Don't Save",
                                 "File->Clear All", "File->Exit"})
            QVERIFY2(help.contains(QLatin1String(part)), part);
        const QString write = s->windows().saveHelp->text();
        for (const char* part :
             {"TOD_Report", "Create/Overwrite TOD File", "Add to Existing TOD File", "text editor"})
            QVERIFY2(write.contains(QLatin1String(part)), part);
        QVERIFY(s->windows().setupHelp->text().contains(
            QStringLiteral("Click This Button to Create Labels")));
        QVERIFY(press(
            reach::menuCommand(s->calculator(), QStringLiteral("About"), QStringLiteral("About"))));
        for (const char* line : {"Version 3.0.1.5", "Date: January 2022"})
            QVERIFY(reach::named<QLabel>(s->windows().about, QLatin1String(line)));
    }

    // A screen reader announces each field and button by name: its caption, the label beside
    // it, or a name of its own where nothing visible says what it is.
    void everyFieldAndButtonHasAnAccessibleName()
    {
        const Windows w = s->windows();
        for (QWidget* window : QList<QWidget*>{
                 w.about, w.entryWarning, w.calculatorHelp, w.captionSetup, w.headingCaption,
                 w.saveReport, w.saveHelp, w.sampleReport, w.setupHelp, w.descentPlanner})
            ShowWindow(window); // their controls as the user meets them
        QVERIFY(press(
            reach::menuCommand(s->calculator(), QStringLiteral("File"), QStringLiteral("Set Up"))));
        QVERIFY(press(reach::described<QPushButton>(
            s->windows().captionSetup,
            QStringLiteral("Restore default captions")))); // the default captions
        QStringList unnamed;
        for (QWidget* control : s->calculator()->findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QAbstractButton*>(control))
                continue;
            // Qt's own: a menu bar's overflow button and a table's corner button (hidden with the
            // row headers once the table is laid out).
            if (!control->isVisibleTo(control->window()) ||
                qobject_cast<QMenuBar*>(control->parentWidget()) ||
                qobject_cast<QTableView*>(control->parentWidget()))
                continue;
            const QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(control);
            if (!a11y || a11y->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << control->window()->objectName() + QLatin1Char('.') +
                               QLatin1String(control->metaObject()->className());
        }
        QCOMPARE(unnamed.join(QLatin1Char(' ')), QString());
        const QAccessibleInterface* heading = QAccessible::queryAccessibleInterface(
            reach::named<QLineEdit>(s->calculator(), QStringLiteral("Descent Heading")));
        QCOMPARE(heading->text(QAccessible::Name), QStringLiteral("Descent Heading"));
        const QAccessibleInterface* distance = QAccessible::queryAccessibleInterface(
            reach::described<QLabel>(s->calculator(), QStringLiteral("Miles From Target")));
        QCOMPARE(distance->text(QAccessible::Description), QStringLiteral("Miles From Target"));
    }

    // Captions are translated into other scripts: the program's own fonts draw Greek and
    // Cyrillic, not some fallback font picked letter by letter.
    void theProgramsFontsDrawGreekAndCyrillic()
    {
        const QString text = QStringLiteral(
            "\u039a\u03bb\u03af\u03c3\u03b7\u03c9\u0416\u041a\u0443\u0440\u0441\u044f");
        for (const QFont& font : {Tahoma(16), Tahoma(32, FontStyle::BoldItalic),
                                  TimesNewRoman(37, FontStyle::BoldItalic)}) {
            const QString family = QFontInfo(font).family();
            const QList<QFontDatabase::WritingSystem> systems =
                QFontDatabase::writingSystems(family);
            QVERIFY2(systems.contains(QFontDatabase::Greek), qPrintable(family));
            QVERIFY2(systems.contains(QFontDatabase::Cyrillic), qPrintable(family));
            const QRawFont raw = QRawFont::fromFont(font);
            QCOMPARE(raw.familyName(), family);
            for (const QChar c : text)
                QVERIFY2(raw.supportsCharacter(c), qPrintable(family + QLatin1Char(' ') + c));
        }
    }

    // Only the calculator is there before its first paint; whatever the user does first finds
    // every other window made and loaded as if it had been made at once.
    void everyWindowIsThereForTheFirstCommand()
    {
        s.reset();
        s = std::make_unique<Session>();
        s->write("Title.txt", "Mein Titel");
        s->launch();
        QVERIFY(!s->windows().allMade());
        QVERIFY(press(
            reach::menuCommand(s->calculator(), QStringLiteral("File"),
                               QStringLiteral("Set Up")))); // the first input, before any paint
        const Windows w = s->windows();
        QVERIFY(w.allMade());
        QVERIFY(w.captionSetup->isVisible());
        QCOMPARE(reach::described<QLineEdit>(w.captionSetup, QStringLiteral("Title.txt"))->text(),
                 QStringLiteral("Mein Titel"));
        QVERIFY(press(reach::barCommand(w.captionSetup, QStringLiteral("Help"))));
        QVERIFY(w.setupHelp->isVisible());
        QVERIFY(press(reach::barCommand(w.calculator, QStringLiteral("Help"))));
        QVERIFY(w.calculatorHelp->isVisible());
        QVERIFY(press(
            reach::menuCommand(w.calculator, QStringLiteral("About"), QStringLiteral("About"))));
        QVERIFY(w.about->isVisible());
        QVERIFY(press(reach::barCommand(w.calculator, QStringLiteral("Profile"))));
        QVERIFY(w.descentPlanner->isVisible());
        const QList<QWidget*> created = {
            w.about,      w.entryWarning, w.calculatorHelp, w.captionSetup, w.headingCaption,
            w.saveReport, w.saveHelp,     w.sampleReport,   w.setupHelp,    w.descentPlanner};
        QVERIFY(!created.contains(nullptr));
    }

    void aKeyTypedAtOnceReachesTheCalculator()
    {
        s.reset();
        s = std::make_unique<Session>();
        s->launch();
        CalculatorWindow* f = s->calculator();
        f->activateWindow();
        reach::named<QLineEdit>(f, QStringLiteral("Descent Heading"))->setFocus();
        QTest::keyClicks(reach::named<QLineEdit>(f, QStringLiteral("Descent Heading")),
                         QStringLiteral("275"));
        QCOMPARE(reach::named<QLineEdit>(f, QStringLiteral("Descent Heading"))->text(),
                 QStringLiteral("275"));
        QVERIFY(s->windows().allMade());
        QVERIFY(Session::activate(f));
        QCOMPARE(reach::named<QLineEdit>(f, QStringLiteral("Descent Heading"))->text(),
                 QStringLiteral("275"));
    }

    // The program puts the calculator on screen before making its controls; once they are made,
    // it is the calculator a plain show gives: the same place and size, the kept texts shown,
    // its menu bar and controls there to use.
    void theProgramsStartEndsWithTheSameCalculator()
    {
        const QByteArray title = "Mein Titel";
        const auto startedBy = [&](void (Session::*launch)()) {
            s.reset();
            s = std::make_unique<Session>();
            s->write("Title.txt", title);
            s->write("HeadingEdit1.txt", "270");
            (s.get()->*launch)();
            return s->calculator()->geometry();
        };
        const QRect shown = startedBy(&Session::launch);
        QCOMPARE(startedBy(&Session::launchAsProgram), shown);
        CalculatorWindow* f = s->calculator();
        QVERIFY(f->isVisible());
        QCOMPARE(reach::described<QLabel>(f, QStringLiteral("Title"))->text(), title);
        QVERIFY(reach::described<QLabel>(f, QStringLiteral("Title"))->isVisible());
        QCOMPARE(s->field(QStringLiteral("Descent Heading"))->text(), QStringLiteral("270"));
        QVERIFY(press(reach::barCommand(f, QStringLiteral("Help"))));
        QVERIFY(s->windows().calculatorHelp->isVisible());
    }

    void theOthersFollowTheFirstPaintWithoutInput()
    {
        s.reset();
        s = std::make_unique<Session>();
        s->launch();
        QVERIFY(!s->windows().allMade());
        QTRY_VERIFY(s->windows().allMade());
    }
};

QTEST_MAIN(TestWindowSet)
#include "tst_windowset.moc"
