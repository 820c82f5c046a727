#include "Session.h"

#include "Controls.h"
#include "Desktop.h"
#include "ErrorReport.h"
#include "Reach.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace varelo::ui;

const QStringList EntryFieldNames = {"Descent Heading",     "Wind Direction", "Wind Speed",
                                     "Indicated Air Speed", "Start Altitude", "Target Altitude",
                                     "Desired Descent Rate"};

Session::Session()
{
    QApplication::setQuitOnLastWindowClosed(false);
    ErrorReport::SetSink([this](const QString& title, const QString& message) {
        errorTitles << title;
        errors << message;
    });
    DocumentOpener::SetSink([this](const QString& path, const DocumentOpener::Failed& failed) {
        opened << path;
        // As the desktop's opener ends: later, from the event loop.
        if (openerStarts && !openerSays.isEmpty())
            QMetaObject::invokeMethod(
                qApp, [failed, said = openerSays] { failed(said); }, Qt::QueuedConnection);
        return openerStarts;
    });
    // A dialog no test answers is cancelled rather than left waiting for a user.
    SaveFileDialog::SetSink([this](const QString&) {
        dialogs << QStringLiteral("save");
        return QString();
    });
    OpenFileDialog::SetSink([this](const QString&) {
        dialogs << QStringLiteral("open");
        return QString();
    });
    PrintDialog::SetSink([this](QPrinter&) {
        dialogs << QStringLiteral("print");
        return false;
    });
    FailedSaveBox::SetSink([this](const QString& message) {
        failedSaves << message;
        if (whileSaveFailureShown)
            whileSaveFailureShown();
        return failedSaveAnswers.isEmpty() ? FailedSaveBox::Choice::QuitWithoutSaving
                                           : failedSaveAnswers.takeFirst();
    });
}

Session::~Session()
{
    m_windows.reset();
    ErrorReport::SetSink({});
    DocumentOpener::SetSink({});
    SaveFileDialog::SetSink({});
    OpenFileDialog::SetSink({});
    PrintDialog::SetSink({});
    FailedSaveBox::SetSink({});
}

namespace {

template <class Window> Window* owned(const CalculatorWindow* calculator, const char* name)
{
    return calculator->findChild<Window*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

} // namespace

bool Windows::allMade() const
{
    return about && entryWarning && calculatorHelp && captionSetup && headingCaption &&
           saveReport && saveHelp && sampleReport && setupHelp && descentPlanner && plannerHelp;
}

Windows Session::windows() const
{
    const CalculatorWindow* c = &m_windows->calculator();
    return {&m_windows->calculator(),
            owned<AboutWindow>(c, "AboutWindow"),
            owned<EntryWarningWindow>(c, "EntryWarningWindow"),
            owned<TextWindow>(c, "CalculatorHelpWindow"),
            owned<CaptionSetupWindow>(c, "CaptionSetupWindow"),
            owned<HeadingCaptionDialog>(c, "HeadingCaptionDialog"),
            owned<SaveReportWindow>(c, "SaveReportWindow"),
            owned<TextWindow>(c, "SaveHelpWindow"),
            owned<TextWindow>(c, "SampleReportWindow"),
            owned<TextWindow>(c, "SetupHelpWindow"),
            owned<DescentPlannerWindow>(c, "DescentPlannerWindow"),
            owned<TextWindow>(c, "PlannerHelpWindow")};
}

void Session::launch()
{
    m_windows = std::make_unique<WindowSet>();
    m_windows->calculator().show();
}

void Session::launchAsProgram()
{
    m_windows = StartWindows();
    if (!m_windows)
        qFatal("the program's windows did not start");
}

void Session::start()
{
    launch();
    activate(calculator());
    // The other windows come right after the calculator's first paint.
    if (!QTest::qWaitFor([this] { return windows().allMade(); }))
        qFatal("the windows after the calculator were not created");
}

void Session::stop()
{
    if (!m_windows)
        return;
    m_windows->calculator().close();
    m_windows.reset();
}

bool Session::activate(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    return waitActive(window);
}

bool Session::waitActive(QWidget* window)
{
    return QTest::qWaitFor(
        [window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
}

void Session::type(const QString& text)
{
    // Qt Test's key clicks take Latin-1 only; other characters come as a keyboard layout sends
    // them, with a key that carries the text.
    for (const QChar c : text) {
        if (c.unicode() < 0x100)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
    }
}

void Session::pressEnter()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void Session::pressTab()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void Session::pressKey(QKeyCombination key)
{
    QWidget* target = QApplication::activePopupWidget();
    QTest::keyClick(target ? target : QApplication::focusWidget(), key.key(),
                    key.keyboardModifiers());
}

void Session::calculate(const QStringList& entries)
{
    activate(calculator());
    field(EntryFieldNames.front())->setFocus();
    for (const QString& entry : entries) {
        static_cast<QLineEdit*>(QApplication::focusWidget())->clear();
        type(entry);
        pressEnter();
    }
    pressEnter();
}

void Session::setEntries(const QStringList& entries)
{
    for (qsizetype i = 0; i < EntryFieldNames.size(); ++i)
        field(EntryFieldNames[i])->setText(entries.value(i));
}

QLineEdit* Session::field(const QString& name)
{
    // What the field is comes first in its description, before what a mark on it says.
    QList<QLineEdit*> found;
    for (QLineEdit* edit : reach::ofKind<QLineEdit>(calculator())) {
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(edit);
        const QString description = a11y ? a11y->text(QAccessible::Description) : QString();
        if (description == name || description.startsWith(name + QStringLiteral(": ")))
            found << edit;
    }
    if (found.size() != 1)
        qFatal("%lld entry fields described as '%s'", qlonglong(found.size()), qPrintable(name));
    return found.front();
}

QString Session::path(const QString& fileName) const
{
    return QDir(m_folder.path()).filePath(fileName);
}

QByteArray Session::bytes(const QString& fileName) const
{
    return testing_support::readBytes(path(fileName));
}

void Session::write(const QString& fileName, const QByteArray& bytes) const
{
    testing_support::writeBytes(path(fileName), bytes);
}
