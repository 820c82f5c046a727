#include "CalculatorWindow.h"
#include "Look.h"
#include "Translations.h"
#include "WindowSet.h"

#include <QApplication>

int main(int argc, char** argv)
{
    varelo::ui::StartFontSystemEarly();
    QApplication app(argc, argv);
    varelo::ui::InstallTranslations(QLocale::system());
    const auto windows = varelo::ui::StartWindows();
    if (!windows)
        return 0;
    const int code = QApplication::exec();
    // Non-zero also when the user ended the program although its entries could not be saved.
    return code != 0 ? code : windows->calculator().exitCode();
}
