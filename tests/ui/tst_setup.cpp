#include "HeadingCaptionDialog.h"
#include "LabelSet.h"
#include "Look.h"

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
    // The edit of a caption, by the file it writes, and the caption of its row.
    QLineEdit* edit(Caption which)
    {
        return reach::described<QLineEdit>(setup(), QLatin1String(Label(which).FileName));
    }
    QLabel* caption(Caption which)
    {
        return reach::described<QLabel>(setup(), QLatin1String(Label(which).FileName) +
                                                     QStringLiteral(" caption"));
    }
    QPushButton* writeButton()
    {
        return reach::described<QPushButton>(setup(), QStringLiteral("Write captions"));
    }
    QPushButton* restoreButton()
    {
        return reach::described<QPushButton>(setup(), QStringLiteral("Restore default captions"));
    }
    QLabel* restartNotice()
    {
        return reach::named<QLabel>(
            setup(),
            QStringLiteral("Labels Have Been Created You Must Restart Varelo to apply changes"));
    }
    QLabel* errorCaption()
    {
        return reach::described<QLabel>(setup(), QStringLiteral("Errors caption"));
    }
    QLineEdit* errorField() { return reach::named<QLineEdit>(setup(), QStringLiteral("Errors")); }
    // A button's caption as shown, without the '&' that marks its Alt letter.
    static QString shown(const QPushButton* button)
    {
        return QString(button->text()).remove(QLatin1Char('&'));
    }
    HeadingCaptionDialog* dialog() { return s->windows().headingCaption; }
    QLineEdit* newCaptionField()
    {
        return reach::named<QLineEdit>(dialog(), QStringLiteral("Enter New Label Text Here:"));
    }

    // Opens Setup as the user does, unless it is open.
    void openSetup()
    {
        if (!setup()->isVisible())
            QVERIFY(press(reach::menuCommand(s->calculator(), QStringLiteral("File"),
                                             QStringLiteral("Set Up"))));
    }

    void restoreAndWrite()
    {
        openSetup();
        QVERIFY(press(restoreButton()));
        QVERIFY(press(writeButton()));
    }

private slots:
    void theFirstRunCreatesTheDefaultCaptions()
    {
        QVERIFY(press(
            reach::menuCommand(s->calculator(), QStringLiteral("File"), QStringLiteral("Set Up"))));
        QVERIFY(setup()->isVisible());
        for (const LabelEntry& e : LabelSet)
            QCOMPARE(edit(e.caption)->text(), QString());
        QCOMPARE(shown(restoreButton()), QStringLiteral("Click This Button to Create Labels"));
        QCOMPARE(shown(writeButton()), QStringLiteral("Then Click this Button"));
        QVERIFY(!restartNotice()->isVisible());

        restoreAndWrite();
        for (const LabelEntry& e : LabelSet)
            QCOMPARE(s->bytes(e.FileName), QByteArray(e.DefaultText));
        QVERIFY(restartNotice()->isVisible());
        QCOMPARE(shown(writeButton()), QStringLiteral("Write Label Changes to Disk"));
        QCOMPARE(shown(restoreButton()), QStringLiteral("Restore Labels to Default"));
        QCOMPARE(errorCaption()->text(), QString());
        QCOMPARE(errorField()->text(), QString());

        s->restart();
        QCOMPARE(reach::described<QLabel>(s->calculator(), QStringLiteral("Title"))->text(),
                 QStringLiteral("     When to Varelo "));
        QCOMPARE(
            reach::described<QLabel>(s->calculator(), QStringLiteral("Calculate prompt"))->text(),
            QStringLiteral("Hit Enter Again to Calculate"));
        QCOMPARE(reach::described<QLabel>(s->calculator(), QStringLiteral("Wind Direction caption"))
                     ->text(),
                 QStringLiteral("Wind Direction:"));
        QCOMPARE(
            reach::described<QPushButton>(s->calculator(), QStringLiteral("Calculate"))->text(),
            QStringLiteral("Calculate"));
        openSetup();
        QCOMPARE(errorCaption()->text(), QStringLiteral("Errors->"));
        QCOMPARE(shown(writeButton()), QStringLiteral("Write Label Changes to Disk"));
    }

    // Setup shows the captions as they were when the program started, however late it is first
    // opened: files changed meanwhile (by another copy, say) are not read again.
    void setupShowsTheCaptionsReadAtStart()
    {
        s->write("Title.txt", "Mein Titel");
        s->write("Errors.txt", "Fehler:");
        s->restart();
        s->write("Title.txt", "Later");
        s->write("Errors.txt", "Later:");
        s->write("RestoreAllLabels.txt", "Later");
        openSetup();
        QCOMPARE(edit(Caption::Title)->text(), QStringLiteral("Mein Titel"));
        QCOMPARE(edit(Caption::RestoreButton)->text(), QString());
        QCOMPARE(errorCaption()->text(), QStringLiteral("Fehler:"));
        QCOMPARE(shown(restoreButton()), QString());
    }

    void eachWindowReadsWithItsOwnLimit()
    {
        const QByteArray title45 = QByteArray("T").repeated(45);
        const QByteArray miles50 = QByteArray("M").repeated(50);
        s->write("Title.txt", title45);
        s->write("MilesFromTarget.txt", miles50 + "\r\nsecond line");
        s->write("Heading.txt", "\r\nsecond line");
        s->restart();
        QCOMPARE(reach::described<QLabel>(s->calculator(), QStringLiteral("Title"))->text(),
                 QString(title45.left(39)));
        openSetup();
        QCOMPARE(edit(Caption::Title)->text(), QString(title45));
        QCOMPARE(reach::described<QLabel>(s->calculator(), QStringLiteral("Miles From Target unit"))
                     ->text(),
                 QString(miles50.left(44)));
        // Setup reads as much as the calculator, so that a write never shortens it.
        QCOMPARE(edit(Caption::MilesUnit)->text(), QString(miles50.left(44)));
        QCOMPARE(
            reach::described<QLabel>(s->calculator(), QStringLiteral("Descent Heading caption"))
                ->text(),
            QString());
        // A stored title, however blank, is not replaced; the buttons show their files.
        s->write("Title.txt", "   ");
        s->restart();
        QCOMPARE(reach::described<QLabel>(s->calculator(), QStringLiteral("Title"))->text(),
                 QStringLiteral("   "));
        openSetup();
        QCOMPARE(shown(writeButton()), QString());
    }

    // Each field counts its characters against as many as are shown of it, and says where the
    // calculator cuts a longer caption; the field still takes what it took.
    void eachFieldCountsWhatIsShown_data()
    {
        QTest::addColumn<int>("row"); // a Caption
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("cutTo");
        const QString german = QStringLiteral("Flugh\u00f6he zu Beginn des Sinkflugs");
        QTest::newRow("start altitude within")
            << int(Caption::StartAltitude) << german.left(24) << "24/24" << QString();
        QTest::newRow("start altitude beyond")
            << int(Caption::StartAltitude) << german << "32/24" << german.left(24);
        QTest::newRow("title beyond") << int(Caption::Title) << QString(45, QLatin1Char('T'))
                                      << "45/39" << QString(39, QLatin1Char('T'));
        // The Setup window's own captions are shown as far as the field takes them.
        QTest::newRow("errors full")
            << int(Caption::Errors) << QString(30, QLatin1Char('E')) << "24/24" << QString();
        QTest::newRow("empty") << int(Caption::WindSpeed) << QString() << "0/24" << QString();
    }

    void eachFieldCountsWhatIsShown()
    {
        QFETCH(int, row);
        const auto which = static_cast<Caption>(row);
        QFETCH(QString, typed);
        QFETCH(QString, count);
        QFETCH(QString, cutTo);
        openSetup();
        edit(which)->clear();
        edit(which)->insert(typed); // as typed: no further than the field takes
        auto* counter = reach::described<QLabel>(setup(), QLatin1String(Label(which).FileName) +
                                                              QStringLiteral(" length"));
        QCOMPARE(counter->text(), count);
        QVERIFY(counter->isVisible());
        QVERIFY(edit(which)->rect().contains(counter->geometry()));
        if (cutTo.isEmpty()) {
            QCOMPARE(edit(which)->toolTip(), QString());
            QVERIFY(counter->accessibleName().endsWith(QStringLiteral(" characters")));
        } else {
            const QString note = QStringLiteral("The calculator shows only the first %1 "
                                                "characters: %2")
                                     .arg(cutTo.size())
                                     .arg(cutTo);
            QCOMPARE(edit(which)->toolTip(), note);
            QCOMPARE(counter->accessibleName(), note);
            QCOMPARE(counter->palette().color(counter->foregroundRole()),
                     Readable(Colour::Red, FieldColour(edit(which))));
        }
    }

    void anAllEmptyWriteLeadsBackToTheFirstRun()
    {
        restoreAndWrite();
        for (const LabelEntry& e : LabelSet)
            edit(e.caption)->clear();
        QVERIFY(press(writeButton()));
        for (const LabelEntry& e : LabelSet)
            QCOMPARE(s->bytes(e.FileName), QByteArray());
        s->restart();
        QCOMPARE(reach::described<QLabel>(s->calculator(), QStringLiteral("Title"))->text(),
                 QStringLiteral("No Labels go to File->Setup"));
        openSetup();
        QCOMPARE(shown(restoreButton()), QStringLiteral("Click This Button to Create Labels"));
    }

    // A failed write names the first file that was not written, with the system's reason, and
    // does not ask for a restart; the files after it are written all the same.
    void aFailedWriteNamesTheFirstFileAndItsReason()
    {
        QDir dir(s->path({}));
        dir.mkdir(QStringLiteral("HitEnterAgainLabel.txt"));
        dir.mkdir(QStringLiteral("RestoreAllLabels.txt"));
        restoreAndWrite();
        QCOMPARE(errorField()->text(),
                 QStringLiteral("Could Not Find HitEnterAgainLabel.txt file (Not a regular file)"));
        // Said where the user looks, in words that say what failed.
        QCOMPARE(s->errors, QStringList({QStringLiteral("Captions not all written: %1 could not "
                                                        "be written (Not a regular file)")
                                             .arg(s->path("HitEnterAgainLabel.txt"))}));
        QVERIFY(!restartNotice()->isVisibleTo(setup()));
        QCOMPARE(s->bytes("WriteButtonChangeLabels.txt"),
                 QByteArray("Write Label Changes to Disk"));

        dir.rmdir(QStringLiteral("HitEnterAgainLabel.txt"));
        dir.rmdir(QStringLiteral("RestoreAllLabels.txt"));
        QVERIFY(press(writeButton()));
        QCOMPARE(errorField()->text(), QString());
        QCOMPARE(s->errors.size(), 1);
        QVERIFY(restartNotice()->isVisibleTo(setup()));
        QCOMPARE(s->bytes("RestoreAllLabels.txt"), QByteArray("Restore Labels to Default"));
    }

    void restoreAppliesAtOnceAndWritesNothing()
    {
        s->write("Errors.txt", "Fehler:");
        s->restart();
        QVERIFY(press(
            reach::menuCommand(s->calculator(), QStringLiteral("File"), QStringLiteral("Set Up"))));
        QVERIFY(press(restoreButton()));
        CalculatorWindow* f = s->calculator();
        QCOMPARE(reach::described<QLabel>(f, QStringLiteral("Title"))->text(),
                 QStringLiteral("When to Varelo "));
        QCOMPARE(reach::described<QLabel>(f, QStringLiteral("Calculate prompt"))->text(),
                 QStringLiteral("Hit Enter Again to Calculate:"));
        QCOMPARE(reach::described<QPushButton>(f, QStringLiteral("Calculate"))->text(),
                 QStringLiteral("Calculate"));
        QCOMPARE(edit(Caption::Title)->text(), QStringLiteral("     When to Varelo "));
        QCOMPARE(caption(Caption::Title)->text(), QStringLiteral("When to Varelo "));
        QCOMPARE(caption(Caption::MilesUnit)->text(), QStringLiteral("Miles From Target:"));
        QCOMPARE(caption(Caption::CalculateButton)->text(), QStringLiteral("Calculate Button:"));
        QCOMPARE(caption(Caption::TimeOfDescent)->text(), QStringLiteral("Time of Descent:"));
        QCOMPARE(errorCaption()->text(), QStringLiteral("Fehler:"));
        QVERIFY(!restartNotice()->isVisibleTo(setup()));
        for (const LabelEntry& e : LabelSet)
            QCOMPARE(QFile::exists(s->path(e.FileName)), e.caption == Caption::Errors);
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
             {std::pair{Caption::Heading, greek}, std::pair{Caption::WindSpeed, cyrillic},
              std::pair{Caption::DescentRate, japanese}}) {
            edit(number)->setFocus();
            edit(number)->selectAll();
            s->type(text);
        }
        QVERIFY(press(writeButton()));
        QCOMPARE(s->bytes("Heading.txt"), "\xef\xbb\xbf" + greek.toUtf8());
        QCOMPARE(s->bytes("WindSpeed.txt"), "\xef\xbb\xbf" + cyrillic.toUtf8());
        QCOMPARE(s->bytes("DescentRate.txt"), "\xef\xbb\xbf" + japanese.toUtf8());
        QCOMPARE(s->bytes("WindDir.txt"), QByteArray("Wind Direction:"));

        s->restart();
        QCOMPARE(
            reach::described<QLabel>(s->calculator(), QStringLiteral("Descent Heading caption"))
                ->text(),
            greek);
        QCOMPARE(
            reach::described<QLabel>(s->calculator(), QStringLiteral("Wind Speed caption"))->text(),
            cyrillic);
        QCOMPARE(reach::described<QLabel>(s->calculator(),
                                          QStringLiteral("Desired Descent Rate caption"))
                     ->text(),
                 japanese);
        openSetup();
        QCOMPARE(edit(Caption::Heading)->text(), greek);
    }

    // Two copies writing their captions at once would leave a mix of both.
    void aWriteWhileAnotherCopySavesWritesNothing()
    {
        QVERIFY(press(
            reach::menuCommand(s->calculator(), QStringLiteral("File"), QStringLiteral("Set Up"))));
        QVERIFY(press(restoreButton()));
        {
            const testing_support::LockHeldElsewhere otherCopy;
            QVERIFY(press(writeButton()));
            QCOMPARE(errorField()->text(),
                     QStringLiteral("Could Not Write Labels: Varelo.lock is held by another copy "
                                    "of Varelo (process %1)")
                         .arg(otherCopy.pid()));
            QCOMPARE(s->errors,
                     QStringList({QStringLiteral("Captions not written: Varelo.lock is held by "
                                                 "another copy of Varelo (process %1)")
                                      .arg(otherCopy.pid())}));
            QVERIFY(!restartNotice()->isVisible());
            for (const LabelEntry& e : LabelSet)
                QVERIFY(!QFile::exists(s->path(e.FileName)));
        }
        QVERIFY(press(writeButton()));
        QVERIFY(restartNotice()->isVisible());
        QCOMPARE(s->bytes("Title.txt"), QByteArray("     When to Varelo "));
    }

    void pastedCaptionsKeepTheirFirstLine()
    {
        QVERIFY(press(
            reach::menuCommand(s->calculator(), QStringLiteral("File"), QStringLiteral("Set Up"))));
        QVERIFY(Session::waitActive(setup()));
        QTest::mouseClick(edit(Caption::Heading), Qt::LeftButton);
        QApplication::clipboard()->setText(QStringLiteral("Kurs:\nSecond line"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit(Caption::Heading)->text(), QStringLiteral("Kurs:"));

        QTest::mouseDClick(caption(Caption::Heading), Qt::LeftButton);
        HeadingCaptionDialog* dialog = this->dialog();
        QVERIFY(Session::waitActive(dialog));
        QTest::mouseClick(newCaptionField(), Qt::LeftButton);
        newCaptionField()->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("Richtung\r\nSecond line"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(newCaptionField()->text(), QStringLiteral("Richtung"));
    }

    void theLabelChangeDialogRenamesTheHeadingCaption()
    {
        QVERIFY(press(
            reach::menuCommand(s->calculator(), QStringLiteral("File"), QStringLiteral("Set Up"))));
        QTest::mouseDClick(caption(Caption::Heading), Qt::LeftButton);
        HeadingCaptionDialog* dialog = this->dialog();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Lable Change "));
        QCOMPARE(reach::described<QLabel>(dialog, QStringLiteral("Caption to change"))->text(),
                 QStringLiteral("Descent Heading:"));
        QCOMPARE(newCaptionField()->text(), QStringLiteral("Edit1"));

        newCaptionField()->setText(QStringLiteral("Kurs:"));
        QVERIFY(press(reach::named<QPushButton>(dialog, QStringLiteral("Button1"))));
        QCOMPARE(caption(Caption::Heading)->text(), QStringLiteral("Kurs:"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(reach::described<QLabel>(dialog, QStringLiteral("Caption to change"))->text(),
                 QStringLiteral("Descent Heading:"));
        QCOMPARE(edit(Caption::Heading)->text(), QString());
        QCOMPARE(
            reach::described<QLabel>(s->calculator(), QStringLiteral("Descent Heading caption"))
                ->text(),
            QString());
        QVERIFY(!QFile::exists(s->path("Heading.txt")));

        QTest::mouseDClick(caption(Caption::WindDirection),
                           Qt::LeftButton); // other captions do nothing
        QTest::mouseDClick(caption(Caption::Heading), Qt::LeftButton);
        QCOMPARE(reach::described<QLabel>(dialog, QStringLiteral("Caption to change"))->text(),
                 QStringLiteral("Kurs:"));
    }
};

QTEST_MAIN(TestSetup)
#include "tst_setup.moc"
