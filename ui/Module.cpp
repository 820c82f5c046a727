#include "Module.h"

#include "Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QPluginLoader>
#include <algorithm>

namespace varelo::ui::Module {

QStringList Folders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder,
            QDir::cleanPath(programFolder + u'/' + QStringLiteral(VARELO_MODULE_FOLDER))};
}

void* detail::Load(const ModuleFile& module, const char* interfaceId, const QStringList& folders)
{
    const auto unloadable = [&module](const QString& reason) {
        return Failure(FailureKind::System, module.Unloadable.arg(reason));
    };
    const auto holder =
        std::find_if(folders.begin(), folders.end(), [&module](const QString& folder) {
            return QFileInfo(QDir(folder), module.Name).isFile();
        });
    if (holder == folders.end())
        throw unloadable(
            QCoreApplication::translate("varelo::ui::Module", "%1 is missing").arg(module.Name));
    const QString path = QFileInfo(QDir(*holder), module.Name).absoluteFilePath();
    // The loader never unloads: the module stays for what it has made.
    QPluginLoader loader(path);
    QObject* instance = loader.instance();
    if (!instance)
        throw unloadable(loader.errorString());
    // What qobject_cast does for an interface: the plug-in answers only to the ids it declares.
    void* offered = instance->qt_metacast(interfaceId);
    if (!offered)
        throw unloadable(QCoreApplication::translate("varelo::ui::Module",
                                                     "%1 belongs to another version of Varelo")
                             .arg(path));
    return offered;
}

} // namespace varelo::ui::Module
