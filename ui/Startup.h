#pragma once

#include <memory>

namespace varelo::ui {

class WindowSet;

/// Start-up after the application object exists: a full disk or file-size limit made a
/// reported failure, leftovers of cut-short saves removed, the program's icon, its eleven
/// windows in their order, and the calculator shown. Empty when start-up itself failed; the
/// report has said why.
std::unique_ptr<WindowSet> StartWindows();

} // namespace varelo::ui
