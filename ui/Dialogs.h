#pragma once

#include "LinkSettings.h"

#include <QString>
#include <functional>
#include <optional>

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

/// Asks which file to open; the empty text when the user cancels.
namespace OpenFileDialog {
using Sink = std::function<QString(const QString& folder)>;
void SetSink(Sink sink);
QString Ask(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
} // namespace OpenFileDialog

/// Lets the user choose and set up a printer (or a PDF file); false when the user cancels. The
/// print module shows the dialog (PrintModule), or hands the printer to the sink when one is set.
namespace PrintDialog {
using Sink = std::function<bool(QPrinter& printer)>;
void SetSink(Sink sink);
const Sink& Current();
} // namespace PrintDialog

/// Tells that a save the program must make before it ends has failed, and asks whether to try
/// again (the user may first make room or fix the file) or to end without saving.
namespace FailedSaveBox {
enum class Choice { TryAgain, QuitWithoutSaving };
using Sink = std::function<Choice(const QString& message)>;
void SetSink(Sink sink);
Choice Ask(QWidget* parent, const QString& message);
} // namespace FailedSaveBox

/// Asks where the simulator is: its host and port, the simulator's own port at first. Empty when
/// the user cancels.
namespace SimulatorAddressDialog {
using Sink = std::function<std::optional<LinkSettings>(Simulator simulator)>;
void SetSink(Sink sink);
std::optional<LinkSettings> Ask(QWidget* parent, Simulator simulator);
} // namespace SimulatorAddressDialog

} // namespace varelo::ui
