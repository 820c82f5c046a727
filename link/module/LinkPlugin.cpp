#include "LinkPlugin.h"

namespace varelo {

// Defined here, so that the class's virtual table has one home: the module.
LinkPlugin::~LinkPlugin() = default;

} // namespace varelo
