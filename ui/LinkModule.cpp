#include "LinkModule.h"

#include <QCoreApplication>

namespace varelo::ui::LinkModule {

const LinkFactory& Load(const QStringList& folders)
{
    static const Module::ModuleFile file{
        QStringLiteral(VARELO_LINK_MODULE_FILE),
        QCoreApplication::translate("varelo::ui::Module",
                                    "The simulator link could not be made: %1")};
    return Module::Load<LinkFactory>(file, folders);
}

} // namespace varelo::ui::LinkModule
