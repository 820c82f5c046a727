#include "PrintPlugin.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace varelo::ui {

namespace {

bool askUser(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

Printout PrintPlugin::PrintPage(QWidget* parent, const QString& documentName,
                                const QString& defaultFilePath, const DrawPage& draw,
                                const AskInstead& askInstead) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    if (QPrinterInfo::defaultPrinter().isNull())
        printer.setOutputFileName(defaultFilePath);
    if (!(askInstead ? askInstead(printer) : askUser(parent, printer)))
        return {};
    const QString where = !printer.outputFileName().isEmpty()
                              ? QDir::toNativeSeparators(printer.outputFileName())
                              : printer.printerName();
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
        draw(painter, QRectF(QPointF(0, 0), page));
        printed = painter.end() && printer.printerState() != QPrinter::Error;
    }
    return {printed ? PrintOutcome::Printed : PrintOutcome::Failed, where};
}

} // namespace varelo::ui
