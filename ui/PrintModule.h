#pragma once

#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QRectF;
class QWidget;

/// What the program and its print module, loaded on the first print, pass each other. The
/// module alone links Qt's print support, and through it the printing system's libraries, which
/// nobody needs until then.
namespace varelo::ui {

/// Lets the user choose and set up a printer (or a PDF file); false when the user cancels.
using PrinterChooser = std::function<bool(QPrinter& printer)>;
/// Draws one page into `pageRect` (device units).
using PageDrawer = std::function<void(QPainter& painter, const QRectF& pageRect)>;

/// What became of one print.
struct PrintOutcome
{
    bool Chosen = false;  // the user chose a printer and did not cancel
    bool Printed = false; // and the page reached it
    QString Where;        // the printer's name, or the file printed to
};

/// The module's one entry: asks through `choose` (Qt's print dialog when empty), then prints the
/// page `draw` draws.
using PrintPageEntry = void (*)(QWidget* parent, const QString& docName,
                                const PrinterChooser& choose, const PageDrawer& draw,
                                PrintOutcome& outcome);
inline constexpr const char* PrintModuleFile = "libvarelo_print.so";
inline constexpr const char* PrintPageSymbol = "varelo_print_page";

} // namespace varelo::ui
