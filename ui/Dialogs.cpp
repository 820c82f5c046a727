#include "Dialogs.h"

#include "ErrorReport.h"
#include "Look.h"
#include "Seam.h"
#include "SimulatorLink.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <algorithm>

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

namespace OpenFileDialog {

namespace {
using OpenSeam = Seam<struct OpenFileDialogTag, QString(const QString&)>;
}

void SetSink(Sink sink)
{
    OpenSeam::Set(std::move(sink));
}

QString Ask(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    if (const auto& sink = OpenSeam::Get())
        return sink(folder);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

} // namespace OpenFileDialog

namespace PrintDialog {

namespace {
using PrintSeam = Seam<struct PrintDialogTag, bool(QPrinter&)>;
}

void SetSink(Sink sink)
{
    PrintSeam::Set(std::move(sink));
}

const Sink& Current()
{
    return PrintSeam::Get();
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
    QPushButton* tryAgain = box.addButton(QCoreApplication::translate("FailedSaveBox", "Try Again"),
                                          QMessageBox::AcceptRole);
    box.addButton(QCoreApplication::translate("FailedSaveBox", "Quit Without Saving"),
                  QMessageBox::DestructiveRole);
    box.setDefaultButton(tryAgain);
    box.setEscapeButton(tryAgain); // closing the box loses nothing
    box.exec();
    return box.clickedButton() == tryAgain ? Choice::TryAgain : Choice::QuitWithoutSaving;
}

} // namespace FailedSaveBox

namespace SimulatorAddressDialog {

namespace {
using AddressSeam = Seam<struct SimulatorAddressDialogTag, std::optional<LinkSettings>(Simulator)>;
}

void SetSink(Sink sink)
{
    AddressSeam::Set(std::move(sink));
}

std::optional<LinkSettings> Ask(QWidget* parent, Simulator simulator)
{
    if (const auto& sink = AddressSeam::Get())
        return sink(simulator);
    // The rules for the address come with the link's module: one that cannot be loaded is told
    // before anything is typed.
    const LinkFactory& link = SimulatorLink::Factory();
    QDialog dialog(parent);
    const QString name = link.SimulatorName(simulator);
    dialog.setWindowTitle(
        QCoreApplication::translate("SimulatorAddressDialog", "Connect to %1").arg(name));
    auto* what = new QLabel(
        simulator == Simulator::XPlane
            ? QCoreApplication::translate("SimulatorAddressDialog",
                                          "Type the address of X-Plane's computer (127.0.0.1: "
                                          "this one) and its receive port")
            : QCoreApplication::translate("SimulatorAddressDialog",
                                          "Type the address of FlightGear's computer (127.0.0.1: "
                                          "this one) and its --telnet port"),
        &dialog);
    auto* host = new QLineEdit(QStringLiteral("127.0.0.1"), &dialog);
    host->setAccessibleName(QCoreApplication::translate("SimulatorAddressDialog", "Host"));
    auto* port = new QSpinBox(&dialog);
    port->setAccessibleName(QCoreApplication::translate("SimulatorAddressDialog", "Port"));
    port->setRange(1, 65535);
    port->setValue(link.DefaultPort(simulator));
    // Why the host cannot be linked to, under it while it cannot.
    auto* problem = new QLabel(&dialog);
    problem->setWordWrap(true);
    problem->setAccessibleDescription(
        QCoreApplication::translate("SimulatorAddressDialog", "Host problem"));
    QPalette warning = problem->palette();
    warning.setColor(QPalette::WindowText, ReadableOn(Colour::Maroon, &dialog));
    problem->setPalette(warning);
    problem->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Only a plain address or host name is taken: the line is kept and read back as it is.
    QObject::connect(
        host, &QLineEdit::textChanged, buttons, [=, &dialog, &link](const QString& text) {
            const QString typed = text.trimmed();
            const QString why = typed.isEmpty() ? QString() : link.HostProblem(typed);
            buttons->button(QDialogButtonBox::Ok)->setEnabled(!typed.isEmpty() && why.isEmpty());
            if (why == problem->text())
                return;
            problem->setText(why);
            problem->setVisible(!why.isEmpty());
            // A window does not follow the height its wrapped lines need by itself.
            dialog.adjustSize();
        });
    auto* form = new QFormLayout(&dialog);
    form->addRow(what);
    form->addRow(QCoreApplication::translate("SimulatorAddressDialog", "&Host:"), host);
    form->addRow(QString(), problem);
    form->addRow(QCoreApplication::translate("SimulatorAddressDialog", "&Port:"), port);
    form->addRow(buttons);
    // Wide enough for its title beside the frame's buttons, which the window manager draws in
    // about the room of a dozen letters more, and for the line on what to type, as far as the
    // screen allows: beyond it, the line is wrapped.
    const QFontMetrics metrics(dialog.font());
    const int marginsPx = form->contentsMargins().left() + form->contentsMargins().right();
    const int roomPx = dialog.screen()->availableGeometry().width() - 2 * marginsPx;
    if (what->sizeHint().width() > roomPx)
        what->setWordWrap(true);
    dialog.setMinimumWidth(
        std::min(roomPx,
                 std::max(what->sizeHint().width(),
                          metrics.horizontalAdvance(dialog.windowTitle() + QString(12, u'M')))) +
        marginsPx);
    host->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return LinkSettings{simulator, host->text().trimmed(), quint16(port->value())};
}

} // namespace SimulatorAddressDialog

} // namespace varelo::ui
