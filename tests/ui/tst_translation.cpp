// The program's own texts in German, and the files it writes untouched by the translation.

#include "Controls.h"
#include "Translations.h"
#include "WindowTest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace varelo::ui;

namespace {

const QLocale German(QLocale::German, QLocale::Germany);

// A text as the windows show it in the language installed now.
QString shown(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

class TestTranslation : public WindowTest
{
    Q_OBJECT

private:
    QTranslator m_german;

    void speakGerman(bool german)
    {
        if (german)
            QCoreApplication::installTranslator(&m_german);
        else
            QCoreApplication::removeTranslator(&m_german);
    }

    // A calculation saved to the report, and the program closed, which keeps the entries: every
    // file of the folder, by name.
    QMap<QString, QByteArray> filesOfARun(bool german)
    {
        s.reset();
        speakGerman(german);
        s = std::make_unique<Session>();
        s->start();
        s->calculate(testing_support::WorkedExampleEntries);
        if (!press(reach::named<QPushButton>(
                s->calculator(), shown("varelo::ui::CalculatorWindow", "Save to Disk"))) ||
            !Session::waitActive(s->windows().saveReport))
            return {};
        QApplication::focusWidget()->setFocus(); // the title field
        Session::type(QStringLiteral("EGLL 27L"));
        if (!press(reach::named<QPushButton>(
                s->windows().saveReport,
                shown("varelo::ui::SaveReportWindow", "Create/Overwrite TOD File"))))
            return {};
        s->stop();
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(s->path(QString())).entryList(QDir::Files))
            files.insert(name, s->bytes(name));
        return files;
    }

private slots:
    void initTestCase()
    {
        WindowTest::initTestCase();
        QVERIFY(m_german.load(German, QStringLiteral("varelo"), QStringLiteral("_"),
                              QStringLiteral(":/i18n")));
    }

    void init()
    {
        // German figures too: a decimal comma wherever the user's settings have one.
        QLocale::setDefault(German);
        speakGerman(true);
        WindowTest::init();
    }

    void cleanup()
    {
        WindowTest::cleanup();
        speakGerman(false);
    }

    void theCalculatorsOwnTextsAreGerman()
    {
        QVERIFY(reach::named<QPushButton>(s->calculator(), QStringLiteral("Speichern")));
        QVERIFY(reach::barCommand(s->calculator(), QStringLiteral("Beenden ohne Speichern")));
    }

    void theSimulatorMenuIsGerman()
    {
        QMenu* simulator = reach::menu(s->calculator(), QStringLiteral("Simulator"));
        QStringList captions;
        for (const QAction* a : simulator->actions()) {
            if (!a->isSeparator())
                captions << a->text();
        }
        QCOMPARE(captions,
                 QStringList({"Mit &X-Plane verbinden …", "Mit &FlightGear verbinden …",
                              "&Eingaben übernehmen", "&Trennen", "Am Sinkflugbeginn &pausieren"}));
    }

    void thePlannerIsGermanWithDecimalCommas()
    {
        s->calculate(testing_support::WorkedExampleEntries);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        DescentPlannerWindow* planner = s->windows().descentPlanner;
        QVERIFY(Session::waitActive(planner));
        const QString headline =
            reach::described<QLabel>(planner, QStringLiteral("Sinkflugbeginn"))->text();
        QVERIFY2(headline.startsWith(QStringLiteral("Sinkflugbeginn ")) &&
                     headline.contains(QStringLiteral(" nm vor dem Fix, noch ")),
                 qPrintable(headline));
        // "Sinkflugbeginn 100,7 nm vor dem Fix": the distance with its decimal comma.
        QVERIFY2(headline.section(QLatin1Char(' '), 1, 1).contains(QLatin1Char(',')),
                 qPrintable(headline));
        QVERIFY(reach::named<QPushButton>(planner, QStringLiteral("Kopieren")));
    }

    void aBoxIsGerman()
    {
        s->field(EntryFieldNames[0])->setFocus();
        s->field(EntryFieldNames[0])->clear();
        s->pressEnter();
        QCOMPARE(s->errors, QStringList({"'' ist keine gültige Gleitkommazahl."}));
    }

    // Every label and button of the windows with a fixed design shows its whole German text.
    void nothingIsCutInTheFixedWindows()
    {
        s->calculate(testing_support::WorkedExampleEntries);
        QVERIFY(press(reach::named<QPushButton>(s->calculator(), QStringLiteral("Speichern"))));
        const Windows w = s->windows();
        for (QWidget* window :
             {static_cast<QWidget*>(w.calculator), static_cast<QWidget*>(w.saveReport),
              static_cast<QWidget*>(w.about), static_cast<QWidget*>(w.entryWarning),
              static_cast<QWidget*>(w.captionSetup), static_cast<QWidget*>(w.headingCaption)}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            for (const QLabel* label : reach::ofKind<QLabel>(window)) {
                // A fitting label draws a long text smaller instead.
                if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty() &&
                    !dynamic_cast<const FittingLabel*>(label))
                    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <=
                                 label->contentsRect().width(),
                             qPrintable(label->text()));
            }
            for (const QPushButton* button : reach::ofKind<QPushButton>(window)) {
                if (button->isVisible())
                    QVERIFY2(button->sizeHint().width() <= button->width(),
                             qPrintable(button->text()));
            }
        }
    }

    void theTranslationChangesNoByteOfAnyFile()
    {
        const QMap<QString, QByteArray> english = filesOfARun(false);
        const QMap<QString, QByteArray> german = filesOfARun(true);
        QVERIFY(english.contains(QStringLiteral("TOD_Report.txt")));
        QVERIFY(english.contains(QStringLiteral("HeadingEdit1.txt")));
        QVERIFY(english[QStringLiteral("TOD_Report.txt")].contains("Heading............ "));
        QCOMPARE(german.keys(), english.keys());
        for (auto file = english.cbegin(); file != english.cend(); ++file)
            QVERIFY2(german[file.key()] == file.value(), qPrintable(file.key()));
    }

    // Last: what the program does at start, for good.
    void theProgramFindsItsGermanTranslation()
    {
        s.reset();
        speakGerman(false);
        QVERIFY(!InstallTranslations(QLocale(QLocale::English, QLocale::UnitedStates)));
        QVERIFY(InstallTranslations(German));
        QCOMPARE(shown("varelo::ui::CalculatorWindow", "&Take Entries"),
                 QStringLiteral("&Eingaben übernehmen"));
    }
};

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
