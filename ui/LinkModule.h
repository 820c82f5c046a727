#pragma once

#include "LinkFactory.h"

#include <QStringList>

namespace varelo::ui {

/// The simulator link's module, which holds the link and Qt Network with it: loaded the first
/// time a link is made and kept until the program ends.
namespace LinkModule {

/// The fixed places the program looks for the module, relative to the program's own folder:
/// that folder (the build tree) and the installed tree's module folder. Nothing the environment
/// or the working folder says can make the program load another file.
QStringList Folders();

/// The factory of the module in the first folder that holds it. Throws Failure when none does,
/// or the module cannot be loaded or comes from another version of the program.
const LinkFactory& Load(const QStringList& folders);

} // namespace LinkModule

} // namespace varelo::ui
