#include "Dialogs.h"

#include "Seam.h"

#include <QFileDialog>
#include <QPrintDialog>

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
}

void SetSink(Sink sink)
{
    PrintSeam::Set(std::move(sink));
}

bool Ask(QWidget* parent, QPrinter& printer)
{
    if (const auto& sink = PrintSeam::Get())
        return sink(printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace PrintDialog

} // namespace varelo::ui
