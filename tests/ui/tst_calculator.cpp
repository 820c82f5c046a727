#include "CaptionSetupWindow.h"
#include "Controls.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "EntryWarningWindow.h"
#include "ErrorReport.h"
#include "FolderLock.h"
#include "LabelSet.h"
#include "TestSupport.h"
#include "WindowTest.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

using namespace varelo;
using namespace varelo::ui;

class TestCalculator : public WindowTest
{
    Q_OBJECT

private:
    QStringList results()
    {
        CalculatorWindow* f = s->calculator();
        return {reach::described<QLabel>(f, QStringLiteral("Miles From Target"))->text(),
                reach::described<QLabel>(f, QStringLiteral("Vertical Speed"))->text(),
                reach::described<QLabel>(f, QStringLiteral("Altitude to Lose"))->text(),
                reach::described<QLabel>(f, QStringLiteral("Time of Descent"))->text()};
    }

    void fillEntries(const QStringList& entries)
    {
        for (int i = 0; i < 7; ++i)
            s->field(EntryFieldNames[i])->setText(entries[i]);
    }

    // What the calculator shows in its fields and results, in field and row order.
    QStringList shownTexts()
    {
        QStringList texts;
        for (const QString& name : EntryFieldNames)
            texts << s->field(name)->text();
        return texts + results();
    }

    QLabel* warningMessage()
    {
        return reach::described<QLabel>(s->windows().entryWarning, QStringLiteral("Message"));
    }

    // Caption files for every calculator caption: "defaults", "W" or "M" (the widest letters,
    // as many as the calculator reads), or "German" (a translation, some at the limits).
    void writeCaptions(const QString& kind)
    {
        static const QHash<QString, QString> german = {
            {"Title.txt", "Wann der Sinkflug beginnt"},
            {"Heading.txt", "Steuerkurs im Sinkflug in Grad magnet.:"},
            {"WindSpeed.txt", "Windgeschwindigkeit:"},
            {"AirSpeed.txt", "Angezeigte Fahrt (IAS):"},
            {"VareloAltitude.txt", "H\u00f6he bei Sinkflugbeginn:"},
            {"TOD.txt", "Sinkflugbeginn:"},
            {"VerticalSpeed.txt", "Vertikalgeschwindigkeit:"},
            {"MilesFromTarget.txt", "Seemeilen vor dem Ziel"},
            {"FeetPerMinute.txt", "Fu\u00df pro Minute"},
            {"HitEnterAgainLabel.txt", "Zum Berechnen noch einmal die Eingabetaste"},
        };
        for (const LabelEntry& entry : LabelSet) {
            if (entry.MainLimit == 0)
                continue;
            const QString file = QString::fromLatin1(entry.FileName);
            const int limit = entry.MainLimit - 1;
            QString text = QString::fromLatin1(entry.DefaultText);
            if (kind == QLatin1String("German"))
                text = german.value(file, text);
            else if (kind == QLatin1String("W"))
                text = QString(limit, QLatin1Char('W'));
            else if (kind == QLatin1String("M"))
                text = QString(limit - 1, QLatin1Char('M')) + QLatin1Char(':');
            QVERIFY2(text.size() <= limit, qPrintable(file));
            s->write(file, text.toLatin1() + "\r\n");
        }
    }

    // Every caption, result and unit shown whole, each column clear of the next, the window on
    // its screen.
    void checkLayout()
    {
        CalculatorWindow* f = s->calculator();
        const QWidget* client = f->centralWidget();
        for (const QLabel* label : client->findChildren<QLabel*>()) {
            if (label == reach::described<QLabel>(f, QStringLiteral("Title")))
                continue; // the title is drawn smaller where it must
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <=
                         label->contentsRect().width(),
                     qPrintable(label->objectName() + ": " + label->text()));
            QVERIFY2(client->rect().contains(label->geometry()), qPrintable(label->objectName()));
        }
        QVERIFY(reach::described<QPushButton>(f, QStringLiteral("Calculate"))->sizeHint().width() <=
                reach::described<QPushButton>(f, QStringLiteral("Calculate"))->width());

        const std::pair<QLabel*, QLineEdit*> entries[] = {
            {reach::described<QLabel>(f, QStringLiteral("Descent Heading caption")),
             s->field(QStringLiteral("Descent Heading"))},
            {reach::described<QLabel>(f, QStringLiteral("Wind Direction caption")),
             s->field(QStringLiteral("Wind Direction"))},
            {reach::described<QLabel>(f, QStringLiteral("Wind Speed caption")),
             s->field(QStringLiteral("Wind Speed"))},
            {reach::described<QLabel>(f, QStringLiteral("Indicated Air Speed caption")),
             s->field(QStringLiteral("Indicated Air Speed"))},
            {reach::described<QLabel>(f, QStringLiteral("Start Altitude caption")),
             s->field(QStringLiteral("Start Altitude"))},
            {reach::described<QLabel>(f, QStringLiteral("Target Altitude caption")),
             s->field(QStringLiteral("Target Altitude"))},
            {reach::described<QLabel>(f, QStringLiteral("Desired Descent Rate caption")),
             s->field(QStringLiteral("Desired Descent Rate"))}};
        for (const auto& [caption, edit] : entries) {
            QVERIFY(caption->geometry().right() < edit->x());
            QVERIFY(client->rect().contains(edit->geometry()));
        }
        // Captions and results are right-aligned, units left-aligned; a gap of at least this many
        // pixels keeps each text apart from the next.
        constexpr int visibleGapPx = 4;
        const auto textLeft = [](const QLabel* l) {
            return l->x() + l->width() - l->fontMetrics().horizontalAdvance(l->text());
        };
        const auto textRight = [](const QLabel* l) {
            return l->x() + l->fontMetrics().horizontalAdvance(l->text());
        };
        const std::array<QLabel*, 3> results[] = {
            {reach::described<QLabel>(f, QStringLiteral("Miles From Target caption")),
             reach::described<QLabel>(f, QStringLiteral("Miles From Target")),
             reach::described<QLabel>(f, QStringLiteral("Miles From Target unit"))},
            {reach::described<QLabel>(f, QStringLiteral("Vertical Speed caption")),
             reach::described<QLabel>(f, QStringLiteral("Vertical Speed")),
             reach::described<QLabel>(f, QStringLiteral("Vertical Speed unit"))},
            {reach::described<QLabel>(f, QStringLiteral("Altitude to Lose caption")),
             reach::described<QLabel>(f, QStringLiteral("Altitude to Lose")),
             reach::described<QLabel>(f, QStringLiteral("Altitude to Lose unit"))},
            {reach::described<QLabel>(f, QStringLiteral("Time of Descent caption")),
             reach::described<QLabel>(f, QStringLiteral("Time of Descent")),
             reach::described<QLabel>(f, QStringLiteral("Time of Descent unit"))}};
        for (const auto& [caption, result, unit] : results) {
            QVERIFY(!caption->geometry().intersects(result->geometry()));
            QVERIFY(!result->geometry().intersects(unit->geometry()));
            const int captionEnd = caption->x() + caption->width();
            QVERIFY2(textLeft(result) - captionEnd >= visibleGapPx, qPrintable(result->text()));
            QVERIFY2(unit->x() - (result->x() + result->width()) >= visibleGapPx,
                     qPrintable(result->text()));
            QVERIFY(textRight(unit) <= client->width());
        }
        const QRect screen = f->screen()->availableGeometry();
        QVERIFY(f->frameGeometry().width() <= screen.width());
    }

private slots:
    void firstStartInAnEmptyFolder()
    {
        CalculatorWindow* f = s->calculator();
        QCOMPARE(shownTexts(), QStringList(11, QString()));
        QCOMPARE(reach::described<QLabel>(f, QStringLiteral("Title"))->text(),
                 QStringLiteral("No Labels go to File->Setup"));
        QCOMPARE(reach::described<QLabel>(f, QStringLiteral("Descent Heading caption"))->text(),
                 QString());
        QCOMPARE(reach::described<QPushButton>(f, QStringLiteral("Calculate"))->text(), QString());
        QCOMPARE(f->windowTitle(), QStringLiteral("Varelo v3.0.1.5"));
        QVERIFY(f->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!reach::described<QLabel>(f, QStringLiteral("Calculate prompt"))->isVisible());
        QVERIFY(!reach::named<QPushButton>(f, QStringLiteral("Save to Disk"))->isVisible());
        QCOMPARE(QApplication::focusWidget(), s->field(QStringLiteral("Descent Heading")));
    }

    void enterMovesThroughTheFieldsThenCalculates()
    {
        CalculatorWindow* f = s->calculator();
        const QStringList entries = testing_support::WorkedExampleEntries;
        for (int i = 0; i < 7; ++i) {
            s->type(entries[i]);
            s->pressEnter();
        }
        QCOMPARE(QApplication::focusWidget(),
                 reach::described<QPushButton>(f, QStringLiteral("Calculate")));
        QVERIFY(reach::described<QLabel>(f, QStringLiteral("Calculate prompt"))->isVisible());

        s->pressEnter();
        QCOMPARE(results(), QStringList({"25.42", "1000", "10000", "10.00"}));
        QVERIFY(!reach::described<QLabel>(f, QStringLiteral("Calculate prompt"))->isVisible());
        QVERIFY(reach::named<QPushButton>(f, QStringLiteral("Save to Disk"))->isVisible());
        QCOMPARE(QApplication::focusWidget(), s->field(QStringLiteral("Descent Heading")));
        QVERIFY(s->errors.isEmpty());

        s->type(QStringLiteral("310")); // a new heading replaces the old one
        QCOMPARE(s->field(QStringLiteral("Descent Heading"))->text(), QStringLiteral("310"));
    }

    void tabFromCalculateReachesSaveOnlyAfterACalculation()
    {
        CalculatorWindow* f = s->calculator();
        fillEntries(testing_support::WorkedExampleEntries);
        reach::described<QPushButton>(f, QStringLiteral("Calculate"))->setFocus();
        s->pressTab();
        QCOMPARE(QApplication::focusWidget(), s->field(QStringLiteral("Descent Heading")));

        reach::described<QPushButton>(f, QStringLiteral("Calculate"))->setFocus();
        s->pressEnter();
        reach::described<QPushButton>(f, QStringLiteral("Calculate"))->setFocus();
        s->pressTab();
        QCOMPARE(QApplication::focusWidget(),
                 reach::named<QPushButton>(f, QStringLiteral("Save to Disk")));
    }

    void onlyDigitsCanBeTypedButPastedTextStays()
    {
        s->type(QStringLiteral("1a2.-3 "));
        QCOMPARE(s->field(QStringLiteral("Descent Heading"))->text(), QStringLiteral("123"));
        QApplication::clipboard()->setText(QStringLiteral("-4.5"));
        QTest::keyClick(s->field(QStringLiteral("Descent Heading")), Qt::Key_V,
                        Qt::ControlModifier);
        QCOMPARE(s->field(QStringLiteral("Descent Heading"))->text(), QStringLiteral("123-4.5"));
    }

    // Leaving a field marks a doubtful value, and the mark says why, to the eye and to a screen
    // reader, in the program's words.
    void leavingAFieldChecksIt_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("errorWindow");
        QTest::addColumn<QString>("reason");
        const QColor face = Colour::ButtonFace();
        QTest::newRow("heading 361")
            << 1 << "361" << Colour::Red << false
            << "A heading above 360\u00b0 is more than a full turn. It is used as typed.";
        QTest::newRow("heading 400")
            << 1 << "400" << Colour::Red << false
            << "A heading above 360\u00b0 is more than a full turn. It is used as typed.";
        QTest::newRow("heading 360") << 1 << "360" << face << false << "";
        QTest::newRow("wind direction 361")
            << 2 << "361" << Colour::Red << false
            << "A wind direction above 360\u00b0 is more than a full turn. It is used as typed.";
        QTest::newRow("wind speed 51")
            << 3 << "51" << Colour::Yellow << false
            << "A wind above 50 kt is rare: check it. It is used as typed.";
        QTest::newRow("wind speed 50") << 3 << "50" << face << false << "";
        QTest::newRow("air speed 1001")
            << 4 << "1001" << Colour::Yellow << true
            << "No aircraft indicates more than 1000 kt: check it. It is used as typed.";
        QTest::newRow("air speed 1000") << 4 << "1000" << face << false << "";
        QTest::newRow("air speed 70") << 4 << "70" << face << false << "";
        QTest::newRow("air speed 69")
            << 4 << "69" << Colour::Yellow << false
            << "Few aircraft fly slower than 70 kt: check it. It is used as typed.";
        QTest::newRow("start altitude 50001")
            << 5 << "50001" << Colour::Yellow << false
            << "Few aircraft fly above 50000 ft: check it. It is used as typed.";
        QTest::newRow("start altitude 50000") << 5 << "50000" << face << false << "";
        QTest::newRow("target altitude never") << 6 << "99999" << face << false << "";
    }

    void leavingAFieldChecksIt()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(bool, errorWindow);
        QFETCH(QString, reason);
        fillEntries(testing_support::WorkedExampleEntries);
        QLineEdit* edit = s->field(EntryFieldNames[field - 1]);
        edit->setFocus();
        edit->clear();
        s->type(text);
        s->pressEnter();
        QCOMPARE(FieldColour(edit), colour);
        QCOMPARE(s->windows().entryWarning->isVisible(), errorWindow);
        if (errorWindow) {
            QCOMPARE(warningMessage()->text(), QStringLiteral("             Is this a Rocket!!"));
        }
        QVERIFY(s->errors.isEmpty());
        QCOMPARE(edit->toolTip(), reason);
        const QString what = EntryFieldNames[field - 1];
        QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description),
                 reason.isEmpty() ? what : what + QStringLiteral(": ") + reason);

        // A value that is fine again takes the mark and its reason away.
        if (!reason.isEmpty()) {
            edit->setFocus();
            edit->clear();
            s->type(testing_support::WorkedExampleEntries[field - 1]);
            s->pressEnter();
            QCOMPARE(FieldColour(edit), Colour::ButtonFace());
            QCOMPARE(edit->toolTip(), QString());
            QCOMPARE(edit->accessibleDescription(), what);
        }
    }

    void leavingAnEmptyFieldIsReportedAndKeepsItsColour()
    {
        fillEntries(testing_support::WorkedExampleEntries);
        s->field(QStringLiteral("Descent Heading"))->setText(QStringLiteral("400"));
        s->pressEnter();
        QCOMPARE(FieldColour(s->field(QStringLiteral("Descent Heading"))), Colour::Red);
        s->field(QStringLiteral("Descent Heading"))->setFocus();
        s->field(QStringLiteral("Descent Heading"))->clear();
        s->pressEnter();
        QCOMPARE(s->errors, QStringList({"'' is not a valid floating point value."}));
        QCOMPARE(s->errorTitles.value(0), QStringLiteral("Tst_calculator"));
        QCOMPARE(FieldColour(s->field(QStringLiteral("Descent Heading"))), Colour::Red);
    }

    void everyTextIsShownWholeInItsColumn_data()
    {
        QTest::addColumn<QString>("captions");
        QTest::addColumn<QStringList>("entries");
        const QStringList exponent = {"300", "25", "10", "110", "1234567", "0", "1000"};
        // Results as wide as a calculation can make them: "NAN", "-1.235E4", "-1.23457E308".
        const QStringList widest = {"300", "25", "5000", "110", "-1.23456789e308", "0", "-12345"};
        QTest::newRow("defaults") << "defaults" << testing_support::WorkedExampleEntries;
        QTest::newRow("defaults, exponent results") << "defaults" << exponent;
        QTest::newRow("defaults, widest results") << "defaults" << widest;
        QTest::newRow("German") << "German" << exponent;
        QTest::newRow("W at the limits") << "W" << widest;
        QTest::newRow("M at the limits") << "M" << exponent;
    }

    void everyTextIsShownWholeInItsColumn()
    {
        QFETCH(QString, captions);
        QFETCH(QStringList, entries);
        writeCaptions(captions);
        s->restart();
        CalculatorWindow* f = s->calculator();
        fillEntries(entries);
        QVERIFY(press(reach::described<QPushButton>(f, QStringLiteral("Calculate"))));
        QVERIFY(
            !reach::described<QLabel>(f, QStringLiteral("Miles From Target"))->text().isEmpty());
        s->field(QStringLiteral("Desired Descent Rate"))->setFocus();
        s->pressEnter(); // leaving the last entry shows the prompt
        QVERIFY(reach::described<QLabel>(f, QStringLiteral("Calculate prompt"))->isVisible());
        QCoreApplication::sendPostedEvents();
        checkLayout();

        // Texts are drawn smaller only where the widest window the screen allows is too narrow.
        const bool smaller =
            reach::described<QLabel>(f, QStringLiteral("Descent Heading caption"))
                    ->font()
                    .pixelSize() < 19 ||
            reach::described<QLabel>(f, QStringLiteral("Miles From Target caption"))
                    ->font()
                    .pixelSize() < 19 ||
            reach::described<QLabel>(f, QStringLiteral("Calculate prompt"))->font().pixelSize() <
                16;
        if (smaller)
            QCOMPARE(f->centralWidget()->width(), LargestClientSize(f).width());
    }

    // On a screen too small for the whole calculator (1366x768 at 150 %), a calculation scrolls
    // its results into view, by Enter or by Calculate, with the first field where both fit.
    void theResultsAreScrolledIntoView_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Enter") << true;
        QTest::newRow("Calculate") << false;
    }
    void theResultsAreScrolledIntoView()
    {
        QFETCH(bool, byEnter);
        writeCaptions(QStringLiteral("defaults"));
        s->restart();
        CalculatorWindow* f = s->calculator();
        const auto* area = qobject_cast<QScrollArea*>(f->centralWidget());
        const auto inView = [area](const QWidget* control) {
            const QRect rect(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
            return area->viewport()->rect().contains(rect);
        };
        const QList<const QWidget*> resultRows = {
            reach::described<QLabel>(f, QStringLiteral("Miles From Target caption")),
            reach::described<QLabel>(f, QStringLiteral("Time of Descent unit"))};
        if (!area || inView(resultRows.back()))
            QSKIP("the results show without scrolling on this screen");
        if (byEnter) {
            s->calculate(testing_support::WorkedExampleEntries);
        } else {
            fillEntries(testing_support::WorkedExampleEntries);
            QVERIFY(press(reach::described<QPushButton>(f, QStringLiteral("Calculate"))));
        }
        QCOMPARE(results(), QStringList({"25.42", "1000", "10000", "10.00"}));
        for (const QWidget* row : resultRows)
            QVERIFY(inView(row));
        QCOMPARE(QApplication::focusWidget(), s->field(EntryFieldNames[0]));
        const int span = resultRows.back()->geometry().bottom() - s->field(EntryFieldNames[0])->y();
        if (span < area->viewport()->height())
            QVERIFY(inView(s->field(EntryFieldNames[0])));
    }

    void theDesignLayoutHoldsWhileTheTextsFitIt()
    {
        writeCaptions(QStringLiteral("defaults"));
        s->restart();
        CalculatorWindow* f = s->calculator();
        s->calculate(testing_support::WorkedExampleEntries);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(f->centralWidget()->size(), QSize(436, 578));
        QCOMPARE(s->field(QStringLiteral("Descent Heading"))->geometry(), QRect(262, 81, 86, 27));
        QCOMPARE(
            reach::described<QLabel>(f, QStringLiteral("Descent Heading caption"))->x() +
                reach::described<QLabel>(f, QStringLiteral("Descent Heading caption"))->width(),
            256);
        QCOMPARE(reach::described<QLabel>(f, QStringLiteral("Miles From Target"))->geometry(),
                 QRect(166, 422, 92, 23));
        QCOMPARE(reach::described<QLabel>(f, QStringLiteral("Miles From Target unit"))->x(), 262);
        QCOMPARE(reach::described<QLabel>(f, QStringLiteral("Descent Heading caption"))
                     ->font()
                     .pixelSize(),
                 19);
        QCOMPARE(
            reach::described<QLabel>(f, QStringLiteral("Miles From Target"))->font().pixelSize(),
            19);
    }

    void theLayoutFollowsCaptionsAndResults()
    {
        writeCaptions(QStringLiteral("W"));
        s->restart();
        CalculatorWindow* f = s->calculator();
        QVERIFY(f->centralWidget()->width() > 436);

        QVERIFY(press(reach::menuCommand(
            f, QStringLiteral("File"),
            QStringLiteral("Set Up")))); // Setup's restore puts the design captions back at once
        QVERIFY(Session::waitActive(s->windows().captionSetup));
        QVERIFY(press(reach::described<QPushButton>(s->windows().captionSetup,
                                                    QStringLiteral("Restore default captions"))));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(f->centralWidget()->width(), 436);
        checkLayout();

        fillEntries({"300", "25", "5000", "110", "-1.23456789e308", "0", "-12345"});
        QVERIFY(press(reach::described<QPushButton>(f, QStringLiteral("Calculate"))));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(reach::described<QLabel>(f, QStringLiteral("Altitude to Lose"))->text(),
                 QStringLiteral("-1.23457E308"));
        checkLayout();
        QVERIFY(reach::described<QLabel>(f, QStringLiteral("Altitude to Lose"))->x() +
                    reach::described<QLabel>(f, QStringLiteral("Altitude to Lose"))->width() >
                258); // the results' column moved right

        QVERIFY(press(reach::menuCommand(f, QStringLiteral("File"), QStringLiteral("Clear All"))));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(reach::described<QLabel>(f, QStringLiteral("Altitude to Lose"))->x() +
                     reach::described<QLabel>(f, QStringLiteral("Altitude to Lose"))->width(),
                 258);
    }

    void theMenuBarIsNotAField_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("clickFile"); // the File menu opened with the mouse first
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("menuOpens");
        const QKeySequence altAlt(Qt::Key_Alt, Qt::Key_Alt);
        const QKeySequence altF(Qt::ALT | Qt::Key_F, QKeyCombination(Qt::Key_Escape),
                                QKeyCombination(Qt::Key_Escape));
        const QKeySequence escape(Qt::Key_Escape, Qt::Key_Escape);
        QTest::newRow("first run, Alt") << 1 << "" << false << altAlt << false;
        QTest::newRow("first run, Alt+F") << 1 << "" << false << altF << true;
        QTest::newRow("first run, File clicked") << 1 << "" << true << escape << true;
        QTest::newRow("air speed 1001, Alt") << 4 << "1001" << false << altAlt << false;
        QTest::newRow("air speed 1001, Alt+F") << 4 << "1001" << false << altF << true;
        QTest::newRow("air speed 1001, File clicked") << 4 << "1001" << true << escape << true;
    }

    // To the menu bar and back, by the keys that open and close its menus: the field is not
    // left, so its check runs only once the user goes on from it.
    void theMenuBarIsNotAField()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(bool, clickFile);
        QFETCH(QKeySequence, keys);
        QFETCH(bool, menuOpens);
        CalculatorWindow* f = s->calculator();
        QLineEdit* edit = s->field(EntryFieldNames[field - 1]);
        if (field != 1) {
            fillEntries(testing_support::WorkedExampleEntries);
            edit->setFocus();
            edit->clear();
            s->type(text);
        }
        QCOMPARE(QApplication::focusWidget(), edit);
        QMenu* file = reach::menu(f, QStringLiteral("File"));
        bool menuOpened = false;
        if (clickFile) {
            QVERIFY(press(file->menuAction()));
            QTRY_VERIFY(file->isVisible());
            menuOpened = true;
        }
        for (int i = 0; i < keys.count(); ++i) {
            s->pressKey(keys[i]);
            menuOpened = menuOpened || file->isVisible();
            QVERIFY2(s->errors.isEmpty(), qPrintable(s->errors.join(QLatin1Char('\n'))));
            QVERIFY(!s->windows().entryWarning->isVisible());
        }
        QCOMPARE(menuOpened, menuOpens);
        QVERIFY(!file->isVisible());
        QCOMPARE(QApplication::focusWidget(), edit);

        s->pressEnter();
        if (text.isEmpty())
            QCOMPARE(s->errors, QStringList({"'' is not a valid floating point value."}));
        else
            QVERIFY(s->windows().entryWarning->isVisible());
    }

    void goingOnFromTheMenuBarToAnotherControlLeavesTheField()
    {
        // First run: the heading is empty.
        s->pressKey(Qt::Key_Alt);
        QVERIFY(s->errors.isEmpty());
        QTest::mouseClick(s->field(QStringLiteral("Wind Speed")), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), s->field(QStringLiteral("Wind Speed")));
        QCOMPARE(s->errors, QStringList({"'' is not a valid floating point value."}));
    }

    void theErrorWindowStartsFromItsDefaultMessage()
    {
        CalculatorWindow* f = s->calculator();
        EntryWarningWindow* error = s->windows().entryWarning;
        s->field(QStringLiteral("Indicated Air Speed"))->setFocus();
        s->type(QStringLiteral("1001"));
        s->pressEnter();
        QVERIFY(error->isVisible());
        QVERIFY(press(reach::named<QPushButton>(error, QStringLiteral("Close"))));
        QVERIFY(!error->isVisible());
        QVERIFY(Session::waitActive(f));
        QCOMPARE(QApplication::focusWidget(), s->field(QStringLiteral("Descent Heading")));

        fillEntries({"240", "211", "15", "250", "5000", "10000", "1200"});
        QVERIFY(press(reach::described<QPushButton>(f, QStringLiteral("Calculate"))));
        QVERIFY(error->isVisible());
        QCOMPARE(warningMessage()->text(), QStringLiteral("Check Your Entry, Somethings Wrong!!"));
        QCOMPARE(results(), QStringList({"-18.18", "1200", "-5000", "-4.17"}));

        error->close(); // the close box does what Close does
        QVERIFY(Session::waitActive(f));
        QCOMPARE(QApplication::focusWidget(), s->field(QStringLiteral("Descent Heading")));
        QCOMPARE(s->field(QStringLiteral("Descent Heading"))->selectedText(),
                 s->field(QStringLiteral("Descent Heading"))->text());
    }

    void aFailedCalculationLeavesTheResults()
    {
        CalculatorWindow* f = s->calculator();
        s->calculate(testing_support::WorkedExampleEntries);
        const QStringList before = results();

        s->field(QStringLiteral("Desired Descent Rate"))->setText(QStringLiteral("0"));
        QVERIFY(press(reach::described<QPushButton>(f, QStringLiteral("Calculate"))));
        s->field(QStringLiteral("Descent Heading"))->clear();
        QVERIFY(press(reach::described<QPushButton>(f, QStringLiteral("Calculate"))));
        QCOMPARE(s->errors, QStringList({"Floating point division by zero.",
                                         "'' is not a valid floating point value."}));
        QCOMPARE(results(), before);
        QVERIFY(reach::named<QPushButton>(f, QStringLiteral("Save to Disk"))->isVisible());
    }

    void resultsUseTheUsersDecimalSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        s->field(QStringLiteral("Start Altitude"))->setText(QStringLiteral("20000,0"));
        s->calculate(testing_support::WorkedExampleEntries);
        QCOMPARE(results(), QStringList({"25,42", "1000", "10000", "10,00"}));
    }

    void entriesComeBackWholeAfterARestart()
    {
        s->calculate(testing_support::WorkedExampleEntries);
        s->field(QStringLiteral("Start Altitude"))->setText(QStringLiteral("100000"));
        s->field(QStringLiteral("Target Altitude"))->setText(QStringLiteral("12000.5"));
        s->restart();
        QCOMPARE(s->field(QStringLiteral("Descent Heading"))->text(), QStringLiteral("300"));
        QCOMPARE(s->field(QStringLiteral("Start Altitude"))->text(), QStringLiteral("100000"));
        QCOMPARE(s->field(QStringLiteral("Target Altitude"))->text(), QStringLiteral("12000.5"));
        QCOMPARE(results(), QStringList({"", "", "", ""}));
        QCOMPARE(s->bytes("WhenToStartLabel17.txt"), QByteArray("25.42"));
        QCOMPARE(s->bytes("HeadingEdit1.txt"), QByteArray("300"));
        // The kept heading is selected: the first figure typed replaces it.
        QCOMPARE(QApplication::focusWidget(), s->field(QStringLiteral("Descent Heading")));
        s->type(QStringLiteral("275"));
        QCOMPARE(s->field(QStringLiteral("Descent Heading"))->text(), QStringLiteral("275"));
    }

    void exitDontSaveLeavesElevenEmptyFiles()
    {
        s->calculate(testing_support::WorkedExampleEntries);
        QVERIFY(press(reach::barCommand(s->calculator(), QStringLiteral("Exit Don't Save"))));
        QVERIFY(!s->calculator()->isVisible());
        for (const QString& file : testing_support::entryAndResultFiles())
            QCOMPARE(s->bytes(file), QByteArray());
        s->restart();
        QCOMPARE(s->field(QStringLiteral("Descent Heading"))->text(), QString());
    }

    // A command of the menu bar, chosen after the conversion box for an empty field, does what it
    // does: the box is not shown again for a field the command itself empties or leaves.
    void aCommandIsNeverStoppedByAnEmptyField_data()
    {
        QTest::addColumn<QString>("menu"); // empty: the command on the menu bar itself
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<QKeyCombination>>("keys"); // none: chosen with the mouse
        using Keys = QList<QKeyCombination>;
        const QKeyCombination altF(Qt::ALT | Qt::Key_F);
        const struct
        {
            const char* menu;
            const char* command;
            Keys keys;
        } commands[] = {
            {"", "Exit Don't Save", {Qt::ALT | Qt::Key_E}},
            {"File", "Exit Don't Save", {altF, QKeyCombination(Qt::Key_D)}},
            {"", "Clear All", {Qt::ALT | Qt::Key_C}},
            {"File", "Clear All", {altF, QKeyCombination(Qt::Key_C)}},
            {"File", "Exit", {altF, QKeyCombination(Qt::Key_X)}},
            {"File", "Set Up", {altF, QKeyCombination(Qt::Key_S)}},
            {"", "Profile", {Qt::ALT | Qt::Key_P}},
        };
        for (const auto& c : commands) {
            const QString where = QString::fromLatin1(*c.menu ? c.menu : "menu bar");
            QTest::addRow("%s, %s, mouse", c.command, qPrintable(where))
                << QString::fromLatin1(c.menu) << QString::fromLatin1(c.command) << Keys();
            QTest::addRow("%s, %s, keys", c.command, qPrintable(where))
                << QString::fromLatin1(c.menu) << QString::fromLatin1(c.command) << c.keys;
        }
        // Alt alone puts the menu bar in charge of the keys; Exit Don't Save is then reached by
        // the arrow keys, as the last command on the bar.
        QTest::addRow("Exit Don't Save, menu bar, Alt and arrows")
            << QString() << QStringLiteral("Exit Don't Save")
            << Keys{QKeyCombination(Qt::Key_Alt), QKeyCombination(Qt::Key_Left),
                    QKeyCombination(Qt::Key_Return)};
    }
    void aCommandIsNeverStoppedByAnEmptyField()
    {
        QFETCH(QString, menu);
        QFETCH(QString, command);
        QFETCH(QList<QKeyCombination>, keys);
        CalculatorWindow* f = s->calculator();
        fillEntries(testing_support::WorkedExampleEntries);
        s->field(EntryFieldNames[0])->setFocus();
        s->field(EntryFieldNames[0])->clear();
        s->pressEnter(); // the heading is left empty: the box, then the wind direction's turn
        const QStringList box = {"'' is not a valid floating point value."};
        QCOMPARE(s->errors, box);
        QCOMPARE(QApplication::focusWidget(), s->field(EntryFieldNames[1]));
        s->field(EntryFieldNames[1])->clear(); // the focused field is empty too

        if (keys.isEmpty()) {
            QVERIFY(press(menu.isEmpty() ? reach::barCommand(f, command)
                                         : reach::menuCommand(f, menu, command)));
        } else {
            for (const QKeyCombination key : keys)
                s->pressKey(key);
        }
        QCOMPARE(s->errors, box);
        if (command == QLatin1String("Exit Don't Save") || command == QLatin1String("Exit")) {
            QVERIFY(!f->isVisible());
            QCOMPARE(s->bytes("HeadingEdit1.txt"), QByteArray());
            QCOMPARE(s->bytes("IASEdit4.txt"),
                     command == QLatin1String("Exit") ? QByteArray("110") : QByteArray());
        } else if (command == QLatin1String("Clear All")) {
            QCOMPARE(shownTexts(), QStringList(11, QString()));
            QCOMPARE(QApplication::focusWidget(), s->field(EntryFieldNames[0]));
        } else if (command == QLatin1String("Set Up")) {
            QVERIFY(Session::waitActive(s->windows().captionSetup));
        } else {
            QVERIFY(Session::waitActive(s->windows().descentPlanner));
        }
    }

    // Either Clear All empties the fields with their red and yellow marks and puts the focus in
    // the first field; the prompt and the save button stay as they were.
    void clearAllClearsTheMarksAndStartsAtTheFirstField_data()
    {
        QTest::addColumn<QString>("menu"); // empty: the command on the menu bar itself
        QTest::newRow("File menu") << QStringLiteral("File");
        QTest::newRow("menu bar") << QString();
    }
    void clearAllClearsTheMarksAndStartsAtTheFirstField()
    {
        QFETCH(QString, menu);
        CalculatorWindow* f = s->calculator();
        // A red heading, a yellow wind speed.
        s->calculate({"400", "25", "60", "110", "20000", "10000", "1000"});
        QCOMPARE(FieldColour(s->field(QStringLiteral("Descent Heading"))), Colour::Red);
        QCOMPARE(FieldColour(s->field(QStringLiteral("Wind Speed"))), Colour::Yellow);
        s->field(QStringLiteral("Desired Descent Rate"))->setFocus();
        s->pressEnter(); // leaves the last field: the prompt shows
        QAction* clearAll = menu.isEmpty()
                                ? reach::barCommand(f, QStringLiteral("Clear All"))
                                : reach::menuCommand(f, menu, QStringLiteral("Clear All"));
        QVERIFY(press(clearAll));
        QCOMPARE(shownTexts(), QStringList(11, QString()));
        for (const QString& name : EntryFieldNames) {
            QCOMPARE(FieldColour(s->field(name)), Colour::ButtonFace());
            QCOMPARE(s->field(name)->palette().color(QPalette::Text),
                     QApplication::palette().color(QPalette::Text));
        }
        QCOMPARE(QApplication::focusWidget(), s->field(EntryFieldNames[0]));
        QVERIFY(reach::named<QPushButton>(f, QStringLiteral("Save to Disk"))->isVisible());
        QVERIFY(reach::described<QLabel>(f, QStringLiteral("Calculate prompt"))->isVisible());
        QVERIFY(!QFile::exists(s->path("HeadingEdit1.txt")));
    }

    // Before the program ends, a save that failed is shown with the file and the reason; the
    // user may put it right and try again, or end with an exit code that says nothing was saved.
    void aFailedSaveAtTheCloseIsShownAndCanBeTriedAgain()
    {
        QDir folder(s->path({}));
        folder.mkdir(QStringLiteral("IASEdit4.txt"));
        folder.mkdir(QStringLiteral("TimeOfDescentLabel32.txt"));
        s->field(EntryFieldNames[0])->setText(QStringLiteral("5"));
        QVERIFY(press(
            reach::menuCommand(s->calculator(), QStringLiteral("File"), QStringLiteral("Exit"))));
        const QString failure =
            QStringLiteral("Not saved: %1 could not be written (Not a regular file)");
        QCOMPARE(s->failedSaves, QStringList({failure.arg(s->path("IASEdit4.txt"))}));
        QCOMPARE(s->calculator()->exitCode(), 1);
        QCOMPARE(s->bytes("HeadingEdit1.txt"), QByteArray("5"));
        QCOMPARE(s->bytes("AltToLoseLabel24.txt"), QByteArray());

        s->restart();
        s->failedSaves.clear();
        s->failedSaveAnswers = {FailedSaveBox::Choice::TryAgain, FailedSaveBox::Choice::TryAgain};
        s->whileSaveFailureShown = [&] {
            folder.rmdir(s->failedSaves.size() == 1 ? QStringLiteral("IASEdit4.txt")
                                                    : QStringLiteral("TimeOfDescentLabel32.txt"));
        };
        s->field(EntryFieldNames[3])->setText(QStringLiteral("110"));
        QVERIFY(press(
            reach::menuCommand(s->calculator(), QStringLiteral("File"), QStringLiteral("Exit"))));
        QCOMPARE(s->failedSaves, QStringList({failure.arg(s->path("IASEdit4.txt")),
                                              failure.arg(s->path("TimeOfDescentLabel32.txt"))}));
        QCOMPARE(s->calculator()->exitCode(), 0);
        QCOMPARE(s->bytes("IASEdit4.txt"), QByteArray("110"));
        QCOMPARE(s->bytes("TimeOfDescentLabel32.txt"), QByteArray());
    }

    // The entries are the user's: another copy saving in the same folder delays them, no more.
    void theCloseSavesWhileAnotherCopyHoldsTheFolderLock()
    {
        const testing_support::LockHeldElsewhere otherCopy;
        s->field(EntryFieldNames[0])->setText(QStringLiteral("275"));
        QVERIFY(press(
            reach::menuCommand(s->calculator(), QStringLiteral("File"), QStringLiteral("Exit"))));
        QCOMPARE(s->bytes("HeadingEdit1.txt"), QByteArray("275"));
        QCOMPARE(s->failedSaves, QStringList());
        QCOMPARE(s->calculator()->exitCode(), 0);
    }

    void pastedTextIsTakenUpToItsFirstLineBreak_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::newRow("CR LF") << "" << 0 << "123\r\n456"
                               << "123";
        QTest::newRow("LF") << "" << 0 << "123\n456\n789"
                            << "123";
        QTest::newRow("lone CR") << "" << 0 << "12\r34"
                                 << "12";
        QTest::newRow("break first") << "" << 0 << "\n456"
                                     << "";
        QTest::newRow("into the middle") << "1290" << 2 << "34\r\n56"
                                         << "123490";
        QTest::newRow("one line") << "12" << 2 << "345"
                                  << "12345";
    }

    void pastedTextIsTakenUpToItsFirstLineBreak()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        CalculatorWindow* f = s->calculator();
        s->field(QStringLiteral("Descent Heading"))->setText(before);
        s->field(QStringLiteral("Descent Heading"))->setCursorPosition(cursor);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(s->field(QStringLiteral("Descent Heading"))->text(), after);
        QVERIFY(press(reach::menuCommand(f, QStringLiteral("File"), QStringLiteral("Exit"))));
        QCOMPARE(s->bytes("HeadingEdit1.txt"), after.toLatin1());
    }

    // A first line longer than the field holds would come back cut short, and the field's
    // text then saved over the whole of it.
    void entriesThatCouldNotBeLoadedAreNotSavedOver()
    {
        const QByteArray tooLong(40000, '7');
        s->stop();
        s->write("HeadingEdit1.txt", tooLong);
        s->write("WindDirectionEdit2.txt", "25");
        QFile::remove(s->path("IASEdit4.txt"));
        s->start();
        CalculatorWindow* f = s->calculator();
        QCOMPARE(s->field(QStringLiteral("Descent Heading"))->text(), QString());
        QCOMPARE(s->field(QStringLiteral("Wind Direction"))->text(), QStringLiteral("25"));
        s->field(QStringLiteral("Wind Direction"))->setText(QStringLiteral("250"));
        QVERIFY(press(reach::menuCommand(f, QStringLiteral("File"), QStringLiteral("Exit"))));
        QCOMPARE(s->bytes("HeadingEdit1.txt"), tooLong);
        QCOMPARE(s->bytes("WindDirectionEdit2.txt"), QByteArray("25"));
        QCOMPARE(s->bytes("IASEdit4.txt"), testing_support::MissingFile);
        QCOMPARE(s->bytes("WhenToStartLabel17.txt"), QByteArray()); // results are written
        QCOMPARE(s->failedSaves,
                 QStringList({"Entries not saved: HeadingEdit1.txt could not be loaded (its "
                              "first line holds more than 32767 characters)"}));
        QCOMPARE(f->exitCode(), 1);
    }

    // A FIFO would block the start in open(), and a replace would put a file in its place.
    void oddFilesUnderTheNamesNeitherBlockNorGetReplaced()
    {
        s->stop(); // which saves the entries
        for (const QString& file : testing_support::entryAndResultFiles())
            QFile::remove(s->path(file));
        QVERIFY(testing_support::makeNode(testing_support::NodeKind::Fifo, s->path("Title.txt")));
        QVERIFY(testing_support::makeNode(testing_support::NodeKind::Fifo,
                                          s->path("HeadingEdit1.txt")));
        QVERIFY(
            testing_support::makeNode(testing_support::NodeKind::Socket, s->path("IASEdit4.txt")));
        s->write("WindSpeedEdit3.txt", "10");
        s->start();
        CalculatorWindow* f = s->calculator();
        QCOMPARE(reach::described<QLabel>(f, QStringLiteral("Title"))->text(),
                 QStringLiteral("No Labels go to File->Setup"));
        QCOMPARE(s->field(QStringLiteral("Descent Heading"))->text(), QString());
        QCOMPARE(s->field(QStringLiteral("Wind Speed"))->text(), QStringLiteral("10"));
        s->field(QStringLiteral("Descent Heading"))->setText(QStringLiteral("300"));
        s->field(QStringLiteral("Indicated Air Speed"))->setText(QStringLiteral("110"));
        QVERIFY(press(reach::menuCommand(f, QStringLiteral("File"), QStringLiteral("Exit"))));
        QCOMPARE(s->failedSaves,
                 QStringList({QStringLiteral("Not saved: %1 could not be written (Not a regular "
                                             "file)")
                                  .arg(s->path("HeadingEdit1.txt"))}));
        QCOMPARE(testing_support::nodeKindOf(s->path("HeadingEdit1.txt")), QStringLiteral("fifo"));
        QCOMPARE(testing_support::nodeKindOf(s->path("IASEdit4.txt")), QStringLiteral("socket"));
        QCOMPARE(testing_support::nodeKindOf(s->path("Title.txt")), QStringLiteral("fifo"));
        QCOMPARE(s->bytes("WindSpeedEdit3.txt"), QByteArray("10"));
    }

    void theReportTitleAndFullStopRule()
    {
        QCOMPARE(ErrorReport::WithFullStop(QStringLiteral("abc")), QStringLiteral("abc."));
        QCOMPARE(ErrorReport::WithFullStop(QStringLiteral("abc.")), QStringLiteral("abc."));
        QCOMPARE(ErrorReport::WithFullStop(QStringLiteral("Wrong!!")), QStringLiteral("Wrong!!"));
        QCOMPARE(ErrorReport::WithFullStop(QStringLiteral("a ")), QStringLiteral("a "));
        QCOMPARE(ErrorReport::WithFullStop(QString()), QString());
    }

    // Whatever a handler throws ends it and reaches the user; the program goes on.
    void everyErrorAHandlerThrowsIsShown()
    {
        ErrorReport::Run([] { throw std::runtime_error("disk on fire"); });
        ErrorReport::Run([] { throw 42; });
        QCOMPARE(s->errors, QStringList({"disk on fire.", ""}));
        QCOMPARE(s->errorTitles, QStringList({"Tst_calculator", "Tst_calculator"}));
    }
};

QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
