#include "DescentPlannerWindow.h"
#include "Dialogs.h"
#include "ProfileDrawing.h"
#include "WindowTest.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

using namespace varelo;
using namespace varelo::ui;

namespace {

QStringList rowTexts(const QTableWidget* table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << table->item(row, c)->text();
    return texts;
}

bool near(const QColor& seen, const QColor& expected)
{
    constexpr int Tolerance = 48; // antialiased edges blend with the paper
    return std::abs(seen.red() - expected.red()) <= Tolerance &&
           std::abs(seen.green() - expected.green()) <= Tolerance &&
           std::abs(seen.blue() - expected.blue()) <= Tolerance;
}

QString describe(const QColor& c)
{
    return c.name();
}

} // namespace

class TestProfile : public WindowTest
{
    Q_OBJECT

private:
    DescentPlannerWindow* page() { return s->windows().descentPlanner; }

    void pressF9InTheCalculator()
    {
        QVERIFY(Session::activate(s->form()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QVERIFY(Session::waitActive(page()));
    }

    void openAfterTheWorkedExample()
    {
        s->calculate(workedExample());
        pressF9InTheCalculator();
    }

    void setEntry(int number, const QString& text)
    {
        auto* edit = s->form()->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number));
        edit->setText(text);
    }

    // Calculate, pressed in the calculator while the planner stays open.
    void calculate()
    {
        QVERIFY(Session::activate(s->form()));
        QVERIFY(press(s->form()->Button1));
    }

private slots:
    void theMenuGainsProfileAfterAboutAndKeepsTheRest()
    {
        QStringList captions;
        for (QAction* a : s->form()->menuBar()->actions())
            captions << a->text();
        QCOMPARE(captions, QStringList({"&File", "&Help", "&About", "&Profile", "&Clear All",
                                        "&Exit Don't Save"}));
        QCOMPARE(s->form()->Profile1->shortcut(), QKeySequence(Qt::Key_F9));
    }

    void opensFromTheMenuAndWithF9AfterACalculation()
    {
        s->calculate(workedExample());
        QVERIFY(press(s->form()->Profile1));
        QVERIFY(Session::waitActive(page()));
        QCOMPARE(page()->windowTitle(), QStringLiteral("Descent Profile"));
        QCOMPARE(page()->windowType(), Qt::Dialog);
        QCOMPARE(page()->windowHandle()->transientParent(), s->form()->windowHandle());
        QCOMPARE(QApplication::focusWidget(), page()->DistanceNow);

        QVERIFY(press(page()->CloseButton));
        QVERIFY(!page()->isVisible());
        pressF9InTheCalculator();
        QVERIFY(page()->isVisible());
        QVERIFY(page()->PlanArea->isVisible());
        QVERIFY(s->errors.isEmpty());
    }

    void theCardHasACheckpointEach1000FtFromTheTopOfDescentToTheFix()
    {
        openAfterTheWorkedExample();
        const QTableWidget* card = page()->Card;
        QCOMPARE(card->rowCount(), 11);
        QCOMPARE(rowTexts(card, 0), QStringList({"Top of descent", "20000", "25.42", "10:00"}));
        QCOMPARE(rowTexts(card, 1), QStringList({"", "19000", "22.87", "9:00"}));
        QCOMPARE(rowTexts(card, 10), QStringList({"Fix", "10000", "0.00", "0:00"}));
        QCOMPARE(card->item(0, 2)->text(), s->form()->Label17->text());
        QCOMPARE(page()->Headline->text(),
                 QStringLiteral("Top of descent 25.42 nm before the fix, 10:00 to go (as flown: "
                                "22.88 nm)"));
        QCOMPARE(page()->WhatIf->rowCount(), 7);
        QCOMPARE(rowTexts(page()->WhatIf, 3),
                 QStringList({"Rate 800 fpm (200 lower)", "31.77", "+6.35"}));
    }

    void thePictureDrawsThePathAndTheTopOfDescentWhereThePlanPutsThem()
    {
        openAfterTheWorkedExample();
        const DescentPlan& plan = page()->Plan();
        for (qreal ratio : {1.0, 2.0}) {
            const QSize size(700, 320);
            const QImage image = page()->Picture->Render(size, ratio);
            QCOMPARE(image.size(), size * ratio);
            const ProfileLayout layout =
                LayOutProfile(plan, QRectF(QPoint(0, 0), size), page()->Picture->font());
            auto colourAt = [&](double miles, double feet) {
                return image.pixelColor((layout.At(miles, feet) * ratio).toPoint());
            };
            const Checkpoint& c3 = plan.Checkpoints[3];
            const Checkpoint& c4 = plan.Checkpoints[4];
            const QColor top = colourAt(plan.Result.MilesFromTarget, 20000);
            const QColor path = colourAt((c3.DistanceMiles + c4.DistanceMiles) / 2,
                                         (c3.AltitudeFt + c4.AltitudeFt) / 2);
            const QColor sky = colourAt(plan.Checkpoints[5].DistanceMiles, 19000);
            QVERIFY2(near(top, ProfileColour::TopOfDescent), qPrintable(describe(top)));
            QVERIFY2(near(path, ProfileColour::Path), qPrintable(describe(path)));
            QVERIFY2(near(sky, ProfileColour::Paper), qPrintable(describe(sky)));
        }
        QCOMPARE(page()->Picture->accessibleDescription(), plan.Summary);
    }

    void theAxisMarksNeverTouchForAnyRangeOrSize_data()
    {
        QTest::addColumn<double>("startFt");
        QTest::addColumn<double>("targetFt");
        QTest::addColumn<double>("miles");
        for (double span : {100.0, 1500.0, 12345.0, 60000.0}) {
            for (double miles : {0.1, 2.54, 47.0, 1000.0}) {
                QTest::addRow("%g ft over %g miles", span, miles) << span << 0.0 << miles;
                QTest::addRow("from %g ft to 5000 ft over %g miles", span + 5000, miles)
                    << span + 5000 << 5000.0 << miles;
            }
        }
    }

    void theAxisMarksNeverTouchForAnyRangeOrSize()
    {
        QFETCH(double, startFt);
        QFETCH(double, targetFt);
        QFETCH(double, miles);
        // The rate that puts the top of descent `miles` out at 250 knots, no wind.
        DescentInputs in{0, 0, 0, 250, startFt, targetFt, 1000};
        const double groundSpeed = ComputeDescent(in, QLatin1Char('.')).GroundSpeed;
        in.DescentRate = (startFt - targetFt) * groundSpeed / 60 / miles;
        const DescentPlan plan = PlanDescent(in, CalculatorModel(), QLatin1Char('.'));
        QCOMPARE(plan.State, PlanState::Ready);

        for (const QSize size : {QSize(360, 200), QSize(760, 330), QSize(1600, 900)}) {
            const QRectF area(QPointF(0, 0), size);
            const ProfileLayout l = LayOutProfile(plan, area, page()->Picture->font());
            QVERIFY(l.DistanceTicks.Count >= 2 && l.DistanceTicks.Count <= 10);
            QVERIFY(l.AltitudeTicks.Count >= 2 && l.AltitudeTicks.Count <= 10);
            QVERIFY(l.DistanceTicks.Last() >= plan.Result.MilesFromTarget);
            QVERIFY(l.AltitudeTicks.First <= targetFt && l.AltitudeTicks.Last() >= startFt);
            for (const auto* labels : {&l.DistanceLabels, &l.AltitudeLabels}) {
                for (size_t i = 0; i < labels->size(); ++i) {
                    const QRectF rect = (*labels)[i].Rect;
                    QVERIFY2(area.contains(rect), qPrintable((*labels)[i].Value));
                    if (i > 0)
                        QVERIFY2(!rect.intersects((*labels)[i - 1].Rect),
                                 qPrintable((*labels)[i].Value));
                }
            }
        }
    }

    void aDistanceTypedGivesTheVerticalSpeedNeeded()
    {
        openAfterTheWorkedExample();
        QCOMPARE(
            page()->LateAnswer->text(),
            QStringLiteral("Type the distance to the fix to see the rate needed from 20000 ft."));
        Session::type(QStringLiteral("2x0"));
        QCOMPARE(page()->DistanceNow->text(), QStringLiteral("20"));
        QVERIFY(page()->LateAnswer->text().startsWith(
            QStringLiteral("1271 fpm needed: 271 fpm more than your desired rate.")));
        Session::type(QStringLiteral(".5"));
        QVERIFY(page()->LateAnswer->text().startsWith(QStringLiteral("1240 fpm needed: 240 fpm")));
        page()->DistanceNow->clear();
        Session::type(QStringLiteral("30"));
        QVERIFY(page()->LateAnswer->text().startsWith(
            QStringLiteral("847 fpm needed: within your desired rate")));
    }

    void theWindowFollowsEachCalculate()
    {
        openAfterTheWorkedExample();
        setEntry(3, QStringLiteral("40"));
        calculate();
        const QString stronger = s->form()->Label17->text();
        QVERIFY(stronger != QStringLiteral("25.42"));
        QCOMPARE(page()->Card->item(0, 2)->text(), stronger);
        QVERIFY(page()->isVisible());

        page()->close();
        setEntry(3, QStringLiteral("10"));
        calculate();
        QCOMPARE(page()->Card->item(0, 2)->text(), stronger); // closed: not planned
        pressF9InTheCalculator();
        QCOMPARE(page()->Card->item(0, 2)->text(), QStringLiteral("25.42"));
    }

    void entriesWithoutAPlanGiveOneLineOfText_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty wind speed") << 3 << ""
                                          << "Wind speed is not a number: ''";
        QTest::newRow("pasted grouping") << 5 << "20,000"
                                         << "Start altitude is not a number: '20,000'";
        QTest::newRow("start below target") << 5 << "5000"
                                            << "The start is below the target: this is a climb";
        QTest::newRow("start at target") << 5 << "10000"
                                         << "Nothing to descend";
        QTest::newRow("zero rate") << 7 << "0"
                                   << "Descent rate is 0";
    }

    void entriesWithoutAPlanGiveOneLineOfText()
    {
        QFETCH(int, entry);
        QFETCH(QString, text);
        QFETCH(QString, message);
        openAfterTheWorkedExample();
        setEntry(entry, text);
        calculate(); // the calculator reports its own error; the planner shows a line
        QCOMPARE(page()->Message->text(), message);
        QVERIFY(page()->Message->isVisible());
        QVERIFY(!page()->PlanArea->isVisible());
        for (QPushButton* b : {page()->CopyButton, page()->SaveButton, page()->PrintButton})
            QVERIFY(!b->isEnabled());
        const int calculatorErrors = int(s->errors.size());

        page()->close();
        pressF9InTheCalculator(); // opened with the same entries: no box at all
        QCOMPARE(page()->Message->text(), message);
        QCOMPARE(int(s->errors.size()), calculatorErrors);

        setEntry(entry, workedExample()[entry - 1]);
        calculate();
        QVERIFY(page()->PlanArea->isVisible());
        QVERIFY(!page()->Message->isVisible());
    }

    void copyPutsTheCardAndTheWhatIfsOnTheClipboard()
    {
        openAfterTheWorkedExample();
        QVERIFY(press(page()->CopyButton));
        const QString text = QApplication::clipboard()->text();
        QCOMPARE(text, PlanText(page()->Plan()));
        QVERIFY(text.contains(QStringLiteral("Top of descent          20000             25.42")));
        QVERIFY(text.contains(QStringLiteral("Rate 1200 fpm (200 higher)")));
        QCOMPARE(page()->KeepStatus->text(),
                 QStringLiteral("The card and the what-ifs are on the clipboard."));
    }

    void savePictureWritesAPngWhereTheUserSays()
    {
        openAfterTheWorkedExample();
        const QString path = s->path(QStringLiteral("my profile.png"));
        QString suggested;
        SaveFileDialog::SetSink([&](const QString& offered) {
            suggested = offered;
            return path;
        });
        const QSize shown = page()->Picture->size();
        QVERIFY(press(page()->SaveButton));
        QCOMPARE(suggested,
                 QDir::current().absoluteFilePath(QStringLiteral("descent-profile.png")));
        QImage saved(path, "PNG");
        QVERIFY(!saved.isNull());
        QCOMPARE(saved.size(), shown * 2);
        QCOMPARE(page()->Picture->size(), shown);
        QCOMPARE(page()->KeepStatus->text(), QStringLiteral("Picture saved to %1.").arg(path));
    }

    void aFailedSaveSaysWhereAndWhy()
    {
        openAfterTheWorkedExample();
        const QString path = s->path(QStringLiteral("no such folder/profile.png"));
        SaveFileDialog::SetSink([&](const QString&) { return path; });
        QVERIFY(press(page()->SaveButton));
        QVERIFY(!QFile::exists(path));
        const QString status = page()->KeepStatus->text();
        QVERIFY2(status.startsWith(QStringLiteral("The picture was not saved to %1: ").arg(path)),
                 qPrintable(status));
        QVERIFY2(status.size() >
                     QStringLiteral("The picture was not saved to %1: ").arg(path).size(),
                 "no reason given");

        SaveFileDialog::SetSink([](const QString&) { return QString(); }); // cancelled
        QVERIFY(press(page()->CopyButton));
        QVERIFY(press(page()->SaveButton));
        QVERIFY(!page()->KeepStatus->text().contains(QStringLiteral("saved")));
    }

    void printingToPdfPutsThePictureAndTheCardOnOnePage()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext is missing: tools/install-deps.sh installs it");
        openAfterTheWorkedExample();
        const QString pdf = s->path(QStringLiteral("card.pdf"));
        PrintDialog::SetSink([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        QVERIFY(press(page()->PrintButton));
        QCOMPARE(page()->KeepStatus->text(), QStringLiteral("Printed to %1.").arg(pdf));

        QProcess convert;
        convert.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(convert.waitForFinished());
        QCOMPARE(convert.exitCode(), 0);
        const QString text = QString::fromUtf8(convert.readAllStandardOutput());
        QVERIFY2(!text.contains(QLatin1Char('\f') + QStringLiteral("Descent card")), "two pages");
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int row = 0; row < page()->Card->rowCount(); ++row) {
            QStringList cells = rowTexts(page()->Card, row);
            cells.removeAll(QString());
            QStringList escaped;
            for (const QString& cell : cells)
                escaped << QRegularExpression::escape(cell);
            const QRegularExpression pattern(escaped.join(QStringLiteral("\\s+")));
            QVERIFY2(!lines.filter(pattern).isEmpty(), qPrintable(cells.join(' ')));
        }
        QVERIFY(text.contains(QStringLiteral("Descent Profile")));
        QVERIFY(text.contains(QStringLiteral("Rate 800 fpm (200 lower)")));
    }

    void aFailedPrintIsNotReportedAsPrinted()
    {
        openAfterTheWorkedExample();
        const QString pdf = s->path(QStringLiteral("no such folder/card.pdf"));
        PrintDialog::SetSink([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QPainter::begin")));
        QVERIFY(press(page()->PrintButton));
        QCOMPARE(page()->KeepStatus->text(), QStringLiteral("Printing to %1 failed.").arg(pdf));

        PrintDialog::SetSink([](QPrinter&) { return false; }); // cancelled: nothing is said
        QVERIFY(press(page()->CopyButton));
        QVERIFY(press(page()->PrintButton));
        QVERIFY(!page()->KeepStatus->text().startsWith(QStringLiteral("Print")));
    }

    void everyTextCanBeReadAndEveryFieldIsNamed()
    {
        openAfterTheWorkedExample();
        for (QWidget* field :
             {static_cast<QWidget*>(page()->DistanceNow), static_cast<QWidget*>(page()->Card),
              static_cast<QWidget*>(page()->WhatIf), static_cast<QWidget*>(page()->Picture)}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
            QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(field->objectName()));
        }
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(page()->Picture);
        QCOMPARE(picture->text(QAccessible::Description), page()->Plan().Summary);
        QAccessibleTableInterface* card =
            QAccessible::queryAccessibleInterface(page()->Card)->tableInterface();
        QVERIFY(card);
        QCOMPARE(card->rowCount(), 11);
        QCOMPARE(card->cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("22.87"));
        QAccessibleTableInterface* whatIf =
            QAccessible::queryAccessibleInterface(page()->WhatIf)->tableInterface();
        QCOMPARE(whatIf->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("+10 kt tail wind"));
        Session::type(QStringLiteral("20"));
        QCOMPARE(QAccessible::queryAccessibleInterface(page()->LateAnswer)->text(QAccessible::Name),
                 page()->LateAnswer->text());
    }

    void planUsesTheUsersDecimalSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        s->calculate({"300", "25", "10", "110", "20000", "10000", "1000"});
        pressF9InTheCalculator();
        QCOMPARE(page()->Card->item(0, 2)->text(), QStringLiteral("25,42"));
        Session::type(QStringLiteral("20,5"));
        QCOMPARE(page()->DistanceNow->text(), QStringLiteral("20,5"));
        QVERIFY(page()->LateAnswer->text().startsWith(QStringLiteral("1240 fpm needed")));
    }
};

QTEST_MAIN(TestProfile)
#include "tst_profile.moc"
