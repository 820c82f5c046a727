#pragma once

#include "LinkFactory.h"
#include "Module.h"

namespace varelo::ui {

/// The simulator link's module, which holds the link and Qt Network with it.
namespace LinkModule {

/// The factory of the module in the first of these folders that holds it (Module::Load).
const LinkFactory& Load(const QStringList& folders);

} // namespace LinkModule

} // namespace varelo::ui
