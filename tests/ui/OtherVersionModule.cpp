// A simulator link module of another version of the program, which the loader must refuse: its
// factory's name carries another version.
#include <QObject>
#include <QtPlugin>

class OtherVersionModule : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.varelo.LinkFactory/0.9")
};

#include "OtherVersionModule.moc"
