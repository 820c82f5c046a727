#include "HeadingCaptionDialog.h"
#include "LabelSet.h"

#include "CaptionSetupWindow.h"
#include "Controls.h"
#include "TestSupport.h"
#include "WindowTest.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace varelo;
using namespace varelo::ui;

class TestSetup : public WindowTest
{
    Q_OBJECT

private:
    CaptionSetupWindow* setup() { return s->windows().captionSetup; }

    void restoreAndWrite()
    {
        if (!setup()->isVisible())
            QVERIFY(press(
                reach::menuCommand(s->form(), QStringLiteral("File"), QStringLiteral("Set Up"))));
        QVERIFY(press(setup()->Button2));
        QVERIFY(press(setup()->Button1));
    }

private slots:
    void theFirstRunCreatesTheDefaultCaptions()
    {
        QVERIFY(
            press(reach::menuCommand(s->form(), QStringLiteral("File"), QStringLiteral("Set Up"))));
        QVERIFY(setup()->isVisible());
        for (int n = 1; n <= LabelCount; ++n)
            QCOMPARE(setup()->edit(n)->text(), QString());
        QCOMPARE(setup()->Button2->text(), QStringLiteral("Click This Button to Create Labels"));
        QCOMPARE(setup()->Button1->text(), QStringLiteral("Then Click this Button"));
        QVERIFY(!setup()->Label24->isVisible());

        restoreAndWrite();
        for (const LabelEntry& e : LabelSet)
            QCOMPARE(s->bytes(e.FileName), QByteArray(e.DefaultText));
        QVERIFY(setup()->Label24->isVisible());
        QCOMPARE(setup()->Button1->text(), QStringLiteral("Write Label Changes to Disk"));
        QCOMPARE(setup()->Button2->text(), QStringLiteral("Restore Labels to Default"));
        QCOMPARE(setup()->Label23->text(), QString());
        QCOMPARE(setup()->Edit25->text(), QString());

        s->restart();
        QCOMPARE(reach::described<QLabel>(s->form(), QStringLiteral("Title"))->text(),
                 QStringLiteral("     When to Varelo "));
        QCOMPARE(reach::described<QLabel>(s->form(), QStringLiteral("Calculate prompt"))->text(),
                 QStringLiteral("Hit Enter Again to Calculate"));
        QCOMPARE(
            reach::described<QLabel>(s->form(), QStringLiteral("Wind Direction caption"))->text(),
            QStringLiteral("Wind Direction:"));
        QCOMPARE(reach::described<QPushButton>(s->form(), QStringLiteral("Calculate"))->text(),
                 QStringLiteral("Calculate"));
        QCOMPARE(setup()->Label23->text(), QStringLiteral("Errors->"));
        QCOMPARE(setup()->Button1->text(), QStringLiteral("Write Label Changes to Disk"));
    }

    void eachWindowReadsWithItsOwnLimit()
    {
        const QByteArray title45 = QByteArray("T").repeated(45);
        const QByteArray miles50 = QByteArray("M").repeated(50);
        s->write("Title.txt", title45);
        s->write("MilesFromTarget.txt", miles50 + "\r\nsecond line");
        s->write("Heading.txt", "\r\nsecond line");
        s->restart();
        QCOMPARE(reach::described<QLabel>(s->form(), QStringLiteral("Title"))->text(),
                 QString(title45.left(39)));
        QCOMPARE(setup()->edit(1)->text(), QString(title45));
        QCOMPARE(
            reach::described<QLabel>(s->form(), QStringLiteral("Miles From Target unit"))->text(),
            QString(miles50.left(44)));
        QCOMPARE(setup()->edit(12)->text(), QString(miles50.left(34)));
        QCOMPARE(
            reach::described<QLabel>(s->form(), QStringLiteral("Descent Heading caption"))->text(),
            QString());
        // A stored title, however blank, is not replaced; the buttons show their files.
        s->write("Title.txt", "   ");
        s->restart();
        QCOMPARE(reach::described<QLabel>(s->form(), QStringLiteral("Title"))->text(),
                 QStringLiteral("   "));
        QCOMPARE(setup()->Button1->text(), QString());
    }

    void anAllEmptyWriteLeadsBackToTheFirstRun()
    {
        restoreAndWrite();
        for (int n = 1; n <= LabelCount; ++n)
            setup()->edit(n)->clear();
        QVERIFY(press(setup()->Button1));
        for (const LabelEntry& e : LabelSet)
            QCOMPARE(s->bytes(e.FileName), QByteArray());
        s->restart();
        QCOMPARE(reach::described<QLabel>(s->form(), QStringLiteral("Title"))->text(),
                 QStringLiteral("No Labels go to File->Setup"));
        QCOMPARE(setup()->Button2->text(), QStringLiteral("Click This Button to Create Labels"));
    }

    void failedWritesLeaveTheLastFailureText()
    {
        QDir dir(s->path({}));
        dir.mkdir(QStringLiteral("HitEnterAgainLabel.txt"));
        dir.mkdir(QStringLiteral("RestoreAllLabels.txt"));
        restoreAndWrite();
        QCOMPARE(setup()->Edit25->text(),
                 QStringLiteral("Could Not Find RestoreAllLabels.txt file"));
        QVERIFY(setup()->Label24->isVisibleTo(setup()));
        QCOMPARE(s->bytes("WriteButtonChangeLabels.txt"),
                 QByteArray("Write Label Changes to Disk"));

        dir.rmdir(QStringLiteral("HitEnterAgainLabel.txt"));
        dir.rmdir(QStringLiteral("RestoreAllLabels.txt"));
        QVERIFY(press(setup()->Button1));
        QCOMPARE(setup()->Edit25->text(),
                 QStringLiteral("Could Not Find RestoreAllLabels.txt file"));
        QCOMPARE(s->bytes("RestoreAllLabels.txt"), QByteArray("Restore Labels to Default"));
    }

    void restoreAppliesAtOnceAndWritesNothing()
    {
        s->write("Errors.txt", "Fehler:");
        s->restart();
        QVERIFY(
            press(reach::menuCommand(s->form(), QStringLiteral("File"), QStringLiteral("Set Up"))));
        QVERIFY(press(setup()->Button2));
        CalculatorWindow* f = s->form();
        QCOMPARE(reach::described<QLabel>(f, QStringLiteral("Title"))->text(),
                 QStringLiteral("When to Varelo "));
        QCOMPARE(reach::described<QLabel>(f, QStringLiteral("Calculate prompt"))->text(),
                 QStringLiteral("Hit Enter Again to Calculate:"));
        QCOMPARE(reach::described<QPushButton>(f, QStringLiteral("Calculate"))->text(),
                 QStringLiteral("Calculate"));
        QCOMPARE(setup()->edit(1)->text(), QStringLiteral("     When to Varelo "));
        QCOMPARE(setup()->caption(1)->text(), QStringLiteral("When to Varelo "));
        QCOMPARE(setup()->caption(12)->text(), QStringLiteral("Miles From Target:"));
        QCOMPARE(setup()->caption(15)->text(), QStringLiteral("Calculate Button:"));
        QCOMPARE(setup()->caption(17)->text(), QStringLiteral("Time of Descent:"));
        QCOMPARE(setup()->Label23->text(), QStringLiteral("Fehler:"));
        QVERIFY(!setup()->Label24->isVisibleTo(setup()));
        for (const LabelEntry& e : LabelSet)
            QCOMPARE(QFile::exists(s->path(e.FileName)), e.Number == 19);
    }

    // Translating the captions is why they are files: what is typed comes back, in whatever
    // script, and captions that Windows-1252 holds keep its bytes.
    void captionsInAnyLanguageComeBack()
    {
        const QString greek = QStringLiteral("\u039a\u03bb\u03af\u03c3\u03b7:");
        const QString cyrillic = QStringLiteral("\u041a\u0443\u0440\u0441:");
        const QString japanese = QStringLiteral("\u964d\u4e0b\u7387:");
        restoreAndWrite();
        QVERIFY(Session::waitActive(setup()));
        for (const auto& [number, text] :
             {std::pair{2, greek}, std::pair{3, cyrillic}, std::pair{8, japanese}}) {
            setup()->edit(number)->setFocus();
            setup()->edit(number)->selectAll();
            s->type(text);
        }
        QVERIFY(press(setup()->Button1));
        QCOMPARE(s->bytes("Heading.txt"), "\xef\xbb\xbf" + greek.toUtf8());
        QCOMPARE(s->bytes("WindSpeed.txt"), "\xef\xbb\xbf" + cyrillic.toUtf8());
        QCOMPARE(s->bytes("DescentRate.txt"), "\xef\xbb\xbf" + japanese.toUtf8());
        QCOMPARE(s->bytes("WindDir.txt"), QByteArray("Wind Direction:"));

        s->restart();
        QCOMPARE(
            reach::described<QLabel>(s->form(), QStringLiteral("Descent Heading caption"))->text(),
            greek);
        QCOMPARE(reach::described<QLabel>(s->form(), QStringLiteral("Wind Speed caption"))->text(),
                 cyrillic);
        QCOMPARE(reach::described<QLabel>(s->form(), QStringLiteral("Desired Descent Rate caption"))
                     ->text(),
                 japanese);
        QCOMPARE(setup()->edit(2)->text(), greek);
    }

    // Two copies writing their captions at once would leave a mix of both.
    void aWriteWhileAnotherCopySavesWritesNothing()
    {
        QVERIFY(
            press(reach::menuCommand(s->form(), QStringLiteral("File"), QStringLiteral("Set Up"))));
        QVERIFY(press(setup()->Button2));
        {
            const testing_support::LockHeldElsewhere otherCopy;
            QVERIFY(press(setup()->Button1));
            QCOMPARE(setup()->Edit25->text(),
                     QStringLiteral("Could Not Write Labels: Varelo.lock is held by another copy "
                                    "of Varelo (process %1)")
                         .arg(otherCopy.pid()));
            QVERIFY(!setup()->Label24->isVisible());
            for (const LabelEntry& e : LabelSet)
                QVERIFY(!QFile::exists(s->path(e.FileName)));
        }
        QVERIFY(press(setup()->Button1));
        QVERIFY(setup()->Label24->isVisible());
        QCOMPARE(s->bytes("Title.txt"), QByteArray("     When to Varelo "));
    }

    void pastedCaptionsKeepTheirFirstLine()
    {
        QVERIFY(
            press(reach::menuCommand(s->form(), QStringLiteral("File"), QStringLiteral("Set Up"))));
        QVERIFY(Session::waitActive(setup()));
        QTest::mouseClick(setup()->edit(2), Qt::LeftButton);
        QApplication::clipboard()->setText(QStringLiteral("Kurs:\nSecond line"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(setup()->edit(2)->text(), QStringLiteral("Kurs:"));

        QTest::mouseDClick(setup()->Label3, Qt::LeftButton);
        HeadingCaptionDialog* dialog = s->windows().headingCaption;
        QVERIFY(Session::waitActive(dialog));
        QTest::mouseClick(dialog->Edit1, Qt::LeftButton);
        dialog->Edit1->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("Richtung\r\nSecond line"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(dialog->Edit1->text(), QStringLiteral("Richtung"));
    }

    void theLabelChangeDialogRenamesTheHeadingCaption()
    {
        QVERIFY(
            press(reach::menuCommand(s->form(), QStringLiteral("File"), QStringLiteral("Set Up"))));
        QTest::mouseDClick(setup()->Label3, Qt::LeftButton);
        HeadingCaptionDialog* dialog = s->windows().headingCaption;
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Lable Change "));
        QCOMPARE(dialog->Label5->text(), QStringLiteral("Descent Heading:"));
        QCOMPARE(dialog->Edit1->text(), QStringLiteral("Edit1"));

        dialog->Edit1->setText(QStringLiteral("Kurs:"));
        QVERIFY(press(dialog->Button1));
        QCOMPARE(setup()->Label3->text(), QStringLiteral("Kurs:"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->Label5->text(), QStringLiteral("Descent Heading:"));
        QCOMPARE(setup()->edit(2)->text(), QString());
        QCOMPARE(
            reach::described<QLabel>(s->form(), QStringLiteral("Descent Heading caption"))->text(),
            QString());
        QVERIFY(!QFile::exists(s->path("Heading.txt")));

        QTest::mouseDClick(setup()->caption(4), Qt::LeftButton); // other captions do nothing
        QTest::mouseDClick(setup()->Label3, Qt::LeftButton);
        QCOMPARE(dialog->Label5->text(), QStringLiteral("Kurs:"));
    }
};

QTEST_MAIN(TestSetup)
#include "tst_setup.moc"
