#pragma once

#include <QRectF>
#include <QString>
#include <QtPlugin>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace varelo::ui {

enum class PrintOutcome { Cancelled, Printed, Failed };

/// What became of a page sent to print, and where it went: the file, with the system's
/// separators, or the printer's name.
struct Printout
{
    PrintOutcome Outcome = PrintOutcome::Cancelled;
    QString Where;
};

/// What the print module offers the program: one page printed, its drawing left to the caller.
/// Plain C++ on purpose, as the simulator link's factory is (LinkFactory.h).
class PagePrinter
{
public:
    /// Draws the page on a painter whose device is the page's printable area.
    using DrawPage = std::function<void(QPainter& painter, const QRectF& page)>;
    /// Sets up the printer in place of the print dialog; false when the user cancels.
    using AskInstead = std::function<bool(QPrinter& printer)>;

    virtual ~PagePrinter() = default;

    /// Asks the user for a printer with the print dialog over the parent (or through askInstead,
    /// when set), then prints the page as the document named. Without a printer set up, the
    /// dialog offers the default file.
    virtual Printout PrintPage(QWidget* parent, const QString& documentName,
                               const QString& defaultFilePath, const DrawPage& draw,
                               const AskInstead& askInstead) const = 0;
};

} // namespace varelo::ui

// The program's version is part of the name: a module built from other sources is refused.
#define VARELO_PAGE_PRINTER_IID "org.varelo.PagePrinter/" VARELO_VERSION
Q_DECLARE_INTERFACE(varelo::ui::PagePrinter, VARELO_PAGE_PRINTER_IID)
