// The print module: Qt's print support and the printing system behind it, loaded on the first
// print instead of with the program.
#include "PrintModule.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <type_traits>

namespace varelo::ui {
namespace {

bool askUser(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace
} // namespace varelo::ui

extern "C" Q_DECL_EXPORT void varelo_print_page(QWidget* parent, const QString& docName,
                                                const varelo::ui::PrinterChooser& choose,
                                                const varelo::ui::PageDrawer& draw,
                                                varelo::ui::PrintOutcome& outcome)
{
    // The declaration the program resolves this entry by.
    static_assert(std::is_same_v<decltype(&varelo_print_page), varelo::ui::PrintPageEntry>);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(docName);
    outcome.Chosen = choose ? choose(printer) : varelo::ui::askUser(parent, printer);
    if (!outcome.Chosen)
        return;
    outcome.Where = !printer.outputFileName().isEmpty()
                        ? QDir::toNativeSeparators(printer.outputFileName())
                        : printer.printerName();
    QPainter painter;
    outcome.Printed = painter.begin(&printer);
    if (outcome.Printed) {
        const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
        draw(painter, QRectF(QPointF(0, 0), page));
        outcome.Printed = painter.end() && printer.printerState() != QPrinter::Error;
    }
}
