#include "Startup.h"
#include "WindowSet.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const auto windows = varelo::ui::StartWindows();
    if (windows)
        QApplication::exec();
    return 0;
}
