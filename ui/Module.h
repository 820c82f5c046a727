#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace varelo::ui {

/// A part of the program kept in a Qt plug-in of its own, loaded the first time it is needed and
/// kept until the program ends, so that the libraries it brings cost a start that never uses it
/// nothing.
namespace Module {

/// What tells one module from another: its file and what the user reads when it cannot be
/// loaded, the reason in place of %1.
struct ModuleFile
{
    QString Name;
    QString Unloadable;
};

/// The fixed places the program looks for its modules, relative to the program's own folder:
/// that folder (the build tree) and the installed tree's module folder. Nothing the environment
/// or the working folder says can make the program load another file.
QStringList Folders();

namespace detail {
void* Load(const ModuleFile& module, const char* interfaceId, const QStringList& folders);
}

/// The interface offered by the module in the first folder that holds its file. The interface's
/// id carries the program's version, so a module built from other sources, whose classes may have
/// changed, is refused. Throws Failure when no folder holds the file, or it cannot be loaded or
/// comes from another version of the program.
template <class Interface>
const Interface& Load(const ModuleFile& module, const QStringList& folders)
{
    return *static_cast<const Interface*>(
        detail::Load(module, qobject_interface_iid<Interface*>(), folders));
}

} // namespace Module

} // namespace varelo::ui
