#pragma once

#include <memory>

namespace varelo::ui {

class WindowSet;

/// Start-up after the application object exists: a full disk or file-size limit made a
/// reported failure, leftovers of cut-short saves removed, and the calculator made and shown;
/// the other windows and the program's icon follow its first paint (see WindowSet). Empty when
/// start-up itself failed; the report has said why.
std::unique_ptr<WindowSet> StartWindows();

} // namespace varelo::ui
