#include "AboutWindow.h"
#include "CaptionSetupWindow.h"
#include "Controls.h"
#include "DescentPlannerWindow.h"
#include "Desktop.h"
#include "EntryWarningWindow.h"
#include "HeadingCaptionDialog.h"
#include "LabelSet.h"
#include "SaveReportWindow.h"
#include "TestSupport.h"
#include "TextWindow.h"
#include "WindowTest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace varelo;
using namespace varelo::ui;

// The windows by their titles, opened as the program opens them.
enum class Opened {
    Calculator,
    Save,
    Setup,
    LabelChange,
    CalculatorHelp,
    SetupHelp,
    SaveHelp,
    Sample,
    About,
    Error,
    Planner
};
Q_DECLARE_METATYPE(Opened)

class TestKeyboard : public WindowTest
{
    Q_OBJECT

private:
    Windows w() { return s->windows(); }

    QWidget* open(Opened which)
    {
        switch (which) {
        case Opened::Calculator:
            return s->calculator();
        case Opened::Save:
            s->calculate(testing_support::WorkedExampleEntries);
            if (!press(
                    reach::named<QPushButton>(s->calculator(), QStringLiteral("Save to Disk"))) ||
                !Session::waitActive(w().saveReport))
                return nullptr;
            // Its activation shows the saves.
            if (!QTest::qWaitFor([this] {
                    return reach::named<QPushButton>(w().saveReport,
                                                     QStringLiteral("Create/Overwrite TOD File"))
                        ->isVisible();
                }))
                return nullptr;
            return w().saveReport;
        case Opened::Setup:
            ShowWindow(w().captionSetup);
            return w().captionSetup;
        case Opened::LabelChange:
            w().headingCaption->openFor(QStringLiteral("Descent Heading:"));
            return w().headingCaption;
        case Opened::CalculatorHelp:
            ShowWindow(w().calculatorHelp);
            return w().calculatorHelp;
        case Opened::SetupHelp:
            ShowWindow(w().setupHelp);
            return w().setupHelp;
        case Opened::SaveHelp:
            ShowWindow(w().saveHelp);
            return w().saveHelp;
        case Opened::Sample:
            ShowWindow(w().sampleReport);
            return w().sampleReport;
        case Opened::About:
            ShowWindow(w().about);
            return w().about;
        case Opened::Error:
            w().entryWarning->showMessage();
            return w().entryWarning;
        case Opened::Planner:
            s->setEntries(testing_support::WorkedExampleEntries);
            w().descentPlanner->open();
            return w().descentPlanner;
        }
        return nullptr;
    }

    static QWidget* focused() { return QApplication::focusWidget(); }

    // The controls the focus visits from the focused one on, Tab after Tab, until it comes back
    // (at most `limit` presses).
    static QList<QWidget*> tabCycle(int limit)
    {
        QList<QWidget*> visited{focused()};
        for (int i = 0; i < limit; ++i) {
            Session::pressTab();
            if (focused() == visited.front())
                return visited;
            visited << focused();
        }
        return visited;
    }

    // The Alt letters of a window's buttons and menu bar, in upper case.
    static QString altLetters(QWidget* window)
    {
        QString letters;
        for (const QPushButton* b : reach::ofKind<QPushButton>(window))
            letters += AltLetterOf(b->text()).toUpper();
        if (auto* bar = window->findChild<QMenuBar*>()) {
            for (const QAction* a : bar->actions())
                letters += AltLetterOf(a->text()).toUpper();
        }
        letters.remove(QChar());
        return letters;
    }

private slots:
    // Escape does what each window's close or cancel button does; the calculator stays.
    void escapeClosesEveryWindowButTheCalculator_data()
    {
        QTest::addColumn<Opened>("which");
        QTest::newRow("Save to Disk") << Opened::Save;
        QTest::newRow("Setup") << Opened::Setup;
        QTest::newRow("Lable Change") << Opened::LabelChange;
        QTest::newRow("Descent Help") << Opened::CalculatorHelp;
        QTest::newRow("Help Setup Page") << Opened::SetupHelp;
        QTest::newRow("Write to Disk Help") << Opened::SaveHelp;
        QTest::newRow("Sample") << Opened::Sample;
        QTest::newRow("About") << Opened::About;
        QTest::newRow("Error") << Opened::Error;
        QTest::newRow("Descent Profile") << Opened::Planner;
    }
    void escapeClosesEveryWindowButTheCalculator()
    {
        QFETCH(Opened, which);
        QWidget* window = open(which);
        QVERIFY(window);
        QVERIFY(Session::waitActive(window));
        QTest::keyClick(focused() ? focused() : window, Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(s->calculator()->isVisible());

        QVERIFY(Session::activate(s->calculator()));
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(s->calculator()->isVisible());
    }

    // A keyboard user reaches Setup's two buttons after the fields and presses them by their
    // Alt letters: on the first run and once the captions are there.
    void setupsButtonsFollowTheFieldsAndAnswerTheirAltLetters_data()
    {
        QTest::addColumn<bool>("firstRun");
        QTest::newRow("first run") << true;
        QTest::newRow("captions there") << false;
    }
    void setupsButtonsFollowTheFieldsAndAnswerTheirAltLetters()
    {
        QFETCH(bool, firstRun);
        if (!firstRun) {
            for (const LabelEntry& e : LabelSet)
                s->write(QLatin1String(e.FileName), e.DefaultText);
            s->restart();
        }
        ShowWindow(w().captionSetup);
        QVERIFY(Session::waitActive(w().captionSetup));
        auto* restore = reach::described<QPushButton>(w().captionSetup,
                                                      QStringLiteral("Restore default captions"));
        auto* write =
            reach::described<QPushButton>(w().captionSetup, QStringLiteral("Write captions"));
        auto* first = reach::described<QLineEdit>(w().captionSetup, QStringLiteral("Title.txt"));
        first->setFocus();
        const QList<QWidget*> cycle = tabCycle(40);
        QCOMPARE(cycle.size(), LabelCount + 2);
        QCOMPARE(cycle[LabelCount], restore);
        QCOMPARE(cycle[LabelCount + 1], write);

        // Every Alt letter of the window is its own.
        const QString letters = altLetters(w().captionSetup);
        QCOMPARE(letters.size(), 4); // the two buttons, Exit and Help
        for (const QChar c : letters)
            QCOMPARE(letters.count(c), 1);

        first->setFocus();
        QTest::keyClick(focused(), AltLetterOf(restore->text()).toLower().toLatin1(),
                        Qt::AltModifier);
        QTRY_COMPARE(
            first->text(),
            QLatin1String(Label(Caption::Title)
                              .DefaultText)); // a button's Alt letter clicks it shortly after
        QFile::remove(s->path(QStringLiteral("Title.txt")));
        QTest::keyClick(focused(), AltLetterOf(write->text()).toLower().toLatin1(),
                        Qt::AltModifier);
        QTRY_COMPARE(s->bytes(QStringLiteral("Title.txt")),
                     QByteArray(Label(Caption::Title).DefaultText));
    }

    // Alt with a key is a command or nothing: it never types into a field, in any window.
    void altWithAKeyNeverTypes_data()
    {
        QTest::addColumn<Opened>("which");
        QTest::newRow("Varelo") << Opened::Calculator;
        QTest::newRow("Save to Disk") << Opened::Save;
        QTest::newRow("Setup") << Opened::Setup;
        QTest::newRow("Lable Change") << Opened::LabelChange;
        QTest::newRow("Descent Profile") << Opened::Planner;
    }
    void altWithAKeyNeverTypes()
    {
        QFETCH(Opened, which);
        QWidget* window = open(which);
        QVERIFY(window);
        QVERIFY(Session::activate(window));
        int tried = 0;
        for (QLineEdit* edit : reach::ofKind<QLineEdit>(window)) {
            if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly())
                continue;
            edit->setFocus();
            edit->setCursorPosition(0);
            const QString before = edit->text();
            for (const Qt::Key key : {Qt::Key_1, Qt::Key_5})
                QTest::keyClick(edit, key, Qt::AltModifier);
            QCOMPARE(edit->text(), before);
            ++tried;
        }
        QVERIFY(tried > 0);
    }

    // Setup's write button answers Alt+T on a first run; once the restore has renamed it, Alt+T
    // is no command, and the focused caption stays as it is. A character typed with AltGr, as on
    // a German keyboard, is typed.
    void altTAfterTheFirstRestoreTypesNothing()
    {
        QWidget* setup = open(Opened::Setup);
        QVERIFY(Session::waitActive(setup));
        auto* write = reach::described<QPushButton>(setup, QStringLiteral("Write captions"));
        QCOMPARE(AltLetterOf(write->text()), QLatin1Char('T'));
        QVERIFY(press(
            reach::described<QPushButton>(setup, QStringLiteral("Restore default captions"))));
        QVERIFY(AltLetterOf(write->text()) != QLatin1Char('T'));
        auto* title = reach::described<QLineEdit>(setup, QStringLiteral("Title.txt"));
        title->setFocus();
        title->end(false);
        QTest::keyClick(title, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(title->text(), QLatin1String(Label(Caption::Title).DefaultText));
        QVERIFY(!QFile::exists(s->path(QStringLiteral("Title.txt"))));
        QTest::sendKeyEvent(QTest::Click, title, Qt::Key_At, QStringLiteral("@"),
                            Qt::GroupSwitchModifier);
        QCOMPARE(title->text(), QLatin1String(Label(Caption::Title).DefaultText) + u'@');
    }

    // Tab from the title goes down the window as it is shown: Create before Add, on every visit.
    void saveWindowsTabOrderFollowsTheControlsTopToBottom_data()
    {
        QTest::addColumn<int>("visit");
        QTest::newRow("first visit") << 1;
        QTest::newRow("second visit") << 2;
    }
    void saveWindowsTabOrderFollowsTheControlsTopToBottom()
    {
        QFETCH(int, visit);
        for (int i = 1; i < visit; ++i) {
            QVERIFY(open(Opened::Save));
            QVERIFY(press(reach::named<QPushButton>(w().saveReport,
                                                    QStringLiteral("Create/Overwrite TOD File"))));
            QVERIFY(press(
                reach::named<QPushButton>(w().saveReport, QStringLiteral("Return to Varelo"))));
        }
        QVERIFY(open(Opened::Save));
        QVERIFY(Session::waitActive(w().saveReport));
        QTRY_COMPARE(focused(),
                     reach::named<QLineEdit>(w().saveReport,
                                             QStringLiteral("Enter Title For TOD Waypoints-> ")));
        const QList<QWidget*> cycle = tabCycle(10);
        const QStringList expected = {"Create/Overwrite TOD File", "Add to Existing TOD File",
                                      "Return to Varelo"};
        QVERIFY(cycle.size() > expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(cycle[i + 1], reach::named<QPushButton>(w().saveReport, expected[i]));
    }

    // Tab goes through the planner and out of each table; Close answers Alt.
    void thePlannersTablesLetTabLeave()
    {
        QWidget* planner = open(Opened::Planner);
        QVERIFY(Session::waitActive(planner));
        // Room for every control of the planner, its settings and winds included.
        const QList<QWidget*> cycle = tabCycle(60);
        QVERIFY2(cycle.size() < 60, "Tab never came back: a control keeps it");
        for (const QString& table : {QStringLiteral("Descent card"), QStringLiteral("What if")})
            QVERIFY(cycle.contains(reach::named<QAbstractItemView>(planner, table)));
        auto* close = reach::named<QPushButton>(planner, QStringLiteral("Close"));
        QVERIFY(cycle.contains(close));
        const QChar letter = AltLetterOf(close->text());
        QVERIFY(!letter.isNull());
        QCOMPARE(altLetters(planner).count(letter.toUpper()), 1);
        QTest::keyClick(focused(), letter.toLower().toLatin1(), Qt::AltModifier);
        QTRY_VERIFY(!planner->isVisible());
    }

    // F1 opens the help of the window in front, where it has one.
    void f1OpensTheHelpOfTheWindowInFront_data()
    {
        QTest::addColumn<Opened>("front");
        QTest::addColumn<Opened>("help");
        QTest::newRow("calculator")
            << Opened::Error << Opened::CalculatorHelp; // Error: closed first
        QTest::newRow("Setup") << Opened::Setup << Opened::SetupHelp;
        QTest::newRow("Save to Disk") << Opened::Save << Opened::SaveHelp;
    }
    void f1OpensTheHelpOfTheWindowInFront()
    {
        QFETCH(Opened, front);
        QFETCH(Opened, help);
        QWidget* window = s->calculator();
        if (front != Opened::Error) {
            window = open(front);
            QVERIFY(window);
        }
        QVERIFY(Session::activate(window));
        QVERIFY(Session::waitActive(window));
        QTest::keyClick(focused() ? focused() : window, Qt::Key_F1);
        const std::array<TextWindow*, 3> helps = {w().calculatorHelp, w().setupHelp, w().saveHelp};
        for (TextWindow* page : helps) {
            const bool expected = page == (help == Opened::CalculatorHelp ? w().calculatorHelp
                                           : help == Opened::SetupHelp    ? w().setupHelp
                                                                          : w().saveHelp);
            QTRY_COMPARE(page->isVisible(), expected);
        }
    }

    // Ctrl+Q does what File > Exit does: the calculator closes and keeps the entries.
    void ctrlQExitsAsFileExitDoes()
    {
        s->field(EntryFieldNames[0])->setText(QStringLiteral("275"));
        QVERIFY(Session::activate(s->calculator()));
        QTest::keyClick(focused(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!s->calculator()->isVisible());
        QCOMPARE(s->bytes(QStringLiteral("HeadingEdit1.txt")), QByteArray("275"));
    }

    // Stay on Top is on by default and kept across runs as "1" or "0"; the save window follows.
    void stayOnTopIsKeptAndTheSaveWindowFollows()
    {
        QAction* stay = reach::menuCommand(s->calculator(), QStringLiteral("File"),
                                           QStringLiteral("Stay on Top"));
        QVERIFY(stay->isCheckable());
        QVERIFY(stay->isChecked());
        QVERIFY(s->calculator()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(w().saveReport->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(press(stay));
        QVERIFY(!stay->isChecked());
        QCOMPARE(s->bytes(QStringLiteral("StayOnTop.txt")), QByteArray("0"));
        QVERIFY(s->calculator()->isVisible());
        QVERIFY(!s->calculator()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!w().saveReport->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // First shown after the change, the save window follows it.
        QVERIFY(press(reach::described<QPushButton>(s->calculator(), QStringLiteral("Calculate"))));
        QVERIFY(press(reach::named<QPushButton>(s->calculator(), QStringLiteral("Save to Disk"))));
        QVERIFY(w().saveReport->isVisible());
        QVERIFY(!w().saveReport->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        s->restart();
        QVERIFY(!reach::menuCommand(s->calculator(), QStringLiteral("File"),
                                    QStringLiteral("Stay on Top"))
                     ->isChecked());
        QVERIFY(!w().saveReport->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(open(Opened::Save));
        QVERIFY(!w().saveReport->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
