#include "Dialogs.h"

#include "ErrorReport.h"
#include "Seam.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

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

namespace FailedSaveBox {

namespace {
using FailedSaveSeam = Seam<struct FailedSaveBoxTag, Choice(const QString&)>;
}

void SetSink(Sink sink)
{
    FailedSaveSeam::Set(std::move(sink));
}

Choice Ask(QWidget* parent, const QString& message)
{
    if (const auto& sink = FailedSaveSeam::Get())
        return sink(message);
    QMessageBox box(QMessageBox::Warning, ErrorReport::Title(), ErrorReport::WithFullStop(message),
                    QMessageBox::NoButton, parent);
    QPushButton* tryAgain = box.addButton(QStringLiteral("Try Again"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Quit Without Saving"), QMessageBox::DestructiveRole);
    box.setDefaultButton(tryAgain);
    box.setEscapeButton(tryAgain); // closing the box loses nothing
    box.exec();
    return box.clickedButton() == tryAgain ? Choice::TryAgain : Choice::QuitWithoutSaving;
}

} // namespace FailedSaveBox

} // namespace varelo::ui
