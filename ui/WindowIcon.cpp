#include "WindowIcon.h"

#include <QImage>
#include <QPixmap>

namespace varelo::ui {

QIcon WindowIcon()
{
    // Drawn from pixels built in: decoding the PNG would bring in the PNG and zlib code, a few
    // hundred kilobytes of memory, for one small picture.
    const QImage pixels(reinterpret_cast<const uchar*>(WindowIconPixels), WindowIconSidePx,
                        WindowIconSidePx, QImage::Format_ARGB32_Premultiplied);
    return QIcon(QPixmap::fromImage(pixels));
}

} // namespace varelo::ui
