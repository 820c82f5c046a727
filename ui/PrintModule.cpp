#include "PrintModule.h"

#include "Dialogs.h"
#include "Seam.h"

#include <QCoreApplication>

namespace varelo::ui::PrintModule {

namespace {
using PrinterSeam = Seam<struct PagePrinterTag, const PagePrinter&()>;
}

const PagePrinter& Load(const QStringList& folders)
{
    static const Module::ModuleFile file{
        QStringLiteral(VARELO_PRINT_MODULE_FILE),
        QCoreApplication::translate("varelo::ui::Module", "Printing is not available: %1")};
    return Module::Load<PagePrinter>(file, folders);
}

void SetSink(Sink sink)
{
    PrinterSeam::Set(std::move(sink));
}

Printout PrintPage(QWidget* parent, const QString& documentName, const QString& defaultFilePath,
                   const PagePrinter::DrawPage& draw)
{
    const auto& sink = PrinterSeam::Get();
    const PagePrinter& printer = sink ? sink() : Load(Module::Folders());
    return printer.PrintPage(parent, documentName, defaultFilePath, draw, PrintDialog::Current());
}

} // namespace varelo::ui::PrintModule
