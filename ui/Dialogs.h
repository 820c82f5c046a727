#pragma once

#include "PrintModule.h"

#include <QString>
#include <functional>

class QWidget;

/// The modal dialogs that reach outside the program, each replaceable by tests.
namespace varelo::ui {

/// Asks where to save a file; the empty text when the user cancels.
namespace SaveFileDialog {
using Sink = std::function<QString(const QString& suggestedPath)>;
void SetSink(Sink sink);
QString Ask(QWidget* parent, const QString& caption, const QString& suggestedPath,
            const QString& filter);
} // namespace SaveFileDialog

/// Prints one page after the user has chosen a printer (or a PDF file) in the print dialog.
namespace PrintDialog {
using Sink = PrinterChooser;
void SetSink(Sink sink);
/// Fails when the print module cannot be loaded.
PrintOutcome PrintPage(QWidget* parent, const QString& docName, const PageDrawer& draw);
} // namespace PrintDialog

} // namespace varelo::ui
