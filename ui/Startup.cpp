#include "Startup.h"

#include "ErrorReport.h"
#include "WindowSet.h"
#include "decent.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

namespace varelo::ui {

std::unique_ptr<WindowSet> StartWindows()
{
    // Named as PNG, the image is read without probing every image format plug-in first.
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/varelo-64.png"), "PNG")));
    std::unique_ptr<WindowSet> windows;
    ErrorReport::Run([&] { windows = std::make_unique<WindowSet>(); });
    if (windows)
        windows->Form4->show();
    return windows;
}

} // namespace varelo::ui
