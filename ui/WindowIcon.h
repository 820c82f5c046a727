#pragma once

#include <QIcon>
#include <cstdint>

namespace varelo::ui {

/// The program's icon, for the windows' frames and the task bar.
QIcon WindowIcon();

/// Its pixels, premultiplied ARGB, row by row, made from the program's PNG at build time.
extern const int WindowIconSidePx;
extern const std::uint32_t WindowIconPixels[];

} // namespace varelo::ui
