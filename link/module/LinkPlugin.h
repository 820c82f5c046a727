#pragma once

#include "SocketLinkFactory.h"

#include <QObject>

namespace varelo {

/// The simulator link as a Qt plug-in: the program loads it with QPluginLoader when it first
/// links to a simulator, so that Qt Network and the libraries it brings load only then. The
/// program reaches the factory through qobject_cast, which compares the interface's name.
class LinkPlugin : public QObject, public SocketLinkFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VARELO_LINK_FACTORY_IID)
    Q_INTERFACES(varelo::LinkFactory)

public:
    ~LinkPlugin() override;
};

} // namespace varelo
