#pragma once

#include <QString>
#include <functional>

class QPrinter;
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

/// Lets the user choose and set up a printer (or a PDF file); false when the user cancels.
namespace PrintDialog {
using Sink = std::function<bool(QPrinter& printer)>;
void SetSink(Sink sink);
bool Ask(QWidget* parent, QPrinter& printer);
} // namespace PrintDialog

} // namespace varelo::ui
