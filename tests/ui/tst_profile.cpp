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
#include <QRadioButton>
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
    ProfilePicture* picture()
    {
        return static_cast<ProfilePicture*>(
            reach::named<QWidget>(page(), QStringLiteral("Descent profile picture")));
    }
    QTableWidget* table(const char* name)
    {
        return reach::named<QTableWidget>(page(), QLatin1String(name));
    }
    QLabel* describedLabel(const char* description)
    {
        return reach::described<QLabel>(page(), QLatin1String(description));
    }
    QPushButton* button(const char* caption)
    {
        return reach::named<QPushButton>(page(), QLatin1String(caption));
    }

    void pressF9InTheCalculator()
    {
        QVERIFY(Session::activate(s->calculator()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QVERIFY(Session::waitActive(page()));
    }

    void chooseModel(const char* caption)
    {
        QVERIFY(press(reach::named<QRadioButton>(page(), QLatin1String(caption))));
        // Back to the distance, as the user clicks into it.
        QTest::mouseClick(
            reach::named<QLineEdit>(page(), QStringLiteral("Distance to the fix now")),
            Qt::LeftButton);
    }

    // The planner answering as the calculator does, so that its figures are the calculator's.
    void openAfterTheWorkedExample()
    {
        s->calculate(testing_support::WorkedExampleEntries);
        pressF9InTheCalculator();
        chooseModel("as the calculator (constant)");
    }

    void setEntry(int number, const QString& text)
    {
        s->field(EntryFieldNames[number - 1])->setText(text);
    }

    // Calculate, pressed in the calculator while the planner stays open.
    void calculate()
    {
        QVERIFY(Session::activate(s->calculator()));
        QVERIFY(press(reach::described<QPushButton>(s->calculator(), QStringLiteral("Calculate"))));
    }

private slots:
    void theMenuGainsProfileAfterAboutAndKeepsTheRest()
    {
        QStringList captions;
        for (QAction* a : s->calculator()->menuBar()->actions())
            captions << a->text();
        QCOMPARE(captions, QStringList({"&File", "&Help", "&About", "&Profile", "&Clear All",
                                        "&Exit Don't Save"}));
        QCOMPARE(reach::barCommand(s->calculator(), QStringLiteral("Profile"))->shortcut(),
                 QKeySequence(Qt::Key_F9));
    }

    void opensFromTheMenuAndWithF9AfterACalculation()
    {
        s->calculate(testing_support::WorkedExampleEntries);
        QVERIFY(press(reach::barCommand(s->calculator(), QStringLiteral("Profile"))));
        QVERIFY(Session::waitActive(page()));
        QCOMPARE(page()->windowTitle(), QStringLiteral("Descent Profile"));
        QCOMPARE(page()->windowType(), Qt::Dialog);
        QCOMPARE(page()->windowHandle()->transientParent(), s->calculator()->windowHandle());
        QCOMPARE(QApplication::focusWidget(),
                 reach::named<QLineEdit>(page(), QStringLiteral("Distance to the fix now")));

        QVERIFY(press(button("Close")));
        QVERIFY(!page()->isVisible());
        pressF9InTheCalculator();
        QVERIFY(page()->isVisible());
        QVERIFY(describedLabel("Top of descent")->isVisible());
        QVERIFY(s->errors.isEmpty());
    }

    void theCardHasACheckpointEach1000FtFromTheTopOfDescentToTheFix()
    {
        openAfterTheWorkedExample();
        const QTableWidget* card = table("Descent card");
        QCOMPARE(card->rowCount(), 11);
        QCOMPARE(rowTexts(card, 0),
                 QStringList({"Top of descent", "20000", "25.42", "10:00", "154", "152"}));
        QCOMPARE(rowTexts(card, 1), QStringList({"", "19000", "22.87", "9:00", "154", "152"}));
        QCOMPARE(rowTexts(card, 10), QStringList({"Fix", "10000", "0.00", "0:00", "154", "152"}));
        QCOMPARE(
            card->item(0, 2)->text(),
            reach::described<QLabel>(s->calculator(), QStringLiteral("Miles From Target"))->text());
        QCOMPARE(describedLabel("Top of descent")->text(),
                 QStringLiteral("Top of descent 25.42 nm before the fix, 10:00 to go (as flown: "
                                "22.88 nm)"));
        QCOMPARE(table("What if")->rowCount(), 7);
        QCOMPARE(rowTexts(table("What if"), 3),
                 QStringList({"Rate 800 fpm (200 lower)", "31.77", "+6.35"}));
    }

    void thePictureDrawsThePathAndTheTopOfDescentWhereThePlanPutsThem()
    {
        openAfterTheWorkedExample();
        const DescentPlan& plan = page()->plan();
        for (qreal ratio : {1.0, 2.0}) {
            const QSize size(700, 320);
            const QImage image = picture()->Render(size, ratio);
            QCOMPARE(image.size(), size * ratio);
            const ProfileLayout layout =
                LayOutProfile(plan, QRectF(QPoint(0, 0), size), picture()->font());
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
        QCOMPARE(picture()->accessibleDescription(), plan.Summary);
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
            const ProfileLayout l = LayOutProfile(plan, area, picture()->font());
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
            describedLabel("Late-descent answer")->text(),
            QStringLiteral("Type the distance to the fix to see the rate needed from 20000 ft."));
        Session::type(QStringLiteral("2x0"));
        QCOMPARE(reach::named<QLineEdit>(page(), QStringLiteral("Distance to the fix now"))->text(),
                 QStringLiteral("20"));
        QVERIFY(describedLabel("Late-descent answer")
                    ->text()
                    .startsWith(
                        QStringLiteral("1271 fpm needed: 271 fpm more than your desired rate.")));
        Session::type(QStringLiteral(".5"));
        QVERIFY(describedLabel("Late-descent answer")
                    ->text()
                    .startsWith(QStringLiteral("1240 fpm needed: 240 fpm")));
        reach::named<QLineEdit>(page(), QStringLiteral("Distance to the fix now"))->clear();
        Session::type(QStringLiteral("30"));
        QVERIFY(describedLabel("Late-descent answer")
                    ->text()
                    .startsWith(QStringLiteral("847 fpm needed: within your desired rate")));
    }

    void theWindowFollowsEachCalculate()
    {
        openAfterTheWorkedExample();
        setEntry(3, QStringLiteral("40"));
        calculate();
        const QString stronger =
            reach::described<QLabel>(s->calculator(), QStringLiteral("Miles From Target"))->text();
        QVERIFY(stronger != QStringLiteral("25.42"));
        QCOMPARE(table("Descent card")->item(0, 2)->text(), stronger);
        QVERIFY(page()->isVisible());

        page()->close();
        setEntry(3, QStringLiteral("10"));
        calculate();
        QCOMPARE(table("Descent card")->item(0, 2)->text(), stronger); // closed: not planned
        pressF9InTheCalculator();
        QCOMPARE(table("Descent card")->item(0, 2)->text(), QStringLiteral("25.42"));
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
        QCOMPARE(describedLabel("No plan")->text(), message);
        QVERIFY(describedLabel("No plan")->isVisible());
        QVERIFY(!describedLabel("Top of descent")->isVisible());
        for (QPushButton* b : {button("Copy"), button("Save Picture..."), button("Print...")})
            QVERIFY(!b->isEnabled());
        const int calculatorErrors = int(s->errors.size());

        page()->close();
        pressF9InTheCalculator(); // opened with the same entries: no box at all
        QCOMPARE(describedLabel("No plan")->text(), message);
        QCOMPARE(int(s->errors.size()), calculatorErrors);

        setEntry(entry, testing_support::WorkedExampleEntries[entry - 1]);
        calculate();
        QVERIFY(describedLabel("Top of descent")->isVisible());
        QVERIFY(!describedLabel("No plan")->isVisible());
    }

    void copyPutsTheCardAndTheWhatIfsOnTheClipboard()
    {
        openAfterTheWorkedExample();
        QVERIFY(press(button("Copy")));
        const QString text = QApplication::clipboard()->text();
        QCOMPARE(text, PlanText(page()->plan()));
        QVERIFY(text.contains(QStringLiteral("Top of descent          20000             25.42")));
        QVERIFY(text.contains(QStringLiteral("Rate 1200 fpm (200 higher)")));
        QCOMPARE(describedLabel("Copy, save and print")->text(),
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
        const QSize shown = picture()->size();
        QVERIFY(press(button("Save Picture...")));
        QCOMPARE(suggested,
                 QDir::current().absoluteFilePath(QStringLiteral("descent-profile.png")));
        QImage saved(path, "PNG");
        QVERIFY(!saved.isNull());
        QCOMPARE(saved.size(), shown * 2);
        QCOMPARE(picture()->size(), shown);
        QCOMPARE(describedLabel("Copy, save and print")->text(),
                 QStringLiteral("Picture saved to %1.").arg(path));
    }

    void aFailedSaveSaysWhereAndWhy()
    {
        openAfterTheWorkedExample();
        const QString path = s->path(QStringLiteral("no such folder/profile.png"));
        SaveFileDialog::SetSink([&](const QString&) { return path; });
        QVERIFY(press(button("Save Picture...")));
        QVERIFY(!QFile::exists(path));
        const QString status = describedLabel("Copy, save and print")->text();
        QVERIFY2(status.startsWith(QStringLiteral("The picture was not saved to %1: ").arg(path)),
                 qPrintable(status));
        QVERIFY2(status.size() >
                     QStringLiteral("The picture was not saved to %1: ").arg(path).size(),
                 "no reason given");

        SaveFileDialog::SetSink([](const QString&) { return QString(); }); // cancelled
        QVERIFY(press(button("Copy")));
        QVERIFY(press(button("Save Picture...")));
        QVERIFY(!describedLabel("Copy, save and print")->text().contains(QStringLiteral("saved")));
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
        QVERIFY(press(button("Print...")));
        QCOMPARE(describedLabel("Copy, save and print")->text(),
                 QStringLiteral("Printed to %1.").arg(pdf));

        QProcess convert;
        convert.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(convert.waitForFinished());
        QCOMPARE(convert.exitCode(), 0);
        const QString text = QString::fromUtf8(convert.readAllStandardOutput());
        QVERIFY2(!text.contains(QLatin1Char('\f') + QStringLiteral("Descent card")), "two pages");
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int row = 0; row < table("Descent card")->rowCount(); ++row) {
            QStringList cells = rowTexts(table("Descent card"), row);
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
        QVERIFY(press(button("Print...")));
        QCOMPARE(describedLabel("Copy, save and print")->text(),
                 QStringLiteral("Printing to %1 failed.").arg(pdf));

        PrintDialog::SetSink([](QPrinter&) { return false; }); // cancelled: nothing is said
        QVERIFY(press(button("Copy")));
        QVERIFY(press(button("Print...")));
        QVERIFY(
            !describedLabel("Copy, save and print")->text().startsWith(QStringLiteral("Print")));
    }

    void everyTextCanBeReadAndEveryFieldIsNamed()
    {
        openAfterTheWorkedExample();
        for (QWidget* field :
             {static_cast<QWidget*>(
                  reach::named<QLineEdit>(page(), QStringLiteral("Distance to the fix now"))),
              static_cast<QWidget*>(table("Descent card")), static_cast<QWidget*>(table("What if")),
              static_cast<QWidget*>(picture())}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
            QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), field->metaObject()->className());
        }
        QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(picture());
        QCOMPARE(drawing->text(QAccessible::Description), page()->plan().Summary);
        QAccessibleTableInterface* card =
            QAccessible::queryAccessibleInterface(table("Descent card"))->tableInterface();
        QVERIFY(card);
        QCOMPARE(card->rowCount(), 11);
        QCOMPARE(card->cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("22.87"));
        QAccessibleTableInterface* whatIf =
            QAccessible::queryAccessibleInterface(table("What if"))->tableInterface();
        QCOMPARE(whatIf->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("+10 kt tail wind"));
        Session::type(QStringLiteral("20"));
        QCOMPARE(QAccessible::queryAccessibleInterface(describedLabel("Late-descent answer"))
                     ->text(QAccessible::Name),
                 describedLabel("Late-descent answer")->text());
    }

    void planUsesTheUsersDecimalSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        s->calculate(testing_support::WorkedExampleEntries);
        pressF9InTheCalculator();
        chooseModel("as the calculator (constant)");
        QCOMPARE(table("Descent card")->item(0, 2)->text(), QStringLiteral("25,42"));
        Session::type(QStringLiteral("20,5"));
        QCOMPARE(reach::named<QLineEdit>(page(), QStringLiteral("Distance to the fix now"))->text(),
                 QStringLiteral("20,5"));
        QVERIFY(describedLabel("Late-descent answer")
                    ->text()
                    .startsWith(QStringLiteral("1240 fpm needed")));
    }
};

QTEST_MAIN(TestProfile)
#include "tst_profile.moc"
