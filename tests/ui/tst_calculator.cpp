#include "CaptionSetupWindow.h"
#include "Controls.h"
#include "Desktop.h"
#include "EntryWarningWindow.h"
#include "ErrorReport.h"
#include "LabelSet.h"
#include "SavedValues.h"
#include "TestSupport.h"
#include "WindowTest.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace varelo;
using namespace varelo::ui;

class TestCalculator : public WindowTest
{
    Q_OBJECT

private:
    QStringList results()
    {
        CalculatorWindow* f = s->form();
        return {f->Label17->text(), f->Label18->text(), f->Label24->text(), f->Label32->text()};
    }

    void fillEntries(const QStringList& entries)
    {
        DigitEdit* edits[] = {s->form()->Edit1, s->form()->Edit2, s->form()->Edit3,
                              s->form()->Edit4, s->form()->Edit5, s->form()->Edit6,
                              s->form()->Edit7};
        for (int i = 0; i < 7; ++i)
            edits[i]->setText(entries[i]);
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
            if (!entry.MainControl)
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
        CalculatorWindow* f = s->form();
        const QWidget* client = f->centralWidget();
        for (const QLabel* label : client->findChildren<QLabel*>()) {
            if (label == f->Label9)
                continue; // the title is drawn smaller where it must
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <=
                         label->contentsRect().width(),
                     qPrintable(label->objectName() + ": " + label->text()));
            QVERIFY2(client->rect().contains(label->geometry()), qPrintable(label->objectName()));
        }
        QVERIFY(f->Button1->sizeHint().width() <= f->Button1->width());

        const std::pair<QLabel*, QLineEdit*> entries[] = {
            {f->Label3, f->Edit1}, {f->Label4, f->Edit2}, {f->Label6, f->Edit3},
            {f->Label5, f->Edit4}, {f->Label8, f->Edit5}, {f->Label7, f->Edit6},
            {f->Label29, f->Edit7}};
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
        const std::array<QLabel*, 3> results[] = {{f->Label13, f->Label17, f->Label20},
                                                  {f->Label14, f->Label18, f->Label19},
                                                  {f->Label21, f->Label24, f->Label28},
                                                  {f->Label33, f->Label32, f->Label34}};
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
        CalculatorWindow* f = s->form();
        for (const SavedValue& v : SavedValues)
            QCOMPARE(TextOf(f->findChild<QWidget*>(v.Control)), QString());
        QCOMPARE(f->Label9->text(), QStringLiteral("No Labels go to File->Setup"));
        QCOMPARE(f->Label3->text(), QString());
        QCOMPARE(f->Button1->text(), QString());
        QCOMPARE(f->windowTitle(), QStringLiteral("Varelo v3.0.1.5"));
        QVERIFY(f->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!f->Label1->isVisible());
        QVERIFY(!f->Button2->isVisible());
        QCOMPARE(QApplication::focusWidget(), f->Edit1);
    }

    void enterMovesThroughTheFieldsThenCalculates()
    {
        CalculatorWindow* f = s->form();
        const QStringList entries = workedExample();
        for (int i = 0; i < 7; ++i) {
            s->type(entries[i]);
            s->pressEnter();
        }
        QCOMPARE(QApplication::focusWidget(), f->Button1);
        QVERIFY(f->Label1->isVisible());

        s->pressEnter();
        QCOMPARE(results(), QStringList({"25.42", "1000", "10000", "10.00"}));
        QVERIFY(!f->Label1->isVisible());
        QVERIFY(f->Button2->isVisible());
        QCOMPARE(QApplication::focusWidget(), f->Edit1);
        QVERIFY(s->errors.isEmpty());

        s->type(QStringLiteral("310")); // a new heading replaces the old one
        QCOMPARE(f->Edit1->text(), QStringLiteral("310"));
    }

    void tabFromCalculateReachesSaveOnlyAfterACalculation()
    {
        CalculatorWindow* f = s->form();
        fillEntries(workedExample());
        f->Button1->setFocus();
        s->pressTab();
        QCOMPARE(QApplication::focusWidget(), f->Edit1);

        f->Button1->setFocus();
        s->pressEnter();
        f->Button1->setFocus();
        s->pressTab();
        QCOMPARE(QApplication::focusWidget(), f->Button2);
    }

    void onlyDigitsCanBeTypedButPastedTextStays()
    {
        s->type(QStringLiteral("1a2.-3 "));
        QCOMPARE(s->form()->Edit1->text(), QStringLiteral("123"));
        QApplication::clipboard()->setText(QStringLiteral("-4.5"));
        QTest::keyClick(s->form()->Edit1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(s->form()->Edit1->text(), QStringLiteral("123-4.5"));
    }

    void leavingAFieldChecksIt_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("errorWindow");
        const QColor face = Colour::ButtonFace();
        QTest::newRow("heading 361") << 1 << "361" << Colour::Red << false;
        QTest::newRow("heading 360") << 1 << "360" << face << false;
        QTest::newRow("wind direction 361") << 2 << "361" << Colour::Red << false;
        QTest::newRow("wind speed 51") << 3 << "51" << Colour::Yellow << false;
        QTest::newRow("wind speed 50") << 3 << "50" << face << false;
        QTest::newRow("air speed 1001") << 4 << "1001" << Colour::Yellow << true;
        QTest::newRow("air speed 1000") << 4 << "1000" << face << false;
        QTest::newRow("air speed 70") << 4 << "70" << face << false;
        QTest::newRow("air speed 69") << 4 << "69" << Colour::Yellow << false;
        QTest::newRow("start altitude 50001") << 5 << "50001" << Colour::Yellow << false;
        QTest::newRow("start altitude 50000") << 5 << "50000" << face << false;
        QTest::newRow("target altitude never") << 6 << "99999" << face << false;
    }

    void leavingAFieldChecksIt()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(bool, errorWindow);
        fillEntries(workedExample());
        auto* edit = s->form()->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(field));
        edit->setFocus();
        edit->clear();
        s->type(text);
        s->pressEnter();
        QCOMPARE(FieldColour(edit), colour);
        QCOMPARE(s->windows().entryWarning->isVisible(), errorWindow);
        if (errorWindow) {
            QCOMPARE(s->windows().entryWarning->Label2->text(),
                     QStringLiteral("             Is this a Rocket!!"));
        }
        QVERIFY(s->errors.isEmpty());
    }

    void leavingAnEmptyFieldIsReportedAndKeepsItsColour()
    {
        CalculatorWindow* f = s->form();
        fillEntries(workedExample());
        f->Edit1->setText(QStringLiteral("400"));
        s->pressEnter();
        QCOMPARE(FieldColour(f->Edit1), Colour::Red);
        f->Edit1->setFocus();
        f->Edit1->clear();
        s->pressEnter();
        QCOMPARE(s->errors, QStringList({"'' is not a valid floating point value."}));
        QCOMPARE(s->errorTitles.value(0), QStringLiteral("Tst_calculator"));
        QCOMPARE(FieldColour(f->Edit1), Colour::Red);
    }

    void everyTextIsShownWholeInItsColumn_data()
    {
        QTest::addColumn<QString>("captions");
        QTest::addColumn<QStringList>("entries");
        const QStringList exponent = {"300", "25", "10", "110", "1234567", "0", "1000"};
        // Results as wide as a calculation can make them: "NAN", "-1.235E4", "-1.23457E308".
        const QStringList widest = {"300", "25", "5000", "110", "-1.23456789e308", "0", "-12345"};
        QTest::newRow("defaults") << "defaults" << workedExample();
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
        CalculatorWindow* f = s->form();
        fillEntries(entries);
        QVERIFY(press(f->Button1));
        QVERIFY(!f->Label17->text().isEmpty());
        f->Edit7->setFocus();
        s->pressEnter(); // leaving the last entry shows the prompt
        QVERIFY(f->Label1->isVisible());
        QCoreApplication::sendPostedEvents();
        checkLayout();

        // Texts are drawn smaller only where the widest window the screen allows is too narrow.
        const bool smaller = f->Label3->font().pixelSize() < 19 ||
                             f->Label13->font().pixelSize() < 19 ||
                             f->Label1->font().pixelSize() < 16;
        if (smaller)
            QCOMPARE(f->centralWidget()->width(), LargestClientSize(f).width());
    }

    void theDesignLayoutHoldsWhileTheTextsFitIt()
    {
        writeCaptions(QStringLiteral("defaults"));
        s->restart();
        CalculatorWindow* f = s->form();
        s->calculate(workedExample());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(f->centralWidget()->size(), QSize(436, 578));
        QCOMPARE(f->Edit1->geometry(), QRect(262, 81, 86, 27));
        QCOMPARE(f->Label3->x() + f->Label3->width(), 256);
        QCOMPARE(f->Label17->geometry(), QRect(166, 422, 92, 23));
        QCOMPARE(f->Label20->x(), 262);
        QCOMPARE(f->Label3->font().pixelSize(), 19);
        QCOMPARE(f->Label17->font().pixelSize(), 19);
    }

    void theLayoutFollowsCaptionsAndResults()
    {
        writeCaptions(QStringLiteral("W"));
        s->restart();
        CalculatorWindow* f = s->form();
        QVERIFY(f->centralWidget()->width() > 436);

        QVERIFY(press(f->Calculate1)); // Setup's restore puts the design captions back at once
        QVERIFY(Session::waitActive(s->windows().captionSetup));
        QVERIFY(press(s->windows().captionSetup->Button2));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(f->centralWidget()->width(), 436);
        checkLayout();

        fillEntries({"300", "25", "5000", "110", "-1.23456789e308", "0", "-12345"});
        QVERIFY(press(f->Button1));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(f->Label24->text(), QStringLiteral("-1.23457E308"));
        checkLayout();
        QVERIFY(f->Label24->x() + f->Label24->width() > 258); // the results' column moved right

        QVERIFY(press(f->ClearAll1));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(f->Label24->x() + f->Label24->width(), 258);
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
        CalculatorWindow* f = s->form();
        auto* edit = f->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(field));
        if (field != 1) {
            fillEntries(workedExample());
            edit->setFocus();
            edit->clear();
            s->type(text);
        }
        QCOMPARE(QApplication::focusWidget(), edit);
        auto* file = f->findChild<QMenu*>(QStringLiteral("File1"));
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
        CalculatorWindow* f = s->form(); // first run: the heading is empty
        s->pressKey(Qt::Key_Alt);
        QVERIFY(s->errors.isEmpty());
        QTest::mouseClick(f->Edit3, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), f->Edit3);
        QCOMPARE(s->errors, QStringList({"'' is not a valid floating point value."}));
    }

    void theErrorWindowStartsFromItsDefaultMessage()
    {
        CalculatorWindow* f = s->form();
        EntryWarningWindow* error = s->windows().entryWarning;
        f->Edit4->setFocus();
        s->type(QStringLiteral("1001"));
        s->pressEnter();
        QVERIFY(error->isVisible());
        QVERIFY(press(error->Button1));
        QVERIFY(!error->isVisible());
        QVERIFY(Session::waitActive(f));
        QCOMPARE(QApplication::focusWidget(), f->Edit1);

        fillEntries({"240", "211", "15", "250", "5000", "10000", "1200"});
        QVERIFY(press(f->Button1));
        QVERIFY(error->isVisible());
        QCOMPARE(error->Label2->text(), QStringLiteral("Check Your Entry, Somethings Wrong!!"));
        QCOMPARE(results(), QStringList({"-18.18", "1200", "-5000", "-4.17"}));

        error->close(); // the close box does what Close does
        QVERIFY(Session::waitActive(f));
        QCOMPARE(QApplication::focusWidget(), f->Edit1);
        QCOMPARE(f->Edit1->selectedText(), f->Edit1->text());
    }

    void aFailedCalculationLeavesTheResults()
    {
        CalculatorWindow* f = s->form();
        s->calculate(workedExample());
        const QStringList before = results();

        f->Edit7->setText(QStringLiteral("0"));
        QVERIFY(press(f->Button1));
        f->Edit1->clear();
        QVERIFY(press(f->Button1));
        QCOMPARE(s->errors, QStringList({"Floating point division by zero.",
                                         "'' is not a valid floating point value."}));
        QCOMPARE(results(), before);
        QVERIFY(f->Button2->isVisible());
    }

    void resultsUseTheUsersDecimalSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        s->form()->Edit5->setText(QStringLiteral("20000,0"));
        s->calculate({"300", "25", "10", "110", "20000", "10000", "1000"});
        QCOMPARE(results(), QStringList({"25,42", "1000", "10000", "10,00"}));
    }

    void entriesComeBackWholeAfterARestart()
    {
        s->calculate(workedExample());
        s->form()->Edit5->setText(QStringLiteral("100000"));
        s->form()->Edit6->setText(QStringLiteral("12000.5"));
        s->restart();
        CalculatorWindow* f = s->form();
        QCOMPARE(f->Edit1->text(), QStringLiteral("300"));
        QCOMPARE(f->Edit5->text(), QStringLiteral("100000"));
        QCOMPARE(f->Edit6->text(), QStringLiteral("12000.5"));
        QCOMPARE(results(), QStringList({"", "", "", ""}));
        QCOMPARE(s->bytes("WhenToStartLabel17.txt"), QByteArray("25.42"));
        QCOMPARE(s->bytes("HeadingEdit1.txt"), QByteArray("300"));
        // The kept heading is selected: the first figure typed replaces it.
        QCOMPARE(QApplication::focusWidget(), f->Edit1);
        s->type(QStringLiteral("275"));
        QCOMPARE(f->Edit1->text(), QStringLiteral("275"));
    }

    void exitDontSaveLeavesElevenEmptyFiles()
    {
        s->calculate(workedExample());
        QVERIFY(press(s->form()->ExitDontSave2));
        QVERIFY(!s->form()->isVisible());
        for (const SavedValue& v : SavedValues)
            QCOMPARE(s->bytes(v.FileName), QByteArray());
        s->restart();
        QCOMPARE(s->form()->Edit1->text(), QString());
    }

    void clearAllKeepsColoursPromptAndSaveButton()
    {
        CalculatorWindow* f = s->form();
        s->calculate({"400", "25", "10", "110", "20000", "10000", "1000"});
        f->Edit7->setFocus();
        s->pressEnter(); // leaves Edit7: the prompt shows
        QVERIFY(press(f->ClearAll1));
        for (const SavedValue& v : SavedValues)
            QCOMPARE(TextOf(f->findChild<QWidget*>(v.Control)), QString());
        QCOMPARE(FieldColour(f->Edit1), Colour::Red);
        QVERIFY(f->Button2->isVisible());
        QVERIFY(f->Label1->isVisible());
        QVERIFY(!QFile::exists(s->path("HeadingEdit1.txt")));
    }

    void aFailedWriteLandsInTheHiddenErrorField()
    {
        QDir(s->path({})).mkdir(QStringLiteral("IASEdit4.txt"));
        QDir(s->path({})).mkdir(QStringLiteral("TimeOfDescentLabel32.txt"));
        s->form()->Edit1->setText(QStringLiteral("5"));
        QVERIFY(press(s->form()->Exit1));
        QCOMPARE(s->form()->Edit8->text(),
                 QStringLiteral("Could Not Find TimeOfDescentLabel32.txt"));
        QVERIFY(!s->form()->Edit8->isVisible());
        QCOMPARE(s->bytes("HeadingEdit1.txt"), QByteArray("5"));
        QCOMPARE(s->bytes("AltToLoseLabel24.txt"), QByteArray());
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
        CalculatorWindow* f = s->form();
        f->Edit1->setText(before);
        f->Edit1->setCursorPosition(cursor);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->Edit1->text(), after);
        QVERIFY(press(f->Exit1));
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
        CalculatorWindow* f = s->form();
        QCOMPARE(f->Edit1->text(), QString());
        QCOMPARE(f->Edit2->text(), QStringLiteral("25"));
        f->Edit2->setText(QStringLiteral("250"));
        QVERIFY(press(f->Exit1));
        QCOMPARE(s->bytes("HeadingEdit1.txt"), tooLong);
        QCOMPARE(s->bytes("WindDirectionEdit2.txt"), QByteArray("25"));
        QCOMPARE(s->bytes("IASEdit4.txt"), QByteArray("<missing>"));
        QCOMPARE(s->bytes("WhenToStartLabel17.txt"), QByteArray()); // results are written
        QCOMPARE(f->Edit8->text(),
                 QStringLiteral("Entries not saved: HeadingEdit1.txt could not be loaded (its "
                                "first line holds more than 32767 characters)"));
    }

    // A FIFO would block the start in open(), and a replace would put a file in its place.
    void oddFilesUnderTheNamesNeitherBlockNorGetReplaced()
    {
        s->stop(); // which saves the entries
        for (const SavedValue& v : SavedValues)
            QFile::remove(s->path(v.FileName));
        QVERIFY(testing_support::makeNode(testing_support::NodeKind::Fifo, s->path("Title.txt")));
        QVERIFY(testing_support::makeNode(testing_support::NodeKind::Fifo,
                                          s->path("HeadingEdit1.txt")));
        QVERIFY(
            testing_support::makeNode(testing_support::NodeKind::Socket, s->path("IASEdit4.txt")));
        s->write("WindSpeedEdit3.txt", "10");
        s->start();
        CalculatorWindow* f = s->form();
        QCOMPARE(f->Label9->text(), QStringLiteral("No Labels go to File->Setup"));
        QCOMPARE(f->Edit1->text(), QString());
        QCOMPARE(f->Edit3->text(), QStringLiteral("10"));
        f->Edit1->setText(QStringLiteral("300"));
        f->Edit4->setText(QStringLiteral("110"));
        QVERIFY(press(f->Exit1));
        QCOMPARE(f->Edit8->text(), QStringLiteral("Could Not Find IASEdit4.txt"));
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
};

QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
