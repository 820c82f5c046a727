#include "AppState.h"
#include "Failure.h"
#include "PlanTexts.h"
#include "TestSupport.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace varelo;
using namespace varelo::ui;
using testing_support::WorkedExampleEntries;

namespace {

void setEntries(AppState& state, const QStringList& texts)
{
    for (const EntryRow& row : EntryRows)
        state.setEntry(row.entry, texts.value(qsizetype(row.entry)));
}

// The message of the Failure a call throws, or nothing when it throws none.
template <class Call> QString failureOf(Call call)
{
    try {
        call();
    } catch (const Failure& failure) {
        return failure.message();
    }
    return {};
}

} // namespace

/// The program's state without a window: what it holds, what each request does to it and what
/// it says.
class TestAppState : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testing_support::WorkingDirectory> m_folder;
    std::unique_ptr<AppState> m_state;

private slots:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        m_folder = std::make_unique<testing_support::WorkingDirectory>();
        m_state = std::make_unique<AppState>();
    }

    void cleanup()
    {
        m_state.reset();
        m_folder.reset();
    }

    void anEntryKeepsItsTextAndItsNumber()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_state->setEntry(Entry::StartAltitude, QStringLiteral("20000,5"));
        const EntryValue& entry = m_state->entry(Entry::StartAltitude);
        QCOMPARE(entry.text, QStringLiteral("20000,5"));
        QVERIFY(entry.number.ok());
        QCOMPARE(*entry.number, 20000.5);
        QCOMPARE(m_state->entryTexts()[Entry::StartAltitude], QStringLiteral("20000,5"));
    }

    void calculateGivesNumbersShownWithTheirSeparatorAndPlans()
    {
        const QSignalSpy calculated(m_state.get(), &AppState::calculated);
        const QSignalSpy planned(m_state.get(), &AppState::planChanged);
        setEntries(*m_state, WorkedExampleEntries);
        m_state->calculate();
        QCOMPARE(calculated.count(), 1);
        QCOMPARE(planned.count(), 1);
        QVERIFY(m_state->result());
        QCOMPARE(m_state->result()->TimeOfDescent, 10.0);
        QCOMPARE(m_state->resultText(Result::MilesFromTarget), QStringLiteral("25.42"));
        // The plan is for the same entries and takes the calculator's figures.
        const DescentPlan& plan = *m_state->plan();
        QCOMPARE(plan.State, PlanState::Ready);
        QCOMPARE(plan.Inputs, testing_support::WorkedExample);
        QCOMPARE(plan.Result.MilesFromTarget, m_state->result()->MilesFromTarget);
        // Shown as calculated, whatever the separator later.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(m_state->resultText(Result::MilesFromTarget), QStringLiteral("25.42"));
    }

    // An entry that is no number ends Calculate with the conversion's message; the plan follows
    // and says which entry, and the last results stay.
    void aCalculationThatStopsStillPlansAndKeepsTheLastResults()
    {
        setEntries(*m_state, WorkedExampleEntries);
        m_state->calculate();
        const QSignalSpy calculated(m_state.get(), &AppState::calculated);
        m_state->setEntry(Entry::WindSpeed, QStringLiteral("x"));
        QCOMPARE(failureOf([this] { m_state->calculate(); }),
                 QStringLiteral("'x' is not a valid floating point value"));
        QCOMPARE(calculated.count(), 0);
        QCOMPARE(planMessageText(*m_state->plan()),
                 QStringLiteral("Wind speed is not a number: 'x'"));
        QCOMPARE(m_state->resultText(Result::MilesFromTarget), QStringLiteral("25.42"));
    }

    void aStartBelowTheTargetIsToldBeforeTheDivisionFails()
    {
        const QSignalSpy below(m_state.get(), &AppState::startBelowTarget);
        setEntries(*m_state, {"240", "211", "15", "250", "5000", "10000", "0"});
        QCOMPARE(failureOf([this] { m_state->calculate(); }),
                 QString::fromLatin1(messages::DivisionByZero));
        QCOMPARE(below.count(), 1);
        QVERIFY(!m_state->result());
    }

    void clearEmptiesEntriesAndResultsAndPlansForNothing()
    {
        setEntries(*m_state, WorkedExampleEntries);
        m_state->calculate();
        const QSignalSpy cleared(m_state.get(), &AppState::cleared);
        m_state->clear();
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(m_state->entryTexts(), EntryTexts());
        QVERIFY(!m_state->result());
        QCOMPARE(m_state->resultTexts(), ResultTexts());
        QCOMPARE(planMessageText(*m_state->plan()),
                 QStringLiteral("Descent heading is not a number: ''"));
    }

    // The planner's settings plan again for the entries last planned for, not for what has been
    // typed since, and are kept in their files.
    void newSettingsPlanAgainForTheSameEntries()
    {
        setEntries(*m_state, WorkedExampleEntries);
        m_state->planForEntries();
        m_state->setEntry(Entry::StartAltitude, QStringLiteral("30000"));
        PlanOptions settings = m_state->planSettings();
        settings.Model = PlanModel::Constant;
        QVERIFY(m_state->setPlanSettings(settings).isEmpty());
        QCOMPARE(m_state->plan()->Inputs, testing_support::WorkedExample);
        QCOMPARE(m_state->plan()->Options.Model, PlanModel::Constant);
        QCOMPARE(testing_support::readBytes(QStringLiteral("PlanModel.txt")),
                 QByteArray("Constant"));
    }

    void keptForTheNextRunAsShown()
    {
        setEntries(*m_state, WorkedExampleEntries);
        m_state->calculate();
        const AppState::Kept kept = m_state->keepForNextRun();
        QVERIFY(kept.written.ok());
        QVERIFY(kept.entriesLoaded.ok());
        QCOMPARE(testing_support::readBytes(QStringLiteral("VareloEdit5.txt")),
                 QByteArray("20000"));
        QCOMPARE(testing_support::readBytes(QStringLiteral("WhenToStartLabel17.txt")),
                 QByteArray("25.42"));
    }

    // Entries that could not be loaded whole are never written over; the results still are.
    void entriesNotLoadedAreHeldBack()
    {
        m_state.reset();
        testing_support::writeBytes(QStringLiteral("IASEdit4.txt"),
                                    QByteArray(EntryMaxChars + 1, '4'));
        m_state = std::make_unique<AppState>();
        QCOMPARE(m_state->entry(Entry::AirSpeed).text, QString());
        const AppState::Kept kept = m_state->keepForNextRun();
        QVERIFY(kept.written.ok());
        QVERIFY(!kept.entriesLoaded.ok());
        QCOMPARE(kept.entriesLoaded.fault().fileName, QStringLiteral("IASEdit4.txt"));
        QCOMPARE(testing_support::readBytes(QStringLiteral("IASEdit4.txt")).size(),
                 EntryMaxChars + 1);
        QCOMPARE(testing_support::readBytes(QStringLiteral("HeadingEdit1.txt")),
                 testing_support::MissingFile);
        QCOMPARE(testing_support::readBytes(QStringLiteral("WhenToStartLabel17.txt")),
                 QByteArray());
    }
};

QTEST_MAIN(TestAppState)
#include "tst_appstate.moc"
