// A second copy of the program as far as the planner's settings go: reads them in the folder it
// runs in and says "read"; then for each line "<setting's file> <text>" on its standard input
// sets that setting as the planner does ('|' for a line end within the text), and answers with
// the outcome and the setting's text as it now keeps it: "Saved 310", "ChangedElsewhere 310".
#include "PlanSettings.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    // The folder's lock records the program's name, by which other copies see that it lives.
    QCoreApplication app(argc, argv);
    varelo::PlanSettingsStore store;
    QTextStream in(stdin);
    QTextStream out(stdout);
    out << "read\n" << Qt::flush;
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        const QString fileName = line.section(QLatin1Char(' '), 0, 0);
        const QString text = line.section(QLatin1Char(' '), 1).replace(QLatin1Char('|'), u'\n');
        const auto file = std::find_if(
            varelo::PlanOptionFiles.begin(), varelo::PlanOptionFiles.end(),
            [&](const varelo::PlanOptionFile& f) { return fileName == QLatin1String(f.FileName); });
        if (file == varelo::PlanOptionFiles.end())
            return 2;
        varelo::PlanOptions wanted = store.options();
        if (!varelo::readOption(file->Option, text, wanted).isEmpty())
            return 3;
        const varelo::Outcome<> saved = store.save(file->Option, wanted);
        out << (saved                                                         ? "Saved"
                : saved.fault().kind == varelo::FailureKind::ChangedElsewhere ? "ChangedElsewhere"
                : saved.fault().kind == varelo::FailureKind::OutOfRange       ? "Refused"
                                                                              : "Failed")
            << ' ' << varelo::optionText(file->Option, store.options()).replace(u'\n', u'|') << '\n'
            << Qt::flush;
    }
    return 0;
}
