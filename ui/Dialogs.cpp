#include "Dialogs.h"

#include "Failure.h"
#include "Seam.h"

#include <QFileDialog>
#include <dlfcn.h>

namespace varelo::ui {

namespace SaveFileDialog {

namespace {
using SaveSeam = Seam<struct SaveFileDialogTag, QString(const QString&)>;
}

void SetSink(Sink sink)
{
    SaveSeam::Set(std::move(sink));
}

QString Ask(QWidget* parent, const QString& caption, const QString& suggestedPath,
            const QString& filter)
{
    if (const auto& sink = SaveSeam::Get())
        return sink(suggestedPath);
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}

} // namespace SaveFileDialog

namespace PrintDialog {

namespace {

using PrintSeam = Seam<struct PrintDialogTag, bool(QPrinter&)>;

// Found through the program's own library path (its run path), so that the program's build and
// its installed copy each load their own module. Loaded once and kept: Qt's print plug-ins stay.
PrintPageEntry printPageEntry()
{
    static PrintPageEntry entry = nullptr;
    if (!entry) {
        void* module = dlopen(PrintModuleFile, RTLD_NOW | RTLD_LOCAL);
        void* symbol = module ? dlsym(module, PrintPageSymbol) : nullptr;
        if (!symbol)
            throw Failure(QStringLiteral("Printing is not available: %1")
                              .arg(QString::fromLocal8Bit(dlerror())));
        entry = reinterpret_cast<PrintPageEntry>(symbol);
    }
    return entry;
}

} // namespace

void SetSink(Sink sink)
{
    PrintSeam::Set(std::move(sink));
}

PrintOutcome PrintPage(QWidget* parent, const QString& docName, const PageDrawer& draw)
{
    PrintOutcome outcome;
    printPageEntry()(parent, docName, PrintSeam::Get(), draw, outcome);
    return outcome;
}

} // namespace PrintDialog

} // namespace varelo::ui
