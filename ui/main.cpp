#include "ErrorReport.h"
#include "WindowSet.h"
#include "decent.h"

#include <QApplication>
#include <QIcon>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/varelo.png")));
    std::unique_ptr<varelo::ui::WindowSet> windows;
    varelo::ui::ErrorReport::Run([&] { windows = std::make_unique<varelo::ui::WindowSet>(); });
    if (!windows)
        return 0; // start-up failed; the report has told the user
    windows->Form4->show();
    QApplication::exec();
    return 0;
}
