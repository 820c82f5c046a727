#include "Controls.h"
#include "Report.h"
#include "SaveReportWindow.h"
#include "TestSupport.h"
#include "TextWindow.h"
#include "WindowTest.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

using namespace varelo;
using namespace varelo::ui;

class TestSaveToDisk : public WindowTest
{
    Q_OBJECT

private:
    SaveReportWindow* window() { return s->windows().saveReport; }

    // "Save to Disk" shows only after a calculation, and hides once pressed.
    void openFromCalculator()
    {
        if (!reach::named<QPushButton>(s->calculator(), QStringLiteral("Save to Disk"))
                 ->isVisible())
            QVERIFY(
                press(reach::described<QPushButton>(s->calculator(), QStringLiteral("Calculate"))));
        QVERIFY(press(reach::named<QPushButton>(s->calculator(), QStringLiteral("Save to Disk"))));
        QVERIFY(Session::waitActive(window()));
    }

    void activateAgain()
    {
        QVERIFY(Session::activate(s->calculator()));
        QVERIFY(Session::activate(window()));
    }

    // '+' visible, '-' hidden, for: Label1 NameTOD Label16 Label17 Button2 Button1 Button3
    // Button4 Label15 Label13 Edit2.
    QString state()
    {
        SaveReportWindow* w = window();
        QString out;
        for (QWidget* c :
             {static_cast<QWidget*>(
                  reach::named<QLabel>(w, QStringLiteral("Enter Title For TOD Waypoints-> "))),
              static_cast<QWidget*>(
                  reach::named<QLineEdit>(w, QStringLiteral("Enter Title For TOD Waypoints-> "))),
              static_cast<QWidget*>(reach::named<QLabel>(
                  w, QStringLiteral("( Title is Optional ~ But if you are making more than One TOD "
                                    "Calculation it would help to have a Title for each)"))),
              static_cast<QWidget*>(reach::named<QLabel>(
                  w, QStringLiteral("Calculations Have Been Saved to the TOD_Report.txt File"))),
              static_cast<QWidget*>(
                  reach::named<QPushButton>(w, QStringLiteral("Create/Overwrite TOD File"))),
              static_cast<QWidget*>(
                  reach::named<QPushButton>(w, QStringLiteral("Add to Existing TOD File"))),
              static_cast<QWidget*>(
                  reach::named<QPushButton>(w, QStringLiteral("Return to Varelo"))),
              static_cast<QWidget*>(reach::named<QPushButton>(
                  w, QStringLiteral("Open TOD File in Notepad to View/Print"))),
              static_cast<QWidget*>(reach::described<QLabel>(w, QStringLiteral("Summary heading"))),
              static_cast<QWidget*>(reach::named<QLabel>(w, QStringLiteral("Errors ->"))),
              static_cast<QWidget*>(reach::named<QTextEdit>(w, QStringLiteral("Errors")))})
            out += c->isVisibleTo(w) ? QLatin1Char('+') : QLatin1Char('-');
        return out;
    }

    QByteArray block(const QString& title, const QStringList& entries, const QStringList& results)
    {
        ReportBlock b;
        b.title = title;
        for (const EntryRow& row : EntryRows)
            b.entries[row.entry] = entries[qsizetype(row.entry)];
        for (const ResultRow& row : ResultRows)
            b.results[row.result] = results[qsizetype(row.result)];
        return FormatReportBlock(b).toLatin1().replace("\n", "\r\n");
    }

private slots:
    void init()
    {
        WindowTest::init();
        s->calculate(testing_support::WorkedExampleEntries);
    }

    void theWindowFollowsItsStateTable()
    {
        QVERIFY(!window()->isVisible());
        openFromCalculator();
        QVERIFY(!reach::named<QPushButton>(s->calculator(), QStringLiteral("Save to Disk"))
                     ->isVisible());
        QCOMPARE(state(), QStringLiteral("+++-+++----"));
        QCOMPARE(reach::described<QLabel>(window(), QStringLiteral("Summary heading"))->text(),
                 QStringLiteral("Latest Entries Written to Disk"));
        QCOMPARE(reach::described<QLabel>(window(), QStringLiteral("Heading"))->text(),
                 QStringLiteral("Heading"));

        QVERIFY(press(
            reach::named<QPushButton>(window(), QStringLiteral("Create/Overwrite TOD File"))));
        QCOMPARE(state(), QStringLiteral("---+--+++--"));
        activateAgain();
        QCOMPARE(state(), QStringLiteral("+++-+++++--"));

        QVERIFY(press(
            reach::named<QPushButton>(window(), QStringLiteral("Return to Varelo")))); // Return
        QVERIFY(!window()->isVisible());
        openFromCalculator();
        QCOMPARE(state(), QStringLiteral("+++-++++---"));

        QVERIFY(
            press(reach::named<QPushButton>(window(), QStringLiteral("Add to Existing TOD File"))));
        window()->close(); // the close box
        QVERIFY(!window()->isVisible());
        openFromCalculator();
        QCOMPARE(state(), QStringLiteral("+++-++++---"));

        QVERIFY(
            press(reach::named<QPushButton>(window(), QStringLiteral("Add to Existing TOD File"))));
        QVERIFY(press(reach::named<QPushButton>(
            window(), QStringLiteral("Open TOD File in Notepad to View/Print")))); // Open
        QVERIFY(!window()->isVisible());
        openFromCalculator();
        QCOMPARE(state(), QStringLiteral("+++-+++----"));
        QCOMPARE(reach::described<QLabel>(window(), QStringLiteral("Summary heading"))->text(),
                 QStringLiteral("Latest Entries Made:"));
    }

    void bothModesWriteTheReportBlocks()
    {
        const QStringList results = {"25.42", "1000", "10000", "10.00"};
        s->write("TOD_Report.txt", "old content\r\n");
        openFromCalculator();
        reach::named<QLineEdit>(window(), QStringLiteral("Enter Title For TOD Waypoints-> "))
            ->setText(QStringLiteral("Fix One"));
        QVERIFY(press(
            reach::named<QPushButton>(window(), QStringLiteral("Create/Overwrite TOD File"))));
        const QByteArray first = block("Fix One", testing_support::WorkedExampleEntries, results);
        QCOMPARE(s->bytes("TOD_Report.txt"), first);

        activateAgain();
        QCOMPARE(
            reach::named<QLineEdit>(window(), QStringLiteral("Enter Title For TOD Waypoints-> "))
                ->text(),
            QStringLiteral("Fix One"));
        reach::named<QLineEdit>(window(), QStringLiteral("Enter Title For TOD Waypoints-> "))
            ->clear();
        QVERIFY(
            press(reach::named<QPushButton>(window(), QStringLiteral("Add to Existing TOD File"))));
        const QByteArray second = block({}, testing_support::WorkedExampleEntries, results);
        QCOMPARE(s->bytes("TOD_Report.txt"), first + second);
        QVERIFY(second.startsWith("   \r\n\r\nHeading"));
    }

    // A save writes what the calculator shows when it is pressed, also after a change made
    // there while the save window was open.
    void aSaveWritesTheCalculatorAsItNowStands()
    {
        openFromCalculator();
        QVERIFY(Session::activate(s->calculator()));
        s->field(EntryFieldNames[0])->setText(QStringLiteral("275"));
        QVERIFY(Session::activate(window()));
        QVERIFY(press(
            reach::named<QPushButton>(window(), QStringLiteral("Create/Overwrite TOD File"))));
        QVERIFY(s->bytes("TOD_Report.txt").contains("Heading............ 275 Deg"));
    }

    void theSummaryShowsWhatWasWritten()
    {
        openFromCalculator();
        QVERIFY(press(
            reach::named<QPushButton>(window(), QStringLiteral("Create/Overwrite TOD File"))));
        QCOMPARE(reach::described<QLabel>(window(), QStringLiteral("Heading"))->text(),
                 QStringLiteral("Heading......................... 300 Deg"));
        QCOMPARE(reach::described<QLabel>(window(), QStringLiteral("IAS"))->text(),
                 QStringLiteral("IAS................................ 110 Kts"));
        QCOMPARE(reach::described<QLabel>(window(), QStringLiteral("Descent Rate"))->text(),
                 QStringLiteral("Descent Rate.................... 1000 Ft. Per Min."));
        QCOMPARE(reach::described<QLabel>(window(), QStringLiteral("Varelo"))->text(),
                 QStringLiteral("Varelo........  25.42  Miles From Target"));
        QCOMPARE(reach::described<QLabel>(window(), QStringLiteral("Rate of Descent"))->text(),
                 QStringLiteral("Rate of Descent................. 1000 Ft. Per Min."));
        QCOMPARE(reach::described<QLabel>(window(), QStringLiteral("Time of Descent"))->text(),
                 QStringLiteral("Time of Descent................ 10.00 Minutes"));
        QCOMPARE(
            reach::named<QLabel>(
                window(), QStringLiteral("Calculations Have Been Saved to the TOD_Report.txt File"))
                ->text(),
            QStringLiteral("Calculations Have Been Saved to the TOD_Report.txt File"));
    }

    void aSaveAfterClearAllWritesEmptyResults()
    {
        QVERIFY(press(reach::menuCommand(s->calculator(), QStringLiteral("File"),
                                         QStringLiteral("Clear All"))));
        openFromCalculator();
        QVERIFY(press(
            reach::named<QPushButton>(window(), QStringLiteral("Create/Overwrite TOD File"))));
        QCOMPARE(reach::described<QLabel>(window(), QStringLiteral("Varelo"))->text(),
                 QStringLiteral("Varelo........    Miles From Target"));
        QCOMPARE(reach::described<QLabel>(window(), QStringLiteral("Altitude to Loose"))->text(),
                 QStringLiteral("Altitude to Loose...............  Ft."));
        // An empty block, as the report writer makes it, with CR LF line ends on disk.
        const QString empty = FormatReportBlock(ReportBlock{});
        QCOMPARE(s->bytes("TOD_Report.txt").size(), empty.size() + empty.count(QLatin1Char('\n')));
    }

    void aFailedSaveIsShownAndCanBeRetried()
    {
        QDir(s->path({})).mkdir(QStringLiteral("TOD_Report.txt"));
        openFromCalculator();
        QVERIFY(press(
            reach::named<QPushButton>(window(), QStringLiteral("Create/Overwrite TOD File"))));
        QCOMPARE(state(), QStringLiteral("+++-+++--++"));
        QVERIFY(reach::named<QTextEdit>(window(), QStringLiteral("Errors"))
                    ->toPlainText()
                    .startsWith(QStringLiteral("Could Not Find Write.txt File (")));
        QVERIFY(reach::named<QTextEdit>(window(), QStringLiteral("Errors"))
                    ->toPlainText()
                    .contains(s->path("TOD_Report.txt")));
        QCOMPARE(reach::described<QLabel>(window(), QStringLiteral("Heading"))->text(),
                 QStringLiteral("Heading"));

        QVERIFY(
            press(reach::named<QPushButton>(window(), QStringLiteral("Add to Existing TOD File"))));
        QVERIFY(reach::named<QTextEdit>(window(), QStringLiteral("Errors"))
                    ->toPlainText()
                    .startsWith(QStringLiteral("Could Not Find Write.txt (")));

        QDir(s->path({})).rmdir(QStringLiteral("TOD_Report.txt"));
        QVERIFY(
            press(reach::named<QPushButton>(window(), QStringLiteral("Add to Existing TOD File"))));
        QCOMPARE(state(), QStringLiteral("---+--+++--"));
        QCOMPARE(reach::named<QTextEdit>(window(), QStringLiteral("Errors"))->toPlainText(),
                 QString());
    }

    void aFailureNamingALongPathIsShownWhole()
    {
        // The program in a deep folder, where a folder stands in the report's place.
        const QString deep =
            s->path(QStringLiteral("a-folder-with-a-rather-long-name/").repeated(5));
        QVERIFY(QDir().mkpath(deep + QStringLiteral("TOD_Report.txt")));
        QVERIFY(QDir::setCurrent(deep));
        openFromCalculator();
        QVERIFY(press(
            reach::named<QPushButton>(window(), QStringLiteral("Create/Overwrite TOD File"))));
        QCoreApplication::sendPostedEvents();

        auto* field =
            static_cast<MessageField*>(reach::named<QTextEdit>(window(), QStringLiteral("Errors")));
        QVERIFY(field->isVisible());
        QVERIFY(
            field->text().contains(QDir(deep).absoluteFilePath(QStringLiteral("TOD_Report.txt"))));
        QVERIFY(field->height() > 2 * field->fontMetrics().lineSpacing()); // wrapped
        QVERIFY(field->fittingHeight(field->width()) <= field->height());
        QCOMPARE(field->verticalScrollBar()->maximum(), 0);
        QVERIFY(window()->centralWidget()->rect().contains(field->geometry()));
        QVERIFY(window()->frameGeometry().height() <=
                window()->screen()->availableGeometry().height());

        QVERIFY(QDir(deep).rmdir(QStringLiteral("TOD_Report.txt")));
        QVERIFY(
            press(reach::named<QPushButton>(window(), QStringLiteral("Add to Existing TOD File"))));
        QVERIFY(!field->isVisible());
        QCOMPARE(window()->centralWidget()->height(), 578);
    }

    // A pasted title with line breaks would forge lines inside the block.
    void aPastedTitleKeepsItsFirstLine()
    {
        openFromCalculator();
        QCOMPARE(
            QApplication::focusWidget(),
            reach::named<QLineEdit>(window(), QStringLiteral("Enter Title For TOD Waypoints-> ")));
        QApplication::clipboard()->setText(
            QStringLiteral("Fix One\r\nHeading............ 999 Deg\nmore"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(
            reach::named<QLineEdit>(window(), QStringLiteral("Enter Title For TOD Waypoints-> "))
                ->text(),
            QStringLiteral("Fix One"));
        QVERIFY(press(
            reach::named<QPushButton>(window(), QStringLiteral("Create/Overwrite TOD File"))));
        QCOMPARE(s->bytes("TOD_Report.txt"), block("Fix One", testing_support::WorkedExampleEntries,
                                                   {"25.42", "1000", "10000", "10.00"}));
    }

    // Another copy's save in the same folder is not overtaken: this one writes nothing and says
    // why, and a later save goes through.
    void aSaveWhileAnotherCopySavesIsShownAndCanBeRetried()
    {
        s->write("TOD_Report.txt", "old content\r\n");
        openFromCalculator();
        {
            const testing_support::LockHeldElsewhere otherCopy;
            QVERIFY(press(
                reach::named<QPushButton>(window(), QStringLiteral("Add to Existing TOD File"))));
            QCOMPARE(state(), QStringLiteral("+++-+++--++"));
            QCOMPARE(reach::named<QTextEdit>(window(), QStringLiteral("Errors"))->toPlainText(),
                     QStringLiteral("Could Not Find Write.txt (%1: Varelo.lock is held by another "
                                    "copy of Varelo (process %2))")
                         .arg(s->path("TOD_Report.txt"))
                         .arg(otherCopy.pid()));
            QCOMPARE(s->bytes("TOD_Report.txt"), QByteArray("old content\r\n"));
        }
        QVERIFY(
            press(reach::named<QPushButton>(window(), QStringLiteral("Add to Existing TOD File"))));
        QCOMPARE(state(), QStringLiteral("---+--+++--"));
        QVERIFY(s->bytes("TOD_Report.txt").startsWith("old content\r\n   \r\n"));
        QVERIFY(!QFile::exists(s->path("Varelo.lock")));
    }

    // Without a program to open the report, the window stays and names the file.
    void anOpenerThatCannotStartIsShownWithTheReportsPath()
    {
        s->openerStarts = false;
        openFromCalculator();
        QVERIFY(press(
            reach::named<QPushButton>(window(), QStringLiteral("Create/Overwrite TOD File"))));
        QVERIFY(press(reach::named<QPushButton>(
            window(), QStringLiteral("Open TOD File in Notepad to View/Print"))));
        QVERIFY(window()->isVisible());
        QCOMPARE(state(), QStringLiteral("---+--+++++"));
        QCOMPARE(reach::named<QTextEdit>(window(), QStringLiteral("Errors"))->toPlainText(),
                 QStringLiteral("Could Not Open TOD File (%1: no program to open it could be "
                                "started; open it by hand)")
                     .arg(s->path("TOD_Report.txt")));

        s->openerStarts = true;
        QVERIFY(press(reach::named<QPushButton>(
            window(), QStringLiteral("Open TOD File in Notepad to View/Print"))));
        QVERIFY(!window()->isVisible());
        QCOMPARE(s->opened.size(), 2);
    }

    // An opener that starts and then fails (exits with failure or prints an error) brings the
    // window back to say so, with the report's path, so that the user can open it by hand.
    void anOpenerThatFailsAfterStartingIsShownWithTheReportsPath_data()
    {
        QTest::addColumn<QString>("said");
        QTest::newRow("prints an error")
            << QStringLiteral("gio: file:///x/TOD_Report.txt: Failed to execute child process");
        QTest::newRow("exits with failure")
            << QStringLiteral("the desktop's opener ended with exit code 3");
    }
    void anOpenerThatFailsAfterStartingIsShownWithTheReportsPath()
    {
        QFETCH(QString, said);
        s->openerSays = said;
        openFromCalculator();
        QVERIFY(press(
            reach::named<QPushButton>(window(), QStringLiteral("Create/Overwrite TOD File"))));
        QVERIFY(press(reach::named<QPushButton>(
            window(), QStringLiteral("Open TOD File in Notepad to View/Print"))));
        QTRY_VERIFY(window()->isVisible());
        const auto* errors = reach::named<QTextEdit>(window(), QStringLiteral("Errors"));
        QTRY_VERIFY(errors->isVisible());
        QCOMPARE(errors->toPlainText(),
                 QStringLiteral("Could Not Open TOD File (%1: %2; open it by hand)")
                     .arg(s->path("TOD_Report.txt"), said));
        QCOMPARE(s->opened, QStringList{s->path("TOD_Report.txt")});
    }

    void openHandsTheWorkingDirectorysReportToTheDesktop()
    {
        openFromCalculator();
        QVERIFY(press(
            reach::named<QPushButton>(window(), QStringLiteral("Create/Overwrite TOD File"))));
        QVERIFY(press(reach::named<QPushButton>(
            window(), QStringLiteral("Open TOD File in Notepad to View/Print"))));
        QCOMPARE(s->opened, QStringList({QDir(s->path({})).absoluteFilePath("TOD_Report.txt")}));
    }

    void helpMenuAndBackgroundShowTheSaveHelp()
    {
        openFromCalculator();
        QVERIFY(press(
            reach::named<QPushButton>(window(), QStringLiteral("Create/Overwrite TOD File"))));
        QVERIFY(press(reach::barCommand(window(), QStringLiteral("Help"))));
        QVERIFY(Session::waitActive(s->windows().saveHelp));
        s->windows().saveHelp->close();

        QVERIFY(Session::activate(window()));
        QCOMPARE(state(), QStringLiteral("+++-+++++--")); // coming back activates it
        // A free spot of the window, where no control is.
        QWidget* client = window()->centralWidget();
        QWidget* spot = client->childAt(QPoint(5, 300));
        QVERIFY(spot);
        QTest::mouseClick(spot, Qt::LeftButton, {}, spot->mapFrom(client, QPoint(5, 300)));
        QVERIFY(s->windows().saveHelp->isVisible());
    }

    void theExitMenuClosesAsItOpens()
    {
        openFromCalculator();
        reach::menu(window(), QStringLiteral("Exit"))->popup(window()->mapToGlobal(QPoint(10, 10)));
        QVERIFY(!window()->isVisible());
        QTRY_VERIFY(!reach::menu(window(), QStringLiteral("Exit"))->isVisible());
    }
};

QTEST_MAIN(TestSaveToDisk)
#include "tst_savetodisk.moc"
