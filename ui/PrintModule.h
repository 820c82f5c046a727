#pragma once

#include "Module.h"
#include "PagePrinter.h"

namespace varelo::ui {

/// The print module, which holds Qt Print Support: the program prints in one place only, so the
/// module is loaded on the first Print.
namespace PrintModule {

/// The page printer of the module in the first of these folders that holds it (Module::Load).
const PagePrinter& Load(const QStringList& folders);

/// Where the page printer comes from; tests set a module folder of their own. Empty: the module
/// at the program's fixed places.
using Sink = std::function<const PagePrinter&()>;
void SetSink(Sink sink);

/// Prints one page through the module, loaded on the first call, with the print dialog's seam
/// (PrintDialog) in place of the dialog when it is set. Throws Failure, "Printing is not
/// available: ..." with the reason, when the module cannot be loaded.
Printout PrintPage(QWidget* parent, const QString& documentName, const QString& defaultFilePath,
                   const PagePrinter::DrawPage& draw);

} // namespace PrintModule

} // namespace varelo::ui
