#include "LinkModule.h"

#include "Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <algorithm>

namespace varelo::ui::LinkModule {

namespace {

const QString FileName = QStringLiteral(VARELO_LINK_MODULE_FILE);

Failure unmade(const QString& reason)
{
    return Failure(FailureKind::System,
                   QStringLiteral("The simulator link could not be made: %1").arg(reason));
}

} // namespace

QStringList Folders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder,
            QDir::cleanPath(programFolder + u'/' + QStringLiteral(VARELO_LINK_MODULE_FOLDER))};
}

const LinkFactory& Load(const QStringList& folders)
{
    const auto holder = std::find_if(folders.begin(), folders.end(), [](const QString& folder) {
        return QFileInfo(QDir(folder), FileName).isFile();
    });
    if (holder == folders.end())
        throw unmade(FileName + QStringLiteral(" is missing"));
    const QString path = QFileInfo(QDir(*holder), FileName).absoluteFilePath();
    // The loader never unloads: the module stays for the links it makes.
    QPluginLoader loader(path);
    QObject* instance = loader.instance();
    if (!instance)
        throw unmade(loader.errorString());
    const auto* factory = qobject_cast<LinkFactory*>(instance);
    if (!factory)
        throw unmade(path + QStringLiteral(" belongs to another version of Varelo"));
    return *factory;
}

} // namespace varelo::ui::LinkModule
